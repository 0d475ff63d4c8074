/*
 * Turns a parameter's rows into what one chart frame draws: points mapped into the chart range,
 * statistics, rule hits, histogram classes, and tolerance and control-limit labels and lines. The
 * frame's panels get a fixed layout computed from its size. PoliczRamke is the entry point: it
 * clears the previous chart, stops unless MaWykres holds, and otherwise runs PrzygotujRamke and
 * colours Cp and Cpk. UkladPunktow and PasekKlasy place points and histogram bars inside the
 * rectangles that RozmiescRamke gives.
 */
#include "spc/RamkaWykresu.h"

#include "formula/LiczbyTekst.h"

#include <algorithm>

namespace imagomet::spc {

namespace {

constexpr double WysokoscPodpisu = 270; // the frame caption's band

// An empty Format falls back to three decimals.
QString sformatuj(float v, const std::optional<QString> &format) {
  return formula::formatNumber(v, format.value_or(QStringLiteral("0.000")));
}

} // namespace

RamkaWykresu PrzygotujRamke(std::span<const WierszBazySPC> wiersze, const ZrodlaStatystyk &zrodla,
                            int kolorTla, const WyborRegul &reguly) {
  const WierszSetapSPC &p = zrodla.parametr;
  const RodzajKarty &rodzaj = Rodzaj(p.TypKarty);
  RamkaWykresu r;
  // Without rows the frame stays empty: no points, statistics, histogram or labels.
  if (wiersze.empty())
    return r;
  // The value list shows the values of the last row in the span.
  r.wartosciOstatniej = rodzaj.wartosciProbki(wiersze.back());
  for (float v : r.wartosciOstatniej)
    r.listaWartosci.push_back(sformatuj(v, p.Format));
  // The range is computed first because the statistics, every mapping below and the histogram all
  // use it.
  r.zakres = ZakresDlaStatystyk(wiersze, p.IleCp, p);
  r.statystyki = ObliczStatystyki(wiersze, p.IleCp, zrodla, r.zakres, true);
  const WynikRegul wynikRegul = SprawdzReguly(wiersze, p.TypKarty, reguly);

  r.krok = UProbki(1, p.Gestosc).value_or(0);
  // An empty value stays empty instead of being mapped.
  auto t = [&](const Wartosc &v) { return v ? TWartosci(*v, r.zakres) : std::nullopt; };
  std::vector<float> doHistogramu;
  r.punkty.reserve(wiersze.size());
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const WierszBazySPC &w = wiersze[i];
    PunktWykresu pt;
    pt.wartosc = rodzaj.wartoscPunktu(w);
    pt.u = UProbki(int(i), p.Gestosc);
    pt.t = t(pt.wartosc);
    // Min and max whiskers are mapped only for chart kinds with rozrzut.
    if (rodzaj.rozrzut) {
      pt.tMini = t(w.Mini);
      pt.tMaxi = t(w.Maxi);
    }
    pt.tGX = t(w.GX);
    pt.tDX = t(w.DX);
    pt.tSX = t(w.SX);
    pt.znacznik = KolorZnacznikaProbki(w, kolorTla);
    // A point gets rule hits only as far as SprawdzReguly returned one entry per point.
    if (i < wynikRegul.punkty.size())
      pt.reguly = wynikRegul.punkty[i];
    r.punkty.push_back(std::move(pt));
    // Rows left out of the statistics still count in the histogram.
    const auto v = rodzaj.wartosciProbki(w);
    doHistogramu.insert(doHistogramu.end(), v.begin(), v.end());
  }
  r.histogram = KlasyHistogramu(doHistogramu, r.zakres, p.Hist);
  // A tolerance line is drawn only when the tolerance lies strictly inside the range (OG below the
  // top, OD above the bottom); its label is added either way.
  r.liniaOG = p.OG && r.zakres.gora && *p.OG < *r.zakres.gora;
  r.liniaOD = p.OD && r.zakres.dol && *p.OD > *r.zakres.dol;

