#pragma once
// Typed rows of the own database "Imagomet.MDB", one struct per table with every column (IDTemp
// aside, which only the upgrade knows). Nullable columns are optional; bit columns are NOT NULL
// in the own schema and so plain bools with the column's default. Each row lists its columns
// once for db::OdczytajWiersz / WstawWiersz / ZmienWiersz; a test holds the lists to the schema.

#include "db/Wiersze.h"

#include <QString>
#include <optional>
#include <span>

namespace imagomet::sets {

// The settings row (Imagomet_Ustawienia): one row for the whole station.
struct WierszUstawien {
  int ID = 0;
  std::optional<int> NrCom{};
  std::optional<int> NrComE{};
  std::optional<int> NrDMX1{};
  std::optional<int> NrDMX2{};
  std::optional<int> NrDMX3{};
  bool CzyPytac = false;
  std::optional<int> TypKarty{};
  std::optional<QString> FormaPom{};
  std::optional<int> Stanowisko{};
  bool CzyEndPom = false;
  bool CzyZeroKlaw = false;
  bool CzyPytanieDyna = false;
  std::optional<int> LiczbaGlowic{};
  bool CzyKalibracja = false;
  bool CzyKrawedzie = false;
  std::optional<int> MetodaKrawedzie{};
  std::optional<int> ProgBW{};
  bool CzyFKolor = false;
  bool CzyFBW = false;
  std::optional<int> ProgFBW{};
  std::optional<int> CzestoscZapisow{};
  std::optional<int> ProcentPix{};
  bool BrakDopasowania = false;
  bool CzyAutoLupa = false;
  std::optional<int> LupaZoom{};
  std::optional<QString> ZdjeciaAC{};
  bool CzyZdjeciaAC = false;
  std::optional<QString> ZdjeciaACK{};
  bool CzyEditObraz = false;
  bool CzyEditKraw = false;
  bool CzyEditOpisP = true;
  bool CzyEditLinieP = false;
  bool CzyEditPomP = true;
  bool CzyPomiarEndKlik = false;
  std::optional<QString> CzcionkaP{};
  std::optional<int> RozmiarP{};
  std::optional<int> KolorP{};
  std::optional<QString> ArchiwumP{};
  std::optional<QString> OznaczenieS{};
  std::optional<int> KompresjaJPG{};
  bool CzyNauczanie = false;
  // Run rules marked on the charts and listed by "Ocena".
  bool CzyRegula1 = true;
  bool CzyRegula2 = false;
  bool CzyRegula3 = false;
  bool CzyRegula4 = false;
  bool CzyRegula5 = false;
  bool CzyRegula6 = false;
  bool CzyRegula7 = false;
  bool CzyRegula8 = false;
  // Sub-pixel edges: a click goes to the nearest edge and to a fraction of a pixel.
  bool CzySubpiksel = false;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszUstawien>> Kolumny();
};

// A measurement set (Imagomet_Zestaw).
struct WierszZestawu {
  int ID = 0;
  std::optional<QString> Nazwa{};
  std::optional<int> Liczba{};
  std::optional<QString> RysunekG{};
  std::optional<QString> RysunekP{};
  std::optional<int> LiczbaP{};
  std::optional<int> LiczbaO{};
  std::optional<int> Czcionka{};
  std::optional<int> LiczbaGlowic{};
  std::optional<int> LiczbaSekwencji{};
  std::optional<float> K_X{};
  std::optional<float> K_Y{};
  bool TrybAuto = false;
  std::optional<float> StartX{};
  std::optional<float> StartY{};
  std::optional<int> Celownik{};
  bool CzyFiltrK = false;
  bool CzyFiltrC = false;
  std::optional<float> SkalaD{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszZestawu>> Kolumny();
};

// A parameter of a set (Imagomet_Setap); IDP -1 marks the two calibration parameters.
struct WierszParametru {
  int ID = 0;
  std::optional<int> IDP{};
  std::optional<int> IDPK{};
  std::optional<int> IDPP{};
  std::optional<int> Lp{};
  std::optional<QString> Nazwa{};
  std::optional<float> WN{};
  std::optional<float> OG{};
  std::optional<float> OD{};
  std::optional<float> GLK{};
  std::optional<float> DLK{};
  std::optional<QString> Format{};
  std::optional<int> Zrodlo1{};
  std::optional<int> Zrodlo2{};
  std::optional<int> Mat{};
  std::optional<int> Ekran{};
  std::optional<int> Suma{};
  std::optional<float> Korekta{};
  std::optional<QString> Formula{};
  std::optional<int> NrObraz{};
  bool CzyWysW = false;
  bool CzyWysP = false;
  std::optional<QString> Oznacz{};
  std::optional<int> PozycjaX{};
  std::optional<int> PozycjaY{};
  std::optional<QString> Kierunek{};
  std::optional<int> Sekcja{};
  std::optional<int> CoDyna{};
  bool CzyRun = false;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszParametru>> Kolumny();
};

// A row of the calibration table (Imagomet_Kalibracja).
struct WierszKalibracji {
  int ID = 0;
  std::optional<float> ZG{};
  std::optional<float> ZD{};
  std::optional<float> Przelicznik{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszKalibracji>> Kolumny();
};

// A taught position of a set (Imagomet_SekPom).
struct WierszSekwencji {
  int ID = 0;
  std::optional<int> IDP{};
  std::optional<int> Lp{};
  std::optional<float> PozX{};
  std::optional<float> PozY{};
  std::optional<float> S_X{};
  std::optional<float> S_Y{};
  std::optional<int> NrObraz{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszSekwencji>> Kolumny();
};

// An image of a set (Imagomet_Obrazy).
struct WierszObrazu {
  int ID = 0;
  std::optional<int> IDP{};
  std::optional<int> Lp{};
  std::optional<QString> Nazwa{};
  std::optional<QString> Plik{};
  std::optional<QString> PlikP{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszObrazu>> Kolumny();
};

// A click description of a set (Imagomet_Klikniecia).
struct WierszKlikniecia {
  int ID = 0;
  std::optional<int> IDP{};
  std::optional<int> Nr{};
  std::optional<QString> Opis{};
  std::optional<int> NrObraz{};
  std::optional<float> PozX{};
  std::optional<float> PozY{};
  std::optional<float> S_X{};
  std::optional<float> S_Y{};
  // What a click of the row measures (imaging::RodzajKlikniecia: 0 or Null an edge point, 1 a
  // corner, 2 a circle, 3 a line); Null in every row written before there were kinds.
  std::optional<int> Rodzaj{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszKlikniecia>> Kolumny();
};

// --- Gauge study ---

// A finished type-1 gauge study of one parameter (Imagomet_BadanieMiernika): the reference
// part's value, the tolerance T, the figures and the verdict as they were shown.
struct WierszBadaniaMiernika {
  int ID = 0;
  std::optional<int> IDP{};          // the set
  std::optional<int> IDS{};          // the parameter's ID in Imagomet_Setap
  std::optional<QString> Parametr{}; // its name when the study was made
  std::optional<QString> Data{};     // "yyyy-mm-dd"
  std::optional<QString> Czas{};     // "hh:mm"
  std::optional<QString> Operator{};
  std::optional<float> Wzorzec{};
  std::optional<float> Tolerancja{};
  std::optional<int> Liczba{}; // n
  std::optional<float> Srednia{};
  std::optional<float> Odchylenie{}; // repeatability s
  std::optional<float> Obciazenie{}; // bias: mean - reference
  std::optional<float> Cg{};         // Null when s = 0
  std::optional<float> Cgk{};
  std::optional<QString> Ocena{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszBadaniaMiernika>> Kolumny();
};

// One value of a gauge study (Imagomet_BadanieWartosci), in the order it was measured.
struct WierszWartosciBadania {
  int ID = 0;
  std::optional<int> IDB{}; // the study
  std::optional<int> Lp{};
  std::optional<float> Wartosc{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszWartosciBadania>> Kolumny();
};

// --- Sample pictures ---
// One archive picture of a sample stored in the shared database (Imagomet_ZdjeciaProbek). The
// sample is named as the save wrote it: the SPC_Baza key with its control program, parameter,
// date and time, so that a key reused after a deletion or by another station does not match.
// A save that archived no picture leaves one row without a file.
struct WierszZdjeciaProbki {
  int ID = 0;
  std::optional<qint64> IDProbki{}; // SPC_Baza ID
  std::optional<qint64> IDP{};      // control program (SPC_Baza IDP)
  std::optional<qint64> IDPK{};     // control-program parameter (SPC_Baza IDPK)
  std::optional<QString> Data{};
  std::optional<QString> Czas{};
  std::optional<int> NrObraz{}; // the picture's 1-based number in the set
  std::optional<QString> Plik{};
  std::optional<int> NrCzesci{}; // the part of the sample (Null: saved before parts were kept)

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszZdjeciaProbki>> Kolumny();
};

// --- Lens calibration ---
// A set's lens and table-plane calibration (Imagomet_Obiektyw): the camera's pinhole and radial
// distortion and the mapping from undistorted normalised coordinates to millimetres on the table
// (H, row by row), fitted on target pictures of Szerokosc x Wysokosc pixels.
struct WierszObiektywu {
  int ID = 0;
  std::optional<int> IDP{}; // the set
  std::optional<QString> Data{};
  std::optional<QString> Czas{};
  std::optional<int> Szerokosc{};
  std::optional<int> Wysokosc{};
  std::optional<double> Fx{}, Fy{}, Cx{}, Cy{};
  std::optional<double> K1{}, K2{};
  std::optional<double> H11{}, H12{}, H13{}, H21{}, H22{}, H23{}, H31{}, H32{}, H33{};
  std::optional<double> BladRms{}; // reprojection error of the fit, pixels
  std::optional<double> BladMax{};
  std::optional<int> Rodzaj{}; // the target: 0 chessboard, 1 dot grid
  std::optional<int> KolumnyTarczy{}; // its points along a row
  std::optional<int> WierszeTarczy{}; // ... along a column
  std::optional<double> Podzialka{}; // mm
  std::optional<int> LiczbaObrazow{};

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszObiektywu>> Kolumny();
};

} // namespace imagomet::sets
