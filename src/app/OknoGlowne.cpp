/*
 * Computes, without widgets, the main window's layout in twips and the data it shows. RozmiescOkno
 * places the top bar with its arrows, list and six buttons, the command column, and the vertical
 * strip from the client size and the buttons' measured needs. SetWymiary and ProstokatyRamek size
 * and stack the four parameter frames, and ParametryRamek picks which parameters fill them.
 * WypGrid1 builds the parameter table rows. Every function here works only from its arguments and
 * changes no shared state.
 */
#include "app/OknoGlowne.h"

#include "formula/LiczbyTekst.h"
#include "formula/clsMathParser.h"

#include <algorithm>

#include <QCoreApplication>

namespace imagomet::app {

using namespace Projekt;

namespace {

int prawa(const QRect &r) {
  return r.x() + r.width();
}
int dol(const QRect &r) {
  return r.y() + r.height();
}

// The frames start 60 to the right of the vertical strip: 30 + 255 + 60 = 345.
constexpr int RamkaLewa = PionLewa + PionSzerokosc + 60;

} // namespace

int SzerokoscKolumnyPolecen(const MiaryPrzyciskow &m) {
  // The column keeps the design's 165 margin around its button: a button needing 1200 gives a
  // column of 1365, while narrower buttons keep 1260.
  return std::max(SzerokoscKolumny, m.kolumnaW + (SzerokoscKolumny - PrzyciskKolumnyW));
}

UkladOkna RozmiescOkno(int W, int H, int wysStatusu, const MiaryPrzyciskow &m) {
  UkladOkna u;
  u.pasek = QRect(0, 0, W, WysokoscPaska);
  // PgUp above PgDn while both fit the bar's height, else side by side.
  const int strzalkaW = std::max(450, m.strzalkaW), strzalkaH = std::max(255, m.strzalkaH);
  int lewaListy = 540;
  // With the design's sizes, 30 + 2*255 + 15 = 555 fits the 585 bar, so the arrows stack and the
  // list starts at max(540, 30 + 450 + 60) = 540.
  if (30 + 2 * strzalkaH + 15 <= WysokoscPaska) {
    u.command5 = QRect(30, 30, strzalkaW, strzalkaH);
    u.command6 = QRect(30, 30 + strzalkaH + 15, strzalkaW, strzalkaH);
    lewaListy = std::max(lewaListy, 30 + strzalkaW + 60);
  } else {
    // Side by side, the arrows shrink to leave 30 above and below, are centred vertically, and the
    // list starts 60 after PgDn.
    const int h = std::min(strzalkaH, WysokoscPaska - 60);
    const int y = (WysokoscPaska - h) / 2;
    u.command5 = QRect(30, y, strzalkaW, h);
    u.command6 = QRect(30 + strzalkaW + 30, y, strzalkaW, h);
    lewaListy = prawa(u.command6) + 60;
  }
  // The bar buttons' height is clamped to the bar minus 30 and centred: 405 gives paskaY = (585 -
  // 405) / 2 = 90.
  const int paskaH = std::min(std::max(405, m.paskaH), WysokoscPaska - 30);
  const int paskaY = (WysokoscPaska - paskaH) / 2;
  // The list ends 60 before two fifths of the width and is never negative: W = 12000 with
  // lewaListy 540 gives 4800 - 540 - 60 = 4200.
  u.combo1 = QRect(lewaListy, paskaY, std::max(0, 2 * W / 5 - lewaListy - 60), paskaH);

  // The set buttons follow the list; the editing button stretches so that the settings button
  // ends 300 before the right edge.
  int x = prawa(u.combo1) + 120;
  for (int i = 0; i < 4; ++i) {
    u.przyciskiPaska[i] = QRect(x, paskaY, m.pasek[size_t(i)], paskaH);
    x = prawa(u.przyciskiPaska[i]) + 30;
  }
  const int lewaEdycji = prawa(u.przyciskiPaska[3]) + 120;
  const int ustawieniaW = m.pasek[5];
  // The settings button aims to end 300 before the right edge, but never shrinks the editing
  // button below max(120, its measured width) with a 120 gap on each side.
  const int lewaUstawien =
      std::max(lewaEdycji + std::max(120, m.pasek[4]) + 120, W - 300 - ustawieniaW);
  u.przyciskiPaska[4] = QRect(lewaEdycji, paskaY, lewaUstawien - 120 - lewaEdycji, paskaH);
  u.przyciskiPaska[5] = QRect(lewaUstawien, paskaY, ustawieniaW, paskaH);

  const int kolumna = SzerokoscKolumnyPolecen(m);
  const int przyciskW = std::max(PrzyciskKolumnyW, m.kolumnaW);
  const int przyciskH = std::max(PrzyciskKolumnyH, m.kolumnaH);
  u.kolumna =
      QRect(W - kolumna, WysokoscPaska, kolumna, std::max(0, H - WysokoscPaska - wysStatusu));
  // Buttons are centred in the column; the first eight stack down from 60 with 30 between them.
  const int lewaPrzycisku = (kolumna - przyciskW) / 2;
  for (int i = 0; i < 8; ++i)
    u.przyciskiKolumny[i] = QRect(lewaPrzycisku, 60 + i * (przyciskH + 30), przyciskW, przyciskH);
  // "Koniec" from the bottom, the other three stacked above it.
  int gora = H - wysStatusu - 2000;
  // The bottom button, index 11, sits 2000 above the status bar's top. Each of indices 10 down to
  // 8 goes przyciskH + 60 higher.
  for (int i = 11; i >= 8; --i) {
    u.przyciskiKolumny[i] = QRect(lewaPrzycisku, gora, przyciskW, przyciskH);
    gora -= przyciskH + 60;
  }

  // The strip's height is what remains below PionGora after the status bar and the fixed 400 and
  // 390 reserves, clamped at 0 for small windows.
  const int wysokoscPion = std::max(0, H - PionGora - wysStatusu - 400 - 390);
  u.command7 = QRect(PionLewa, RamkaGora, PionSzerokosc, StrzalkaWysokosc);
  u.pion = QRect(PionLewa, PionGora, PionSzerokosc, wysokoscPion);
  u.command8 = QRect(PionLewa, dol(u.pion) + 15, PionSzerokosc, StrzalkaWysokosc);

  // panel4 lines up with the editing button and reaches half the strip's height below PionGora,
  // the same height WysokoscPanelu4 returns when the table fits.
  u.panel4 = QRect(lewaEdycji, RamkaGora, u.przyciskiPaska[4].width(),
                   wysokoscPion / 2 + (PionGora - RamkaGora));
  return u;
}

WymiaryRamek SetWymiary(int wyswietlane, int wysokoscPion, int szerokoscOkna,
                        int szerokoscKolumny) {
  WymiaryRamek w;
  // Frames take the width left after the strip, the command column and 200 of margins.
  w.szerokosc = std::max(0, szerokoscOkna - PionSzerokosc - szerokoscKolumny - 200);
  // With no displayed parameter, one frame gets the strip's height plus 510 and nothing scrolls.
  // Up to four share that height: 3 with a strip of 4000 give 4510 / 3 = 1503 each. More than four
  // get a quarter of the strip each, and the maximum wyswietlane - 3 lets the last four show.
  if (wyswietlane < 1) {
    w.wysokosc = wysokoscPion + 510;
    w.pionMax = 0;
  } else if (wyswietlane <= 4) {
    w.wysokosc = (wysokoscPion + 510) / wyswietlane;
    w.pionMax = 1;
  } else {
    w.wysokosc = wysokoscPion / 4;
    w.pionMax = wyswietlane - 3;
  }
  return w;
}

std::array<QRect, 4> ProstokatyRamek(const WymiaryRamek &w) {
  std::array<QRect, 4> r;
  for (int i = 0; i < 4; ++i)
    r[i] = QRect(RamkaLewa, RamkaGora + i * w.wysokosc, w.szerokosc, w.wysokosc);
  return r;
}

int WysokoscPanelu4(int wysokoscPion, int wierszeTabeli, int wysokoscWiersza) {
  const int polowa = wysokoscPion / 2;
  // The table sits in the panel above the button row (about 600 with its margins); one heading
  // row comes on top of the parameter rows.
  const int miejsce = polowa + (PionGora - RamkaGora) - 600;
  // Example: 10 rows of 240 need 2640. A strip of 6000 leaves 3000 + 285 - 600 = 2685, so the
  // panel stays at half height, 3000.
  const bool widacOstatni = (wierszeTabeli + 1) * wysokoscWiersza <= miejsce;
  return widacOstatni ? polowa : wysokoscPion + 500;
}

bool Polaczony(const sets::WierszParametru &p,
               const std::vector<spc::WierszSetapSPC> &parametrySPC) {
  // A missing IDPP reads as 0 and is never linked.
  const int idpp = p.IDPP.value_or(0);
  if (idpp <= 0)
    return false;
  return std::any_of(parametrySPC.begin(), parametrySPC.end(),
                     [&](const spc::WierszSetapSPC &s) { return s.ID && *s.ID == idpp; });
}

bool Wyswietlany(const sets::WierszParametru &p, bool analitykaSPC,
                 const std::vector<spc::WierszSetapSPC> &parametrySPC) {
  return !analitykaSPC || (Polaczony(p, parametrySPC) && !p.CzyWysW);
}

int LiczbaWyswietlanych(const std::vector<sets::WierszParametru> &parametry, bool analitykaSPC,
                        const std::vector<spc::WierszSetapSPC> &parametrySPC) {
  return int(std::count_if(parametry.begin(), parametry.end(), [&](const auto &p) {
    return Wyswietlany(p, analitykaSPC, parametrySPC);
  }));
}

std::vector<int> ParametryRamek(const std::vector<sets::WierszParametru> &parametry,
                                bool analitykaSPC,
                                const std::vector<spc::WierszSetapSPC> &parametrySPC, int od) {
  std::vector<int> wynik;
  // Skipped parameters still count for the scroll position.
  for (int i = std::max(0, od - 1); i < int(parametry.size()) && wynik.size() < 4; ++i)
    if (Wyswietlany(parametry[size_t(i)], analitykaSPC, parametrySPC))
      wynik.push_back(i);
  return wynik;
}

QString PodpisRamki(int pozycja, const sets::WierszParametru &p) {
  return QString::number(pozycja) + QStringLiteral(". ") + p.Nazwa.value_or(QString()) +
         QStringLiteral("/") + QString::number(p.ID);
}

QString ZmienneFormuly(const QString &formula) {
  const QString duze = formula.toUpper();
  // A formula containing Ś or Ą after upper-casing goes to RozbierzFunkcje, and only the name is
  // kept. Anything else goes through the math parser, whose variables are numbered from 1 to
  // VarTop.
  if (duze.contains(QChar(u'Ś')) || duze.contains(QChar(u'Ą')))
    return formula::RozbierzFunkcje(formula).nazwa;
  formula::clsMathParser parser;
  if (!parser.StoreExpression(formula))
    return QString();
  QStringList nazwy;
  for (int i = 1; i <= parser.VarTop(); ++i)
    nazwy << parser.VarName(i);
  return nazwy.join(QLatin1Char(';'));
}

std::vector<WierszGrid1> WypGrid1(const std::vector<sets::WierszParametru> &parametry,
                                  const std::vector<spc::WierszSetapSPC> &parametrySPC) {
  std::vector<WierszGrid1> wiersze;
  int n = 0;
  for (const auto &p : parametry) {
    WierszGrid1 w;
    w.lp = QString::number(++n);
    w.nazwa = p.Nazwa.value_or(QString());
    w.zmienne = ZmienneFormuly(p.Formula.value_or(QString()));
    const int idpp = p.IDPP.value_or(0);
    // The SPC column reads NIE when IDPP is absent or 0, BRAK when a positive IDPP has no SPC row,
    // and TAK otherwise.
    if (idpp == 0)
      w.spc = QCoreApplication::translate("OknoGlowne", "NIE");
    else if (idpp > 0 && !Polaczony(p, parametrySPC))
      w.spc = QCoreApplication::translate("OknoGlowne", "BRAK");
    else
      w.spc = QCoreApplication::translate("OknoGlowne", "TAK");
    wiersze.push_back(w);
  }
  return wiersze;
}

std::array<int, 4> SzerokosciGrid1(int szerokosc) {
  // The number, variables and SPC columns are fixed at 400, 2000 and 500. The name column takes
  // the rest less another 400, never below 0: a 6000-wide table gives 2700.
  return {400, std::max(0, szerokosc - 3300), 2000, 500};
}

} // namespace imagomet::app
