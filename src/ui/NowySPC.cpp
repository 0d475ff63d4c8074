/*
 * Edits one parameter held in sets::EdycjaParametru through a form, laid out as a grid beside an
 * image preview. zPol copies the logic's fields into the widgets and doLogiki copies them back.
 * The save, image-refresh and KOVA paths call doLogiki first, so the logic always works on what is
 * typed. Every user edit goes through zmiana, which notifies the logic and paints the save button
 * red. The wypelnianie_ flag keeps programmatic filling from counting as an edit. Saving asks the
 * logic which field is wrong and moves the focus there, or closes the dialog when nothing is.
 */
#include "ui/NowySPC.h"

#include "ui/Podglad.h"
#include "ui/Twipy.h"
#include "ui/Zestaw.h"
#include "ui/wspolne/Polecenia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {
const char *Pomiar =
    QT_TRANSLATE_NOOP("imagomet::ui::NowySPC", "Ocena parametru wykonywana przez pomiar");
const char *Porownanie =
    QT_TRANSLATE_NOOP("imagomet::ui::NowySPC", "Ocena parametru wykonywana przez porównanie");

// Makes a named line edit. A maks of 0 or less leaves Qt's default length limit in place.
QLineEdit *poleTekstu(QWidget *rodzic, const char *nazwa, int maks = 0) {
  auto *t = new QLineEdit(rodzic);
  t->setObjectName(QString::fromLatin1(nazwa));
  if (maks > 0)
    t->setMaxLength(maks);
  return t;
}
} // namespace

