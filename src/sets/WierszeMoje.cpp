/*
 * Maps each row type to its table name and its ordered list of column names, each paired with the
 * member that holds the value, for use with db::Kolumna. Each Kolumny returns a span over a
 * function-local static array. The array is built on the first call and lives until the program
 * ends, so the span never dangles and repeated calls return the same columns. The editors read and
 * write rows through these lists: MagazynZestawow uses them for sets, parameters, image rows and
 * clicks.
 */
#include "sets/WierszeMoje.h"

namespace imagomet::sets {

// A namespace-scope static, so its value is set before main runs.
const QString WierszUstawien::Tabela = QStringLiteral("Imagomet_Ustawienia");

std::span<const db::Kolumna<WierszUstawien>> WierszUstawien::Kolumny() {
  using W = WierszUstawien;
  // The string in each pair is the database column name. The member pointer is where that column's
  // value is kept.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"NrCom", &W::NrCom},
      {"NrComE", &W::NrComE},
      {"NrDMX1", &W::NrDMX1},
      {"NrDMX2", &W::NrDMX2},
      {"NrDMX3", &W::NrDMX3},
      {"CzyPytac", &W::CzyPytac},
      {"TypKarty", &W::TypKarty},
      {"FormaPom", &W::FormaPom},
      {"Stanowisko", &W::Stanowisko},
      {"CzyEndPom", &W::CzyEndPom},
      {"CzyZeroKlaw", &W::CzyZeroKlaw},
      {"CzyPytanieDyna", &W::CzyPytanieDyna},
      {"LiczbaGlowic", &W::LiczbaGlowic},
      {"CzyKalibracja", &W::CzyKalibracja},
      {"CzyKrawedzie", &W::CzyKrawedzie},
      {"MetodaKrawedzie", &W::MetodaKrawedzie},
      {"ProgBW", &W::ProgBW},
      {"CzyFKolor", &W::CzyFKolor},
      {"CzyFBW", &W::CzyFBW},
      {"ProgFBW", &W::ProgFBW},
      {"CzestoscZapisow", &W::CzestoscZapisow},
      {"ProcentPix", &W::ProcentPix},
      {"BrakDopasowania", &W::BrakDopasowania},
      {"CzyAutoLupa", &W::CzyAutoLupa},
      {"LupaZoom", &W::LupaZoom},
      {"ZdjeciaAC", &W::ZdjeciaAC},
      {"CzyZdjeciaAC", &W::CzyZdjeciaAC},
      {"ZdjeciaACK", &W::ZdjeciaACK},
      {"CzyEditObraz", &W::CzyEditObraz},
      {"CzyEditKraw", &W::CzyEditKraw},
      {"CzyEditOpisP", &W::CzyEditOpisP},
      {"CzyEditLinieP", &W::CzyEditLinieP},
      {"CzyEditPomP", &W::CzyEditPomP},
      {"CzyPomiarEndKlik", &W::CzyPomiarEndKlik},
      {"CzcionkaP", &W::CzcionkaP},
      {"RozmiarP", &W::RozmiarP},
      {"KolorP", &W::KolorP},
      {"ArchiwumP", &W::ArchiwumP},
      {"OznaczenieS", &W::OznaczenieS},
      {"KompresjaJPG", &W::KompresjaJPG},
      {"CzyNauczanie", &W::CzyNauczanie},
      // Run rules.
      {"CzyRegula1", &W::CzyRegula1},
      {"CzyRegula2", &W::CzyRegula2},
      {"CzyRegula3", &W::CzyRegula3},
      {"CzyRegula4", &W::CzyRegula4},
      {"CzyRegula5", &W::CzyRegula5},
      {"CzyRegula6", &W::CzyRegula6},
      {"CzyRegula7", &W::CzyRegula7},
      {"CzyRegula8", &W::CzyRegula8},
      // Sub-pixel edges.
      {"CzySubpiksel", &W::CzySubpiksel},
  };
  // The array converts to a span whose length is taken from the initializer, so adding a pair
  // needs no count to change.
  return k;
}

const QString WierszZestawu::Tabela = QStringLiteral("Imagomet_Zestaw");

