#include "ui/PomiarAuto.h"

#include "ui/IDDanych.h"
#include "ui/PamiecOkna.h"
#include "ui/PoKalibracja.h"
#include "ui/Twipy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace imagomet::ui {

namespace {
const QString Tytul = QStringLiteral("Sesja pomiarowa");

QBrush tlo(session::Kolor k) {
  switch (k) {
  case session::Kolor::Czerwony:
    return Qt::red;
  case session::Kolor::Zolty:
    return Qt::yellow;
  default:
    return Qt::white;
  }
}

void ustaw(QTableWidget *t, int r, int c, const QString &tekst) {
  auto *it = t->item(r, c);
  if (!it)
    t->setItem(r, c, it = new QTableWidgetItem);
  it->setText(tekst);
}
} // namespace

PomiarAuto::PomiarAuto(app::StanProgramu &stan, platform::Dialogi &dialogi,
                       const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                       platform::CzujnikStartu *czujnik, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), kamera_(kamera), a_(stan, zestaw, dialogi, kamera, czujnik) {
  setObjectName(QStringLiteral("PomiarAuto"));
  setWindowTitle(Tytul);
  a_.pytajIdentyfikacje = [this, &stan, &zestaw] {
    return IDDanych(session::PolaIdentyfikacji(stan, zestaw), d_, this);
  };
  auto *glowny = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  obraz_ = PoleObrazu::wPanelu(a_.sesja(), this, gora);
  obraz_->pamietaj(stan.WidokDopasowany);
  obraz_->celownik = false;
  // SSPanel6: the live picture while the cycle waits for a part.
  podglad_ = new QLabel(this);
  podglad_->setObjectName(QStringLiteral("SSPanel6"));
  podglad_->setAlignment(Qt::AlignCenter);
  podglad_->hide();
  gora->addWidget(podglad_, 1);
  grid2_ = new QTableWidget(a_.sesja().punkty.liczbaWierszy(), 2, this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 1; r <= a_.sesja().punkty.liczbaWierszy(); ++r)
    grid2_->setVerticalHeaderItem(r - 1, new QTableWidgetItem(a_.sesja().punkty.etykieta(r)));
  auto *prawy = new QVBoxLayout;
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  prawy->addWidget(grid2_, 1);
  gora->addLayout(prawy);
  glowny->addLayout(gora, 1);

  const auto &par = a_.sesja().parametry();
  grid1_ = new QTableWidget(static_cast<int>(par.size()), 3 + a_.LiczbaPowtorzen(), this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->verticalHeader()->hide();
  QStringList naglowki{QStringLiteral("Lp"), QStringLiteral("Nazwa parametru"),
                       QStringLiteral("Formuła obliczeniowa")};
  for (int c = 1; c <= a_.LiczbaPowtorzen(); ++c)
    naglowki << QStringLiteral("Pomiar ") + QString::number(c);
  grid1_->setHorizontalHeaderLabels(naglowki);
  for (int i = 0; i < static_cast<int>(par.size()); ++i) {
    ustaw(grid1_, i, 0, QString::number(par[static_cast<std::size_t>(i)].Lp.value_or(i + 1)));
    ustaw(grid1_, i, 1, par[static_cast<std::size_t>(i)].Nazwa.value_or(QString()));
    ustaw(grid1_, i, 2, a_.sesja().TekstFormuly(i + 1));
  }
  grid1_->setColumnWidth(0, Piksele(600));
  for (int c = 1; c < 3; ++c) {
    grid1_->resizeColumnToContents(c);
    grid1_->setColumnWidth(c, std::max(Piksele(2400), grid1_->columnWidth(c)));
  }
  for (int c = 3; c < grid1_->columnCount(); ++c)
    grid1_->setColumnWidth(c, Piksele(1200));
  glowny->addWidget(grid1_);

  auto *dol = new QHBoxLayout;
  command3_ = Przycisk(this, "Command3", QString(), [this] { StartStop(); });
  recznie_ = Przycisk(this, "SSCommand20", QStringLiteral("&Ręcznie"), [this] { Recznie(); });
  dol->addWidget(command3_);
  dol->addWidget(recznie_);
  dol->addStretch();
  glowny->addLayout(dol);
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);

  obraz_->rysuj = [this](QPainter &p) { a_.sesja().Nakladki(p); };
  connect(&a_, &session::PomiarAuto::zmiana, this, &PomiarAuto::odswiez);
  if (kamera_)
    connect(kamera_, &platform::Kamera::nowaKlatka, this, [this] {
      if (podglad_->isVisible())
        podglad_->setPixmap(QPixmap::fromImage(kamera_->ostatniaKlatka()));
    });
  odswiez();
}

