#pragma once
// The parameter dialog NowySPC ("Definicja parametru"). It shows the fields of
// sets::EdycjaParametru, hides the measured-only rows for a comparison parameter, paints
// "Enter - &Zapisz" red after a change, and forwards saving to the logic.

#include "sets/EdycjaParametru.h"
#include "ui/MaleOkna.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace imagomet::ui {

class NowySPC final : public QDialog {
  Q_OBJECT
public:
  // The picker: a confirmed choice of a control-program parameter, or nothing.
  // It may have asked about the changes already (and returns what to take over).
  using WyborKOVA = std::function<std::optional<sets::ParametrKOVA>()>;

  // References must outlive the dialog. `analitykaSPC` shows the "KOVA ID:" row and the hide
  // option; `katalogProgramu` finds the image previews.
  NowySPC(sets::EdycjaParametru &edycja, platform::Dialogi &d, bool analitykaSPC,
          QString katalogProgramu, QWidget *rodzic = nullptr);

  WyborKOVA wyborKOVA;

  void Zapisz();      // "Enter - &Zapisz"
  void WybierzKOVA(); // SSCommand1
  bool czerwony() const;

protected:
  bool eventFilter(QObject *obj, QEvent *e) override;

private:
  void doLogiki();
  void zPol();
  void pokazTyp();
  void pokazObraz();
  void zmiana();

  sets::EdycjaParametru &e_;
  platform::Dialogi &d_;
  bool analityka_;
  QString katalog_;
  QComboBox *combo1_, *combo5_, *combo3_, *combo2_;
  QLineEdit *text1_, *text2_, *text3_, *text4_, *text8_, *text6_, *text7_, *text5_;
  QLabel *label2_, *image2_;
  QCheckBox *ssCheck1_;
  QRadioButton *ssOption1_;
  QPushButton *zapisz_;
  std::vector<QWidget *> wierszePomiaru_;
  QString plikObrazu_;
  bool wypelnianie_ = false;
};

} // namespace imagomet::ui
