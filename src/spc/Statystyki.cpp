#include "spc/Statystyki.h"

#include "spc/RodzajKarty.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace imagomet::spc {

namespace {

// Indices of the rows used, newest first: rows with CzyOb true, at most `ile` of them.
std::vector<std::size_t> UzyteWiersze(std::span<const WierszBazySPC> wiersze,
                                      std::optional<int> ile) {
  const std::size_t limit = (ile && *ile > 0) ? static_cast<std::size_t>(*ile) : wiersze.size();
  std::vector<std::size_t> uzyte;
  for (std::size_t i = wiersze.size(); i-- > 0 && uzyte.size() < limit;)
    if (Prawda(wiersze[i].CzyOb))
      uzyte.push_back(i);
  return uzyte;
}

// A failing field read skips only its own step, so a Null value simply adds nothing.
void Dodaj(float &suma, const Wartosc &v) {
  if (v)
    suma += *v;
}

// sqrt(suma / dzielnik); a division that cannot be made leaves the value at its sum.
float Pierwiastek(float suma, int dzielnik) {
  if (dzielnik == 0)
    return suma;
  const float iloraz = suma / static_cast<float>(dzielnik);
  return iloraz < 0 ? suma : std::sqrt(iloraz);
}

// sqrt(PxG) * sqrt(PxD) * sqrt(PxS), or nothing when a factor is missing or negative.
std::optional<float> Korekcja(const WierszSetapSPC &p) {
  if (!p.PxG || !p.PxD || !p.PxS || *p.PxG < 0 || *p.PxD < 0 || *p.PxS < 0)
    return std::nullopt;
  return std::sqrt(*p.PxG) * std::sqrt(*p.PxD) * std::sqrt(*p.PxS);
}

float SredniaZWierszy(std::span<const WierszBazySPC> wiersze, const std::vector<std::size_t> &uzyte,
                      const RodzajKarty &rodzaj) {
  float sumaX = 0;
  for (std::size_t i : uzyte)
    Dodaj(sumaX, rodzaj.wartoscPunktu(wiersze[i]));
  return uzyte.empty() ? 0.0f : sumaX / static_cast<float>(uzyte.size());
}

} // namespace

float SredniaOgolna(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                    const WierszSetapSPC &parametr) {
  return SredniaZWierszy(wiersze, UzyteWiersze(wiersze, ile), Rodzaj(parametr.TypKarty));
}

Zakres UstawZakresyP(const WierszSetapSPC &p, float Xsr, const Zakres &start) {
  // Widen towards a field; an empty field leaves the end, an empty end takes the field.
  const auto wiekszy = [](const Wartosc &a, const Wartosc &b) {
    return !b ? a : !a ? b : Wartosc(std::max(*a, *b));
  };
  const auto mniejszy = [](const Wartosc &a, const Wartosc &b) {
    return !b ? a : !a ? b : Wartosc(std::min(*a, *b));
  };
  Zakres z = start;
  if (p.OG && p.OD) {
    z.gora = p.OG;
    z.dol = p.OD;
  } else if (p.OD) {
    z.dol = p.OD;
    z.gora = p.GLK ? *p.GLK : *p.OD + 2 * std::fabs(Xsr - *p.OD);
  } else if (p.OG) {
    z.gora = p.OG;
    z.dol = p.DLK ? *p.DLK : *p.OG - 2 * std::fabs(*p.OG - Xsr);
  }
  z.gora = wiekszy(z.gora, p.GLK);
  z.dol = mniejszy(z.dol, p.DLK);
  z.gora = wiekszy(z.gora, p.MaxX);
  z.dol = mniejszy(z.dol, p.MinX);
  return z;
}

Zakres ZakresDlaStatystyk(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                          const WierszSetapSPC &parametr) {
  return UstawZakresyP(parametr, SredniaOgolna(wiersze, ile, parametr), Zakres{});
}

