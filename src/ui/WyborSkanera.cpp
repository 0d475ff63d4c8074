#include "ui/WyborSkanera.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace imagomet::ui {

WyborSkanera::WyborSkanera(platform::Skaner &skaner, QWidget *parent)
    : QDialog(parent), skaner_(skaner), lista_(new QListWidget(this)) {
  setWindowTitle(tr("Wskaż źródło obrazu"));
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(lista_);
  auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton *odswiez = b->addButton(tr("Odśwież"), QDialogButtonBox::ActionRole);
  uklad->addWidget(b);
  connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(odswiez, &QPushButton::clicked, &skaner_, &platform::Skaner::odswiezListe);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(&skaner_, &platform::Skaner::listaZmieniona, this, &WyborSkanera::wypelnij);
  wypelnij();
}

void WyborSkanera::wypelnij() {
  lista_->clear();
  const auto zrodla = skaner_.zrodla();
  if (zrodla.empty()) {
    lista_->addItem(skaner_.listaGotowa() ? tr("Nie znaleziono skanerów.")
                                          : tr("Szukam skanerów..."));
    lista_->item(0)->setFlags(Qt::NoItemFlags);
    return;
  }
  const QString wybrane =
      skaner_.wybraneZrodlo().isEmpty() ? zrodla.front().nazwa : skaner_.wybraneZrodlo();
  for (const platform::ZrodloSkanera &z : zrodla) {
    auto *w = new QListWidgetItem(z.opis + QStringLiteral(" (") + z.nazwa + u')', lista_);
    w->setData(Qt::UserRole, z.nazwa);
    if (z.nazwa == wybrane)
      lista_->setCurrentItem(w);
  }
}

void WyborSkanera::accept() {
  if (const QListWidgetItem *w = lista_->currentItem(); w && w->data(Qt::UserRole).isValid())
    skaner_.wybierzZrodlo(w->data(Qt::UserRole).toString());
  QDialog::accept();
}

int TWAIN_SelectImageSource(platform::Skaner &skaner, QWidget *rodzic) {
  WyborSkanera d(skaner, rodzic);
  return d.exec() == QDialog::Accepted && !skaner.wybraneZrodlo().isEmpty() ? 1 : 0;
}

} // namespace imagomet::ui