NowySPC::NowySPC(sets::EdycjaParametru &edycja, platform::Dialogi &d, bool analitykaSPC,
                 QString katalogProgramu, QWidget *rodzic)
    : QDialog(rodzic), e_(edycja), d_(d), analityka_(analitykaSPC),
      katalog_(std::move(katalogProgramu)) {
  setObjectName(QStringLiteral("NowySPC"));
  setWindowTitle(tr("Definicja parametru"));

  combo1_ = new QComboBox(this);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->addItem(tr(Pomiar));
  // The comparison item is also added when the stored parameter already is a comparison, so index
  // 1 exists whenever zPol selects it.
  if (e_.MoznaPorownanie() || e_.pola.porownanie)
    combo1_->addItem(tr(Porownanie));
  combo1_->setEnabled(e_.TypZmienny());
  text1_ = poleTekstu(this, "Text1", 50);
  text2_ = poleTekstu(this, "Text2");
  text3_ = poleTekstu(this, "Text3");
  text4_ = poleTekstu(this, "Text4");
  text8_ = poleTekstu(this, "Text8");
  combo5_ = new QComboBox(this);
  combo5_->setObjectName(QStringLiteral("Combo5"));
  combo5_->addItems({tr("zmierzoną wartość"), tr("zmierzoną wartość + nominał")});
  text6_ = poleTekstu(this, "Text6");
  text7_ = poleTekstu(this, "Text7", 100);
  combo3_ = new QComboBox(this);
  combo3_->setObjectName(QStringLiteral("Combo3"));
  for (const auto &p : sets::PodpowiedziFormuly())
    combo3_->addItem(p.tekst);
  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  auto *image9 = Przycisk(this, "Image9", QStringLiteral("↵"), {}, CechaPrzycisku::BezDomyslnego);
  image9->setToolTip(tr("Wstaw do formuły"));
  combo2_ = new QComboBox(this);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  // Items read 1..LiczbaObrazow, but the stored value is the index, so item "1" maps to Obraz 0.
  for (int i = 1; i <= e_.LiczbaObrazow(); ++i)
    combo2_->addItem(QString::number(i));
  text5_ = poleTekstu(this, "Text5");
  text5_->setReadOnly(true);
  auto *image1 = Przycisk(this, "Image1", QStringLiteral("✕"), {}, CechaPrzycisku::BezDomyslnego);
  image1->setToolTip(tr("Usuń powiązanie"));
  auto *ssCommand1 =
      Przycisk(this, "SSCommand1", tr("KOVA Rudu - SPC"), {}, CechaPrzycisku::BezDomyslnego);
  ssCheck1_ = new QCheckBox(tr("Czy ukryć kartę kontrolną ?"), this);
  ssCheck1_->setObjectName(QStringLiteral("SSCheck1"));
  const PodgladObrazu podglad = ZbudujPodgladObrazu(this, "Image2", 3000, 2250);
  image2_ = podglad.obraz;
  image2_->installEventFilter(this);
  ssOption1_ = podglad.glowny;
  zapisz_ = Przycisk(this, "SSCommand3", tr("Enter - &Zapisz"), {}, CechaPrzycisku::BezDomyslnego);
  // Enter anywhere in the dialog triggers this button, which is what the "Enter -" caption
  // promises.
  zapisz_->setDefault(true);
  auto *anuluj =
      Przycisk(this, "SSCommand2", tr("Esc - &Anuluj"), {}, CechaPrzycisku::BezDomyslnego);

  auto *g = new QGridLayout;
  int r = 0;
  // Puts the label in column 0, the widget in column 1 and an optional note in column 2. With
  // pomiaru true, all three go into wierszePomiaru_, which pokazTyp hides for a comparison. Type,
  // name and image number pass false, so they stay visible.
  auto wiersz = [&](const QString &etykieta, QWidget *w, const QString &uwaga = QString(),
                    bool pomiaru = true) {
    auto *l = new QLabel(etykieta, this);
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
    if (pomiaru)
      wierszePomiaru_.insert(wierszePomiaru_.end(), {l, w});
    if (!uwaga.isEmpty()) {
      auto *u = new QLabel(uwaga, this);
      g->addWidget(u, r, 2);
      if (pomiaru)
        wierszePomiaru_.push_back(u);
    }
    ++r;
  };
  wiersz(tr("Typ parametru:"), combo1_, QString(), false);
  wiersz(tr("Nazwa parametru:"), text1_, QString(), false);
  wiersz(tr("Nominał:"), text2_);
  wiersz(tr("Górny wymiar graniczny (GWG, TG)"), text3_);
  wiersz(tr("Dolny wymiar graniczny (DWG, TD)"), text4_);
  wiersz(tr("Format wyświetlania liczby:"), text8_,
         tr("(0.0 oznacza precyzję np 23,4; 0.00 np 23,47)"));
  wiersz(tr("Wynik wyświetlaj jako:"), combo5_);
  wiersz(tr("Zmień wartość pomiaru o:"), text6_,
         tr("(pomiar skorygowany będzie o podaną wartość)"));
  wiersz(tr("Definicja pomiaru (formuła):"), text7_);
  auto *podpowiedz = new QWidget(this);
  auto *ph = new QHBoxLayout(podpowiedz);
  ph->setContentsMargins(0, 0, 0, 0);
  ph->addWidget(combo3_);
  ph->addWidget(image9);
  ph->addWidget(label2_, 1);
  // The hint row spans columns 1 and 2, so the description label can use the note column's width.
  g->addWidget(podpowiedz, r++, 1, 1, 2);
  wierszePomiaru_.push_back(podpowiedz);
  wiersz(tr("Pomiar na obrazie numer:"), combo2_, QString(), false);
  auto *kova = new QWidget(this);
  auto *kh = new QHBoxLayout(kova);
  kh->setContentsMargins(0, 0, 0, 0);
  kh->addWidget(text5_);
  kh->addWidget(image1);
  kh->addWidget(ssCommand1);
  wiersz(tr("KOVA ID:"), kova);
  g->addWidget(ssCheck1_, r++, 1);
  wierszePomiaru_.push_back(ssCheck1_);
  if (!analityka_) {
    // Without SPC analysis the link and the hide option do not exist for the operator.
    for (auto *w : {static_cast<QWidget *>(kova), static_cast<QWidget *>(ssCheck1_)})
      std::erase(wierszePomiaru_, w);
    kova->hide();
    ssCheck1_->hide();
    // The KOVA row went in at row R and the checkbox at R+1, leaving r at R+2. So r - 2 is the
    // KOVA row, and its "KOVA ID:" label in column 0 is hidden and dropped from the measurement
    // rows too.
    if (auto *l = g->itemAtPosition(r - 2, 0))
      l->widget()->hide(), std::erase(wierszePomiaru_, l->widget());
  }

  auto *srodek = new QHBoxLayout;
  srodek->addLayout(g, 1);
  srodek->addLayout(podglad.uklad);
  auto *dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(zapisz_);
  dol->addWidget(anuluj);
  auto *uklad = new QVBoxLayout(this);
  uklad->addLayout(srodek);
  uklad->addLayout(dol);

  // The widgets are filled before any connection below exists, so this first fill runs none of the
  // handlers.
  zPol();
  pokazTyp();
  pokazObraz();

  connect(zapisz_, &QPushButton::clicked, this, &NowySPC::Zapisz);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(ssCommand1, &QPushButton::clicked, this, &NowySPC::WybierzKOVA);
  // Removing the link clears both the shown ID and the stored IDPK, then counts as an edit.
  connect(image1, &QPushButton::clicked, this, [this] {
    text5_->clear();
    e_.pola.IDPK = 0;
    zmiana();
  });
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this] {
    pokazTyp();
    zmiana();
  });
  for (auto *t : {text1_, text2_, text3_, text4_, text8_, text6_, text7_})
    connect(t, &QLineEdit::textEdited, this, &NowySPC::zmiana);
  for (auto *c : {combo5_, combo2_})
    connect(c, &QComboBox::currentIndexChanged, this, &NowySPC::zmiana);
  connect(combo2_, &QComboBox::currentIndexChanged, this, &NowySPC::pokazObraz);
  connect(ssCheck1_, &QCheckBox::toggled, this, &NowySPC::zmiana);
  connect(ssOption1_, &QRadioButton::toggled, this, &NowySPC::pokazObraz);
  // The index is -1 when the combo is empty or cleared, so there is then no description to look
  // up.
  connect(combo3_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0)
      label2_->setText(sets::PodpowiedziFormuly()[static_cast<size_t>(i)].opis);
  });
  // Requires PodpowiedziFormuly to be non-empty.
  label2_->setText(sets::PodpowiedziFormuly().front().opis);
  // Inserts the chosen hint at the cursor and puts the cursor at the hint's own offset, for
  // example start 5 and kursor() 3 give position 8. It then returns the focus to the formula box.
  connect(image9, &QPushButton::clicked, this, [this] {
    const auto &p = sets::PodpowiedziFormuly()[static_cast<size_t>(combo3_->currentIndex())];
    const int poczatek = text7_->cursorPosition();
    text7_->insert(p.wstaw());
    text7_->setCursorPosition(poczatek + p.kursor());
    text7_->setFocus();
    zmiana();
  });
}

