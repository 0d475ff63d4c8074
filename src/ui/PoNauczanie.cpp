#include "ui/PoNauczanie.h"

#include "platform/PlikObrazu.h"
#include "session/ModeleTabel.h"
#include "ui/PamiecOkna.h"
#include "ui/Podglad.h"
#include "ui/wspolne/PoleObrazu.h"
#include "ui/wspolne/Polecenia.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <tuple>

namespace imagomet::ui {

using session::RozmiarOkna;

PoNauczanie::PoNauczanie(app::StanProgramu &stan, platform::Dialogi &dialogi,
                         const sets::WybranyZestaw &zestaw, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), n_(stan, zestaw, dialogi) {
  setObjectName(QStringLiteral("PoNauczanie"));
  setWindowTitle(tr("Nauczanie"));
  wybierzPlik = [this, &stan] {
    return QFileDialog::getOpenFileName(this, tr("Wskaż obraz/zdjęcie detalu"), stan.OstatniKatalog,
                                        platform::FiltrObrazow);
  };
  pokazPodglad = [this](const QString &plik) { Podglad::Pokaz(plik, this); };
  auto *glowny = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  obraz_ = PoleObrazu::wPanelu(n_.sesja(), this, gora);
  obraz_->pamietaj(stan.WidokDopasowany);
  gora->addLayout(budujPrawyPanel());
  glowny->addLayout(gora, 1);
  glowny->addLayout(budujPolecenia());
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);
  polaczObraz();
  klawisze();
  odswiez();
}

QPushButton *PoNauczanie::polecenie(const char *nazwa, const QString &tekst,
                                    std::function<void()> akcja, CechyPrzycisku cechy) {
  return Przycisk(
      this, nazwa, tekst,
      [this, akcja = std::move(akcja)] {
        akcja();
        odswiez();
      },
      cechy);
}

// The view buttons, the points table with the image list, the size buttons and the crosshair.
QVBoxLayout *PoNauczanie::budujPrawyPanel() {
  auto *prawy = new QVBoxLayout;
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  budujTabele(prawy);
  prawy->addLayout(budujRozmiary());
  panel8_ = new QLabel(this);
  panel8_->setObjectName(QStringLiteral("SSPanel8_0"));
  prawy->addWidget(panel8_);
  return prawy;
}

// Grid2 over the taught rows and List1 of the set's reference images.
void PoNauczanie::budujTabele(QVBoxLayout *prawy) {
  grid2_ = new QTableView(this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  punkty_ = new session::ModelNauczania(n_, grid2_);
  grid2_->setModel(punkty_);
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(grid2_, &QTableView::clicked, this, [this](const QModelIndex &i) {
    n_.WybierzWiersz(i.row() + 1);
    odswiez();
  });
  prawy->addWidget(grid2_, 1);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->addItems(n_.sesja().ListaObrazow());
  list1_->setVisible(!n_.sesja().ListaUkryta());
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int i) {
    if (i >= 0 && i + 1 != n_.obraz()) {
      n_.WybierzObraz(i);
      odswiez();
    }
  });
  prawy->addWidget(list1_);
}

// The search window's position and size, "C" (clear) and "R" (restore).
QHBoxLayout *PoNauczanie::budujRozmiary() {
  auto *rozmiary = new QHBoxLayout;
  const std::tuple<const char *, RozmiarOkna, const char *, const char *> przyciski[] = {
      {"SSCommand1", RozmiarOkna::WGore, "↑",
       QT_TRANSLATE_NOOP("imagomet::ui::PoNauczanie", "Przesuń w górę")},
      {"SSCommand2", RozmiarOkna::WDol, "↓",
       QT_TRANSLATE_NOOP("imagomet::ui::PoNauczanie", "Przesuń w dół")},
      {"SSCommand16", RozmiarOkna::Zwieksz, "+",
       QT_TRANSLATE_NOOP("imagomet::ui::PoNauczanie", "Zwiększ wielkość wskaźnika")},
      {"SSCommand6", RozmiarOkna::Zmniejsz, "-",
       QT_TRANSLATE_NOOP("imagomet::ui::PoNauczanie", "Zmniejsz wielkość wskaźnika")}};
  for (const auto &[nazwa, b, znak, podpowiedz] : przyciski) {
    auto *p = polecenie(nazwa, QString::fromUtf8(znak), [this, b] { n_.ZmienOkno(b); });
    p->setToolTip(tr(podpowiedz));
    rozmiary->addWidget(p);
  }
  auto *wyczysc = polecenie("SSCommand3", tr("C"), [this] { n_.Wyczysc(); });
  wyczysc->setToolTip(tr("Wyczyść wskazane położenia punktów"));
  rozmiary->addWidget(wyczysc);
  przywroc_ = polecenie("SSCommand4", tr("R"), [this] { n_.Przywroc(); });
  przywroc_->setToolTip(tr("Przywróć zapisane położenia punktów"));
  rozmiary->addWidget(przywroc_);
  return rozmiary;
}

