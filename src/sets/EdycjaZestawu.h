#pragma once
// The set editor's logic behind the dialogs Zestaw and OknoP: create, change, copy and delete a
// measurement set, its image rows and the image files copied for them. An edit runs inside one
// transaction on the own database; its files are kept in PlikiEdycji, so that cancelling leaves
// both the database and the image folders exactly as they were.

#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "sets/Zestawy.h"

#include <QString>
#include <vector>

namespace imagomet::sets {

enum class TrybZestawu { Nowy, Popraw, Kopia };

// The two image folders inside the program folder.
QString KatalogWzorcowych(const QString &katalogProgramu);
QString KatalogPomocniczych(const QString &katalogProgramu);

// The stored name of a set's image file: the prefix ("G" main, "P" auxiliary), the set ID, "_",
// the image row's ID and the whole extension of the source file ("G12_3.jpeg"). The separator
// keeps set 1 image 23 apart from set 12 image 3.
QString NazwaPlikuObrazu(QChar przedrostek, int idZestawu, int idObrazu, const QString &zrodlo);

// The picture file of image number `nrObrazu` of a set (main or auxiliary) when it exists,
// else "".
QString PlikObrazuZestawu(const WybranyZestaw &z, int nrObrazu, bool glowny,
                          const QString &katalogProgramu);

// The files one edit wrote into the image folders. A file that already stood under a target
// name is set aside in its folder first, so that Cofnij can put it back byte for byte.
class PlikiEdycji final {
public:
  PlikiEdycji() = default;
  PlikiEdycji(const PlikiEdycji &) = delete;
  PlikiEdycji &operator=(const PlikiEdycji &) = delete;
  ~PlikiEdycji() { Cofnij(); } // an edit never confirmed leaves nothing behind

  // Copies `zrodlo` to `cel` (a full path).
  platform::Wynik Kopiuj(const QString &zrodlo, const QString &cel);
  // Confirmed: drops the set-aside originals.
  void Zachowaj();
  // Cancelled: removes the copies and restores the originals, newest first.
  void Cofnij();

private:
  struct Wpis {
    QString cel;      // the copy
    QString odlozony; // where the original was set aside; empty when there was none
    QString oryginal; // the original's name as spelled on disk
  };
  std::vector<Wpis> wpisy_;
};

// What the dialog OknoP holds: the image name and the full paths of its two files.
struct PolaObrazu {
  QString Nazwa;
  QString Glowny;
  QString Pomocniczy;
};

// "&Zapisz" of OknoP: the name is required.
bool SprawdzObraz(const PolaObrazu &p, platform::Dialogi &d);
// "&Zapisz" of the numeric-entry dialog Okno: the text must be a number.
bool SprawdzLiczbe(const QString &tekst, platform::Dialogi &d);

class EdycjaZestawu final {
public:
  // Both references must outlive the edit.
  EdycjaZestawu(MagazynZestawow &m, platform::Dialogi &d, QString katalogProgramu);
  EdycjaZestawu(const EdycjaZestawu &) = delete;
  EdycjaZestawu &operator=(const EdycjaZestawu &) = delete;
  ~EdycjaZestawu(); // an edit still open is cancelled

  // Each opening begins the transaction. Kopiuj first tells the operator, and returns a failed
  // Wynik with an empty reason, when the set has no parameters.
  platform::Wynik Nowy();
  platform::Wynik Popraw(const WierszZestawu &z);
  platform::Wynik Kopiuj(const WierszZestawu &z);

  TrybZestawu tryb() const { return tryb_; }
  int IDZestawu() const { return id_; }
  QString Tytul() const;
  QString EtykietaNazwy() const;

  // The fields as typed (Text1, Text2, Text5) and the automatic-measurement pair.
  QString Nazwa;
  QString LiczbaP = QStringLiteral("5");
  QString LiczbaO = QStringLiteral("1");
  bool Automat = false; // StartX holds a value: the set may be measured automatically

  // The main drawing (RysunekG): the main image of one image row, or none (-1).
  int rysunek() const;
  void WybierzRysunek(int indeks);

  // Image rows in Lp order and the selected one (-1 when the list is empty).
  const std::vector<WierszObrazu> &obrazy() const { return obrazy_; }
  int wybrany() const { return wybrany_; }
  void Wybierz(int indeks);
  // Full paths of a row's files as OknoP shows them ("" where the row has none).
  PolaObrazu Pola(int indeks) const;
  // The row's main or auxiliary picture when the file exists, else "".
  QString PlikDoPokazania(int indeks, bool glowny) const;

  bool MoznaDodacObraz() const; // fewer rows than "Liczba przetwarzanych obrazów"
  // Why "+" adds nothing, for the operator; empty when an image can be added.
  QString PowodBlokadyDodania() const;
  platform::Wynik DodajObraz(const PolaObrazu &p);
  platform::Wynik ZmienObraz(int indeks, const PolaObrazu &p);
  void UsunObraz();            // asks first
  void PrzesunObraz(int krok); // -1 up, +1 down

  enum class Pole { Brak, Nazwa, LiczbaP, LiczbaO };
  // "&Zapisz": the checks in order, each with its message; on success writes the set row,
  // Zatwierdzono becomes true and Brak is returned. Otherwise the field to focus.
  Pole Zapisz();
  bool Zatwierdzono() const { return zatwierdzono_; }
  // Ends the edit: commit with the files when confirmed, roll both back otherwise.
  platform::Wynik Zakoncz();
  bool otwarta() const { return otwarta_; }

private:
  platform::Wynik rozpocznij();
  void zZestawu(const WierszZestawu &z);
  void odswiez(int idDoWybrania);
  platform::Wynik kopiujPlik(QChar przedrostek, int idObrazu, const QString &zrodlo,
                             const std::optional<QString> &obecny, std::optional<QString> &plik);
  QString sciezka(bool glowny, const std::optional<QString> &plik) const;

  MagazynZestawow &m_;
  platform::Dialogi &d_;
  QString katalog_;
  TrybZestawu tryb_ = TrybZestawu::Nowy;
  int id_ = 0;
  QString nazwaWzoru_; // the copied set's name
  std::optional<QString> rysunekG_;
  std::optional<float> startX_;
  int rysunekID_ = -1; // image row ID of the main drawing; -1 keeps rysunekG_, 0 none
  std::vector<WierszObrazu> obrazy_;
  int wybrany_ = -1;
  PlikiEdycji pliki_;
  bool otwarta_ = false;
  bool zatwierdzono_ = false;
};

// "&Usuń" of the main window: two questions, then the set and all its rows (no transaction;
// the image files stay). True when deleted.
bool UsunZestaw(MagazynZestawow &m, platform::Dialogi &d, int idZestawu);

} // namespace imagomet::sets
