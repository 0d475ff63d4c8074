#pragma once
// The click-description window's logic (Klikniecia, with OknoN): the set's click rows, the
// picture of the selected row's image, writing and deleting descriptions. Everything the window
// changes is one transaction on the own database: "&Zapisz zmiany" commits, anything else rolls
// back.

#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "sets/Zestawy.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace imagomet::sets {

// "&Zapisz" of OknoN: a description is required.
bool SprawdzOpis(const QString &opis, platform::Dialogi &d);

// The kinds a click can measure, by their stored value (imaging::RodzajKlikniecia), as the
// window lists them.
QStringList NazwyRodzajowKlikniec();

class EdycjaKlikniec final {
public:
  // Begins the transaction. The storage and Dialogi must outlive the edit.
  EdycjaKlikniec(MagazynZestawow &m, platform::Dialogi &d, const WybranyZestaw &zestaw,
                 QString katalogProgramu);
  EdycjaKlikniec(const EdycjaKlikniec &) = delete;
  EdycjaKlikniec &operator=(const EdycjaKlikniec &) = delete;
  ~EdycjaKlikniec(); // rolls back when the window closed any other way than by saving

  platform::Wynik otwarcie() const { return otwarcie_; }
  const std::vector<WierszKlikniecia> &wiersze() const { return wiersze_; }
  int wybrany() const { return wybrany_; }
  void Wybierz(int wiersz);
  // Rows of even image numbers are shaded so that consecutive images are told apart.
  bool Wyrozniony(int wiersz) const;

  // The picture of the selected row's image (main or auxiliary), when its file exists.
  bool glowny = true;
  QString Plik() const;

  // Writes the description of the selected row.
  void Opisz(const QString &opis);
  // The kind of the selected row's click (its stored value; Null reads as 0, an edge point).
  int Rodzaj() const;
  void UstawRodzaj(int rodzaj);
  // Deletes the selected row after asking; only while more than one row is left.
  void Usun();

  // "&Zapisz zmiany" (true) or "&Anuluj zmiany" / the frame (false).
  platform::Wynik Zakoncz(bool zatwierdz);
  bool Zatwierdzono() const { return zatwierdzono_; }

private:
  MagazynZestawow &m_;
  platform::Dialogi &d_;
  const WybranyZestaw z_; // a copy: the caller reloads its own after saving
  QString katalog_;
  std::vector<WierszKlikniecia> wiersze_;
  int wybrany_ = -1;
  platform::Wynik otwarcie_;
  bool otwarta_ = false;
  bool zatwierdzono_ = false;
};

} // namespace imagomet::sets
