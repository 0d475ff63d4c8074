#include "ui/WyborKarty.h"

#include "ui/MaleOkna.h"
#include "ui/wspolne/Polecenia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace imagomet::ui {

WyborKarty::WyborKarty(const QString &tytul, const QStringList &karty, int domyslna,
                       QWidget *rodzic)
    : QDialog(rodzic) {
  setObjectName(QStringLiteral("WyborKarty"));
  setWindowTitle(tr("%1 - wybór karty").arg(tytul));
  setModal(true);
  auto *pytanie = new QLabel(
      tr("Nie wskazano karty ani próbki. Na której karcie zapisać (najnowsza próbka) ?"), this);
  pytanie->setObjectName(QStringLiteral("Label1"));
  pytanie->setWordWrap(true);
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->addItems(karty);
  lista_->setCurrentRow(std::clamp(domyslna, 0, int(karty.size()) - 1));
  auto *wybierz = Przycisk(this, "SSCommand1", tr("&Wybierz"), {}, CechaPrzycisku::BezDomyslnego);
  auto *anuluj = Przycisk(this, "SSCommand2", tr("&Anuluj"), {}, CechaPrzycisku::BezDomyslnego);
  wybierz->setDefault(true);
  auto *przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(wybierz);
  przyciski->addWidget(anuluj);
  przyciski->addStretch(1);
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(pytanie);
  uklad->addWidget(lista_, 1);
  uklad->addLayout(przyciski);
  resize(520, 260);
  connect(wybierz, &QPushButton::clicked, this, &QDialog::accept);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(lista_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  lista_->setFocus();
}

int WyborKarty::wybrana() const {
  return result() == QDialog::Accepted ? lista_->currentRow() : -1;
}

} // namespace imagomet::ui
