#pragma once
// The program's shared state: one object built at start-up and handed by reference to every
// window, so that each test builds its own. Names are the system's own.

#include "spc/TabliceSPC.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

namespace imagomet::app {

// A row of SPC_OpisBaz: an identifying column ID1, ID2, ... of the control programs.
struct OpisBazy {
  QVariant Nazwa, NazwaA, Pole, Dlugosc;
};

// A row of SPC_OpisId: an identification field entered with each saved sample.
struct OpisIdentyfikacji {
  QVariant Nazwa, NazwaA, Pole;
};

struct StanProgramu {
  // Folders and formats.
  QString KatalogProgramu; // without a trailing separator
  QString OstatniKatalog;
  QString KatalogSPC;
  QString FormatDaty = QStringLiteral("yyyy-mm-dd");

  // The shared database and whether SPC analysis is on.
  int TypBazy = 0;
  QString RodzajBazy = QStringLiteral("MDB");
  bool AnalitykaSPC = false;

  // Rights 1..40 (bool), 41 typed password, 42 user name, 43 set restriction; index 0 unused.
  std::array<QVariant, 44> Prawa{};
  bool Prawo(int i) const { return Prawa[i].toBool(); }

  bool Zatwierdzono = true;

  QSqlDatabase PolaczenieMoje;
  QSqlDatabase PolaczenieSPC;

  // The single settings row of Imagomet_Ustawienia as read at start-up (the settings window
  // writes it back), the SPC settings row and the control-program parameters of chart type 0/1.
  QSqlRecord RekordUstawien;
  QSqlRecord UstawieniaSPC;
  QVector<QSqlRecord> ParametrySPC;

  QVector<OpisBazy> OpisBaz;
  int LiczbaOpisBaz = 0;
  QVector<OpisIdentyfikacji> OpisId;
  int LiczbaOpisId = 0;
  // Indexed by LP - 1; start-up replaces the program's copy with the rows of SPC_Tablice.
  std::array<spc::WierszTablicSPC, 40> TabliceSPC = spc::TabliceSPCDomyslne();

  // Identification values of the current sample (1..5; index 0 unused).
  std::array<QString, 6> Identyfikacja{};

  // Scale in length units per display pixel; 0 = not calibrated.
  float SkalaX = 0;
  float SkalaY = 0;

  // Run-time switches of the session windows.
  bool SzukanieKrawedzi = false;
  bool FiltrBW = false;
  int LupaZoom = 2;
  bool ProgZUstawien = true;
  bool OpisPunktow = true;
  bool Lupa = false;
  double SkalaWyswietlania = 1;

  // Selected set.
  int WybranyZestaw = 0;
  int IDZestawu = 0;
  int LiczbaPowtorzen = 0;

  // A setting of the settings row by name (null when the column or the row is missing).
  QVariant Ustawienie(const char *kolumna) const {
    const int i = RekordUstawien.indexOf(QString::fromLatin1(kolumna));
    return i < 0 ? QVariant() : RekordUstawien.value(i);
  }
  bool UstawienieTak(const char *kolumna) const {
    const QVariant v = Ustawienie(kolumna);
    return !v.isNull() && v.toLongLong() != 0;
  }
};

} // namespace imagomet::app
