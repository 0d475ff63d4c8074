#include "spc/RamkaWykresu.h"

#include <algorithm>

namespace imagomet::spc {

RamkaWykresu PrzygotujRamke(std::span<const WierszBazySPC> wiersze, const ZrodlaStatystyk &zrodla,
                            const WymiaryWykresu &wymiary) {
  const WierszSetapSPC &p = zrodla.parametr;
  RamkaWykresu r;
  if (wiersze.empty())
    return r;
  r.wartosciOstatniej = WartosciHistogramu(wiersze.back(), p.TypKarty);
  r.zakres = ZakresDlaStatystyk(wiersze, p.IleCp, p);
  r.statystyki = ObliczStatystyki(wiersze, p.IleCp, zrodla, r.zakres, true);

  std::vector<float> doHistogramu;
  const bool indywidualne = p.TypKarty.value_or(0) == 1;
  auto y = [&](const Wartosc &v) -> std::optional<double> {
    return v ? YWartosci(*v, r.zakres, wymiary.H) : std::nullopt;
  };
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const WierszBazySPC &w = wiersze[i];
    PunktWykresu pt;
    pt.wartosc = WartoscWykresu(w, p.TypKarty);
    pt.x = XProbki(static_cast<int>(i), wymiary.W, p.Gestosc);
    pt.y = y(pt.wartosc);
    if (!indywidualne) {
      pt.yMini = y(w.Mini);
      pt.yMaxi = y(w.Maxi);
    }
    pt.yGX = y(w.GX);
    pt.yDX = y(w.DX);
    pt.ySX = y(w.SX);
    pt.znacznik = KolorZnacznikaProbki(w, wymiary.kolorTla);
    r.punkty.push_back(pt);
    // Rows left out of the statistics still count in the histogram.
    const auto v = WartosciHistogramu(w, p.TypKarty);
    doHistogramu.insert(doHistogramu.end(), v.begin(), v.end());
  }
  r.histogram = KlasyHistogramu(doHistogramu, r.zakres, p.Hist);
  r.liniaOG = p.OG && r.zakres.gora && *p.OG < *r.zakres.gora;
  r.liniaOD = p.OD && r.zakres.dol && *p.OD > *r.zakres.dol;
  return r;
}

std::optional<PasekHistogramu> PasekKlasy(int b, int liczba, int M, int hist, double W3, double H3,
                                          double H) {
  if (M <= 0 || hist <= 0)
    return std::nullopt;
  const double wysokosc = (H3 - 20) / hist;
  const double podstawa = (H - 50) + 15;
  return PasekHistogramu{liczba * (W3 - 40) / M, podstawa - (b - 1) * wysokosc,
                         podstawa - b * wysokosc};
}

} // namespace imagomet::spc
