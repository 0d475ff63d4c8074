#include "ui/PoNauczanie.h"

#include "platform/PlikObrazu.h"
#include "ui/PamiecOkna.h"
#include "ui/PoKalibracja.h"
#include "ui/Podglad.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imagomet::ui {

using session::RozmiarOkna;

PoNauczanie::PoNauczanie(app::StanProgramu &stan, platform::Dialogi &dialogi,
                         const sets::WybranyZestaw &zestaw, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), n_(stan, zestaw, dialogi) {
  setObjectName(QStringLiteral("PoNauczanie"));
  setWindowTitle(QStringLiteral("Nauczanie"));
  wybierzPlik = [this, &stan] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Wskaż obraz/zdjęcie detalu"),
                                        stan.OstatniKatalog, platform::FiltrObrazow);
  };
  pokazPodglad = [this](const QString &plik) { Podglad::Pokaz(plik, this); };
  auto *glowny = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  obraz_ = PoleObrazu::wPanelu(n_.sesja(), this, gora);
  obraz_->pamietaj(stan.WidokDopasowany);

  const auto przycisk = [this](const char *nazwa, const QString &tekst, auto akcja) {
    return Przycisk(this, nazwa, tekst, [this, akcja] {
      akcja();
      odswiez();
    });
  };
  auto *prawy = new QVBoxLayout;
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  grid2_ = new QTableWidget(n_.liczbaWierszy(), 5, this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("SX"),
                                     QStringLiteral("SY"), QStringLiteral("Obraz")});
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 1; r <= n_.liczbaWierszy(); ++r)
    grid2_->setVerticalHeaderItem(r - 1, new QTableWidgetItem(n_.etykieta(r)));
  connect(grid2_, &QTableWidget::cellClicked, this, [this](int r, int) {
    n_.WybierzWiersz(r + 1);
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
  auto *rozmiary = new QHBoxLayout;
  const std::pair<const char *, std::pair<RozmiarOkna, const char *>> przyciski[] = {
      {"SSCommand1", {RozmiarOkna::WGore, "Przesuń w górę"}},
      {"SSCommand2", {RozmiarOkna::WDol, "Przesuń w dół"}},
      {"SSCommand16", {RozmiarOkna::Zwieksz, "Zwiększ wielkość wskaźnika"}},
      {"SSCommand6", {RozmiarOkna::Zmniejsz, "Zmniejsz wielkość wskaźnika"}}};
  const QString znaki[] = {QStringLiteral("↑"), QStringLiteral("↓"), QStringLiteral("+"),
                           QStringLiteral("-")};
  int i = 0;
  for (const auto &[nazwa, opis] : przyciski) {
    const RozmiarOkna b = opis.first;
    auto *p = przycisk(nazwa, znaki[i++], [this, b] { n_.ZmienOkno(b); });
    p->setToolTip(QString::fromUtf8(opis.second));
    rozmiary->addWidget(p);
  }
  auto *wyczysc = przycisk("SSCommand3", QStringLiteral("C"), [this] { n_.Wyczysc(); });
  wyczysc->setToolTip(QStringLiteral("Wyczyść wskazane położenia punktów"));
  rozmiary->addWidget(wyczysc);
  przywroc_ = przycisk("SSCommand4", QStringLiteral("R"), [this] { n_.Przywroc(); });
  przywroc_->setToolTip(QStringLiteral("Przywróć zapisane położenia punktów"));
  rozmiary->addWidget(przywroc_);
  prawy->addLayout(rozmiary);
  panel8_ = new QLabel(this);
  panel8_->setObjectName(QStringLiteral("SSPanel8_0"));
  prawy->addWidget(panel8_);
  gora->addLayout(prawy);
  glowny->addLayout(gora, 1);

  auto *dol = new QHBoxLayout;
  dol->addWidget(przycisk("CommandPlik", QStringLiteral("&Plik"), [this] { Plik(); }));
  zapisz_ = przycisk("SSCommand5", QStringLiteral("&Zapisz NAUCZANIE"), [this] { Zapisz(); });
  QFont f = zapisz_->font();
  f.setPointSize(12);
  f.setBold(true);
  zapisz_->setFont(f);
  dol->addWidget(zapisz_);
  panel9_ = new QLabel(this);
  panel9_->setObjectName(QStringLiteral("SSPanel9"));
  dol->addWidget(panel9_, 1);
  glowny->addLayout(dol);
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);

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
  klawisze();
  odswiez();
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
  const auto tekst = [](const std::optional<double> &v) {
    return v ? QString::number(*v) : QString();
  };
  for (int r = 1; r <= n_.liczbaWierszy(); ++r) {
    const auto &p = n_(r);
    const QString t[] = {tekst(p.X), tekst(p.Y), tekst(p.SX), tekst(p.SY),
                         p.NrObraz ? QString::number(*p.NrObraz) : QString()};
    for (int c = 0; c < 5; ++c) {
      auto *it = grid2_->item(r - 1, c);
      if (!it)
        grid2_->setItem(r - 1, c, it = new QTableWidgetItem);
      it->setText(t[c]);
    }
  }
  grid2_->selectRow(n_.wiersz() - 1);
  if (n_.obraz() >= 1 && list1_->currentRow() != n_.obraz() - 1) {
    list1_->blockSignals(true);
    list1_->setCurrentRow(n_.obraz() - 1);
    list1_->blockSignals(false);
  }
  const QSize o = n_.Okno();
  panel8_->setText(QStringLiteral(" Celownik X= %1 Y= %2").arg(o.width()).arg(o.height()));
  panel9_->setText(n_.Opis());
  zapisz_->setVisible(n_.PokazZapisz());
  przywroc_->setVisible(n_.PrzywrocDostepne());
  if (n_.PokazZapisz())
    statusBar1_->showMessage(n_.Podpowiedz());
  else if (!n_.sesja().jestObraz() && !n_.PowodBrakuObrazu().isEmpty())
    statusBar1_->showMessage(n_.PowodBrakuObrazu() +
                             QStringLiteral(" Wczytaj obraz detalu przyciskiem „Plik”."));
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
