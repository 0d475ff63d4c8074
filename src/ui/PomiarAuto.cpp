/*
 * Everything here revolves around the automatic cycle a_, which owns the session. Each `zmiana`
 * from the cycle calls odswiez, which swaps the live camera label and the processed image, shows a
 * busy cursor while a sample is stored, and refreshes the button texts, both tables and the status
 * line. Return and Enter start the cycle, or take the manual step while it runs. Escape and the
 * close box go through reject, which keeps the window open while a sample is being stored.
 * OtworzAutomat shows the window maximized and modal and reports whether any sample was stored.
 */
#include "ui/PomiarAuto.h"

#include "session/ModeleTabel.h"
#include "ui/IDDanych.h"
#include "ui/PamiecOkna.h"
#include "ui/Twipy.h"
#include "ui/wspolne/PoleObrazu.h"
#include "ui/wspolne/Polecenia.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace imagomet::ui {

namespace {
QString Tytul() {
  return QCoreApplication::translate("PomiarAuto", "Sesja pomiarowa");
}
} // namespace

PomiarAuto::PomiarAuto(app::StanProgramu &stan, platform::Dialogi &dialogi,
                       const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                       platform::CzujnikStartu *czujnik, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), kamera_(kamera), a_(stan, zestaw, dialogi, kamera, czujnik) {
  setObjectName(QStringLiteral("PomiarAuto"));
  setWindowTitle(Tytul());
  // The question captures the caller's stan and zestaw by reference, so both must outlive every
  // identification the cycle asks for; the modal OtworzAutomat keeps them alive that long.
  a_.UstawPytanieIdentyfikacji([this, &stan, &zestaw] {
    return IDDanych(session::PolaIdentyfikacji(stan, zestaw), d_, this);
  });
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
  grid2_ = new QTableView(this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  punkty_ = new session::ModelPunktow(a_.sesja(), 1, grid2_);
  // Failed rows come from the cycle, not the session, which is why odswiez must refresh this model
  // itself.
  punkty_->blad = [this](int r) { return a_.Blad(r); };
  grid2_->setModel(punkty_);
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto *prawy = new QVBoxLayout;
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  prawy->addWidget(grid2_, 1);
  gora->addLayout(prawy);
  glowny->addLayout(gora, 1);

  grid1_ = new QTableView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  // The marker follows the cycle's part, not the session's.
  session::ZrodloWynikow zrodlo;
  zrodlo.biezacy = [this] { return a_.NrPomiaru(); };
  wyniki_ = new session::ModelWynikow(a_.sesja(), std::move(zrodlo), grid1_);
  grid1_->setModel(wyniki_);
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->verticalHeader()->hide();
  grid1_->setColumnWidth(0, Piksele(600));
  // Columns 1 and 2 fit their contents but never go below Piksele(2400): a narrower content width
  // is raised to that, a wider one is kept.
  for (int c = 1; c < 3; ++c) {
    grid1_->resizeColumnToContents(c);
    grid1_->setColumnWidth(c, std::max(Piksele(2400), grid1_->columnWidth(c)));
  }
  for (int c = 3; c < wyniki_->columnCount(); ++c)
    grid1_->setColumnWidth(c, Piksele(1200));
  glowny->addWidget(grid1_);

  auto *dol = new QHBoxLayout;
  command3_ = Przycisk(this, "Command3", QString(), [this] { StartStop(); });
  recznie_ = Przycisk(this, "SSCommand20", tr("&Ręcznie"), [this] { Recznie(); });
  dol->addWidget(command3_);
  dol->addWidget(recznie_);
  dol->addStretch();
  glowny->addLayout(dol);
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);

  obraz_->rysuj = [this](QPainter &p) { a_.sesja().Nakladki(p); };
  connect(&a_, &session::PomiarAuto::zmiana, this, &PomiarAuto::odswiez);
  // Without a camera nothing feeds the live label, and it stays empty while the cycle waits.
  if (kamera_)
    connect(kamera_, &platform::Kamera::nowaKlatka, this, [this] {
      // Frames that arrive while the processed image is shown are dropped; odswiez puts the latest
      // frame up once the label is visible again.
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
  // The label is filled at once from the last frame so it is not blank until the next frame
  // arrives.
  if (czeka && kamera_ && !kamera_->ostatniaKlatka().isNull())
    podglad_->setPixmap(QPixmap::fromImage(kamera_->ostatniaKlatka()));
  // The widget two levels above the image field is hidden, so the whole panel around it gives way
  // to the live picture while the cycle waits.
  obraz_->parentWidget()->parentWidget()->setVisible(!czeka);
  obraz_->dopasuj();
  setWindowTitle(Tytul() + a_.Podpis());
  // Shown while the cycle can start or is already running, so a running cycle can always be
  // stopped.
  command3_->setVisible(a_.AutomatDostepny() || a_.PracaAutomatyczna());
  command3_->setText(a_.PracaAutomatyczna() ? tr("Zatrzymaj pomiar automatyczny")
                                            : tr("Uruchom pomiar automatyczny"));
  recznie_->setVisible(a_.PracaAutomatyczna());
  // The cycle's failed points and its part number change outside the session too.
  punkty_->odswiez();
  wyniki_->odswiez();
  statusBar1_->showMessage(a_.Podpowiedz());
}

void PomiarAuto::StartStop() {
  a_.StartStop();
  if (a_.PracaAutomatyczna())
    recznie_->setFocus();
}

void PomiarAuto::Recznie() {
  a_.Recznie();
}

void PomiarAuto::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Other keys are neither handled here nor passed to QDialog, so Enter never reaches a default
    // button.
    a_.PracaAutomatyczna() ? Recznie() : StartStop();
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
    d_.Komunikat(session::KomunikatTrwaZapis, 64, tr("Info"));
    return;
  }
  // The warning about losing values is raised only when the session's results already hold some.
  if (!ZapytajZamkniecie(d_, a_.sesja().wyniki().maWartosci()))
    return;
  if (a_.PracaAutomatyczna())
    a_.StartStop();
  // Checked again after stopping, because the cycle may be storing a sample by then; the window
  // then stays open and the operator is told.
  if (a_.stan() == session::StanAutomatu::Zapisuje) {
    d_.Komunikat(session::KomunikatTrwaZapis, 64, tr("Info"));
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
  // True when the cycle stored at least one sample before the window closed.
  return okno.automat().ZapisaneProbki() > 0;
}

} // namespace imagomet::ui