void PomiarAuto::odswiez() {
  using session::StanAutomatu;
  const bool czeka =
      a_.stan() == StanAutomatu::CzekaNaSygnal || a_.stan() == StanAutomatu::CzekaNaZwolnienie;
  podglad_->setVisible(czeka);
  if (a_.stan() == StanAutomatu::Zapisuje)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
  if (czeka && kamera_ && !kamera_->ostatniaKlatka().isNull())
    podglad_->setPixmap(QPixmap::fromImage(kamera_->ostatniaKlatka()));
  obraz_->parentWidget()->parentWidget()->setVisible(!czeka);
  obraz_->dopasuj();
  setWindowTitle(Tytul + a_.Podpis);
  command3_->setVisible(a_.AutomatDostepny || a_.PracaAutomatyczna);
  command3_->setText(a_.PracaAutomatyczna ? QStringLiteral("Zatrzymaj pomiar automatyczny")
                                          : QStringLiteral("Uruchom pomiar automatyczny"));
  recznie_->setVisible(a_.PracaAutomatyczna);
  const auto &pk = a_.sesja().punkty;
  for (int r = 1; r <= pk.liczbaWierszy(); ++r) {
    const bool blad = a_.Blad(r);
    ustaw(grid2_, r - 1, 0,
          blad      ? QStringLiteral("Błąd")
          : pk(r).X ? QString::number(*pk(r).X, 'f', 1)
                    : QString());
    ustaw(grid2_, r - 1, 1,
          blad      ? QStringLiteral("Błąd")
          : pk(r).Y ? QString::number(*pk(r).Y, 'f', 1)
                    : QString());
  }
  const auto &w = a_.sesja().wyniki;
  for (int i = 1; i <= w.parametry(); ++i)
    for (int c = 1; c <= w.czesci(); ++c) {
      ustaw(grid1_, i - 1, c + 2, w(i, c).tekst());
      grid1_->item(i - 1, c + 2)->setBackground(tlo(w(i, c).kolor));
    }
  for (int c = 1; c <= w.czesci(); ++c)
    grid1_->horizontalHeaderItem(c + 2)->setText(
        (c == a_.NrPomiaru ? QStringLiteral("► ") : QString()) + QStringLiteral("Pomiar ") +
        QString::number(c));
  statusBar1_->showMessage(a_.Podpowiedz);
}

void PomiarAuto::StartStop() {
  a_.StartStop();
  if (a_.PracaAutomatyczna)
    recznie_->setFocus();
}

void PomiarAuto::Recznie() {
  a_.Recznie();
}

void PomiarAuto::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    a_.PracaAutomatyczna ? Recznie() : StartStop();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
}

// Every close (Esc, the close box) asks, then stops the cycle; a sample being stored keeps the
// window open until it is.
void PomiarAuto::reject() {
  if (a_.stan() == session::StanAutomatu::Zapisuje) {
    d_.Komunikat(session::KomunikatTrwaZapis, 64, QStringLiteral("Info"));
    return;
  }
  if (!ZapytajZamkniecie(d_, a_.sesja().wyniki.maWartosci()))
    return;
  if (a_.PracaAutomatyczna)
    a_.StartStop();
  if (a_.stan() == session::StanAutomatu::Zapisuje) {
    d_.Komunikat(session::KomunikatTrwaZapis, 64, QStringLiteral("Info"));
    return;
  }
  QDialog::reject();
}

bool OtworzAutomat(app::StanProgramu &stan, platform::Dialogi &dialogi,
                   const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                   platform::CzujnikStartu *czujnik, QWidget *rodzic) {
  PomiarAuto okno(stan, dialogi, zestaw, kamera, czujnik, rodzic);
  okno.setWindowState(Qt::WindowMaximized);
  PamietajPolozenie(&okno, QStringLiteral("PomiarAuto"));
  okno.exec();
  return okno.automat().ZapisaneProbki > 0;
}

} // namespace imagomet::ui