WynikStatystyk ObliczStatystyki(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                                const ZrodlaStatystyk &zrodla, const Zakres &zakres,
                                bool zamianaJakCp4) {
  const WierszSetapSPC &p = zrodla.parametr;
  const RodzajKarty &rodzaj = Rodzaj(p.TypKarty);
  const std::vector<std::size_t> uzyte = UzyteWiersze(wiersze, ile);
  WynikStatystyk w;

  // First pass: means.
  w.m = static_cast<int>(uzyte.size());
  float sumaR = 0, sumaS = 0;
  for (std::size_t i : uzyte) {
    Dodaj(sumaR, wiersze[i].Rozstep);
    Dodaj(sumaS, wiersze[i].Odchylenie);
  }
  if (w.m > 0) {
    w.Xsr = SredniaZWierszy(wiersze, uzyte, rodzaj);
    w.Rsr = sumaR / static_cast<float>(w.m);
    w.Ssr = sumaS / static_cast<float>(w.m);
  }

  // Second pass: spread of the individual values and of the subgroup means.
  float kwadraty = 0, kwadratySrednich = 0;
  for (std::size_t i : uzyte) {
    const WierszBazySPC &r = wiersze[i];
    if (r.LP) {
      const int lp = std::max(*r.LP, 0);
      for (int k = 0; k < std::min(lp, MaksWartosciWWierszu); ++k)
        if (r.W[k]) {
          const float d = *r.W[k] - w.Xsr;
          kwadraty += d * d;
        }
      w.N += lp;
    }
    if (r.Srednia) {
      const float d = *r.Srednia - w.Xsr;
      kwadratySrednich += d * d;
    }
  }
  w.SigmaCalk = Pierwiastek(kwadraty, w.N - 1);
  w.SigmaSrednich = Pierwiastek(kwadratySrednich, w.m - 1);

  const std::optional<float> korekcja = Korekcja(p);
  if (korekcja) {
    w.SigmaCalk *= *korekcja;
    w.SigmaSrednich *= *korekcja;
  }

  // Sigma from the mean range and mean deviation through the constants table.
  if (const std::optional<int> k = rodzaj.licznosc(p, w.m, w.N)) {
    if (const auto t = zrodla.tablice.wiersz(*k)) {
      if (t->R != 0)
        w.SigmaR = w.Rsr / static_cast<float>(t->R);
      if (t->S != 0)
        w.SigmaS = w.Ssr / static_cast<float>(t->S);
    }
  }
  if (korekcja) {
    w.SigmaR *= *korekcja;
    w.SigmaS *= *korekcja;
  }

  // No spread at all: take a twentieth of the chart range, so the indices stay finite.
  if (w.SigmaCalk == 0 && zakres.gora && zakres.dol) {
    const float s = (*zakres.gora - *zakres.dol) / 20.0f;
    w.SigmaCalk = w.SigmaR = w.SigmaS = w.SigmaSrednich = s;
  }

  // K and the sigma estimate by the program's kind of control.
  const WierszUstawienSPC &u = zrodla.ustawienia;
  Wartosc K;
  std::optional<int> kod;
  switch (zrodla.program.Kontrola.value_or(-1)) {
  case 0:
    K = u.KCp1;
    kod = u.JakCp1;
    break;
  case 1:
    K = u.KCp3;
    kod = u.JakCp3;
    break;
  case 2:
    K = u.KCp2;
    kod = u.JakCp2;
    break;
  default:
    return w;
  }
  if (zamianaJakCp4 && u.JakCp4 && *u.JakCp4 >= 0 && *u.JakCp4 <= 3)
    kod = u.JakCp4;
  Wartosc sigma;
  switch (kod.value_or(-1)) {
  case 0:
    sigma = w.SigmaCalk;
    break;
  case 1:
    sigma = w.SigmaR;
    break;
  case 2:
    sigma = w.SigmaS;
    break;
  case 3:
    sigma = w.SigmaSrednich;
    break;
  default:
    break;
  }
  w.K = K;
  w.Sigma = sigma;
  if (!K || *K == 0 || !sigma || *sigma <= 0)
    return w;

  const float polowa = *K / 2.0f * *sigma;
  if (p.OG && p.OD) {
    w.Cp = (*p.OG - *p.OD) / (*K * *sigma);
    w.Cpk = std::min((*p.OG - w.Xsr) / polowa, (w.Xsr - *p.OD) / polowa);
    w.CpPoliczone = w.CpkPoliczone = true;
  } else if (p.OD) {
    w.Cpk = (w.Xsr - *p.OD) / polowa;
    w.CpkPoliczone = true;
  } else if (p.OG) {
    w.Cpk = (*p.OG - w.Xsr) / polowa;
    w.CpkPoliczone = true;
  }
  return w;
}

} // namespace imagomet::spc
