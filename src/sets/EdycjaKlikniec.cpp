/*
 * Edits the click descriptions of one measuring set inside a single storage transaction that the
 * constructor begins. The rows are read once into memory, and each edit changes the in-memory row
 * and its stored copy together. Zakoncz ends the transaction at most once, and the destructor
 * rolls back if nothing else ended it. The selection is -1 only while the set has no rows, and
 * every editing method returns early in that case.
 */
#include "sets/EdycjaKlikniec.h"

#include "sets/EdycjaZestawu.h"

#include <QCoreApplication>

namespace imagomet::sets {

using platform::Wynik;

// A description made only of whitespace counts as missing: the operator is warned and false is
// returned.
bool SprawdzOpis(const QString &opis, platform::Dialogi &d) {
  if (!opis.trimmed().isEmpty())
    return true;
  d.Komunikat(QCoreApplication::translate("EdycjaKlikniec", "Nie wprowadzono opisu - Popraw !"), 16,
              platform::TytulUwaga);
  return false;
}

QStringList NazwyRodzajowKlikniec() {
  // A kind's position in this list is its stored value, so the order must stay as it is. Rodzaj
  // and UstawRodzaj use the list's size, 4, as the valid range.
  return {QCoreApplication::translate("EdycjaKlikniec", "Punkt na krawędzi"),
          QCoreApplication::translate("EdycjaKlikniec", "Narożnik (przecięcie dwóch krawędzi)"),
          QCoreApplication::translate("EdycjaKlikniec", "Okrąg (środek i średnica)"),
          QCoreApplication::translate("EdycjaKlikniec", "Linia (prosta wzdłuż krawędzi)")};
}

EdycjaKlikniec::EdycjaKlikniec(MagazynZestawow &m, platform::Dialogi &d,
                               const WybranyZestaw &zestaw, QString katalogProgramu)
    : m_(m), d_(d), z_(zestaw), katalog_(std::move(katalogProgramu)) {
  // The result is kept for otwarcie(), and otwarta_ records whether Zakoncz or the destructor
  // still has to end the transaction.
  otwarcie_ = m_.Rozpocznij();
  otwarta_ = otwarcie_.ok();
  wiersze_ = *m_.WierszeZestawu<WierszKlikniecia>(z_.id());
  // Rows are loaded after the transaction has begun. The first row becomes selected when there is
  // any.
  if (!wiersze_.empty())
    wybrany_ = 0;
}

EdycjaKlikniec::~EdycjaKlikniec() {
  if (otwarta_)
    Zakoncz(false);
}

void EdycjaKlikniec::Wybierz(int wiersz) {
  if (wiersz >= 0 && wiersz < static_cast<int>(wiersze_.size()))
    wybrany_ = wiersz;
}

bool EdycjaKlikniec::Wyrozniony(int wiersz) const {
  // A missing image number reads as 0, which is even, so such rows are shaded like rows of images
  // 2 and 4. An index outside the rows is never shaded.
  return wiersz >= 0 && wiersz < static_cast<int>(wiersze_.size()) &&
         wiersze_[wiersz].NrObraz.value_or(0) % 2 == 0;
}

QString EdycjaKlikniec::Plik() const {
  if (wybrany_ < 0)
    return {};
  return PlikObrazuZestawu(z_, wiersze_[wybrany_].NrObraz.value_or(0), glowny, katalog_);
}

void EdycjaKlikniec::Opisz(const QString &opis) {
  if (wybrany_ < 0)
    return;
  wiersze_[wybrany_].Opis = opis;
  m_.Zmien(wiersze_[wybrany_]);
  zatwierdzono_ = false; // only "&Zapisz zmiany" commits
}

int EdycjaKlikniec::Rodzaj() const {
  if (wybrany_ < 0)
    return 0;
  const int r = wiersze_[wybrany_].Rodzaj.value_or(0);
  // A stored value outside the list falls back to 0; for example, a stored 7 reads as an edge
  // point.
  return r >= 0 && r < NazwyRodzajowKlikniec().size() ? r : 0;
}

void EdycjaKlikniec::UstawRodzaj(int rodzaj) {
  // Kinds outside the list and the kind already set are ignored, so choosing the same entry again
  // writes nothing.
  if (wybrany_ < 0 || rodzaj < 0 || rodzaj >= NazwyRodzajowKlikniec().size() || rodzaj == Rodzaj())
    return;
  wiersze_[wybrany_].Rodzaj = rodzaj;
  m_.Zmien(wiersze_[wybrany_]);
  zatwierdzono_ = false;
}

void EdycjaKlikniec::Usun() {
  // The last remaining row cannot be deleted, so the set always keeps at least one click
  // description.
  if (wiersze_.size() <= 1 || wybrany_ < 0)
    return;
  if (!d_.PytanieTakNie(
          QCoreApplication::translate("EdycjaKlikniec", "Czy usunąć wskazany zapis ?"),
          platform::TytulUwaga))
    return;
  m_.Usun<WierszKlikniecia>(wiersze_[wybrany_].ID);
  wiersze_.erase(wiersze_.begin() + wybrany_);
  // Deleting the last row moves the selection back one: with three rows, deleting index 2 selects
  // index 1. Otherwise the next row slides into the same index.
  if (wybrany_ >= static_cast<int>(wiersze_.size()))
    wybrany_ = static_cast<int>(wiersze_.size()) - 1;
}

Wynik EdycjaKlikniec::Zakoncz(bool zatwierdz) {
  // A second call, or the destructor after a save, does nothing and returns an empty Wynik.
  if (!otwarta_)
    return {};
  otwarta_ = false;
  zatwierdzono_ = zatwierdz;
  return m_.Zakoncz(zatwierdz);
}

} // namespace imagomet::sets
