#include "sets/EdycjaKlikniec.h"

#include "sets/EdycjaZestawu.h"

#include <QCoreApplication>

namespace imagomet::sets {

using platform::Wynik;

bool SprawdzOpis(const QString &opis, platform::Dialogi &d) {
  if (!opis.trimmed().isEmpty())
    return true;
  d.Komunikat(QCoreApplication::translate("EdycjaKlikniec", "Nie wprowadzono opisu - Popraw !"), 16,
              platform::TytulUwaga);
  return false;
}

EdycjaKlikniec::EdycjaKlikniec(MagazynZestawow &m, platform::Dialogi &d,
                               const WybranyZestaw &zestaw, QString katalogProgramu)
    : m_(m), d_(d), z_(zestaw), katalog_(std::move(katalogProgramu)) {
  otwarcie_ = m_.Rozpocznij();
  otwarta_ = otwarcie_.ok();
  wiersze_ = *m_.WierszeZestawu<WierszKlikniecia>(z_.id());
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

void EdycjaKlikniec::Usun() {
  if (wiersze_.size() <= 1 || wybrany_ < 0)
    return;
  if (!d_.PytanieTakNie(
          QCoreApplication::translate("EdycjaKlikniec", "Czy usunąć wskazany zapis ?"),
          platform::TytulUwaga))
    return;
  m_.Usun<WierszKlikniecia>(wiersze_[wybrany_].ID);
  wiersze_.erase(wiersze_.begin() + wybrany_);
  if (wybrany_ >= static_cast<int>(wiersze_.size()))
    wybrany_ = static_cast<int>(wiersze_.size()) - 1;
}

Wynik EdycjaKlikniec::Zakoncz(bool zatwierdz) {
  if (!otwarta_)
    return {};
  otwarta_ = false;
  zatwierdzono_ = zatwierdz;
  return m_.Zakoncz(zatwierdz);
}

} // namespace imagomet::sets
