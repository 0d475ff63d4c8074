/*
 * Builds and runs the main window: the set bar, the command column, four chart frames with their
 * scroll bar, the parameter panel and the status bar. Everything is placed in twips by
 * app::RozmiescOkno and converted to pixels. lista_ holds the sets and the selected one, and a new
 * selection flows through pokazZestaw, odswiez and wypelnijRamki to the frames' contents. The
 * hidden read-only Text1 keeps the focus, its key presses are routed to keyPressEvent, and every
 * command hands the focus back to it. Windows opened elsewhere are reached through the hooks in
 * okna_; an empty hook makes its command do nothing.
 */
#include "ui/Imagomet.h"
#include "ui/wspolne/Polecenia.h"

#include "app/OknoGlowne.h"
#include "app/Start.h"
#include "ui/OcenaPom.h"
#include "ui/RamkaWykresuOkno.h"
#include "ui/Twipy.h"
#include "ui/WyborKarty.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace imagomet::ui {

namespace {

// Each edge of the twip rectangle is converted on its own with Piksele.
QRect Px(const QRect &twipy) {
  return QRect(Piksele(twipy.x()), Piksele(twipy.y()), Piksele(twipy.width()),
               Piksele(twipy.height()));
}

// What a button's text needs in twips: the text without its '&' plus the style's margins.
QSize PotrzebneTwipy(const QPushButton *b) {
  // The result is pixels times 15, in twips: a text 60 px wide with a frame of 4 px gives (60 + 8
  // + 2) × 15 = 1050 twips wide.
  const QFontMetrics fm = b->fontMetrics();
  const QStyle *st = b->style();
  const int ramka = st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                    st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  QString t = b->text();
  t.remove(QLatin1Char('&'));
  return QSize((fm.horizontalAdvance(t) + 2 * ramka + 2) * 15, (fm.height() + 2 * ramka) * 15);
}

} // namespace

// The build steps run in this order because the two connecting steps need every widget, Text1
// included, to exist first.
Imagomet::Imagomet(app::StanProgramu &stan, platform::Dialogi &dialogi, QWidget *rodzic)
    : QWidget(rodzic), s_(stan), d_(dialogi), lista_(stan) {
  setObjectName(QStringLiteral("Imagomet"));
  setWindowTitle(tr("KOVA Rudu - Imagomet"));
  budujPasekZestawow();
  budujKolumnePolecen();
  budujRamki();
  budujPanelParametrow();
  budujPasekStanu();
  polaczOknaPodrzedne();
  polaczPolecenia();
  resize(Piksele(13140), Piksele(11490));
}

