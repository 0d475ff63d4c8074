#include "ui/PoKalibracja.h"

#include "platform/PlikObrazu.h"
#include "session/ModeleTabel.h"
#include "ui/KalibracjaObiektywuOkno.h"
#include "ui/PamiecOkna.h"
#include "ui/Twipy.h"
#include "ui/UrzadzeniaSesji.h"
#include "ui/wspolne/PodgladKamery.h"
#include "ui/wspolne/PrzyciskiObrazu.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace imagomet::ui {

PoKalibracja::PoKalibracja(app::StanProgramu &stan, platform::Dialogi &dialogi,
                           const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                           QWidget *rodzic, platform::Skaner *skaner)
    : QDialog(rodzic), s_(stan), d_(dialogi), kamera_(kamera), skaner_(skaner),
      k_(stan, zestaw, dialogi), zestaw_(zestaw) {
  setObjectName(QStringLiteral("PoKalibracja"));
  setWindowTitle(tr("KALIBRACJA"));
  wybierzPlik = [this] {
    return QFileDialog::getOpenFileName(this, tr("Wskaż obraz/zdjęcie detalu"), s_.KatalogProgramu,
                                        platform::FiltrObrazow);
  };
  pytajWymiar = [this](const QString &etykieta, const QString &tekst) -> std::optional<QString> {
    bool ok = false;
    const QString t = QInputDialog::getText(this, tr("Kalibrowany WYMIAR"), etykieta,
                                            QLineEdit::Normal, tekst, &ok);
    return ok ? std::optional<QString>(t) : std::nullopt;
  };

  auto *glowny = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  obraz_ = PoleObrazu::wPanelu(k_.sesja(), this, gora);
  obraz_->pamietaj(s_.WidokDopasowany);

  // The live view takes the image panel's place between the two presses of "&Kamera".
  panel6_ = PanelKamery(this, kamera_, [this] { Kamera(); });
  gora->insertWidget(1, panel6_, 1);
  gora->addLayout(budujPrawyPanel());
  glowny->addLayout(gora, 1);
  glowny->addWidget(budujWyniki());
  glowny->addLayout(budujPolecenia());
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);
  polaczObraz();
  connect(&k_.sesja(), &session::SesjaPomiarowa::zmiana, this, &PoKalibracja::odswiez);
  klawisze();
  odswiez();
}

QPushButton *PoKalibracja::polecenie(const char *nazwa, const QString &tekst,
                                     std::function<void()> akcja) {
  return Przycisk(this, nazwa, tekst, [this, akcja = std::move(akcja)] {
    akcja();
    odswiez();
  });
}

