#pragma once
// What the main window decides, without widgets: the geometry of its controls in twips, which
// parameters the four frames show, the rows of the parameter table and the enable state of the
// command column. The window only places and shows what these give.

#include "sets/WierszeMoje.h"
#include "spc/WierszeSPC.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace imagomet::app {

// ---- Geometry (twips) ----

// The fixed parts of the design.
namespace Projekt {
inline constexpr int WysokoscPaska = 585;     // top bar SSPanel1(1)
inline constexpr int SzerokoscKolumny = 1260; // command column SSPanel1(0)
inline constexpr int PrzyciskKolumnyW = 1095, PrzyciskKolumnyH = 705;
inline constexpr int PionLewa = 30, PionGora = 930, PionSzerokosc = 255;
inline constexpr int StrzalkaWysokosc = 255; // Command7 / Command8
inline constexpr int RamkaGora = 645;
} // namespace Projekt

struct UkladOkna {
  QRect pasek;              // SSPanel1(1), the top bar
  QRect command5, command6; // PgUp, PgDn (in the bar)
  QRect combo1;             // in the bar
  // In the bar: &Nowy, Nowy &wg., &Popraw, &Usuń, Edytuj &zawartość zestawu, U&stawienia.
  std::array<QRect, 6> przyciskiPaska;
  QRect kolumna; // SSPanel1(0)
  // In the column, from the top: Command11, 15, 1, 2, 3, 14, 16, 12; then Command13, 10, 9, 4.
  std::array<QRect, 12> przyciskiKolumny;
  QRect command7, pion, command8;
  QRect panel4; // SSPanel4 at half of Pion's height (see WysokoscPanelu4)
};

// What the buttons' texts need in the window's font (twips): the design's sizes are the least,
// a wider text widens its button (and the command column with it), a taller font the buttons'
// height. The defaults are the design.
struct MiaryPrzyciskow {
  int kolumnaW = Projekt::PrzyciskKolumnyW; // every button of the command column
  int kolumnaH = Projekt::PrzyciskKolumnyH;
  std::array<int, 6> pasek{900, 1000, 900, 900, 0, 1200}; // the top bar's buttons
  int paskaH = 405;                                       // their height
  int strzalkaW = 450, strzalkaH = 255;                   // PgUp, PgDn
};

// The command column's width for buttons `kolumnaW` wide.
int SzerokoscKolumnyPolecen(const MiaryPrzyciskow &m);

// The resize rule for a client area of W x H with a status bar `wysStatusu` high.
UkladOkna RozmiescOkno(int W, int H, int wysStatusu, const MiaryPrzyciskow &m = {});

// The frame rule (SetWymiary): every frame's size and the scroll maximum.
struct WymiaryRamek {
  int szerokosc = 0;
  int wysokosc = 0;
  int pionMax = 0;
};
WymiaryRamek SetWymiary(int wyswietlane, int wysokoscPion, int szerokoscOkna,
                        int szerokoscKolumny = Projekt::SzerokoscKolumny);
// The four frames stacked from the top, sharing the left edge.
std::array<QRect, 4> ProstokatyRamek(const WymiaryRamek &w);

// SSPanel4's height after the table was refilled: Pion + 500 while the table's last row does
// not show at half of Pion's height, else half of Pion's height.
int WysokoscPanelu4(int wysokoscPion, int wierszeTabeli, int wysokoscWiersza);

// ---- Frames ----

// Whether a parameter of the set is linked to an existing control-program parameter.
bool Polaczony(const sets::WierszParametru &p,
               const std::vector<spc::WierszSetapSPC> &parametrySPC);
// Parameters shown in frames: in SPC mode the linked ones with the chart not hidden, in table
// mode all of them.
bool Wyswietlany(const sets::WierszParametru &p, bool analitykaSPC,
                 const std::vector<spc::WierszSetapSPC> &parametrySPC);
int LiczbaWyswietlanych(const std::vector<sets::WierszParametru> &parametry, bool analitykaSPC,
                        const std::vector<spc::WierszSetapSPC> &parametrySPC);
// Indices (0-based, set order) of the parameters the frames show, frame 0 first, walking from
// the parameter at 1-based position `od` (the scroll value); at most four.
std::vector<int> ParametryRamek(const std::vector<sets::WierszParametru> &parametry,
                                bool analitykaSPC,
                                const std::vector<spc::WierszSetapSPC> &parametrySPC, int od);

// The caption of a frame: position in the set, ". ", Nazwa, "/", ID.
QString PodpisRamki(int pozycja, const sets::WierszParametru &p);

// ---- The parameter table Grid1 ----

struct WierszGrid1 {
  QString lp, nazwa, zmienne, spc;
};
// WypGrid1: one row per parameter in set order.
std::vector<WierszGrid1> WypGrid1(const std::vector<sets::WierszParametru> &parametry,
                                  const std::vector<spc::WierszSetapSPC> &parametrySPC);
// Column widths in twips for a table `szerokosc` wide.
std::array<int, 4> SzerokosciGrid1(int szerokosc);
// The "Zmienne" column: the geometric function's name, or the formula's variables joined by
// ";" in the parser's order; "" when the formula does not parse.
QString ZmienneFormuly(const QString &formula);

} // namespace imagomet::app
