#pragma once
// The settings window without its widgets: the controls' values loaded from the settings row,
// the enable rules between them, the edge preview, the checks of "&Zapisz" in their order, the
// save into the row and the decision to restart when the link with the SPC program changed.

#include "app/StanProgramu.h"
#include "imaging/KontekstObrazu.h"
#include "imaging/SzukanieKrawedzi.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "spc/RegulyPrzebiegu.h"

#include <QImage>
#include <QString>
#include <optional>

namespace imagomet::app {

// What each control shows, named after the control. Texts are as typed; nothing is read as a
// number before the save.
struct FormularzUstawien {
  // Tab "Program".
  bool SSCheck4 = false; // CzyPytanieDyna, the SPC link
  bool SSCheck4Wlaczony = false;
  bool SSCheck5 = false, SSCheck3 = true, SSCheck11 = false, SSCheck12 = false, SSCheck13 = false,
       SSCheck14 = false, SSCheck15 = false, SSCheck7 = false;
  QString Combo4; // font
  QString Text1;  // font size
  int KolorP = 0;
  bool SSCheck2 = false, SSCheck9 = false, SSCheck10 = false;
  QString Text5;    // magnifier zoom
  QString Text2;    // archive folder
  QString Text13;   // station name (at most 5 characters)
  int Slider2 = 50; // JPG quality 10..100
  // Tab "Akwizycja".
  int Combo3 = 0;                 // camera driver index
  QString Text7;                  // photo folder
  bool SSOption1 = false;         // "Usuń plik"; false: "Kopiuj do:"
  QString Text8;                  // copy folder
  QString Text9;                  // rulers' COM port
  QString Text10, Text11, Text12; // multiplexer inputs X, Y, Z
  QString Text3;                  // start sensor's COM port
  QString Text4;                  // storing frequency
  QString Text6;                  // comparison tolerance in per cent of pixels
  // Tab "Krawędzie".
  bool SSCheck6 = false;       // edge search
  int Combo2 = imaging::Sobel; // the edge operator's place in imaging::OperatoryKrawedzi()
  int Slider1 = 128;           // B&W threshold 0..254
  bool SSCheck8 = false;       // B&W noise filter
  int Combo1 = 0;              // 0 "+", 1 "-"
  // Tab "Karty kontrolne": the run rules' boxes, rule r at r - 1.
  spc::WyborRegul Reguly{true};
  // Sub-pixel edges.
  bool SSCheck16 = false; // CzySubpiksel
  // The program's language: "" from the system, "pl", "en" (kept apart from the row).
  QString Jezyk;
};

enum class ZakladkaUstawien { Program = 0, Akwizycja = 1, Krawedzie = 2, Podglad = 3 };

// A failed check: the message, the control that takes the focus and the tab it lives on.
struct BladUstawien {
  QString tekst;
  QString kontrolka;
  ZakladkaUstawien zakladka;
};

// The controls as a row loads them (`typBazy` 0 disables the SPC link box).
FormularzUstawien ZaladujFormularz(const sets::WierszUstawien &u, int typBazy);
// The checks of "&Zapisz" in their order; nullopt when everything is right. The program folder
// is one the photo folder must keep away from.
std::optional<BladUstawien> SprawdzFormularz(const FormularzUstawien &f,
                                             const QString &katalogProgramu);
// The row with every edited column taken from the controls (other columns kept).
sets::WierszUstawien ZapiszFormularz(const FormularzUstawien &f, sets::WierszUstawien u);

// The folder a folder button takes from the chosen path: up to and including its last
// separator, when that folder exists ("" otherwise: the text box keeps its value).
QString KatalogZWyboru(const QString &sciezka);

extern const platform::TekstStaly TekstRestartu;

// The program's language setting ("" from the system, "pl", "en"). It is kept in the station
// folder's Imagomet.ini, not in the own database, because the start needs it before that opens.
QString JezykStacji(const QString &katalogStacji);
bool ZapiszJezykStacji(const QString &katalogStacji, const QString &jezyk);

// The preview's own sample: a turned part's outline on a lit, slightly noisy background, so the
// operators have edges and noise to show before a picture of the station's own is chosen.
QImage ProbkaKrawedzi();

class LogikaUstawien final {
public:
  // Opening from the main window: the controls from the row, the preview values from it, and
  // the thresholds taken from the preview while the window is open.
  LogikaUstawien(StanProgramu &s, platform::Dialogi &dialogi);

  FormularzUstawien f;

  // Enable rules.
  bool LupaWlaczona() const { return f.SSCheck10; }
  bool KopiaWlaczona() const { return !f.SSOption1; }
  bool MultiplekseryWlaczone() const;
  bool MetodaWlaczona() const { return f.SSCheck6; }
  bool ZnakFBWWlaczony() const { return f.SSCheck6 && f.SSCheck8; }
  bool ProgBWWidoczny() const {
    const auto *op = imaging::operatorKrawedzi(f.Combo2);
    return op && op->wlasnyProg;
  }
  // Sub-pixel edges refine the edge search, so they are offered only while it is on.
  bool SubpikselWlaczony() const { return f.SSCheck6; }
  QString PodpisProgu() const;

  // Font size buttons: up by 1; down by 1 only while above 8.
  void ZwiekszCzcionke();
  void ZmniejszCzcionke();
  // Where a folder button's dialog starts for a text box's value.
  QString KatalogStartowy(const QString &tekst) const;
  // The same for the photo folders ("Obrazy foto IN", "Obrazy foto OUT"): the home folder when
  // empty, so the chooser never proposes the program folder as the one to be emptied.
  QString KatalogStartowyZdjec(const QString &tekst) const;

  // Edge controls: each sets the preview's settings (the shared ones change only with the
  // saved row); the window reruns the preview afterwards.
  void UstawKrawedzie(bool wlacz);
  void UstawMetode(int metoda);
  void UstawProgBW(int prog);
  void UstawZnakFBW(int znak);
  void UstawFiltrBW(bool wlacz);

  // The sample picture of the preview (the picture unchanged when it cannot be read).
  platform::Wynik UstawProbke(const QString &plik); // the reason when it cannot be read
  const QImage &Probka() const { return probka_; }
  // Runs the preview on the sample with the current preview values.
  imaging::WynikTestuKrawedzi Podglad();
  const imaging::PowierzchnieRobocze &Powierzchnie() const { return robocze_; }
  const imaging::UstawieniaKrawedzi &UstawieniaPodgladu() const { return podglad_; }

  // "&Zapisz": checks in order; on the first failure shows its message and returns it (the
  // window focuses the control and stays). Otherwise Zatwierdzono is set.
  std::optional<BladUstawien> Zapisz();
  void Anuluj() { s_.Zatwierdzono = false; }

  // After the window closed: writes the row when it was confirmed, puts the run-time switches
  // back from the row, and says whether the program must restart (the message has been shown).
  // A failed write is shown and changes nothing.
  bool Zakoncz();

private:
  StanProgramu &s_;
  platform::Dialogi &d_;
  QImage probka_;
  imaging::UstawieniaKrawedzi podglad_;
  imaging::PowierzchnieRobocze robocze_;
  imaging::KontekstObrazu kontekst_;
};

} // namespace imagomet::app
