#include "ui/WyborSkanera.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace imagomet::ui {

WyborSkanera::WyborSkanera(platform::Skaner &skaner, QWidget *parent)
    : QDialog(parent), skaner_(skaner), lista_(new QListWidget(this)), szukanie_(new QWidget(this)),
      pasek_(new QProgressBar(szukanie_)) {
  setWindowTitle(tr("Wskaż źródło obrazu"));
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(lista_);
  // Probing every backend takes seconds and says nothing of how far it is: a moving bar.
  pasek_->setObjectName(QStringLiteral("PasekSzukania"));
  pasek_->setRange(0, 0);
  pasek_->setTextVisible(false);
  auto *przerwij = new QPushButton(tr("Przerwij szukanie"), szukanie_);
  przerwij->setObjectName(QStringLiteral("PrzerwijSzukanie"));
  auto *wiersz = new QHBoxLayout(szukanie_);
  wiersz->setContentsMargins(0, 0, 0, 0);
  wiersz->addWidget(pasek_, 1);
  wiersz->addWidget(przerwij);
  uklad->addWidget(szukanie_);
  connect(przerwij, &QPushButton::clicked, &skaner_, &platform::Skaner::przerwijSzukanie);
  auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton *odswiez = b->addButton(tr("Odśwież"), QDialogButtonBox::ActionRole);
  uklad->addWidget(b);
  connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(odswiez, &QPushButton::clicked, this, [this] {
    skaner_.odswiezListe();
    wypelnij();
  });
  connect(lista_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(&skaner_, &platform::Skaner::listaZmieniona, this, &WyborSkanera::wypelnij);
  wypelnij();
}

void WyborSkanera::wypelnij() {
  szukanie_->setVisible(skaner_.szuka());
  lista_->clear();
  const auto zrodla = skaner_.zrodla();
  if (zrodla.empty()) {
    lista_->addItem(skaner_.listaGotowa() ? tr("Nie znaleziono skanerów.")
                    : skaner_.szuka()     ? tr("Szukam skanerów...")
                                          : tr("Szukanie przerwane."));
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