// The top bar: the set list and the set management commands.
void Imagomet::budujPasekZestawow() {
  panelZestawow_ = new QFrame(this);
  panelZestawow_->setObjectName(QStringLiteral("SSPanel1_1"));
  panelZestawow_->setFrameShape(QFrame::StyledPanel);
  command5_ =
      Przycisk(panelZestawow_, "Command5", QStringLiteral("PgUp"), {}, CechaPrzycisku::BezFokusu);
  command6_ =
      Przycisk(panelZestawow_, "Command6", QStringLiteral("PgDn"), {}, CechaPrzycisku::BezFokusu);
  combo1_ = new QComboBox(panelZestawow_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  QFont f = combo1_->font();
  f.setBold(true);
  f.setPointSizeF(13.5);
  combo1_->setFont(f);
  combo1_->setStyleSheet(QStringLiteral("color: red"));
  combo1_->setFocusPolicy(Qt::NoFocus);
  const std::pair<const char *, const char *> pasek[] = {
      // Letters the command column does not use (&Pomiar, &Nauczanie, &Usuń pomiar).
      {"SSCommand1", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Now&y")},
      {"SSCommand9", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Nowy &wg.")},
      {"SSCommand2", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Pop&raw")},
      {"SSCommand3", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "U&suń")},
      {"SSCommand4", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Edytuj &zawartość zestawu")},
      {"SSCommand8", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Us&tawienia")}};
  // QT_TRANSLATE_NOOP above only marks the texts under this class's context; they are translated
  // here with tr.
  for (int i = 0; i < 6; ++i)
    przyciskiPaska_[i] = Przycisk(panelZestawow_, pasek[i].first, tr(pasek[i].second), {},
                                  CechaPrzycisku::BezFokusu);
}

// The command column, with the gauge study in its context menu.
void Imagomet::budujKolumnePolecen() {
  kolumnaPolecen_ = new QFrame(this);
  kolumnaPolecen_->setObjectName(QStringLiteral("SSPanel1_0"));
  kolumnaPolecen_->setFrameShape(QFrame::StyledPanel);
  command11_ = Przycisk(kolumnaPolecen_, "Command11", tr("&Pomiar"), {}, CechaPrzycisku::BezFokusu);
  command15_ =
      Przycisk(kolumnaPolecen_, "Command15", tr("&Automat"), {}, CechaPrzycisku::BezFokusu);
  command1_ = Przycisk(kolumnaPolecen_, "Command1", tr("Notatka"), {}, CechaPrzycisku::BezFokusu);
  command2_ = Przycisk(kolumnaPolecen_, "Command2", tr("Działania"), {}, CechaPrzycisku::BezFokusu);
  command3_ =
      Przycisk(kolumnaPolecen_, "Command3", tr("Niezgodność"), {}, CechaPrzycisku::BezFokusu);
  command14_ = Przycisk(kolumnaPolecen_, "Command14", tr("Ocena"), {}, CechaPrzycisku::BezFokusu);
  command16_ =
      Przycisk(kolumnaPolecen_, "Command16", tr("&Nauczanie"), {}, CechaPrzycisku::BezFokusu);
  command12_ =
      Przycisk(kolumnaPolecen_, "Command12", tr("&Kalibracja"), {}, CechaPrzycisku::BezFokusu);
  command13_ = Przycisk(kolumnaPolecen_, "Command13", tr("K&opiuj"), {}, CechaPrzycisku::BezFokusu);
  command10_ =
      Przycisk(kolumnaPolecen_, "Command10", tr("&Usuń pomiar"), {}, CechaPrzycisku::BezFokusu);
  command9_ =
      Przycisk(kolumnaPolecen_, "Command9", tr("&Logowanie"), {}, CechaPrzycisku::BezFokusu);
  command4_ = Przycisk(kolumnaPolecen_, "Command4", tr("Koniec"), {}, CechaPrzycisku::BezFokusu);
  // This order is the column's top-to-bottom order: rozmiesc gives the twelve rectangles of the
  // layout to the buttons by this index.
  przyciskiKolumny_ = {command11_, command15_, command1_,  command2_,  command3_, command14_,
                       command16_, command12_, command13_, command10_, command9_, command4_};
  command10_->setEnabled(false);
  // Gauge study: F7 and the context menu.
  auto *badanie = new QAction(tr("Badanie &miernika"), this);
  badanie->setObjectName(QStringLiteral("BadanieMiernika"));
  badanie->setShortcut(Qt::Key_F7);
  // The key itself is also handled with the other command keys (keyPressEvent): a shortcut
  // needs the window active, which it may not be yet when the study's window has just closed.
  connect(badanie, &QAction::triggered, this, [this] { BadanieMiernika(); });
  addAction(badanie);
  kolumnaPolecen_->addAction(badanie);
  // ActionsContextMenu turns the column's actions into its right-click menu, which holds only the
  // gauge study.
  kolumnaPolecen_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The four chart frames with their scroll bar and its two page buttons.
void Imagomet::budujRamki() {
  command7_ = Przycisk(this, "Command7", QStringLiteral("▲"), {}, CechaPrzycisku::BezFokusu);
  command8_ = Przycisk(this, "Command8", QStringLiteral("▼"), {}, CechaPrzycisku::BezFokusu);
  pion_ = new QScrollBar(Qt::Vertical, this);
  pion_->setObjectName(QStringLiteral("Pion"));
  // The range stays 1..1 until rozmiesc sets the real maximum; the first value is 1.
  pion_->setRange(1, 1);
  pion_->setFocusPolicy(Qt::NoFocus);

  for (int i = 0; i < 4; ++i) {
    // Frames start hidden; wypelnijRamki shows those that get a parameter.
    ramki_[i] = new RamkaWykresuOkno(i, this);
    ramki_[i]->hide();
    // A click makes this frame the one Kopiuj and the quality records use, then gives the focus
    // back to Text1.
    connect(ramki_[i], &RamkaWykresuOkno::kliknieto, this, [this](int r) {
      ostatniaRamka_ = r;
      text1_->setFocus();
    });
    // Capability study and report: the hooks get the frame's picture as shown.
    auto ramkaDo = [this](std::function<void(const spc::ObrazRamki &)> OknaPodrzedne::*hak) {
      // The hook member is read when the signal fires, so hooks set after construction are used
      // and an empty one is skipped.
      return [this, hak](int r) {
        if (const auto &h = okna_.*hak)
          h(ramki_[size_t(r)]->obraz());
        text1_->setFocus();
      };
    };
    connect(ramki_[i], &RamkaWykresuOkno::zdolnosc, this, ramkaDo(&OknaPodrzedne::Zdolnosc));
    connect(ramki_[i], &RamkaWykresuOkno::raportPdf, this, ramkaDo(&OknaPodrzedne::RaportPdf));
    connect(ramki_[i], &RamkaWykresuOkno::eksportCsv, this, ramkaDo(&OknaPodrzedne::EksportCsv));
    // The chart whose sample was selected last is where quality records go.
    connect(ramki_[i], &RamkaWykresuOkno::wybrano, this, [this](int r) {
      // Without SPC analytics a selection does not move ostatniaRamka_, which wypelnijRamki then
      // sets from the tables.
      if (s_.AnalitykaSPC)
        ostatniaRamka_ = r;
    });
    // Opening a sample always marks its frame, then passes the frame's picture and the sample to
    // the Probka hook when one is set.
    connect(ramki_[i], &RamkaWykresuOkno::otworzProbke, this, [this](int r, int probka) {
      ostatniaRamka_ = r;
      if (okna_.Probka)
        okna_.Probka(ramki_[size_t(r)]->obraz(), probka);
    });
  }
}

// The parameter panel over the frames (shown with the top bar's "Edytuj zawartość zestawu").
void Imagomet::budujPanelParametrow() {
  panel4_ = new QFrame(this);
  panel4_->setObjectName(QStringLiteral("SSPanel4"));
  panel4_->setFrameShape(QFrame::StyledPanel);
  panel4_->setAutoFillBackground(true);
  grid1_ = new QTableWidget(0, 4, panel4_);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->setHorizontalHeaderLabels({tr("Lp"), tr("Nazwa parametru"), tr("Zmienne"), tr("SPC")});
  grid1_->verticalHeader()->hide();
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  // NoFocus on the table and the panel's buttons keeps the focus on Text1.
  grid1_->setFocusPolicy(Qt::NoFocus);
  const std::pair<const char *, const char *> panel[] = {
      // Shown with the top bar (the command column is greyed then): letters of their own.
      {"SSCommand7", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "&Nowy")},
      {"SSCommand10", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Nowy w&g.")},
      {"SSCommand6", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "&Popraw")},
      {"SSCommand5", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "&Usuń")},
      {"SSCommand12", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "&Kliknięcia")},
      {"SSCommand11", QT_TRANSLATE_NOOP("imagomet::ui::Imagomet", "Spraw&dź")}};
  for (int i = 0; i < 6; ++i)
    przyciskiPanelu_[i] =
        Przycisk(panel4_, panel[i].first, tr(panel[i].second), {}, CechaPrzycisku::BezFokusu);
  image1_ = Przycisk(panel4_, "Image1", QStringLiteral("▲"), {}, CechaPrzycisku::BezFokusu);
  image2_ = Przycisk(panel4_, "Image2", QStringLiteral("▼"), {}, CechaPrzycisku::BezFokusu);
  // Hidden until PrzelaczPanelParametrow shows it.
  panel4_->hide();
}

// The status bar and Text1, the field that keeps the keyboard focus.
void Imagomet::budujPasekStanu() {
  // Text1 keeps the keyboard focus so that the window's keys always work.
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  // A 1 x 1 read-only field in the corner: it holds the focus out of sight, and eventFilter hands
  // its key presses to keyPressEvent.
  text1_->setGeometry(0, 0, 1, 1);
  text1_->installEventFilter(this);

  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);
  for (int i = 0; i < 4; ++i) {
    panele_[i] = new QLabel(statusBar1_);
    panele_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    panele_[i]->setFrameShape(QFrame::Panel);
    panele_[i]->setFrameShadow(QFrame::Sunken);
    // The first three panels get a minimum width; the fourth, which shows the hints, takes what is
    // left through stretch 1.
    panele_[i]->setMinimumWidth(i < 3 ? Piksele(1800) : 0);
    statusBar1_->addWidget(panele_[i], i == 3 ? 1 : 0);
  }
}

// The commands that open the set and parameter windows the program hands in (OknaPodrzedne).
void Imagomet::polaczOknaPodrzedne() {
  command10_->setEnabled(false);

  // Binds a button to a hook member of okna_, read at click time by wywolaj; zestawy chooses
  // whether the whole set list or only the current set is refreshed afterwards.
  auto hook = [this](QPushButton *b, auto pole, bool zestawy) {
    connect(b, &QPushButton::clicked, this,
            [this, pole, zestawy] { wywolaj(okna_.*pole, zestawy); });
  };
  hook(przyciskiPaska_[0], &OknaPodrzedne::NowyZestaw, true);
  hook(przyciskiPaska_[1], &OknaPodrzedne::NowyWgZestawu, true);
  hook(przyciskiPaska_[2], &OknaPodrzedne::PoprawZestaw, true);
  hook(przyciskiPaska_[3], &OknaPodrzedne::UsunZestaw, true);
  hook(przyciskiPaska_[5], &OknaPodrzedne::Ustawienia, true);
  hook(przyciskiPanelu_[0], &OknaPodrzedne::NowyParametr, false);
  hook(przyciskiPanelu_[1], &OknaPodrzedne::NowyWgParametru, false);
  hook(przyciskiPanelu_[2], &OknaPodrzedne::PoprawParametr, false);
  hook(przyciskiPanelu_[3], &OknaPodrzedne::UsunParametr, false);
  hook(przyciskiPanelu_[4], &OknaPodrzedne::Klikniecia, false);
  hook(przyciskiPanelu_[5], &OknaPodrzedne::Sprawdz, false);
  hook(image1_, &OknaPodrzedne::ParametrWGore, false);
  hook(image2_, &OknaPodrzedne::ParametrWDol, false);
  connect(command1_, &QPushButton::clicked, this, [this] { ZapisJakosci(RodzajZapisu::Notatka); });
  connect(command2_, &QPushButton::clicked, this,
          [this] { ZapisJakosci(RodzajZapisu::Dzialania); });
  connect(command3_, &QPushButton::clicked, this,
          [this] { ZapisJakosci(RodzajZapisu::Niezgodnosc); });
  // The fifth bar button is not a hook: it toggles the parameter panel.
  connect(przyciskiPaska_[4], &QPushButton::clicked, this, [this] { PrzelaczPanelParametrow(); });
}

// The window's own commands, the frames' scroll bar, the set list and the parameter table.
void Imagomet::polaczPolecenia() {
  connect(command4_, &QPushButton::clicked, this, [this] { Koniec(); });
  connect(command9_, &QPushButton::clicked, this, [this] { Logowanie(); });
  connect(command10_, &QPushButton::clicked, this, [this] { UsunPomiar(); });
  connect(command11_, &QPushButton::clicked, this, [this] { Sesja(app::RodzajSesji::Pomiar); });
  connect(command15_, &QPushButton::clicked, this, [this] { Sesja(app::RodzajSesji::Automat); });
  connect(command16_, &QPushButton::clicked, this, [this] { Sesja(app::RodzajSesji::Nauczanie); });
  connect(command12_, &QPushButton::clicked, this, [this] { Kalibracja(); });
  connect(command13_, &QPushButton::clicked, this, [this] { Kopiuj(); });
  connect(command14_, &QPushButton::clicked, this, [this] { Ocena(); });
  connect(command7_, &QPushButton::clicked, this, [this] { Strona(-1); });
  connect(command8_, &QPushButton::clicked, this, [this] { Strona(+1); });
  // ustawiamPion_ is raised around every change made in code, so only the user's scrolling refills
  // here; odswiez and resizeEvent do their own refill.
  connect(pion_, &QScrollBar::valueChanged, this, [this](int v) {
    if (ustawiamPion_)
      return;
    wyczyscWybor();
    wypelnijRamki(v);
    text1_->setFocus();
  });
  connect(command5_, &QPushButton::clicked, this, [this] {
    lista_.Przesun(-1);
    pokazZestaw();
  });
  connect(command6_, &QPushButton::clicked, this, [this] {
    lista_.Przesun(+1);
    pokazZestaw();
  });
  // activated rather than currentIndexChanged, so refilling the list in LadujZestawy or setting
  // its index in pokazZestaw does not count as a choice.
  connect(combo1_, &QComboBox::activated, this, [this](int i) {
    lista_.Wybierz(i);
    pokazZestaw();
  });
  // wybranyParametr_ is the row the parameter commands act on; wypGrid1 clamps it after every
  // refill.
  connect(grid1_, &QTableWidget::cellClicked, this, [this](int r, int) {
    wybranyParametr_ = r;
    grid1_->selectRow(r);
    text1_->setFocus();
  });
}

// Applies the rights from app::PolecenieStartowe in two groups around LadujZestawy. pokazZestaw,
// run inside it, sets command16_ from the set's needs, and p.Nauczanie afterwards overrides that
// enabled state.
void Imagomet::PoStarcie() {
  const app::StanPolecen p = app::PolecenieStartowe(s_);
  panelZestawow_->setEnabled(p.PanelZestawow);
  command9_->setEnabled(p.Logowanie);
  command14_->setEnabled(p.Ocena);
  command13_->setVisible(p.KopiujWidoczny);
  LadujZestawy();
  command1_->setEnabled(p.Notatka);
  command2_->setEnabled(p.Dzialania);
  command3_->setEnabled(p.Niezgodnosc);
  command12_->setEnabled(p.Kalibracja);
  command16_->setEnabled(p.Nauczanie);
  pokazStatus();
  text1_->setFocus();
}

void Imagomet::pokazStatus() {
  // An empty designation shows as empty text.
  panele_[0]->setText(s_.RekordUstawien.OznaczenieS.value_or(QString()));
  panele_[1]->setText(s_.Prawa.Uzytkownik);
  panele_[2]->setText(s_.AnalitykaSPC ? tr("Analityka SPC") : tr("Analityka SPC wyłączona"));
}

void Imagomet::Podpowiedz(const QString &tekst) {
  panele_[3]->setText(tekst);
}

void Imagomet::LadujZestawy() {
  // A failed load is reported, but the combo is still refilled from whatever lista_ holds.
  if (const auto w = lista_.Laduj(); !w)
    d_.Komunikat(sets::BladOdczytuMojej(w), 16, platform::TytulUwaga);
  combo1_->clear();
  combo1_->addItems(lista_.wpisy());
  pokazZestaw();
}

void Imagomet::pokazZestaw() {
  wyczyscWybor();
  ostatniaRamka_ = -1;
  wybranyParametr_ = 0; // the first parameter's row is selected when the table is refilled
  // The combo follows lista_, so PgUp, PgDn, the number keys and the combo itself always show the
  // same selection.
  combo1_->setCurrentIndex(lista_.wybrany());
  // A greyed command says in its tooltip what it still needs.
  const auto dostepny = [](QPushButton *b, const QStringList &braki) {
    b->setEnabled(braki.isEmpty());
    b->setToolTip(braki.isEmpty() ? QString()
                                  : tr("Niedostępne:\n%1").arg(braki.join(QLatin1Char('\n'))));
  };
  const auto &z = lista_.zestaw();
  dostepny(command11_, sets::BrakiPomiaru(z));
  dostepny(command15_, sets::BrakiAutomatu(z));
  // Nauczanie is reassessed only for an existing set; without one, the button keeps its last
  // state.
  if (z.jest())
    dostepny(command16_, sets::BrakiNauczania(z, s_.RekordUstawien.CzyNauczanie));
  // A newly shown set always starts at the first frame.
  odswiez(1);
  pokazUsunPomiar();
  text1_->setFocus();
}

void Imagomet::pokazUsunPomiar() {
  const auto &z = lista_.zestaw();
  // usuwalne_ decides per set whether its last sample may be deleted.
  command10_->setEnabled(z.jest() && usuwalne_.Mozna(z.id()));
}

void Imagomet::wyczyscWybor() {
  // Without analytics there are no chart selections, and ostatniaRamka_ is kept because it marks
  // the table Kopiuj copies from.
  if (!s_.AnalitykaSPC)
    return;
  ostatniaRamka_ = -1;
  for (auto *r : ramki_)
    r->wyczyscWybor();
}

void Imagomet::odswiez(int od) {
  const auto &parametry = lista_.zestaw().ParametryZestawu;
  // wyswietlane_ is computed before rozmiesc, which sizes the frames from it.
  wyswietlane_ = app::LiczbaWyswietlanych(parametry, s_.AnalitykaSPC, s_.ParametrySPC);
  wypGrid1();
  rozmiesc();
  // The flag stops valueChanged from refilling, because the refill follows with the clamped value:
  // od 5 with a range of 1..3 shows from 3.
  ustawiamPion_ = true;
  pion_->setValue(std::clamp(od, pion_->minimum(), pion_->maximum()));
  ustawiamPion_ = false;
  wypelnijRamki(pion_->value());
}

void Imagomet::wypGrid1() {
  const auto wiersze = app::WypGrid1(lista_.zestaw().ParametryZestawu, s_.ParametrySPC);
  grid1_->clearContents();
  grid1_->setRowCount(int(wiersze.size()));
  for (int r = 0; r < int(wiersze.size()); ++r) {
    const auto &w = wiersze[size_t(r)];
    int c = 0;
    for (const QString &t : {w.lp, w.nazwa, w.zmienne, w.spc})
      grid1_->setItem(r, c++, new QTableWidgetItem(t));
  }
  // An empty table gives -1, which selects nothing; a row past the end moves to the last row.
  wybranyParametr_ = std::min(wybranyParametr_, grid1_->rowCount() - 1);
  if (wybranyParametr_ >= 0)
    grid1_->selectRow(wybranyParametr_);
}

void Imagomet::rozmiesc() {
  // The window's size in twips, the unit app::RozmiescOkno works in.
  const int W = width() * 15, H = height() * 15;
  const int status = statusBar1_->sizeHint().height() * 15;
  // The design's sizes, widened where this font needs more.
  app::MiaryPrzyciskow m;
  for (const QPushButton *b : przyciskiKolumny_) {
    m.kolumnaW = std::max(m.kolumnaW, PotrzebneTwipy(b).width());
    m.kolumnaH = std::max(m.kolumnaH, PotrzebneTwipy(b).height());
  }
  for (int i = 0; i < 6; ++i) {
    m.pasek[size_t(i)] = std::max(m.pasek[size_t(i)], PotrzebneTwipy(przyciskiPaska_[i]).width());
    m.paskaH = std::max(m.paskaH, PotrzebneTwipy(przyciskiPaska_[i]).height());
  }
  for (const QPushButton *b : {command5_, command6_}) {
    m.strzalkaW = std::max(m.strzalkaW, PotrzebneTwipy(b).width());
    m.strzalkaH = std::max(m.strzalkaH, PotrzebneTwipy(b).height());
  }
  const app::UkladOkna u = app::RozmiescOkno(W, H, status, m);
  panelZestawow_->setGeometry(Px(u.pasek));
  command5_->setGeometry(Px(u.command5));
  command6_->setGeometry(Px(u.command6));
  combo1_->setGeometry(Px(u.combo1));
  for (int i = 0; i < 6; ++i)
    przyciskiPaska_[i]->setGeometry(Px(u.przyciskiPaska[i]));
  kolumnaPolecen_->setGeometry(Px(u.kolumna));
  for (int i = 0; i < 12; ++i)
    przyciskiKolumny_[i]->setGeometry(Px(u.przyciskiKolumny[i]));
  command7_->setGeometry(Px(u.command7));
  pion_->setGeometry(Px(u.pion));
  command8_->setGeometry(Px(u.command8));
  // The status bar is placed in pixels, across the bottom of the window.
  statusBar1_->setGeometry(0, height() - Piksele(status), width(), Piksele(status));

  // The parameter panel: the table over the button row.
  const int wierszTw = grid1_->verticalHeader()->defaultSectionSize() * 15;
  // The panel's height comes from the number of table rows and the row height in twips, within the
  // scroll bar's height.
  QRect p4 = u.panel4;
  p4.setHeight(app::WysokoscPanelu4(u.pion.height(), grid1_->rowCount(), wierszTw));
  // The panel buttons' design size in twips, widened where this font needs more.
  int panelW = 1000, panelH = 405;
  for (const QPushButton *b : przyciskiPanelu_) {
    panelW = std::max(panelW, PotrzebneTwipy(b).width());
    panelH = std::max(panelH, PotrzebneTwipy(b).height());
  }
  const int strzalkaW =
      std::max({240, PotrzebneTwipy(image1_).width(), PotrzebneTwipy(image2_).width()});
  // The first button's left edge leaves room for the two arrow buttons and their gaps, at least
  // 600 twips.
  const int pierwszy = std::max(600, 60 + 2 * strzalkaW + 30 + 30);
  // A narrow window: the panel widens to the left until its button row fits.
  const int rzad = pierwszy + 5 * (panelW + 30) + 60 + panelW + 60;
  // The row is five buttons with 30-twip gaps, a gap, the right-aligned Sprawdź and the margins:
  // with panelW 1000 and pierwszy 600, 600 + 5 × 1030 + 60 + 1000 + 60 = 6870 twips. The left edge
  // never moves past the scroll bar's right edge.
  if (p4.width() < rzad)
    p4.setLeft(std::max(u.pion.x() + u.pion.width(), p4.x() + p4.width() - rzad));
  panel4_->setGeometry(Px(p4));
  // The buttons sit 60 twips above the panel's bottom, and the table fills the space above them;
  // max keeps a very low panel from giving a negative table height.
  const int gora = p4.height() - 60 - panelH;
  int x = pierwszy;
  for (int i = 0; i < 5; ++i) {
    przyciskiPanelu_[i]->setGeometry(Px(QRect(x, gora, panelW, panelH)));
    x += panelW + 30;
  }
  przyciskiPanelu_[5]->setGeometry(Px(QRect(p4.width() - 60 - panelW, gora, panelW, panelH)));
  image1_->setGeometry(Px(QRect(60, gora + 30, strzalkaW, 360)));
  image2_->setGeometry(Px(QRect(60 + strzalkaW + 30, gora + 30, strzalkaW, 360)));
  grid1_->setGeometry(Px(QRect(30, 30, p4.width() - 60, std::max(0, gora - 60))));
  const auto szer = app::SzerokosciGrid1(p4.width() - 60);
  for (int c = 0; c < 4; ++c)
    grid1_->setColumnWidth(c, Piksele(szer[size_t(c)]));

  const app::WymiaryRamek w =
      app::SetWymiary(wyswietlane_, u.pion.height(), W, app::SzerokoscKolumnyPolecen(m));
  const auto ramki = app::ProstokatyRamek(w);
  for (int i = 0; i < 4; ++i)
    ramki_[i]->setGeometry(Px(ramki[size_t(i)]));
  // A new range may move the value; the flag keeps that from refilling the frames in the middle of
  // the layout.
  ustawiamPion_ = true;
  pion_->setRange(1, std::max(1, w.pionMax));
  ustawiamPion_ = false;
  // Keeps the panel above the frames it overlaps.
  panel4_->raise();
}

void Imagomet::wypelnijRamki(int od) {
  const auto &z = lista_.zestaw();
  const auto &parametry = z.ParametryZestawu;
  // indeksy holds the parameter indexes for up to four frames, starting at od; frames without one
  // are hidden.
  const auto indeksy = app::ParametryRamek(parametry, s_.AnalitykaSPC, s_.ParametrySPC, od);
  for (int r = 0; r < 4; ++r) {
    RamkaWykresuOkno *ramka = ramki_[size_t(r)];
    if (r >= int(indeksy.size())) {
      ramka->hide();
      continue;
    }
    const int i = indeksy[size_t(r)];
    const auto &p = parametry[size_t(i)];
    // With analytics, the frame draws a chart, and the cp and cpk of its present picture are
    // passed on.
    if (s_.AnalitykaSPC) {
      ramka->grid2()->hide();
      ramka->pokaz(app::DaneRamki(s_, p, i + 1, ramka->obraz().cp, ramka->obraz().cpk));
      ramka->show();
      continue;
    }
    // Without analytics, the frame shows the parameter's result table, read from its results file.
    spc::ObrazRamki o;
    o.tabela = true;
    o.podpis = app::PodpisRamki(i + 1, p);
    ramka->pokaz(o);
    // The table stays in tabele_ because Kopiuj later copies its rows.
    auto &t = tabele_[size_t(r)];
    t = app::WypGrid2(app::PlikWynikow(s_.KatalogProgramu, z.id(), p.ID), p);
    QTableWidget *g = ramka->grid2();
    g->clear();
    g->setColumnCount(t.kolumny);
    g->setRowCount(int(t.wiersze.size()));
    g->setHorizontalHeaderLabels(app::NaglowkiGrid2(t.kolumny));
    for (int w = 0; w < int(t.wiersze.size()); ++w)
      for (int c = 0; c < int(t.wiersze[size_t(w)].size()); ++c) {
        auto *k = new QTableWidgetItem(t.wiersze[size_t(w)][c]);
        // Cells out of tolerance get a light red background.
        if (t.pozaTol(w, c))
          k->setBackground(spc::KolorPalety(spc::Paleta::JasnyCzerwony));
        g->setItem(w, c, k);
      }
    // The designed widths, widened where this font needs more for a date or a value.
    const auto szer = app::SzerokosciGrid2(t.kolumny);
    // The width is the larger of the designed width and what resizeColumnToContents found.
    for (int c = 0; c < t.kolumny; ++c) {
      g->resizeColumnToContents(c);
      g->setColumnWidth(c, std::max(Piksele(szer[size_t(c)]), g->columnWidth(c)));
    }
    // The last row is selected and scrolled into view.
    if (!t.wiersze.empty()) {
      g->selectRow(int(t.wiersze.size()) - 1);
      g->scrollToBottom();
    }
    // A frame whose results file exists becomes the copy source; with several, the last one filled
    // wins.
    if (t.plikIstnieje)
      ostatniaRamka_ = r;
    ramka->rozmiescTabele();
    g->show();
    // The frame is shown only when the table says it should be.
    ramka->setVisible(t.widoczna());
  }
}

// Every resize lays the window out again and restarts at the first frame, dropping the scroll
// position.
void Imagomet::resizeEvent(QResizeEvent *) {
  rozmiesc();
  ustawiamPion_ = true;
  pion_->setValue(1);
  ustawiamPion_ = false;
  wypelnijRamki(1);
}

// An empty hook does nothing but refocus. After a set command the whole list is reloaded; after a
// parameter command the current set is selected again and the frames are refilled at their present
// position.
void Imagomet::wywolaj(const std::function<void()> &hook, bool zestawy) {
  if (hook) {
    hook();
    if (zestawy) {
      LadujZestawy();
    } else {
      lista_.Wybierz(lista_.wybrany());
      odswiez(pion_->value());
    }
  }
  text1_->setFocus();
}

void Imagomet::Strona(int krok) {
  // Paging is ignored while the parameter panel is shown, since the arrow keys still reach here.
  if (panel4_->isVisible())
    return;
  pion_->setValue(pion_->value() + krok); // valueChanged refills the frames
  text1_->setFocus();
}

void Imagomet::PrzelaczPanelParametrow() {
  if (!lista_.zestaw().jest())
    return;
  const bool pokaz = !panel4_->isVisible();
  panel4_->setVisible(pokaz);
  panel4_->raise();
  // While the panel is shown, the command column and the frame scrolling are disabled, which also
  // blocks their keys through gdyMozna.
  kolumnaPolecen_->setEnabled(!pokaz);
  pion_->setEnabled(!pokaz);
  command7_->setEnabled(!pokaz);
  command8_->setEnabled(!pokaz);
  text1_->setFocus();
}

void Imagomet::Kopiuj() {
  // Copying works only in table mode and needs a frame picked by a click or by wypelnijRamki.
  if (ostatniaRamka_ < 0 || s_.AnalitykaSPC)
    return;
  const auto &t = tabele_[size_t(ostatniaRamka_)];
  QTableWidget *g = ramki_[size_t(ostatniaRamka_)]->grid2();
  // The range spans the current row and every selected range, and -1 means nothing to copy: rows 2
  // to 4 and row 7 selected give 2 to 7.
  int od = g->currentRow(), do_ = g->currentRow();
  for (const auto &zakres : g->selectedRanges()) {
    od = std::min(od < 0 ? zakres.topRow() : od, zakres.topRow());
    do_ = std::max(do_, zakres.bottomRow());
  }
  if (od < 0)
    return;
  const QString tekst = app::TekstKopii(lista_.zestaw().RekordZestawu->Nazwa.value_or(QString()),
                                        ramki_[size_t(ostatniaRamka_)]->obraz().podpis, t, od, do_);
  QClipboard *schowek = QGuiApplication::clipboard();
  schowek->clear();
  schowek->setText(tekst);
  // Shown through pokaz with code 64, an information box, and no sound.
  d_.pokaz(tr("Skopiowano do SCHOWKA."), 64, tr("Info"), false);
  text1_->setFocus();
}

void Imagomet::UsunPomiar() {
  // The button and the Delete key both arrive here, so the button's state is the only gate.
  if (!command10_->isEnabled())
    return;
  const auto &z = lista_.zestaw();
  if (s_.AnalitykaSPC) {
    // Only the set's own last sample: not one another set stored on a shared chart since.
    if (!usuwalne_.MoznaUsunac(z.id(), app::NajnowszeProbki(s_, z))) {
      // When the set's last sample is no longer the newest, it is marked as removed anyway, so the
      // button greys out and the check is not repeated.
      d_.Komunikat(tr("Ostatni pomiar tego zestawu nie jest już najnowszy na karcie "
                      "- Przerywam !"),
                   16, platform::TytulUwaga);
      usuwalne_.Usunieto(z.id());
      pokazUsunPomiar();
      text1_->setFocus();
      return;
    }
    const platform::Wynik w = app::UsunOstatniPomiar(s_, z);
    if (!w) {
      // Nothing was deleted (one transaction): the button stays for another try.
      d_.Komunikat(w.opis, 16, platform::TytulUwaga);
      text1_->setFocus();
      return;
    }
  }
  // Without analytics no delete call is made here; the sample is only marked and the frames are
  // redrawn.
  usuwalne_.Usunieto(z.id());
  wyczyscWybor();
  wypelnijRamki(pion_->value());
  pokazUsunPomiar();
  text1_->setFocus();
}

void Imagomet::ZapisJakosci(RodzajZapisu rodzaj) {
  // The hook is picked by record kind before any check.
  const auto &hak = rodzaj == RodzajZapisu::Notatka     ? okna_.Notatka
                    : rodzaj == RodzajZapisu::Dzialania ? okna_.Dzialania
                                                        : okna_.Niezgodnosc;
  const auto &z = lista_.zestaw();
  if (!z.jest() || !s_.AnalitykaSPC) {
    text1_->setFocus();
    return;
  }
  if (z.ParametryZestawu.empty()) {
    d_.Komunikat(tr("Brak zdefiniowanych parametrów kontroli - Przerywam !"), 16,
                 platform::TytulUwaga);
    text1_->setFocus();
    return;
  }
  std::vector<app::KartaZapisu> karty;
  int wybrana = -1;
  // Only visible frames become candidates; wybrana is the last clicked frame's position in karty,
  // or -1 when that frame is hidden or unset.
  for (int r = 0; r < 4; ++r) {
    const RamkaWykresuOkno *ramka = ramki_[size_t(r)];
    if (ramka->isHidden())
      continue;
    if (r == ostatniaRamka_)
      wybrana = int(karty.size());
    const spc::ObrazRamki &o = ramka->obraz();
    karty.push_back({o.podpis, o.parametr.ID.value_or(0), o.wiersze, ramka->wybor()});
  }
  // Only for actions does the parameter with the most signals take part in the decision.
  const qint64 oceny = rodzaj == RodzajZapisu::Dzialania ? s_.ParametrNajwiecejSygnalow : 0;
  app::DecyzjaZapisu decyzja = app::CelZapisuKart(karty, wybrana, oceny);
  // With no target but several candidates, the operator picks a chart; cancelling returns without
  // a record.
  if (!decyzja.cel && !decyzja.doWyboru.empty()) {
    QStringList podpisy;
    for (int i : decyzja.doWyboru)
      podpisy << karty[size_t(i)].podpis;
    const QString tytul = rodzaj == RodzajZapisu::Notatka     ? tr("Notatka")
                          : rodzaj == RodzajZapisu::Dzialania ? tr("Działania")
                                                              : tr("Niezgodność");
    WyborKarty pytanie(tytul, podpisy, decyzja.domyslna, this);
    pytanie.exec();
    const int i = pytanie.wybrana();
    if (i < 0) {
      text1_->setFocus();
      return;
    }
    decyzja.cel = app::CelZKarty(karty[size_t(decyzja.doWyboru[size_t(i)])], std::nullopt);
  }
  // A refusal is shown; a target with no hook set does nothing.
  if (!decyzja.cel) {
    d_.Komunikat(decyzja.odmowa, 16, platform::TytulUwaga);
  } else if (hak) {
    hak(*decyzja.cel);
    wypelnijRamki(pion_->value()); // the chart shows the record's marker
  }
  text1_->setFocus();
}

void Imagomet::Ocena() {
  if (const auto wynik = app::Ocena(s_, d_, lista_.zestaw())) {
    OcenaPom okno(wynik->tekst(), this);
    okno.exec();
  }
  text1_->setFocus();
}

void Imagomet::Sesja(app::RodzajSesji rodzaj) {
  // Kalibracja is passed as a callback, so preparing the session can start a calibration itself.
  if (app::PrzygotujSesje(s_, d_, lista_.zestaw(), [this] { Kalibracja(); })) {
    // Whether this very session stored a sample: the flag itself stays raised for the run.
    const bool wczesniej = s_.ZapisanoProbke;
    // The flag is cleared for the session so that afterwards it tells whether this session stored
    // a sample.
    s_.ZapisanoProbke = false;
    if (okna_.OtworzSesje)
      okna_.OtworzSesje(rodzaj);
    const bool zapisano = s_.ZapisanoProbke;
    // The state's flag is raised if any session in the run stored a sample, while zapisano covers
    // only this one.
    s_.ZapisanoProbke = wczesniej || zapisano;
    const auto &z = lista_.zestaw();
    // A learning session never makes a sample deletable.
    if (rodzaj != app::RodzajSesji::Nauczanie && zapisano && z.jest())
      usuwalne_.Zapisano(z.id(), app::NajnowszeProbki(s_, z));
    pokazUsunPomiar();
    wyczyscWybor();
    wypelnijRamki(pion_->value());
  }
  text1_->setFocus();
}

void Imagomet::Kalibracja() {
  if (!lista_.zestaw().jest())
    return;
  // Calibration runs with set ID -1 and 5 repetitions in the state.
  s_.IDZestawu = -1;
  s_.LiczbaPowtorzen = 5;
  if (okna_.OtworzSesje)
    okna_.OtworzSesje(app::RodzajSesji::Kalibracja);
  text1_->setFocus();
}

void Imagomet::Logowanie() {
  if (!okna_.Logowanie)
    return;
  // Raised before the hook, so only a login that clears it ends the program.
  s_.Zatwierdzono = true;
  okna_.Logowanie();
  if (!s_.Zatwierdzono) {
    emit koniecProgramu();
    return;
  }
  // After a new login, the set bar follows the new user's rights, and calibration and learning are
  // enabled with no tooltip.
  panelZestawow_->setEnabled(s_.Prawa.ZarzadzanieZestawami());
  command12_->setEnabled(true);
  command16_->setEnabled(true);
  command16_->setToolTip(QString());
  pokazStatus();
  text1_->setFocus();
}

bool Imagomet::Koniec() {
  if (!d_.PytanieTakNie(tr("Czy zakończyć program ?"), platform::TytulUwaga))
    return false;
  emit koniecProgramu();
  return true;
}

void Imagomet::closeEvent(QCloseEvent *e) {
  // Answering no keeps the window open.
  if (Koniec())
    e->accept();
  else
    e->ignore();
  text1_->setFocus();
}

bool Imagomet::eventFilter(QObject *obj, QEvent *e) {
  // Every key pressed in Text1 goes to keyPressEvent and is consumed, so the read-only field never
  // sees it.
  if (obj == text1_ && e->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent *>(e));
    return true;
  }
  return QWidget::eventFilter(obj, e);
}

void Imagomet::keyPressEvent(QKeyEvent *e) {
  // A command key acts only when its button could be pressed (the column is disabled while
  // the parameter panel is shown, and rights or the mode disable single buttons).
  auto gdyMozna = [](QPushButton *b, auto &&polecenie) {
    // A hidden button, such as Kopiuj when not visible, blocks its key just as a disabled one
    // does.
    if (b->isEnabled() && !b->isHidden())
      polecenie();
  };
  switch (e->key()) {
  case Qt::Key_Escape:
    // Escape closes the parameter panel first; only with the panel hidden does it ask to end the
    // program.
    if (panel4_->isVisible())
      PrzelaczPanelParametrow();
    else
      Koniec();
    break;
  case Qt::Key_Down:
    Strona(+1);
    break;
  case Qt::Key_Up:
    Strona(-1);
    break;
  case Qt::Key_PageUp:
    lista_.Przesun(-1);
    pokazZestaw();
    break;
  case Qt::Key_PageDown:
    lista_.Przesun(+1);
    pokazZestaw();
    break;
  case Qt::Key_Delete:
    gdyMozna(command10_, [this] { UsunPomiar(); });
    break;
  case Qt::Key_K:
    gdyMozna(command13_, [this] { Kopiuj(); });
    break;
  case Qt::Key_L:
    gdyMozna(command9_, [this] { Logowanie(); });
    break;
  case Qt::Key_F2:
    gdyMozna(command11_, [this] { Sesja(app::RodzajSesji::Pomiar); });
    break;
  case Qt::Key_F3:
    gdyMozna(command15_, [this] { Sesja(app::RodzajSesji::Automat); });
    break;
  case Qt::Key_F8:
    gdyMozna(command16_, [this] { Sesja(app::RodzajSesji::Nauczanie); });
    break;
  case Qt::Key_F9:
    gdyMozna(command12_, [this] { Kalibracja(); });
    break;
  case Qt::Key_F7:
    // F7 has no gdyMozna; BadanieMiernika checks the set and the column itself.
    BadanieMiernika();
    break;
  case Qt::Key_F4:
    // The quality records go through click(), so the key and the button share one path.
    gdyMozna(command1_, [this] { command1_->click(); });
    break;
  case Qt::Key_F5:
    gdyMozna(command2_, [this] { command2_->click(); });
    break;
  case Qt::Key_F6:
    gdyMozna(command3_, [this] { command3_->click(); });
    break;
  case Qt::Key_Left:
  case Qt::Key_Right:
    // Chart points: the keyboard goes to the last clicked chart (else the first), whose
    // selection starts at its newest sample.
    if (s_.AnalitykaSPC && !panel4_->isVisible()) {
      // Frame 0 is used when the last frame is unset or hidden; the return skips refocusing Text1
      // so that the chart keeps the focus.
      RamkaWykresuOkno *r = ostatniaRamka_ >= 0 && ramki_[size_t(ostatniaRamka_)]->isVisible()
                                ? ramki_[size_t(ostatniaRamka_)]
                                : ramki_[0];
      if (r->isVisible() && !r->polozenia().empty()) {
        r->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
    break;
  default:
    // Keys 1 to 9 pick a set by its number: key 3 selects set number 3.
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
      lista_.WybierzNumer(e->key() - Qt::Key_0);
      pokazZestaw();
    } else {
      QWidget::keyPressEvent(e);
    }
  }
  // Every key that reaches the end takes the focus back to Text1.
  text1_->setFocus();
}

// --- Gauge study ---

void Imagomet::BadanieMiernika() {
  // Runs only with a set selected and the column enabled, so never while the parameter panel is
  // open.
  if (lista_.zestaw().jest() && kolumnaPolecen_->isEnabled() && okna_.BadanieMiernika)
    okna_.BadanieMiernika();
  // The study's window is gone: the main window takes the keys again (its shortcuts only act
  // in the active window).
  activateWindow();
  text1_->setFocus();
}

} // namespace imagomet::ui