// "&Plik", "&Zapisz NAUCZANIE" and the click description.
QHBoxLayout *PoNauczanie::budujPolecenia() {
  auto *dol = new QHBoxLayout;
  dol->addWidget(polecenie("CommandPlik", tr("&Plik"), [this] { Plik(); }));
  zapisz_ = polecenie(
      "SSCommand5", tr("&Zapisz NAUCZANIE"), [this] { Zapisz(); }, CechaPrzycisku::Pogrubiony);
  dol->addWidget(zapisz_);
  panel9_ = new QLabel(this);
  panel9_->setObjectName(QStringLiteral("SSPanel9"));
  dol->addWidget(panel9_, 1);
  return dol;
}

void PoNauczanie::polaczObraz() {
  obraz_->okno = [this] { return n_.Okno(); };
  obraz_->klik = [this](QPointF p) {
    n_.Kliknij(p);
    odswiez();
  };
  obraz_->ruch = [this](QPointF) {
    if (!n_.PokazZapisz())
      statusBar1_->showMessage(n_.Podpowiedz());
  };
  obraz_->rysuj = [this](QPainter &p) {
    for (int r = 1; r <= n_.liczbaWierszy(); ++r)
      if (n_.NaBiezacymObrazie(r))
        RysujZnacznik(p, {*n_(r).X, n_(r).Y.value_or(0)}, n_.etykieta(r), n_.sesja().OpisPunktow());
  };
}

void PoNauczanie::klawisze() {
  SkrotOkna(this, "KlawiszF1", Qt::Key_F1, [this] {
    if (const QString plik = n_.PlikPomocniczy(); !plik.isEmpty() && pokazPodglad)
      pokazPodglad(plik);
  });
  SkrotOkna(this, "KlawiszL", Qt::Key_L, [this] {
    if (!n_.sesja().jestObraz())
      return;
    n_.sesja().PokazLiniePomocnicze(!n_.sesja().LiniePomocnicze());
    obraz_->update();
  });
}

void PoNauczanie::odswiez() {
  obraz_->dopasuj();
  punkty_->odswiez();
  grid2_->selectRow(n_.wiersz() - 1);
  if (n_.obraz() >= 1 && list1_->currentRow() != n_.obraz() - 1) {
    list1_->blockSignals(true);
    list1_->setCurrentRow(n_.obraz() - 1);
    list1_->blockSignals(false);
  }
  const QSize o = n_.Okno();
  panel8_->setText(tr(" Celownik X= %1 Y= %2").arg(o.width()).arg(o.height()));
  panel9_->setText(n_.Opis());
  zapisz_->setVisible(n_.PokazZapisz());
  przywroc_->setVisible(n_.PrzywrocDostepne());
  if (n_.PokazZapisz())
    statusBar1_->showMessage(n_.Podpowiedz());
  else if (!n_.sesja().jestObraz() && !n_.PowodBrakuObrazu().isEmpty())
    statusBar1_->showMessage(n_.PowodBrakuObrazu() +
                             tr(" Wczytaj obraz detalu przyciskiem „Plik”."));
}

void PoNauczanie::Plik() {
  const QString plik = wybierzPlik ? wybierzPlik() : QString();
  if (plik.isEmpty())
    return;
  if (auto w = n_.ZPliku(plik); !w && !w.opis.isEmpty())
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
}

void PoNauczanie::Zapisz() {
  if (n_.PokazZapisz() && n_.Zapisz())
    accept();
}

void PoNauczanie::reject() {
  if (ZapytajZamkniecie(d_, n_.Niezapisane()))
    QDialog::reject();
}

void PoNauczanie::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Z, P, S, K, C, "." and "," have no action here; F1 and L are the window's actions.
  WyzwolSkrot(this, e);
}

bool OtworzNauczanie(app::StanProgramu &stan, platform::Dialogi &dialogi,
                     const sets::WybranyZestaw &zestaw, QWidget *rodzic) {
  PoNauczanie okno(stan, dialogi, zestaw, rodzic);
  okno.setWindowState(Qt::WindowMaximized);
  PamietajPolozenie(&okno, QStringLiteral("PoNauczanie"));
  return okno.exec() == QDialog::Accepted;
}

} // namespace imagomet::ui
