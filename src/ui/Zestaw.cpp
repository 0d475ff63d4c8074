/*
 * Edits one set through sets::EdycjaZestawu. The constructor fills the fields from the edit. Every
 * row command changes the edit first and then calls odswiez, which rebuilds the list and the
 * drawing combo from e_.obrazy(). odswiez then calls pokazObrazy, which loads the selected row's
 * main and auxiliary thumbnails. Actions that the edit checks (adding a row, saving) first run
 * doLogiki, which copies the typed fields back into the edit. The wypelnianie_ flag keeps the
 * rebuild from feeding its own transient selections back into the edit.
 */
#include "ui/Zestaw.h"

#include "platform/PlikObrazu.h"
#include "ui/Podglad.h"
#include "ui/Twipy.h"
#include "ui/wspolne/Polecenia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace imagomet::ui {

// An empty path returns at once, so the label keeps whatever it showed before. On failure the
// label shows the short reason and the tooltip carries the full description. On success the
// tooltip is cleared.
void PokazMiniature(QLabel *pole, const QString &plik) {
  if (plik.isEmpty())
    return;
  // The loader gets the label's size, but the result is still scaled to fit the label with its
  // aspect ratio kept. For example, 800x400 into a 160x120 label gives 160x80, centred.
  const auto w = platform::WczytajMiniature(plik, pole->size());
  pole->setToolTip(w.ok() ? QString() : w.opis);
  if (!w.ok()) {
    // A blank box would look like a blank picture: the short reason instead.
    pole->setWordWrap(true);
    pole->setText(platform::PowodBleduObrazu(w.blad));
    return;
  }
  pole->setPixmap(QPixmap::fromImage(
      w.obraz.scaled(pole->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// A fixed size keeps every thumbnail box the same whatever picture is loaded. The hand cursor
// marks that a click on it opens a preview where a caller installs one.
QLabel *PoleMiniatury(QWidget *rodzic, const char *nazwa, int szerokoscTwips, int wysokoscTwips) {
  auto *l = new QLabel(rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setFixedSize(Piksele(szerokoscTwips), Piksele(wysokoscTwips));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

// Both radio buttons share `rodzic`, so Qt makes them mutually exclusive. Only the main one is
// returned; the auxiliary one is reached by its object name. The layout has no parent, so the
// caller must add it to one of its own layouts.
PodgladObrazu ZbudujPodgladObrazu(QWidget *rodzic, const char *nazwa, int szerokoscTwips,
                                  int wysokoscTwips) {
  PodgladObrazu p{
      PoleMiniatury(rodzic, nazwa, szerokoscTwips, wysokoscTwips),
      new QRadioButton(QCoreApplication::translate("imagomet::ui::Zestaw", "Główny"), rodzic),
      new QVBoxLayout};
  p.glowny->setObjectName(QStringLiteral("SSOption1"));
  p.glowny->setChecked(true);
  auto *pomocniczy =
      new QRadioButton(QCoreApplication::translate("imagomet::ui::Zestaw", "Pomocniczy"), rodzic);
  pomocniczy->setObjectName(QStringLiteral("SSOption2"));
  p.uklad->addWidget(p.obraz);
  p.uklad->addWidget(p.glowny);
  p.uklad->addWidget(pomocniczy);
  p.uklad->addStretch(1);
  return p;
}

namespace {

// A click on a picture label.
class Klik final : public QObject {
public:
  // Parented to the label it filters, so it is destroyed together with that label.
  Klik(QObject *rodzic, std::function<void()> f) : QObject(rodzic), f_(std::move(f)) {}

protected:
  // It fires on the press, not on the release. Returning false lets the label still receive the
  // event.
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonPress)
      f_();
    return false;
  }

private:
  std::function<void()> f_;
};

} // namespace

Zestaw::Zestaw(sets::EdycjaZestawu &edycja, platform::Dialogi &d, QWidget *rodzic)
    : QDialog(rodzic), e_(edycja), d_(d) {
  setObjectName(QStringLiteral("Zestaw"));
  setWindowTitle(e_.Tytul());

  // Only the lengths are limited here; what the text must contain is checked by e_.Zapisz().
  text1_ = new QLineEdit(e_.Nazwa, this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(50);
  text2_ = new QLineEdit(e_.LiczbaP, this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setMaxLength(2);
  text5_ = new QLineEdit(e_.LiczbaO, this);
  text5_->setObjectName(QStringLiteral("Text5"));
  text5_->setMaxLength(2);
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("List1"));
  image1_ = PoleMiniatury(this, "Image1", 2400, 1800);
  image2_ = PoleMiniatury(this, "Image2", 2400, 1800);
  // The file names are read when the click happens, so a click shows what pokazObrazy last loaded.
  // An empty name means there is nothing to preview.
  image1_->installEventFilter(new Klik(image1_, [this] {
    if (!plik1_.isEmpty())
      Podglad::Pokaz(plik1_, this);
  }));
  image2_->installEventFilter(new Klik(image2_, [this] {
    if (!plik2_.isEmpty())
      Podglad::Pokaz(plik2_, this);
  }));
  rysunek_ = new QComboBox(this);
  rysunek_->setObjectName(QStringLiteral("ComboRysunek"));
  automat_ = new QCheckBox(tr("Pomiar automatyczny"), this);
  automat_->setObjectName(QStringLiteral("CheckAutomat"));
  automat_->setChecked(e_.Automat);

  auto *pola = new QGridLayout;
  auto *etykieta = new QLabel(e_.EtykietaNazwy(), this);
  etykieta->setObjectName(QStringLiteral("Label1"));
  pola->addWidget(etykieta, 0, 0);
  pola->addWidget(text1_, 0, 1, 1, 3);
  pola->addWidget(new QLabel(tr("Liczba powtórzeń pomiaru:"), this), 1, 0);
  pola->addWidget(text2_, 1, 1);
  pola->addWidget(new QLabel(tr("Liczba przetwarzanych obrazów:"), this), 2, 0);
  pola->addWidget(text5_, 2, 1);
  for (auto *t : {text2_, text5_})
    t->setFixedWidth(Piksele(600));

  auto *polecenia = new QVBoxLayout;
  // The order add, remove, up, down is what the connections below rely on when they use b[0] to
  // b[3].
  const std::pair<const char *, const char *> ikony[] = {
      {"SSCommand3", "+"}, {"SSCommand4", "−"}, {"SSCommand5", "▲"}, {"SSCommand6", "▼"}};
  // The tips are only marked for translation here. They are translated by tr() in the loop, whose
  // context is this class, "imagomet::ui::Zestaw".
  const char *podpowiedzi[] = {QT_TRANSLATE_NOOP("imagomet::ui::Zestaw", "Dodaj obraz"),
                               QT_TRANSLATE_NOOP("imagomet::ui::Zestaw", "Usuń obraz"),
                               QT_TRANSLATE_NOOP("imagomet::ui::Zestaw", "W górę"),
                               QT_TRANSLATE_NOOP("imagomet::ui::Zestaw", "W dół")};
  std::vector<QPushButton *> b;
  // The count 4 must match both arrays above.
  for (size_t i = 0; i < 4; ++i) {
    b.push_back(Przycisk(this, ikony[i].first, QString::fromUtf8(ikony[i].second), {},
                         CechaPrzycisku::BezDomyslnego));
    b.back()->setToolTip(tr(podpowiedzi[i]));
    polecenia->addWidget(b.back());
  }
  polecenia->addStretch(1);
  connect(b[0], &QPushButton::clicked, this, &Zestaw::DodajObraz);
  // Removing or moving a row changes the rows' order and count, so the whole list is rebuilt
  // rather than patched.
  connect(b[1], &QPushButton::clicked, this, [this] {
    e_.UsunObraz();
    odswiez();
  });
  connect(b[2], &QPushButton::clicked, this, [this] {
    e_.PrzesunObraz(-1);
    odswiez();
  });
  connect(b[3], &QPushButton::clicked, this, [this] {
    e_.PrzesunObraz(+1);
    odswiez();
  });

  auto *obrazy = new QGridLayout;
  obrazy->addWidget(new QLabel(tr("Załączony(e) obraz(y):"), this), 0, 0);
  obrazy->addWidget(list1_, 1, 0);
  obrazy->addLayout(polecenia, 1, 1);
  obrazy->addWidget(new QLabel(tr("Główny(e)"), this), 0, 2);
  obrazy->addWidget(image1_, 1, 2);
  obrazy->addWidget(new QLabel(tr("Pomocniczy(e)"), this), 0, 3);
  obrazy->addWidget(image2_, 1, 3);

  auto *auto_ = new QHBoxLayout;
  auto_->addWidget(new QLabel(tr("Rysunek główny:"), this));
  auto_->addWidget(rysunek_, 1);
  auto_->addWidget(automat_);

  auto *zapisz = Przycisk(this, "SSCommand1", tr("&Zapisz"), {}, CechaPrzycisku::BezDomyslnego);
  auto *anuluj = Przycisk(this, "SSCommand2", tr("&Anuluj"), {}, CechaPrzycisku::BezDomyslnego);
  connect(zapisz, &QPushButton::clicked, this, &Zestaw::Zapisz);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  auto *dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(zapisz);
  dol->addWidget(anuluj);

  auto *uklad = new QVBoxLayout(this);
  uklad->addLayout(pola);
  uklad->addLayout(obrazy);
  uklad->addLayout(auto_);
  uklad->addLayout(dol);

  // While odswiez is refilling, clearing and reselecting emit this signal and are ignored. A row
  // of -1 (empty list) is ignored too.
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (wypelnianie_ || r < 0)
      return;
    e_.Wybierz(r);
    pokazObrazy();
  });
  connect(list1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *i) { ZmienObraz(list1_->row(i)); });
  // Combo entry 0 is "(brak)", so entry i stands for image i-1 and "(brak)" passes -1. activated
  // fires only on a user choice, not on odswiez's setCurrentIndex.
  connect(rysunek_, &QComboBox::activated, this, [this](int i) { e_.WybierzRysunek(i - 1); });
  // The initial fill of the list, the combo and the thumbnails.
  odswiez();
}

// Called before the edit validates anything, so its checks see what is currently typed rather than
// the values from when the dialog opened.
void Zestaw::doLogiki() {
  e_.Nazwa = text1_->text();
  e_.LiczbaP = text2_->text();
  e_.LiczbaO = text5_->text();
  e_.Automat = automat_->isChecked();
}

void Zestaw::odswiez() {
  // Set during the refill so the list's row signals do not call e_.Wybierz with rows that exist
  // only for a moment.
  wypelnianie_ = true;
  list1_->clear();
  rysunek_->clear();
  rysunek_->addItem(tr("(brak)"));
  for (const auto &o : e_.obrazy()) {
    // A missing name still adds an empty row, so list rows and combo entries 1..n stay aligned
    // with e_.obrazy().
    list1_->addItem(o.Nazwa.value_or(QString()));
    rysunek_->addItem(o.Nazwa.value_or(QString()));
  }
  // The stored drawing index is shifted past "(brak)". For example, -1 selects entry 0 and 2
  // selects entry 3.
  rysunek_->setCurrentIndex(e_.rysunek() + 1);
  list1_->setCurrentRow(e_.wybrany());
  wypelnianie_ = false;
  pokazObrazy();
}

void Zestaw::pokazObrazy() {
  // Both files come from the selected row: true asks for the main picture, false for the auxiliary
  // one.
  const int r = e_.wybrany();
  plik1_ = e_.PlikDoPokazania(r, true);
  plik2_ = e_.PlikDoPokazania(r, false);
  PokazMiniature(image1_, plik1_);
  PokazMiniature(image2_, plik2_);
}

void Zestaw::DodajObraz() {
  doLogiki();
  // A refusal shows the edit's reason and opens no window.
  if (!e_.MoznaDodacObraz()) {
    d_.Komunikat(e_.PowodBlokadyDodania(), 48, platform::TytulUwaga);
    return;
  }
  // The row window starts with empty fields. wyborPliku, when set, replaces its file choice, and
  // pokazywanie decides how it is run.
  OknoP o(d_, {}, this);
  if (wyborPliku)
    o.ustawWyborPliku(wyborPliku);
  if (pokazywanie(o) != QDialog::Accepted)
    return;
  e_.DodajObraz(o.pola());
  odswiez();
}

void Zestaw::ZmienObraz(int i) {
  // `i` is the double-clicked row; the window opens with that row's fields and writes them back
  // only if accepted.
  OknoP o(d_, e_.Pola(i), this);
  if (wyborPliku)
    o.ustawWyborPliku(wyborPliku);
  if (pokazywanie(o) != QDialog::Accepted)
    return;
  e_.ZmienObraz(i, o.pola());
  odswiez();
}

void Zestaw::Zapisz() {
  doLogiki();
  // The edit returns the first field that failed, or Brak when saving succeeded. For a failure the
  // focus moves to that field and the dialog stays open.
  switch (e_.Zapisz()) {
  case sets::EdycjaZestawu::Pole::Brak:
    accept();
    return;
  case sets::EdycjaZestawu::Pole::Nazwa:
    text1_->setFocus();
    return;
  case sets::EdycjaZestawu::Pole::LiczbaP:
    text2_->setFocus();
    return;
  case sets::EdycjaZestawu::Pole::LiczbaO:
    text5_->setFocus();
    return;
  }
}

} // namespace imagomet::ui
