#pragma once
// The parameter editor's logic behind the dialog NowySPC and the commands of the parameter
// panel: the fields, the fourteen checks of "Enter - &Zapisz" with their messages, saving a new,
// copied or changed parameter, deleting, moving and verifying the set. Parameters are written at
// once (no transaction); the caller reloads the set's rows afterwards.

#include "platform/Komunikat.h"
#include "sets/Zestawy.h"

#include <QString>
#include <vector>

namespace imagomet::sets {

enum class TrybParametru { Nowy, Kopia, Popraw };

// An entry of the formula hint list: its text, its description, and what is inserted into the
// formula (the text without the "…" placeholders) with the cursor offset inside it.
struct Podpowiedz {
  QString tekst;
  QString opis;
  QString wstaw() const;
  int kursor() const; // where the cursor goes in wstaw(): inside the first bracket, else the end
};
// The hint list sorted by its text, as the dialog shows it.
const std::vector<Podpowiedz> &PodpowiedziFormuly();

// The outcome of the formula check: the message (empty when the formula passes) and the highest
// click number it uses.
struct OcenaFormuly {
  QString blad;
  int najwyzszeKlikniecie = 0;
  bool ok() const { return blad.isEmpty(); }
};

// The formula check of "Enter - &Zapisz" for a parameter that is (or will be) row `wiersz` of
// the table (1-based): the geometric functions by their own rule, every other formula by the
// parser and the variable rules. A "P" variable must name an earlier row (1 <= n < wiersz),
// because results are computed in row order.
OcenaFormuly OcenFormule(const QString &formula, int wiersz);

// The highest click number used by an arithmetic formula (X, Y and Z variables; P variables
// name parameters, not clicks); 0 when there are none or it does not parse.
int NajwyzszeKlikniecie(const QString &formula);

// A control-program parameter as the dialog takes it over from the picker.
struct ParametrKOVA {
  QString Nazwa;
  std::optional<float> WN, OG, OD;
  std::optional<QString> Format;
  qint64 ID = 0;  // IDPP
  qint64 IDP = 0; // its program: IDPK
};

// What the dialog shows, as typed.
struct PolaParametru {
  bool porownanie = false; // "Ocena parametru wykonywana przez porównanie"
  QString Nazwa;
  QString WN, OG, OD;
  QString Format = QStringLiteral("0.00");
  int Suma = 0; // "Wynik wyświetlaj jako:" index; -1 when nothing is chosen
  QString Korekta = QStringLiteral("0");
  QString Formula;
  int Obraz = 0;  // "Pomiar na obrazie numer:" index (image number - 1)
  QString KovaID; // Text5: IDPP
  qint64 IDPK = 0;
  bool CzyWysW = false;
};

class EdycjaParametru final {
public:
  // `zestaw` is the selected set with its rows as loaded; `wybrany` the index of the selected
  // parameter in zestaw.ParametryZestawu (used by Kopia and Popraw). The storage and Dialogi must
  // outlive the edit.
  EdycjaParametru(MagazynZestawow &m, platform::Dialogi &d, const WybranyZestaw &zestaw,
                  TrybParametru tryb, int wybrany);

  PolaParametru pola;

  TrybParametru tryb() const { return tryb_; }
  bool TypZmienny() const { return tryb_ == TrybParametru::Nowy; }
  // The comparison type needs the set's main drawing.
  bool MoznaPorownanie() const;
  int LiczbaObrazow() const;
  // The image files of image number Obraz + 1 (main or auxiliary), when they exist.
  QString PlikObrazu(bool glowny, const QString &katalogProgramu) const;

  // Any change after opening paints "Enter - &Zapisz" red until it is saved.
  void Zmieniono() { zmieniony_ = true; }
  bool zmieniony() const { return zmieniony_; }

  // A confirmed choice in the window KOVA.
  void WezParametrKOVA(const ParametrKOVA &p);

  enum class Pole { Brak, Nazwa, WN, OG, OD, Format, Suma, Korekta, Formula };
  // "Enter - &Zapisz": the checks in order (the first failure shows its message and names the
  // field to focus); then the click rows the formula needs and the parameter row are written.
  Pole Zapisz();
  bool Zatwierdzono() const { return zatwierdzono_; }
  // The ID of the saved parameter, to select it after reloading.
  int IDParametru() const { return idZapisanego_; }

private:
  int wiersz() const; // the parameter's row in the table (1-based)

  MagazynZestawow &m_;
  platform::Dialogi &d_;
  const WybranyZestaw z_; // a copy: the caller reloads its own after saving
  TrybParametru tryb_;
  int wybrany_;
  bool zmieniony_ = false;
  bool zatwierdzono_ = false;
  int idZapisanego_ = 0;
};

// "&Usuń" of the panel: two questions, then the parameter (the others keep their Lp). True when
// deleted.
bool UsunParametr(MagazynZestawow &m, platform::Dialogi &d, const WybranyZestaw &z, int indeks);
// Moves parameter `indeks` one row up (-1) or down (+1) by exchanging Lp with its neighbour;
// returns the index to select afterwards.
int PrzesunParametr(MagazynZestawow &m, const WybranyZestaw &z, int indeks, int krok);
// "&Sprawdź": verifies the set with its messages; returns the row index to select when a
// parameter is at fault, else -1.
int SprawdzZestaw(const WybranyZestaw &z, platform::Dialogi &d);

} // namespace imagomet::sets
