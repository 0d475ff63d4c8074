/*
 * Builds the camera's three settings dialogs on top of platform::Kamera. The format dialog copies
 * the camera's format list once. One combo shows the distinct frame sizes; a second lists the
 * pixel formats for the chosen size and is refilled on every size change. Only accepting writes
 * the choice back. The display dialog changes the preview's scaling only on acceptance, while the
 * source dialog builds one widget per reported control, writes each change to the camera at once
 * and resets them all through its przywrocDomyslne signal.
 */
#include "ui/DialogiKamery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace imagomet::ui {

using platform::FormatKamery;
using platform::KontrolkaKamery;

namespace {

// The text is both what the size combo shows and the key findText searches for, so two formats
// with equal width and height map to one entry; e.g. 1280 and 720 give "1280 x 720".
QString tekstRozmiaru(const FormatKamery &f) {
  return QString::number(f.szerokosc) + QStringLiteral(" x ") + QString::number(f.wysokosc);
}

// The box is a child of the dialog and goes with it; its accepted and rejected signals call the
// dialog's own accept and reject, so an override of accept, as in the format dialog, runs when OK
// is pressed.
QDialogButtonBox *przyciski(QDialog *d, QDialogButtonBox::StandardButtons jakie) {
  auto *b = new QDialogButtonBox(jakie, d);
  QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
  QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
  return b;
}

} // namespace

