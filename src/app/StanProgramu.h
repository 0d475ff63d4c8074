#pragma once
// The program's shared state: one object built at start-up and handed by reference to every
// window, so that each test builds its own. Names are the system's own. Each value has one home
// here; the databases are reached only through the two storage classes.

#include "app/Prawa.h"
#include "imaging/SzukanieKrawedzi.h"
#include "sets/Zestawy.h"
#include "spc/MagazynSPC.h"
#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace imagomet::app {

struct StanProgramu {
  // Gives this state connection names of its own, so that two states can live in one process.
  StanProgramu();

  // Folders and formats.
  QString KatalogProgramu; // without a trailing separator
  QString OstatniKatalog;
  QString KatalogSPC;
  QString FormatDaty = QStringLiteral("yyyy-mm-dd");

  // The shared database and whether SPC analysis is on.
  int TypBazy = 0;
  QString RodzajBazy = QStringLiteral("MDB");
  bool AnalitykaSPC = false;

  PrawaUzytkownika Prawa;
  bool Zatwierdzono = true;

  // The two databases.
  QString NazwaPolaczeniaMoje, NazwaPolaczeniaSPC;
  sets::MagazynZestawow BazaMoja;
  spc::MagazynSPC BazaSPC;

  // The settings row as read at start-up (the settings window writes it back), the SPC
  // settings row and the control-program parameters of chart types 0 and 1.
  sets::WierszUstawien RekordUstawien;
  std::optional<spc::WierszUstawienSPC> UstawieniaSPC;
  std::vector<spc::WierszSetapSPC> ParametrySPC;

  std::vector<spc::WierszOpisuBazy> OpisBaz;
  int LiczbaOpisBaz = 0;
  std::vector<spc::WierszOpisuId> OpisId;
  int LiczbaOpisId = 0;
  // The program's copy until start-up reads SPC_Tablice.
  spc::TabliceSPC TabliceSPC;

  // Identification values of the current sample (1..5; index 0 unused).
  std::array<QString, 6> Identyfikacja{};

  // Scale in length units per display pixel; 0 = not calibrated.
  float SkalaX = 0;
  float SkalaY = 0;

  // Edge-search settings from the settings row; SzukanieKrawedzi and FiltrBW are also toggled
  // at run time without touching the row.
  imaging::UstawieniaKrawedzi Krawedzie;

  // Run-time switches of the session windows.
  int LupaZoom = 2;
  bool OpisPunktow = true;
  bool Lupa = false;
  // The picture fitted to the panel: the operator's last choice of view, for the next window.
  bool WidokDopasowany = false;
  double SkalaWyswietlania = 1;

  // Selected set.
  int WybranyZestaw = 0;
  int IDZestawu = 0;
  int LiczbaPowtorzen = 0;

  // --- Main window ---
  // Raised by the measurement and automatic sessions when they store a sample; never lowered.
  bool ZapisanoProbke = false;
  // SPC_Setap ID of the parameter with most findings in the last stability evaluation (0: none);
  // the corrective-action window records against it.
  qint64 ParametrNajwiecejSygnalow = 0;
};

// The edge-search settings of a settings row.
imaging::UstawieniaKrawedzi UstawieniaKrawedziZ(const sets::WierszUstawien &u);
// Copies the edge-search settings and the magnifier zoom of the settings row into the run-time
// state (start-up, and the settings window after a save).
void KrawedzieZUstawien(StanProgramu &s);

} // namespace imagomet::app