// StartX is the column EdycjaZestawu reads as the Automat flag. RysunekG holds the full path of
// the main drawing.
std::span<const db::Kolumna<WierszZestawu>> WierszZestawu::Kolumny() {
  using W = WierszZestawu;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"Nazwa", &W::Nazwa},
      {"Liczba", &W::Liczba},
      {"RysunekG", &W::RysunekG},
      {"RysunekP", &W::RysunekP},
      {"LiczbaP", &W::LiczbaP},
      {"LiczbaO", &W::LiczbaO},
      {"Czcionka", &W::Czcionka},
      {"LiczbaGlowic", &W::LiczbaGlowic},
      {"LiczbaSekwencji", &W::LiczbaSekwencji},
      {"K_X", &W::K_X},
      {"K_Y", &W::K_Y},
      {"TrybAuto", &W::TrybAuto},
      {"StartX", &W::StartX},
      {"StartY", &W::StartY},
      {"Celownik", &W::Celownik},
      {"CzyFiltrK", &W::CzyFiltrK},
      {"CzyFiltrC", &W::CzyFiltrC},
      {"SkalaD", &W::SkalaD},
  };
  return k;
}

const QString WierszParametru::Tabela = QStringLiteral("Imagomet_Setap");

// IDP is the owning set's ID, which Kopiuj replaces when copying. Lp orders parameters within a
// set, and moving a parameter exchanges the Lp of two rows.
std::span<const db::Kolumna<WierszParametru>> WierszParametru::Kolumny() {
  using W = WierszParametru;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"IDP", &W::IDP},
      {"IDPK", &W::IDPK},
      {"IDPP", &W::IDPP},
      {"Lp", &W::Lp},
      {"Nazwa", &W::Nazwa},
      {"WN", &W::WN},
      {"OG", &W::OG},
      {"OD", &W::OD},
      {"GLK", &W::GLK},
      {"DLK", &W::DLK},
      {"Format", &W::Format},
      {"Zrodlo1", &W::Zrodlo1},
      {"Zrodlo2", &W::Zrodlo2},
      {"Mat", &W::Mat},
      {"Ekran", &W::Ekran},
      {"Suma", &W::Suma},
      {"Korekta", &W::Korekta},
      {"Formula", &W::Formula},
      {"NrObraz", &W::NrObraz},
      {"CzyWysW", &W::CzyWysW},
      {"CzyWysP", &W::CzyWysP},
      {"Oznacz", &W::Oznacz},
      {"PozycjaX", &W::PozycjaX},
      {"PozycjaY", &W::PozycjaY},
      {"Kierunek", &W::Kierunek},
      {"Sekcja", &W::Sekcja},
      {"CoDyna", &W::CoDyna},
      {"CzyRun", &W::CzyRun},
  };
  return k;
}

const QString WierszKalibracji::Tabela = QStringLiteral("Imagomet_Kalibracja");

// There is no IDP column, so these rows are not tied to a set through this mapping.
std::span<const db::Kolumna<WierszKalibracji>> WierszKalibracji::Kolumny() {
  using W = WierszKalibracji;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"ZG", &W::ZG},
      {"ZD", &W::ZD},
      {"Przelicznik", &W::Przelicznik},
  };
  return k;
}

const QString WierszSekwencji::Tabela = QStringLiteral("Imagomet_SekPom");

// This table has both IDP and Lp, like the other per-set tables.
std::span<const db::Kolumna<WierszSekwencji>> WierszSekwencji::Kolumny() {
  using W = WierszSekwencji;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},     {"IDP", &W::IDP}, {"Lp", &W::Lp},   {"PozX", &W::PozX},
      {"PozY", &W::PozY}, {"S_X", &W::S_X}, {"S_Y", &W::S_Y}, {"NrObraz", &W::NrObraz},
  };
  return k;
}

const QString WierszObrazu::Tabela = QStringLiteral("Imagomet_Obrazy");

// Plik and PlikP hold bare file names; the editor builds full paths under the two image folders.
// Lp is the image number that parameters and clicks refer to.
std::span<const db::Kolumna<WierszObrazu>> WierszObrazu::Kolumny() {
  using W = WierszObrazu;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},       {"IDP", &W::IDP},   {"Lp", &W::Lp},
      {"Nazwa", &W::Nazwa}, {"Plik", &W::Plik}, {"PlikP", &W::PlikP},
  };
  return k;
}

const QString WierszKlikniecia::Tabela = QStringLiteral("Imagomet_Klikniecia");