// The format list is stored in formaty_ at construction, and both combos are filled from this
// stored list, never from the camera again.
DialogFormatuKamery::DialogFormatuKamery(platform::Kamera &kamera, QWidget *parent)
    : QDialog(parent), kamera_(kamera), formaty_(kamera.formaty()), rozmiary_(new QComboBox(this)),
      piksele_(new QComboBox(this)) {
  setWindowTitle(tr("Format"));
  auto *uklad = new QFormLayout(this);
  uklad->addRow(tr("Rozdzielczość:"), rozmiary_);
  uklad->addRow(tr("Format pikseli:"), piksele_);
  uklad->addRow(przyciski(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

  // The current format is read before the combos are filled so that its size and pixel format can
  // be preselected afterwards.
  const FormatKamery biezacy = kamera_.format();
  // One entry per distinct width x height, in the order first met; the QSize kept as item data is
  // what wypelnijPiksele compares and wybrany reads.
  for (const FormatKamery &f : formaty_)
    if (rozmiary_->findText(tekstRozmiaru(f)) < 0)
      rozmiary_->addItem(tekstRozmiaru(f), QSize(f.szerokosc, f.wysokosc));
  // An empty current format keeps index 0, which the first addItem selected; a current size not in
  // the list gives findText -1, which max turns into the first entry.
  if (!biezacy.pusty())
    rozmiary_->setCurrentIndex(std::max(0, rozmiary_->findText(tekstRozmiaru(biezacy))));
  // Called by hand because the size-change connection is made only at the end, so the preselection
  // above does not trigger a refill of its own.
  wypelnijPiksele();
  // The same clamp as for sizes: a pixel format the chosen size does not offer falls back to the
  // first one listed.
  if (!biezacy.piksele.isEmpty())
    piksele_->setCurrentIndex(std::max(0, piksele_->findText(biezacy.piksele)));
  connect(rozmiary_, &QComboBox::currentIndexChanged, this, &DialogFormatuKamery::wypelnijPiksele);
}

// Refills the pixel formats for the selected size and keeps the previous pixel format when the new
// size offers it. For example, with B chosen and a new size offering A and B, B stays selected;
// with only A offered, A is taken.
void DialogFormatuKamery::wypelnijPiksele() {
  const QString poprzedni = piksele_->currentText();
  // With no sizes at all, currentData is invalid and toSize gives an invalid QSize, so nothing is
  // added.
  const QSize r = rozmiary_->currentData().toSize();
  piksele_->clear();
  for (const FormatKamery &f : formaty_)
    if (QSize(f.szerokosc, f.wysokosc) == r)
      piksele_->addItem(f.piksele);
  // An empty or no longer offered previous text gives findText -1, clamped to the first entry.
  piksele_->setCurrentIndex(std::max(0, piksele_->findText(poprzedni)));
}

// The result comes from the combos, not from the camera: the size from the item data, the pixel
// format from the displayed text.
FormatKamery DialogFormatuKamery::wybrany() const {
  const QSize r = rozmiary_->currentData().toSize();
  return {r.width(), r.height(), piksele_->currentText()};
}

// With no formats offered, the camera is left alone and the dialog still closes as accepted.
void DialogFormatuKamery::accept() {
  // A refusal is told by the camera's error event in the window's status line.
  if (rozmiary_->count() > 0)
    kamera_.ustawFormat(wybrany());
  QDialog::accept();
}

// The preview is captured by reference in the accepted handler, so it must outlive the dialog;
// Cancel or the close box never reach that handler and leave the scaling as it was.
DialogWyswietlania::DialogWyswietlania(PodgladKamery &podglad, QWidget *parent) : QDialog(parent) {
  setWindowTitle(tr("Wyświetlanie"));
  auto *uklad = new QVBoxLayout(this);
  auto *dopasuj = new QRadioButton(tr("Dopasuj obraz do okna podglądu"), this);
  auto *rzeczywiste = new QRadioButton(tr("Pokazuj obraz w rzeczywistej wielkości"), this);
  (podglad.skalowanie() == PodgladKamery::Skalowanie::Dopasuj ? dopasuj : rzeczywiste)
      ->setChecked(true);
  uklad->addWidget(dopasuj);
  uklad->addWidget(rzeczywiste);
  uklad->addWidget(przyciski(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
  connect(this, &QDialog::accepted, this, [&podglad, dopasuj] {
    podglad.ustawSkalowanie(dopasuj->isChecked() ? PodgladKamery::Skalowanie::Dopasuj
                                                 : PodgladKamery::Skalowanie::Rzeczywiste);
  });
}

// The dialog only builds and connects widgets; there is no apply step, every change is already on
// the camera.
DialogZrodlaKamery::DialogZrodlaKamery(platform::Kamera &kamera, QWidget *parent)
    : QDialog(parent) {
  setWindowTitle(tr("Źródło"));
  auto *uklad = new QFormLayout(this);
  // The control list is a local copy; each lambda below captures the id and default by value, so
  // nothing refers to this vector once the constructor returns.
  const std::vector<KontrolkaKamery> kontrolki = kamera.kontrolki();
  if (kontrolki.empty())
    uklad->addRow(new QLabel(tr("Źródło obrazu nie ma własnych ustawień."), this));

  // Each control writes to the camera as it moves, so the live picture shows the effect.
  for (const KontrolkaKamery &k : kontrolki) {
    const quint32 id = k.id;
    const int domyslna = k.domyslna;
    // The object name is unique per control id; e.g. id 5 gives "kontrolka_5".
    const QString nazwa = QStringLiteral("kontrolka_") + QString::number(id);
    switch (k.rodzaj) {
    // The slider and spin box mirror each other, and only the spin box writes to the camera, so a
    // slider move reaches the camera once, through the spin box. A setValue with the value already
    // shown emits nothing, which stops the two mirror connections from looping.
    case KontrolkaKamery::Rodzaj::Liczba: {
      auto *wiersz = new QWidget(this);
      auto *poziom = new QHBoxLayout(wiersz);
      poziom->setContentsMargins(0, 0, 0, 0);
      auto *suwak = new QSlider(Qt::Horizontal, wiersz);
      auto *pole = new QSpinBox(wiersz);
      suwak->setRange(k.min, k.max);
      pole->setRange(k.min, k.max);
      suwak->setSingleStep(k.krok);
      pole->setSingleStep(k.krok);
      // The values are set before any connection is made, so filling the dialog writes nothing to
      // the camera.
      suwak->setValue(k.wartosc);
      pole->setValue(k.wartosc);
      pole->setObjectName(nazwa);
      poziom->addWidget(suwak, 1);
      poziom->addWidget(pole);
      connect(suwak, &QSlider::valueChanged, pole, &QSpinBox::setValue);
      connect(pole, &QSpinBox::valueChanged, suwak, &QSlider::setValue);
      connect(pole, &QSpinBox::valueChanged, this,
              [&kamera, id](int v) { kamera.ustawKontrolke(id, v); });
      // The reset goes through setValue, so the camera is written by the valueChanged connection;
      // a control already at its default emits nothing and is not written.
      connect(this, &DialogZrodlaKamery::przywrocDomyslne, pole,
              [pole, domyslna] { pole->setValue(domyslna); });
      uklad->addRow(k.nazwa + u':', wiersz);
      break;
    }
    // Any non-zero value shows as checked; a toggle writes 1 or 0.
    case KontrolkaKamery::Rodzaj::TakNie: {
      auto *pole = new QCheckBox(k.nazwa, this);
      pole->setObjectName(nazwa);
      pole->setChecked(k.wartosc != 0);
      connect(pole, &QCheckBox::toggled, this,
              [&kamera, id](bool v) { kamera.ustawKontrolke(id, v ? 1 : 0); });
      // As with numbers, the reset writes only through toggled, so a box already at its default
      // writes nothing.
      connect(this, &DialogZrodlaKamery::przywrocDomyslne, pole,
              [pole, domyslna] { pole->setChecked(domyslna != 0); });
      uklad->addRow(pole);
      break;
    }
    // Each entry carries its value as item data; the camera is written on activated, which Qt
    // emits only for the user's choice, not for setCurrentIndex.
    case KontrolkaKamery::Rodzaj::Lista: {
      auto *pole = new QComboBox(this);
      pole->setObjectName(nazwa);
      for (const auto &[wartosc, opis] : k.pozycje)
        pole->addItem(opis, wartosc);
      // A current value not among the entries gives findData -1 and leaves the combo with no
      // selection.
      pole->setCurrentIndex(pole->findData(k.wartosc));
      connect(pole, &QComboBox::activated, this,
              [&kamera, id, pole](int i) { kamera.ustawKontrolke(id, pole->itemData(i).toInt()); });
      // Since setCurrentIndex does not emit activated, the reset writes the default to the camera
      // itself, every time.
      connect(this, &DialogZrodlaKamery::przywrocDomyslne, pole, [&kamera, id, pole, domyslna] {
        pole->setCurrentIndex(pole->findData(domyslna));
        kamera.ustawKontrolke(id, domyslna);
      });
      uklad->addRow(k.nazwa + u':', pole);
      break;
    }
    }
  }

  // Close is wired to reject through przyciski; the reset button is added only when there is
  // something to reset.
  auto *b = przyciski(this, QDialogButtonBox::Close);
  if (!kontrolki.empty()) {
    QPushButton *domyslne = b->addButton(tr("Przywróć domyślne"), QDialogButtonBox::ResetRole);
    connect(domyslne, &QPushButton::clicked, this, &DialogZrodlaKamery::przywrocDomyslne);
  }
  uklad->addRow(b);
}

} // namespace imagomet::ui
