#include "app/OknoGlowne.h"

#include "formula/LiczbyTekst.h"
#include "formula/clsMathParser.h"

#include <algorithm>

namespace imagomet::app {

using namespace Projekt;

namespace {

int prawa(const QRect &r) {
  return r.x() + r.width();
}
int dol(const QRect &r) {
  return r.y() + r.height();
}

constexpr int RamkaLewa = PionLewa + PionSzerokosc + 60;

} // namespace

UkladOkna RozmiescOkno(int W, int H, int wysStatusu) {
  UkladOkna u;
  u.pasek = QRect(0, 0, W, WysokoscPaska);
  u.command5 = QRect(30, 30, 450, 255);
  u.command6 = QRect(30, 300, 450, 255);
  u.combo1 = QRect(540, 90, std::max(0, 2 * W / 5 - 540 - 60), 405);

  // The set buttons follow the list; the editing button stretches so that the settings button
  // ends 300 before the right edge.
  constexpr int szerokosci[] = {900, 1000, 900, 900};
  int x = prawa(u.combo1) + 120;
  for (int i = 0; i < 4; ++i) {
    u.przyciskiPaska[i] = QRect(x, 90, szerokosci[i], 405);
    x = prawa(u.przyciskiPaska[i]) + 30;
  }
  const int lewaEdycji = prawa(u.przyciskiPaska[3]) + 120;
  const int lewaUstawien = std::max(lewaEdycji + 120, W - 300 - 1200);
  u.przyciskiPaska[4] = QRect(lewaEdycji, 90, lewaUstawien - 120 - lewaEdycji, 405);
  u.przyciskiPaska[5] = QRect(lewaUstawien, 90, 1200, 405);

  u.kolumna = QRect(W - SzerokoscKolumny, WysokoscPaska, SzerokoscKolumny,
                    std::max(0, H - WysokoscPaska - wysStatusu));
  const int lewaPrzycisku = (SzerokoscKolumny - PrzyciskKolumnyW) / 2;
  for (int i = 0; i < 8; ++i)
    u.przyciskiKolumny[i] =
        QRect(lewaPrzycisku, 60 + i * (PrzyciskKolumnyH + 30), PrzyciskKolumnyW, PrzyciskKolumnyH);
  // "Koniec" from the bottom, the other three stacked above it.
  int gora = H - wysStatusu - 2000;
  for (int i = 11; i >= 8; --i) {
    u.przyciskiKolumny[i] = QRect(lewaPrzycisku, gora, PrzyciskKolumnyW, PrzyciskKolumnyH);
    gora -= PrzyciskKolumnyH + 60;
  }

  const int wysokoscPion = std::max(0, H - PionGora - wysStatusu - 400 - 390);
  u.command7 = QRect(PionLewa, RamkaGora, PionSzerokosc, StrzalkaWysokosc);
  u.pion = QRect(PionLewa, PionGora, PionSzerokosc, wysokoscPion);
  u.command8 = QRect(PionLewa, dol(u.pion) + 15, PionSzerokosc, StrzalkaWysokosc);

  u.panel4 = QRect(lewaEdycji, RamkaGora, u.przyciskiPaska[4].width(),
                   wysokoscPion / 2 + (PionGora - RamkaGora));
  return u;
}

WymiaryRamek SetWymiary(int wyswietlane, int wysokoscPion, int szerokoscOkna) {
  WymiaryRamek w;
  w.szerokosc = std::max(0, szerokoscOkna - PionSzerokosc - SzerokoscKolumny - 200);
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
  const bool widacOstatni = (wierszeTabeli + 1) * wysokoscWiersza <= miejsce;
  return widacOstatni ? polowa : wysokoscPion + 500;
}

bool Polaczony(const sets::WierszParametru &p,
               const std::vector<spc::WierszSetapSPC> &parametrySPC) {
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
    if (idpp == 0)
      w.spc = QStringLiteral("NIE");
    else if (idpp > 0 && !Polaczony(p, parametrySPC))
      w.spc = QStringLiteral("BRAK");
    else
      w.spc = QStringLiteral("TAK");
    wiersze.push_back(w);
  }
  return wiersze;
}

std::array<int, 4> SzerokosciGrid1(int szerokosc) {
  return {400, std::max(0, szerokosc - 3300), 2000, 500};
}

} // namespace imagomet::app