// These rows are also copied with a set in Kopiuj, where only IDP changes.
std::span<const db::Kolumna<WierszKlikniecia>> WierszKlikniecia::Kolumny() {
  using W = WierszKlikniecia;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},           {"IDP", &W::IDP},       {"Nr", &W::Nr},     {"Opis", &W::Opis},
      {"NrObraz", &W::NrObraz}, {"PozX", &W::PozX},     {"PozY", &W::PozY}, {"S_X", &W::S_X},
      {"S_Y", &W::S_Y},         {"Rodzaj", &W::Rodzaj},
  };
  return k;
}

// --- Gauge study ---

const QString WierszBadaniaMiernika::Tabela = QStringLiteral("Imagomet_BadanieMiernika");

// The columns are listed in the order of this array; the member types are those declared for
// WierszBadaniaMiernika.
std::span<const db::Kolumna<WierszBadaniaMiernika>> WierszBadaniaMiernika::Kolumny() {
  using W = WierszBadaniaMiernika;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"IDP", &W::IDP},
      {"IDS", &W::IDS},
      {"Parametr", &W::Parametr},
      {"Data", &W::Data},
      {"Czas", &W::Czas},
      {"Operator", &W::Operator},
      {"Wzorzec", &W::Wzorzec},
      {"Tolerancja", &W::Tolerancja},
      {"Liczba", &W::Liczba},
      {"Srednia", &W::Srednia},
      {"Odchylenie", &W::Odchylenie},
      {"Obciazenie", &W::Obciazenie},
      {"Cg", &W::Cg},
      {"Cgk", &W::Cgk},
      {"Ocena", &W::Ocena},
  };
  return k;
}

const QString WierszWartosciBadania::Tabela = QStringLiteral("Imagomet_BadanieWartosci");

std::span<const db::Kolumna<WierszWartosciBadania>> WierszWartosciBadania::Kolumny() {
  using W = WierszWartosciBadania;
  // The four columns map one-to-one to members of the same name.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"IDB", &W::IDB},
      {"Lp", &W::Lp},
      {"Wartosc", &W::Wartosc},
  };
  return k;
}

// --- Sample pictures ---
const QString WierszZdjeciaProbki::Tabela = QStringLiteral("Imagomet_ZdjeciaProbek");

std::span<const db::Kolumna<WierszZdjeciaProbki>> WierszZdjeciaProbki::Kolumny() {
  using W = WierszZdjeciaProbki;
  // Each column name matches its member name exactly.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},           {"IDProbki", &W::IDProbki}, {"IDP", &W::IDP},
      {"IDPK", &W::IDPK},       {"Data", &W::Data},         {"Czas", &W::Czas},
      {"NrObraz", &W::NrObraz}, {"Plik", &W::Plik},         {"NrCzesci", &W::NrCzesci},
  };
  return k;
}

// --- Lens calibration ---
const QString WierszObiektywu::Tabela = QStringLiteral("Imagomet_Obiektyw");

std::span<const db::Kolumna<WierszObiektywu>> WierszObiektywu::Kolumny() {
  using W = WierszObiektywu;
  // The nine H columns are listed row by row, H11 through H33.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"IDP", &W::IDP},
      {"Data", &W::Data},
      {"Czas", &W::Czas},
      {"Szerokosc", &W::Szerokosc},
      {"Wysokosc", &W::Wysokosc},
      {"Fx", &W::Fx},
      {"Fy", &W::Fy},
      {"Cx", &W::Cx},
      {"Cy", &W::Cy},
      {"K1", &W::K1},
      {"K2", &W::K2},
      {"H11", &W::H11},
      {"H12", &W::H12},
      {"H13", &W::H13},
      {"H21", &W::H21},
      {"H22", &W::H22},
      {"H23", &W::H23},
      {"H31", &W::H31},
      {"H32", &W::H32},
      {"H33", &W::H33},
      {"BladRms", &W::BladRms},
      {"BladMax", &W::BladMax},
      {"Rodzaj", &W::Rodzaj},
      {"KolumnyTarczy", &W::KolumnyTarczy},
      {"WierszeTarczy", &W::WierszeTarczy},
      {"Podzialka", &W::Podzialka},
      {"LiczbaObrazow", &W::LiczbaObrazow},
  };
  // As with every list above, the span points into the static array and does not copy it.
  return k;
}

} // namespace imagomet::sets
