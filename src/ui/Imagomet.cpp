#include "ui/Imagomet.h"

#include "app/Start.h"
#include "ui/Twipy.h"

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

namespace imagomet::ui {

QPushButton *Imagomet::przycisk(const char *nazwa, const QString &tekst, QWidget *rodzic) {
  auto *b = new QPushButton(tekst, rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

Imagomet::Imagomet(app::StanProgramu &stan, platform::Dialogi &dialogi, QWidget *rodzic)
    : QWidget(rodzic), s_(stan), d_(dialogi), lista_(stan) {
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
    b->setMinimumHeight(Piksele(705));
    kolumna->addWidget(b);
  }
  kolumna->addStretch(1);
  for (auto *b : {command13_, command10_, command9_, command4_}) {
    b->setMinimumHeight(Piksele(705));
    kolumna->addWidget(b);
  }
  // The designed column is 1260 twips; widen it when the captions need more in this font.
  int szerokosc = Piksele(1260);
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

  command10_->setEnabled(false);

  connect(command4_, &QPushButton::clicked, this, [this] { Koniec(); });
  connect(command5, &QPushButton::clicked, this, [this] {
    lista_.Przesun(-1);
    pokazZestaw();
  });
  connect(command6, &QPushButton::clicked, this, [this] {
    lista_.Przesun(+1);
    pokazZestaw();
  });
  connect(combo1_, &QComboBox::activated, this, [this](int i) {
    lista_.Wybierz(i);
    pokazZestaw();
  });
}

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
  text1_->setFocus();
}

void Imagomet::LadujZestawy() {
  lista_.Laduj();
  combo1_->clear();
  combo1_->addItems(lista_.wpisy());
  pokazZestaw();
}

void Imagomet::pokazZestaw() {
  pion_->setRange(1, 1);
  combo1_->setCurrentIndex(lista_.wybrany());
  command11_->setEnabled(lista_.MoznaMierzyc());
  command15_->setEnabled(lista_.MoznaAutomat());
  if (lista_.zestaw().jest())
    command16_->setEnabled(lista_.MoznaUczyc());
  command10_->setEnabled(false);
  text1_->setFocus();
}

bool Imagomet::Koniec() {
  if (!d_.PytanieTakNie(QStringLiteral("Czy zakończyć program ?"), platform::TytulUwaga))
    return false;
  emit koniecProgramu();
  return true;
}

bool Imagomet::eventFilter(QObject *obj, QEvent *e) {
  if (obj == text1_ && e->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent *>(e));
    return true;
  }
  return QWidget::eventFilter(obj, e);
}

void Imagomet::keyPressEvent(QKeyEvent *e) {
  switch (e->key()) {
  case Qt::Key_Escape:
    Koniec();
    break;
  case Qt::Key_PageUp:
    lista_.Przesun(-1);
    pokazZestaw();
    break;
  case Qt::Key_PageDown:
    lista_.Przesun(+1);
    pokazZestaw();
    break;
  default:
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
      lista_.WybierzNumer(e->key() - Qt::Key_0);
      pokazZestaw();
    } else {
      QWidget::keyPressEvent(e);
    }
  }
  text1_->setFocus();
}

} // namespace imagomet::ui
