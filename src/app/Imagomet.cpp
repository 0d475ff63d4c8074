/*
 * Builds the main window by hand: a top bar with the set list, a fixed-width command column, the
 * chart area with its scroll bar, a 1×1 read-only Text1 and a status bar. Every button, the combo
 * and the scroll bar are made without focus, so Text1 keeps the keyboard, and Text1's event filter
 * hands each key press to keyPressEvent. Choosing a set by the combo, the PgUp/PgDn buttons or the
 * keys always ends in wybierzZestaw, which loads the set's rows from the own database and resets
 * the set-dependent commands. PoStarcie runs after construction to apply the start-up command
 * state and fill the list.
 */
#include "app/Imagomet.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace imagomet::app {

// Each button is made here with Qt::NoFocus, so clicking one never takes the focus away from
// Text1.
QPushButton *Imagomet::przycisk(const char *nazwa, const QString &tekst, QWidget *rodzic) {
  auto *b = new QPushButton(tekst, rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

Imagomet::Imagomet(StanProgramu &stan, platform::Dialogi &dialogi, QWidget *rodzic)
    : QWidget(rodzic), s_(stan), d_(dialogi) {
  setObjectName(QStringLiteral("Imagomet"));
  setWindowTitle(QStringLiteral("KOVA Rudu - Imagomet"));

  // Top bar: set list and set management.
  panelZestawow_ = new QFrame(this);
  panelZestawow_->setObjectName(QStringLiteral("SSPanel1_1"));
  panelZestawow_->setFrameShape(QFrame::StyledPanel);
  auto *gora = new QHBoxLayout(panelZestawow_);
  auto *strony = new QVBoxLayout;
  auto *command5 = przycisk("Command5", QStringLiteral("PgUp"), panelZestawow_);
  auto *command6 = przycisk("Command6", QStringLiteral("PgDn"), panelZestawow_);
  strony->addWidget(command5);
  strony->addWidget(command6);
  gora->addLayout(strony);
  combo1_ = new QComboBox(panelZestawow_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  QFont f = combo1_->font();
  f.setBold(true);
  f.setPointSizeF(13.5);
  combo1_->setFont(f);
  combo1_->setStyleSheet(QStringLiteral("color: red"));
  combo1_->setFocusPolicy(Qt::NoFocus);
  gora->addWidget(combo1_, 2);
  // Each pair is an object name and a caption; the caption is decoded as UTF-8 for its Polish
  // letters, and & marks the mnemonic letter.
  for (const auto &[nazwa, tekst] :
       {std::pair{"SSCommand1", "&Nowy"}, std::pair{"SSCommand9", "Nowy &wg."},
        std::pair{"SSCommand2", "&Popraw"}, std::pair{"SSCommand3", "&Usuń"},
        std::pair{"SSCommand4", "Edytuj &zawartość zestawu"},
        std::pair{"SSCommand8", "U&stawienia"}})
    gora->addWidget(przycisk(nazwa, QString::fromUtf8(tekst), panelZestawow_));

  // Command column.
  kolumnaPolecen_ = new QFrame(this);
  kolumnaPolecen_->setObjectName(QStringLiteral("SSPanel1_0"));
  kolumnaPolecen_->setFrameShape(QFrame::StyledPanel);
  auto *kolumna = new QVBoxLayout(kolumnaPolecen_);
  command11_ = przycisk("Command11", QStringLiteral("&Pomiar"), kolumnaPolecen_);
  command15_ = przycisk("Command15", QStringLiteral("&Automat"), kolumnaPolecen_);
  command1_ = przycisk("Command1", QStringLiteral("Notatka"), kolumnaPolecen_);
  command2_ = przycisk("Command2", QStringLiteral("Działania"), kolumnaPolecen_);
  command3_ = przycisk("Command3", QStringLiteral("Niezgodność"), kolumnaPolecen_);
  command14_ = przycisk("Command14", QStringLiteral("Ocena"), kolumnaPolecen_);
  command16_ = przycisk("Command16", QStringLiteral("&Nauczanie"), kolumnaPolecen_);
  command12_ = przycisk("Command12", QStringLiteral("&Kalibracja"), kolumnaPolecen_);
  command13_ = przycisk("Command13", QStringLiteral("K&opiuj"), kolumnaPolecen_);
  command10_ = przycisk("Command10", QStringLiteral("&Usuń pomiar"), kolumnaPolecen_);
  command9_ = przycisk("Command9", QStringLiteral("&Logowanie"), kolumnaPolecen_);
  command4_ = przycisk("Command4", QStringLiteral("Koniec"), kolumnaPolecen_);
  for (auto *b : {command11_, command15_, command1_, command2_, command3_, command14_,
                  command16_, command12_}) {
    // 705 / 15 gives 47 pixels, the same minimum height for each command of the upper group.
    b->setMinimumHeight(705 / 15);
    kolumna->addWidget(b);
  }
  // The stretch pushes the second group (Kopiuj, Usuń pomiar, Logowanie, Koniec) to the bottom of
  // the column.
  kolumna->addStretch(1);
  for (auto *b : {command13_, command10_, command9_, command4_}) {
    b->setMinimumHeight(705 / 15);
    kolumna->addWidget(b);
  }
  // The designed column is 1260 twips; widen it when the captions need more in this font.
  int szerokosc = 1260 / 15;
  // Worked: with a widest button hint of 100 px and a left margin of 9, the width becomes max(84,
  // 100 + 18) = 118 px. The loop counts every button in the column, Command13 included, whatever
  // visibility PoStarcie gives it later.
  for (auto *b : kolumnaPolecen_->findChildren<QPushButton *>())
    szerokosc = std::max(szerokosc, b->sizeHint().width() + 2 * kolumna->contentsMargins().left());
  kolumnaPolecen_->setFixedWidth(szerokosc);

  // Chart area with its scroll bar; the frames come with the charts.
  auto *srodek = new QHBoxLayout;
  auto *lewa = new QVBoxLayout;
  auto *command7 = przycisk("Command7", QStringLiteral("▲"), this);
  auto *command8 = przycisk("Command8", QStringLiteral("▼"), this);
  pion_ = new QScrollBar(Qt::Vertical, this);
  pion_->setObjectName(QStringLiteral("Pion"));
  // A range of 1..1 leaves the bar nothing to scroll; wybierzZestaw puts it back to this on every
  // selection.
  pion_->setRange(1, 1);
  pion_->setFocusPolicy(Qt::NoFocus);
  for (auto *b : {command7, command8})
    b->setFixedWidth(pion_->sizeHint().width() + 8);
  lewa->addWidget(command7);
  lewa->addWidget(pion_, 1);
  lewa->addWidget(command8);
  srodek->addLayout(lewa);
  auto *wykresy = new QFrame(this);
  wykresy->setObjectName(QStringLiteral("ObszarWykresow"));
  srodek->addWidget(wykresy, 1);
  srodek->addWidget(kolumnaPolecen_);

  // Text1 keeps the keyboard focus so that the window's keys always work.
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  // At 1×1 and read-only it shows and accepts no text; it exists only to hold the focus and
  // receive the keys.
  text1_->setFixedSize(1, 1);
  text1_->installEventFilter(this);

  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);

  auto *uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(panelZestawow_);
  uklad->addLayout(srodek, 1);
  uklad->addWidget(text1_);
  uklad->addWidget(statusBar1_);

  // Usuń pomiar starts disabled, and wybierzZestaw disables it again on every selection.
  command10_->setEnabled(false);

  connect(command4_, &QPushButton::clicked, this, [this] { Koniec(); });
  connect(command5, &QPushButton::clicked, this, [this] { przesunZestaw(-1); });
  connect(command6, &QPushButton::clicked, this, [this] { przesunZestaw(+1); });
  // activated is emitted only for a choice made by the user, so the setCurrentIndex inside
  // wybierzZestaw does not call it again.
  connect(combo1_, &QComboBox::activated, this, [this](int i) { wybierzZestaw(i); });
}

void Imagomet::PoStarcie() {
  // PolecenieStartowe decides which commands the start-up state allows; the set panel, Logowanie,
  // Ocena and Kopiuj are applied before the list is filled, the rest after.
  const StanPolecen p = PolecenieStartowe(s_);
  panelZestawow_->setEnabled(p.PanelZestawow);
  command9_->setEnabled(p.Logowanie);
  command14_->setEnabled(p.Ocena);
  command13_->setVisible(p.KopiujWidoczny);
  LadujZestawy();
  command1_->setEnabled(p.Notatka);
  command2_->setEnabled(p.Dzialania);
  command3_->setEnabled(p.Niezgodnosc);
  command12_->setEnabled(p.Kalibracja);
  // Set after LadujZestawy, so p.Nauczanie replaces the value wybierzZestaw gave Command16 from
  // the selected set.
  command16_->setEnabled(p.Nauczanie);
  text1_->setFocus();
}

// Refills the combo from the own database and selects an entry chosen by WpisDoWybrania from the
// remembered index and the entry count.
void Imagomet::LadujZestawy() {
  const auto zestawy = sets::CzytajZestawy(s_.PolaczenieMoje);
  combo1_->clear();
  if (zestawy.isEmpty()) {
    // With no sets, -1 still runs the reset part of wybierzZestaw, leaving no set and Pomiar and
    // Automat disabled.
    wybierzZestaw(-1);
    return;
  }
  combo1_->addItems(sets::WpisyListyZestawow(zestawy, s_.AnalitykaSPC));
  wybierzZestaw(sets::WpisDoWybrania(s_.WybranyZestaw, combo1_->count()));
}

// Resets first (scroll range, set, Pomiar and Automat disabled), so an index outside the combo
// leaves no set selected. A valid index is shown, remembered in s_.WybranyZestaw and its rows are
// loaded.
void Imagomet::wybierzZestaw(int indeks) {
  pion_->setRange(1, 1);
  zestaw_ = {};
  command11_->setEnabled(false);
  command15_->setEnabled(false);
  if (indeks >= 0 && indeks < combo1_->count()) {
    combo1_->setCurrentIndex(indeks);
    s_.WybranyZestaw = indeks;
    // The sets are read again here; the size check keeps an index from the combo valid even when
    // the database now holds fewer sets than the combo lists.
    const auto zestawy = sets::CzytajZestawy(s_.PolaczenieMoje);
    if (indeks < zestawy.size())
      zestaw_ = sets::LadujZawartosc(s_.PolaczenieMoje, zestawy[indeks]);
    // Each set-dependent command follows the loaded set; Nauczanie also needs the CzyNauczanie
    // setting.
    command11_->setEnabled(sets::MoznaMierzyc(zestaw_));
    command16_->setEnabled(sets::MoznaUczyc(zestaw_, s_.UstawienieTak("CzyNauczanie")));
    command15_->setEnabled(sets::MoznaAutomat(zestaw_));
  }
  command10_->setEnabled(false);
  text1_->setFocus();
}

// Moves by `krok` from the combo's current entry; past either end nothing happens. With an empty
// combo the current index is -1, so +1 gives 0, which still fails the count check.
void Imagomet::przesunZestaw(int krok) {
  const int nowy = combo1_->currentIndex() + krok;
  if (nowy >= 0 && nowy < combo1_->count())
    wybierzZestaw(nowy);
}

// Returns false when the user declines, leaving the program running; true after asking the
// application to leave its event loop with code 0.
bool Imagomet::Koniec() {
  if (!d_.PytanieTakNie(QStringLiteral("Czy zakończyć program ?"), QStringLiteral("UWAGA !!!")))
    return false;
  QApplication::exit(0);
  return true;
}

bool Imagomet::eventFilter(QObject *obj, QEvent *e) {
  // Key presses reaching Text1 are handled as the window's own and consumed, so the read-only line
  // edit never sees them.
  if (obj == text1_ && e->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent *>(e));
    return true;
  }
  return QWidget::eventFilter(obj, e);
}

void Imagomet::keyPressEvent(QKeyEvent *e) {
  const int n = combo1_->count();
  switch (e->key()) {
  case Qt::Key_Escape:
    Koniec();
    break;
  case Qt::Key_PageUp:
    przesunZestaw(-1);
    break;
  case Qt::Key_PageDown:
    przesunZestaw(+1);
    break;
  default:
    // Keys 1-9 give indexes 0-8, capped at the last entry: key 5 with 3 sets gives min(4, 2) = 2,
    // the third set.
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9 && n > 0)
      wybierzZestaw(std::min(e->key() - Qt::Key_1, n - 1));
    else
      QWidget::keyPressEvent(e);
  }
  // Whatever the key did, the focus returns to Text1 so the next key comes back here.
  text1_->setFocus();
}

} // namespace imagomet::app
