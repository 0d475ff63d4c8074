#pragma once
// The set editor dialog Zestaw: name, repetitions, number of images, the image rows with their
// pictures, the main drawing and the automatic-measurement switch. It shows and forwards; the
// checks, rows, files and the transaction belong to sets::EdycjaZestawu.

#include "sets/EdycjaZestawu.h"
#include "ui/MaleOkna.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QVBoxLayout;

namespace imagomet::ui {

class Zestaw final : public QDialog {
  Q_OBJECT
public:
  // The edit is already opened (Nowy, Popraw or Kopiuj); both references must outlive the
  // dialog.
  Zestaw(sets::EdycjaZestawu &edycja, platform::Dialogi &d, QWidget *rodzic = nullptr);

  // How OknoP and the preview are shown (tests drive them in place of a modal loop).
  Pokazywanie pokazywanie = PokazModalnie;
  OknoP::WyborPliku wyborPliku;

  void DodajObraz();      // SSCommand3
  void ZmienObraz(int i); // double click on a row
  void Zapisz();          // SSCommand1

private:
  void doLogiki();
  void odswiez();
  void pokazObrazy();

  sets::EdycjaZestawu &e_;
  platform::Dialogi &d_;
  QLineEdit *text1_, *text2_, *text5_;
  QListWidget *list1_;
  QLabel *image1_, *image2_;
  QComboBox *rysunek_;
  QCheckBox *automat_;
  QString plik1_, plik2_;
  bool wypelnianie_ = false;
};

// A framed picture field of the given size in twips, named as the system names it.
QLabel *PoleMiniatury(QWidget *rodzic, const char *nazwa, int szerokoscTwips, int wysokoscTwips);
// The picture field of an image with its choice SSOption1 "Główny" (checked) / SSOption2
// "Pomocniczy", stacked in one column.
struct PodgladObrazu {
  QLabel *obraz;
  QRadioButton *glowny;
  QVBoxLayout *uklad;
};
PodgladObrazu ZbudujPodgladObrazu(QWidget *rodzic, const char *nazwa, int szerokoscTwips,
                                  int wysokoscTwips);

// A picture file shown inside a label, scaled to it; an unreadable file leaves the label as it
// was.
void PokazMiniature(QLabel *pole, const QString &plik);

} // namespace imagomet::ui