  // Tolerance labels and lines, then the control-limit labels.
  auto etykieta = [&](float v, double wyzej, int kolor) {
    if (const auto tv = TWartosci(v, r.zakres))
      r.etykiety.push_back({*tv, wyzej, kolor, sformatuj(v, p.Format)});
  };
  auto linia = [&](float v) {
    if (const auto tv = TWartosci(v, r.zakres))
      r.linie.push_back(*tv);
  };
  if (p.OG) {
    etykieta(*p.OG, 50, Paleta::Czarny);
    if (r.liniaOG)
      linia(*p.OG);
  }
  if (p.OD) {
    etykieta(*p.OD, 190, Paleta::Czarny);
    if (r.liniaOD)
      linia(*p.OD);
  }
  // Control-limit labels appear only when the centre line LS is set; GLK and DLK are each labelled
  // when present.
  if (p.LS) {
    if (p.GLK)
      etykieta(*p.GLK, 90, Paleta::JasnyCzerwony);
    if (p.DLK)
      etykieta(*p.DLK, 90, Paleta::JasnyCzerwony);
    etykieta(*p.LS, 90, Paleta::JasnyNiebieski);
  }
  return r;
}

bool MaWykres(const ObrazRamki &o) {
  return !o.tabela && o.komunikat.isEmpty() && o.tablice && !o.wiersze.empty();
}

void PoliczRamke(ObrazRamki &o) {
  // Cleared first, so a frame that no longer qualifies shows no stale chart.
  o.wykres = {};
  if (!MaWykres(o))
    return;
  const ZrodlaStatystyk zrodla{o.parametr, o.program, o.ustawienia, *o.tablice};
  o.wykres = PrzygotujRamke(o.wiersze, zrodla, Paleta::TloWykresu, o.reguly);
  KolorCp(o.cp, o.cpk, KolorKolumnyPolecen, o.parametr, o.wykres.statystyki.Cp,
          o.wykres.statystyki.Cpk);
}

std::vector<QString> ListaWartosci(const ObrazRamki &o) {
  return o.wykres.listaWartosci;
}

UkladRamki RozmiescRamke(double w, double h) {
  UkladRamki u;
  const double gora = WysokoscPodpisu;
  // Example: w = 6000 and h = 2350 give wys = 2000 and panelH = 985. panel2 starts at x = 5040,
  // picture3 (2000 wide) at 2950, list1 at 1690, and picture2 is 1570 wide.
  const double wys = std::max(0.0, h - 350);
  const double panelW = 900;
  const double panelH = std::max(0.0, wys / 2 - 15);
  u.panel2 = QRectF(w - 60 - panelW, gora, panelW, panelH);
  u.panel3 = QRectF(u.panel2.left(), gora + panelH + 30, panelW, panelH);
  const double w3 = std::min(wys, 3000.0);
  u.picture3 = QRectF(u.panel2.left() - 90 - w3, gora, w3, wys);
  const double listaW = 1200;
  u.list1 = QRectF(u.picture3.left() - 60 - listaW, gora, listaW, wys);
  u.picture2 = QRectF(60, gora, std::max(0.0, u.list1.left() - 120), wys);
  u.grid2 = QRectF(75, gora, std::max(0.0, w - 150), std::max(0.0, h - 330));
  return u;
}

QTransform UkladPunktow(double w, double h) {
  const QRectF c = RozmiescRamke(w, h).picture2;
  // The chart's own mapping is applied first, then shifted to picture2's top-left corner.
  return UkladWykresu(c.width(), c.height()) * QTransform::fromTranslate(c.left(), c.top());
}

std::optional<PasekHistogramu> PasekKlasy(int b, int liczba, int M, int hist, double W3, double H3,
                                          double H) {
  // A zero M or class count would divide by zero, so no bar is given.
  if (M <= 0 || hist <= 0)
    return std::nullopt;
  // Example: H3 = 220 and hist = 10 give bars 20 high; H = 500 puts the base at 465, so class 1
  // spans 465 up to 445. The width is liczba / M of W3 - 40.
  const double wysokosc = (H3 - 20) / hist;
  const double podstawa = (H - 50) + 15;
  return PasekHistogramu{liczba * (W3 - 40) / M, podstawa - (b - 1) * wysokosc,
                         podstawa - b * wysokosc};
}

} // namespace imagomet::spc