// Zoom, view and picture buttons, the points table, the lines switch and the two fields.
QVBoxLayout *PoKalibracja::budujPrawyPanel() {
  auto *prawy = new QVBoxLayout;
  auto *zoom = new QHBoxLayout;
  const std::tuple<const char *, const char *, const char *, void (session::Kalibracja::*)()>
      zoomy[] = {{"Image4", "+",
                  QT_TRANSLATE_NOOP("imagomet::ui::PoKalibracja", "Powiększ obraz (klawisz +)"),
                  &session::Kalibracja::ZoomPlus},
                 {"Image5", "-",
                  QT_TRANSLATE_NOOP("imagomet::ui::PoKalibracja", "Pomniejsz obraz (klawisz -)"),
                  &session::Kalibracja::ZoomMinus},
                 {"Image6", "1",
                  QT_TRANSLATE_NOOP("imagomet::ui::PoKalibracja", "Obraz w skali 1:1 (klawisz 1)"),
                  &session::Kalibracja::Zoom1}};
  for (const auto &[nazwa, tekst, podpowiedz, akcja] : zoomy) {
    auto *b = polecenie(nazwa, QString::fromUtf8(tekst), [this, akcja] { (k_.*akcja)(); });
    b->setToolTip(tr(podpowiedz));
    zoom->addWidget(b);
  }
  prawy->addLayout(zoom);
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  prawy->addLayout(PrzyciskiObrazu(
      this, d_,
      {[this](session::Filtr f) {
         k_.ZastosujFiltr(f);
         odswiez();
       },
       // The picture without the markers.
       [this] { return k_.sesja().jestObraz() ? k_.sesja().obrazRoboczy() : QImage(); },
       [this] { return s_.KatalogProgramu; }}));
  grid2_ = new QTableView(this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  punkty_ = new session::ModelPunktow(k_.sesja(), -1, grid2_);
  grid2_->setModel(punkty_);
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(grid2_, &QTableView::clicked, this,
          [this](const QModelIndex &i) { k_.sesja().WybierzWiersz(i.row() + 1); });
  prawy->addWidget(grid2_, 1);
  auto *ribbon2 = new QToolButton(this);
  ribbon2->setObjectName(QStringLiteral("SSRibbon2"));
  ribbon2->setText(tr("L"));
  ribbon2->setToolTip(tr("Wyświetl / ukryj linie pomocnicze (klawisz L)"));
  ribbon2->setCheckable(true);
  ribbon2->setFocusPolicy(Qt::NoFocus);
  connect(ribbon2, &QToolButton::clicked, this, [this, ribbon2] {
    PrzelaczLinie();
    ribbon2->setChecked(k_.sesja().LiniePomocnicze());
  });
  prawy->addWidget(ribbon2);
  for (int i = 0; i < 2; ++i) {
    panel8_[i] = new QLabel(this);
    panel8_[i]->setObjectName(QStringLiteral("SSPanel8_%1").arg(i));
    prawy->addWidget(panel8_[i]);
  }
  return prawy;
}

// Grid1: Lp, name, formula, the five measurements and "Wymiar".
QTableView *PoKalibracja::budujWyniki() {
  grid1_ = new QTableView(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  wyniki_ = new session::ModelWynikow(
      k_.sesja(),
      {&k_.parametry(), &k_.wyniki(),
       [this](int w) {
         return k_.parametry()[static_cast<std::size_t>(w - 1)].Formula.value_or(QString());
       },
       [this] { return k_.NrPomiaru(); }, tr("Wymiar")},
      grid1_);
  grid1_->setModel(wyniki_);
  grid1_->verticalHeader()->hide();
  grid1_->setColumnWidth(0, Piksele(600));
  for (int c = 1; c < 3; ++c) {
    grid1_->resizeColumnToContents(c);
    grid1_->setColumnWidth(c, std::max(Piksele(2400), grid1_->columnWidth(c)));
  }
  // A measurement's heading also takes the marker of the current measurement.
  const QHeaderView *naglowek = grid1_->horizontalHeader();
  const int znacznik = naglowek->fontMetrics().horizontalAdvance(tr("► Pomiar 8")) +
                       2 * naglowek->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
  const int kolumny = wyniki_->columnCount();
  for (int c = 3; c < kolumny; ++c)
    grid1_->setColumnWidth(c, c == kolumny - 1 ? Piksele(1200) : std::max(Piksele(900), znacznik));
  connect(grid1_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
    if (i.column() == wyniki_->columnCount() - 1)
      Wymiar(i.row() + 1);
  });
  return grid1_;
}

// The save command with the scale it gives, and the picture sources.
QHBoxLayout *PoKalibracja::budujPolecenia() {
  auto *dol = new QHBoxLayout;
  zapisz_ = polecenie("SSCommand5", tr("&Zapisz wyniki kalibracji"), [this] { Zapisz(); });
  QFont f = zapisz_->font();
  f.setPointSize(12);
  f.setBold(true);
  zapisz_->setFont(f);
  dol->addWidget(zapisz_);
  // The scale the calibration gives, as soon as a real length is entered.
  skala_ = new QLabel(this);
  skala_->setObjectName(QStringLiteral("Skala"));
  dol->addWidget(skala_);
  dol->addStretch();
  dol->addWidget(polecenie("Command2", tr("&Plik"), [this] { Plik(); }));
  command1_ = polecenie("Command1", tr("&Kamera"), [this] { Kamera(); });
  command1_->setEnabled(kamera_ &&
                        kamera_->wybierzSterownik(s_.RekordUstawien.LiczbaGlowic.value_or(0)));
  dol->addWidget(command1_);
  // "&Skaner" only with a scanner adapter.
  auto *command3 = polecenie("Command3", tr("&Skaner"), [this] { Skaner(); });
  command3->setVisible(skaner_ != nullptr);
  dol->addWidget(command3);
  dol->addWidget(polecenie("Obiektyw", tr("Kalibracja &obiektywu…"), [this] { Obiektyw(); }));
  return dol;
}

// What the picture field draws, and where its clicks and moves go.
void PoKalibracja::polaczObraz() {
  obraz_->okno = [this] { return k_.sesja().OknoSzukania(); };
  obraz_->klik = [this](QPointF p) {
    k_.Kliknij(p);
    odswiez();
  };
  obraz_->ruch = [this](QPointF) { statusBar1_->showMessage(k_.PodpowiedzRuchu()); };
  obraz_->rysuj = [this](QPainter &p) {
    const auto &pk = k_.sesja().punkty();
    for (int r = 1; r <= pk.liczbaWierszy(); ++r)
      if (pk(r).jest())
        RysujZnacznik(p, {*pk(r).X, pk(r).Y.value_or(0)}, pk.etykieta(r), k_.sesja().OpisPunktow());
  };
}

void PoKalibracja::odswiez() {
  obraz_->dopasuj();
  obraz_->setEnabled(k_.ObrazAktywny());
  obraz_->celownik = k_.ObrazAktywny() && s_.Krawedzie.SzukanieKrawedzi;
  // The calibration's own results and measurement number change outside the session too.
  punkty_->odswiez();
  wyniki_->odswiez();
  if (k_.sesja().punkty().istnieje(k_.sesja().wiersz()))
    grid2_->selectRow(k_.sesja().wiersz() - 1);
  const QSize o = k_.sesja().OknoSzukania();
  panel8_[0]->setText(tr(" Celownik X= %1 Y= %2").arg(o.width()).arg(o.height()));
  panel8_[1]->setText(tr(" Zoom = %1").arg(k_.Zoom(), 0, 'f', 1));
  skala_->setText(k_.OpisSkali());
  zapisz_->setVisible(k_.PokazZapisz());
  if (k_.sesja().jestObraz())
    statusBar1_->showMessage(k_.Podpowiedz());
}

void PoKalibracja::Obiektyw() {
  obiektywZmieniony_ |= OtworzKalibracjeObiektywu(s_, d_, zestaw_, this);
}

void PoKalibracja::Plik() {
  const QString plik = wybierzPlik ? wybierzPlik() : QString();
  if (plik.isEmpty())
    return;
  if (auto w = k_.ZPliku(plik); !w && !w.opis.isEmpty())
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
}

void PoKalibracja::Kamera() {
  if (!kamera_ || !command1_->isEnabled())
    return;
  auto *panel3 = findChild<QWidget *>(QStringLiteral("SSPanel3"));
  if (panel6_->isHidden()) { // the first press only opens the live view
    panel3->hide();
    panel6_->show();
    setWindowTitle(tr("KALIBRACJA - REJESTRACJA"));
    return;
  }
  const QString plik = k_.sesja().PlikRoboczy(0);
  QFile::remove(plik);
  if (!kamera_->zapiszKlatke(plik))
    return; // SSPanel7 says why; the live view stays
  panel6_->hide();
  panel3->show();
  setWindowTitle(tr("KALIBRACJA"));
  k_.PoPobraniu(session::ZrodloObrazu::Kamera);
  odswiez();
}

void PoKalibracja::Skaner() {
  if (skaner_ && Skanuj(*this, *skaner_, k_.sesja().PlikRoboczy(0)) == 0)
    k_.PoPobraniu(session::ZrodloObrazu::Skaner);
  odswiez();
}

void PoKalibracja::PrzelaczLinie() {
  if (!k_.ObrazAktywny())
    return;
  k_.sesja().PokazLiniePomocnicze(!k_.sesja().LiniePomocnicze());
  obraz_->update();
}

void PoKalibracja::Wymiar(int wiersz) {
  if (!k_.MoznaWymiar(wiersz) || !pytajWymiar)
    return;
  const QString biezacy = k_.wyniki().tekst(wiersz, session::Kalibracja::KolumnaWymiaru);
  // OK with something that is not a number asks again; Cancel leaves the cell.
  while (const auto t = pytajWymiar(k_.EtykietaWymiaru(wiersz), biezacy))
    if (k_.UstawWymiar(wiersz, *t))
      break;
  odswiez();
}

void PoKalibracja::Zapisz() {
  if (k_.PokazZapisz() && k_.Zapisz())
    accept();
}

void PoKalibracja::reject() {
  if (ZapytajZamkniecie(d_, k_.Niezapisane()))
    QDialog::reject();
}

void PoKalibracja::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape)
    reject();
  else
    WyzwolSkrot(this, e);
}

