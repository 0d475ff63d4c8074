#pragma once
// The teaching window "Nauczanie": the set's reference images, the points table with positions,
// search-window sizes and image numbers, and the save into the click descriptions; the work is
// session::Nauczanie's.

#include "app/StanProgramu.h"
#include "platform/Komunikat.h"
#include "session/Nauczanie.h"
#include "sets/Zestawy.h"
#include "ui/wspolne/Polecenia.h"

#include <QDialog>

#include <functional>

class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTableView;
class QVBoxLayout;

namespace imagomet::session {
class ModelNauczania;
}

namespace imagomet::ui {

class PoleObrazu;

class PoNauczanie final : public QDialog {
  Q_OBJECT
public:
  PoNauczanie(app::StanProgramu &stan, platform::Dialogi &dialogi,
              const sets::WybranyZestaw &zestaw, QWidget *rodzic = nullptr);

  session::Nauczanie &nauczanie() { return n_; }
  PoleObrazu *obraz() { return obraz_; }
  void Zapisz(); // SSCommand5 "&Zapisz NAUCZANIE"
  void Plik();   // "&Plik": a picture file when the set's reference picture cannot be shown
  void reject() override; // asks first

  // The file chooser of "&Plik" (a test gives its own).
  std::function<QString()> wybierzPlik;
  // The preview window Podglad over this one (the auxiliary picture on F1), replaceable in tests.
  std::function<void(const QString &plik)> pokazPodglad;

protected:
  void keyPressEvent(QKeyEvent *e) override;

private:
  QVBoxLayout *budujPrawyPanel();
  void budujTabele(QVBoxLayout *prawy);
  QHBoxLayout *budujRozmiary();
  QHBoxLayout *budujPolecenia();
  void polaczObraz(); // the picture field's hooks
  // A button that refreshes the window after its action.
  QPushButton *polecenie(const char *nazwa, const QString &tekst, std::function<void()> akcja,
                         CechyPrzycisku cechy = {});
  void odswiez();
  void klawisze(); // F1 and L, window-wide

  platform::Dialogi &d_;
  session::Nauczanie n_;
  PoleObrazu *obraz_;
  QTableView *grid2_;
  session::ModelNauczania *punkty_;
  QListWidget *list1_;
  QLabel *panel8_, *panel9_;
  QPushButton *zapisz_, *przywroc_;
  QStatusBar *statusBar1_;
};

// Opens the window modally; true when the teaching was saved.
bool OtworzNauczanie(app::StanProgramu &stan, platform::Dialogi &dialogi,
                     const sets::WybranyZestaw &zestaw, QWidget *rodzic);

} // namespace imagomet::ui