// wypelnianie_ is true for the whole fill, so signals raised by setText or setCurrentIndex do not
// mark the parameter changed.
void NowySPC::zPol() {
  wypelnianie_ = true;
  const auto &p = e_.pola;
  combo1_->setCurrentIndex(p.porownanie ? 1 : 0);
  text1_->setText(p.Nazwa);
  text2_->setText(p.WN);
  text3_->setText(p.OG);
  text4_->setText(p.OD);
  text8_->setText(p.Format);
  combo5_->setCurrentIndex(p.Suma);
  text6_->setText(p.Korekta);
  text7_->setText(p.Formula);
  combo2_->setCurrentIndex(p.Obraz);
  text5_->setText(p.KovaID);
  ssCheck1_->setChecked(p.CzyWysW);
  wypelnianie_ = false;
}

// Mirrors zPol field by field. Combo indices are stored as they are, so Suma and Obraz are
// 0-based.
void NowySPC::doLogiki() {
  auto &p = e_.pola;
  p.porownanie = combo1_->currentIndex() == 1;
  p.Nazwa = text1_->text();
  p.WN = text2_->text();
  p.OG = text3_->text();
  p.OD = text4_->text();
  p.Format = text8_->text();
  p.Suma = combo5_->currentIndex();
  p.Korekta = text6_->text();
  p.Formula = text7_->text();
  p.Obraz = combo2_->currentIndex();
  p.KovaID = text5_->text();
  p.CzyWysW = ssCheck1_->isChecked();
}

void NowySPC::pokazTyp() {
  // Any index other than 1 counts as measurement, including -1.
  const bool pomiar = combo1_->currentIndex() != 1;
  for (auto *w : wierszePomiaru_)
    w->setVisible(pomiar);
}

void NowySPC::pokazObraz() {
  // Copies the form first, so PlikObrazu sees the image number just chosen in combo2_.
  doLogiki();
  plikObrazu_ = e_.PlikObrazu(ssOption1_->isChecked(), katalog_);
  image2_->clear();
  PokazMiniature(image2_, plikObrazu_);
}

bool NowySPC::eventFilter(QObject *obj, QEvent *e) {
  // A click opens the full preview only once a file name is known. The event is still passed on
  // either way.
  if (obj == image2_ && e->type() == QEvent::MouseButtonPress && !plikObrazu_.isEmpty())
    Podglad::Pokaz(plikObrazu_, this);
  return QDialog::eventFilter(obj, e);
}

// Ignored while zPol fills the form. Otherwise it tells the logic about the change and marks the
// save button.
void NowySPC::zmiana() {
  if (wypelnianie_)
    return;
  e_.Zmieniono();
  // Colour 12 of the 16-colour palette.
  zapisz_->setStyleSheet(QStringLiteral("color: #ff0000"));
}

// Red is any non-empty style sheet. Only a successful Zapisz clears it.
bool NowySPC::czerwony() const {
  return !zapisz_->styleSheet().isEmpty();
}

// No picker installed means nothing happens. A declined choice (nullopt) leaves the fields
// untouched. A chosen parameter is taken over by the logic, shown again through zPol, and counted
// as an edit.
void NowySPC::WybierzKOVA() {
  if (!wyborKOVA)
    return;
  doLogiki(); // the picker compares the fields as typed
  const auto p = wyborKOVA();
  if (!p)
    return;
  e_.WezParametrKOVA(*p);
  zPol();
  zmiana();
}

void NowySPC::Zapisz() {
  doLogiki();
  using P = sets::EdycjaParametru::Pole;
  // Returns the first field that failed, or Brak when the save succeeded.
  const P pole = e_.Zapisz();
  if (pole == P::Brak) {
    zapisz_->setStyleSheet(QString());
    accept();
    return;
  }
  // Each failing field maps to its widget, for example P::OG to text3_, the upper limit. A field
  // without a widget leaves the focus where it is.
  QWidget *cel = nullptr;
  switch (pole) {
  case P::Nazwa:
    cel = text1_;
    break;
  case P::WN:
    cel = text2_;
    break;
  case P::OG:
    cel = text3_;
    break;
  case P::OD:
    cel = text4_;
    break;
  case P::Format:
    cel = text8_;
    break;
  case P::Suma:
    cel = combo5_;
    break;
  case P::Korekta:
    cel = text6_;
    break;
  case P::Formula:
    cel = text7_;
    break;
  case P::Brak:
    break;
  }
  if (cel)
    cel->setFocus();
}

} // namespace imagomet::ui