void PoKalibracja::klawisze() {
  // Window-wide, so that a click on the tables never takes them away.
  const auto klawisz = [this](const char *nazwa, QKeySequence k, std::function<void()> akcja) {
    SkrotOkna(this, nazwa, k, [this, akcja] {
      akcja();
      odswiez();
    });
  };
  klawisz("KlawiszZ", Qt::Key_Z, [this] { k_.PokazZapisz() ? Zapisz() : Kamera(); });
  klawisz("KlawiszP", Qt::Key_P, [this] { Plik(); });
  klawisz("KlawiszL", Qt::Key_L, [this] {
    PrzelaczLinie();
    findChild<QToolButton *>(QStringLiteral("SSRibbon2"))->setChecked(k_.sesja().LiniePomocnicze());
  });
  klawisz("KlawiszPlus", Qt::Key_Plus, [this] { k_.ZoomPlus(); });
  klawisz("KlawiszMinus", Qt::Key_Minus, [this] { k_.ZoomMinus(); });
  klawisz("Klawisz1", Qt::Key_1, [this] { k_.Zoom1(); });
  klawisz("KlawiszKropka", Qt::Key_Period, [this] { k_.sesja().ZmienOknoSzukania(1); });
  klawisz("KlawiszPrzecinek", Qt::Key_Comma, [this] { k_.sesja().ZmienOknoSzukania(-1); });
}

bool OtworzKalibracje(app::StanProgramu &stan, platform::Dialogi &dialogi,
                      const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                      platform::Skaner *skaner, QWidget *rodzic) {
  PoKalibracja okno(stan, dialogi, zestaw, kamera, rodzic, skaner);
  okno.setWindowState(Qt::WindowMaximized);
  PamietajPolozenie(&okno, QStringLiteral("PoKalibracja"));
  const bool zapisano = okno.exec() == QDialog::Accepted;
  return zapisano || okno.obiektywZmieniony();
}

} // namespace imagomet::ui
