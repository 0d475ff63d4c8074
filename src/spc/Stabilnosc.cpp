#include "spc/Stabilnosc.h"

#include "spc/Statystyki.h"
#include "spc/Wykres.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace imagomet::spc {

const platform::TekstStaly TekstBrakuSygnalow{
    "Stabilnosc",
    QT_TRANSLATE_NOOP("Stabilnosc",
                      "Nie stwierdzono sygnałów mogących świadczyć o niestabilności procesów.")};

QString WynikOceny::tekst() const {
  return cosZnaleziono ? raport : TekstBrakuSygnalow;
}

double RozkladNormalny(double x) {
  // Past this point the alternating terms grow so large that their sum is rounding noise.
  constexpr double granicaSzeregu = 6.0;
  if (x > granicaSzeregu)
    return 1.0;
  if (x < -granicaSzeregu)
    return 0.0;
  double suma = x, wyraz = x;
  for (int i = 1, wyrazow = 1; wyrazow < 100; ++i, ++wyrazow) {
    wyraz = wyraz * (-(2.0 * i - 1) * x * x) / (2.0 * i * (2.0 * i + 1));
    suma += wyraz;
    if (std::fabs(wyraz) <= 0.001)
      break;
  }
  return std::clamp(0.5 + suma / std::sqrt(6.2831853), 0.0, 1.0);
}

float PrawdopodobienstwoSerii(const WierszSetapSPC &p, std::span<const WierszBazySPC> wiersze) {
  if ((!p.OG || !p.OD) && !p.LS)
    return 1;
  if (wiersze.empty())
    return 1;
  const WierszBazySPC &najnowszy = wiersze.back();
  float srodek, sigma;
  if (najnowszy.SX) {
    if (!najnowszy.GX || !najnowszy.DX)
      return 1;
    srodek = *najnowszy.SX;
    sigma = (*najnowszy.GX - *najnowszy.DX) / 6.0f;
  } else {
    if (!p.OG || !p.OD)
      return 1;
    srodek = (*p.OG + *p.OD) / 2.0f;
    sigma = (*p.OG - *p.OD) / 6.0f;
  }
  if (!(sigma > 0))
    return 1;

  std::vector<float> srednie;
  for (std::size_t i = wiersze.size(); i-- > 0 && srednie.size() < 7;) {
    if (!wiersze[i].Srednia)
      break; // an unknown mean ends the run
    srednie.push_back(*wiersze[i].Srednia);
  }
  if (srednie.empty())
    return 1;

  const bool powyzej = srednie.front() >= srodek;
  float P = 1;
  for (float s : srednie) {
    if (powyzej ? s < srodek : s > srodek)
      break;
    const float z = (s - srodek) / sigma;
    P *= static_cast<float>(1.0 - RozkladNormalny(std::fabs(z)));
  }
  return P;
}

namespace {

class Blok {
public:
  explicit Blok(const QString &nazwa) : tekst_(nazwa + QStringLiteral(" : ")) {}
  void dodaj(const QString &znalezisko) {
    tekst_ += QStringLiteral("\r\n\t") + znalezisko;
    ++ile_;
  }
  int ile() const { return ile_; }
  QString zamkniety() const { return tekst_ + QStringLiteral("\r\n"); }

private:
  QString tekst_;
  int ile_ = 0;
};

bool Poza(float v, float srodek, float odleglosc) {
  return v > srodek + odleglosc || v < srodek - odleglosc;
}

void TestyNajnowszej(Blok &blok, const WierszBazySPC &r, const WierszUstawienSPC &u) {
  if (!r.SX)
    return;
  const int lp = std::clamp(r.LP.value_or(0), 0, MaksWartosciWWierszu);
  if (r.GX && r.DX) {
    const float sigma = (*r.GX - *r.DX) / 6.0f;
    if (r.Srednia) {
      if (Prawda(u.CzyX2s)) {
        if (Poza(*r.Srednia, *r.SX, 2 * sigma))
          blok.dodaj(
              QCoreApplication::translate("Stabilnosc", "Średnia poza liniami ostrzegania (2s)."));
      } else if (Poza(*r.Srednia, *r.SX, 3 * sigma)) {
        blok.dodaj(
            QCoreApplication::translate("Stabilnosc", "Średnia poza liniami kontrolnymi (3s)."));
      }
    }
    if (Prawda(u.CzyP3s))
      for (int i = 0; i < lp; ++i)
        if (r.W[i] && Poza(*r.W[i], *r.SX, 3 * sigma))
          blok.dodaj(QCoreApplication::translate("Stabilnosc",
                                                 "Pomiar numer %1 poza liniami kontrolnymi (3s).")
                         .arg(i + 1));
  }
  if (r.Rozstep && r.GR && *r.Rozstep > *r.GR)
    blok.dodaj(QCoreApplication::translate("Stabilnosc", "Rozstęp poza liniami kontrolnymi."));
  if (r.Odchylenie && r.GS && *r.Odchylenie > *r.GS)
    blok.dodaj(QCoreApplication::translate("Stabilnosc", "Odchylenie poza liniami kontrolnymi."));
}

void TestTolerancji(Blok &blok, const WierszBazySPC &r, const WierszSetapSPC &p) {
  const int lp = std::clamp(r.LP.value_or(0), 0, MaksWartosciWWierszu);
  for (int i = 0; i < lp; ++i) {
    if (!r.W[i])
      continue;
    if ((p.OG && *r.W[i] > *p.OG) || (p.OD && *r.W[i] < *p.OD))
      blok.dodaj(
          QCoreApplication::translate("Stabilnosc", "Pomiar numer %1 poza tolerancją.").arg(i + 1));
  }
}

void TestWskaznikow(Blok &blok, const ParametrOceny &par, const WierszUstawienSPC &u,
                    const TabliceSPC &tablice) {
  const WierszSetapSPC &p = *par.setap;
  Wartosc prog;
  switch (u.JakiPoziomCp.value_or(-1)) {
  case 0:
    prog = p.Cp3;
    break;
  case 1:
    prog = p.Cp2;
    break;
  case 2:
    prog = p.Cp1;
    break;
  default:
    return;
  }
  if (!prog)
    return;
  const ZrodlaStatystyk zrodla{p, par.program, u, tablice};
  const Zakres zakres = ZakresDlaStatystyk(par.wiersze, p.IleCp, p);
  const WynikStatystyk s = ObliczStatystyki(par.wiersze, p.IleCp, zrodla, zakres, true);
  // An index that could not be computed stays 0; it is no sign of a poor process.
  if (p.OG && p.OD && s.CpPoliczone && s.Cp < *prog)
    blok.dodaj(QCoreApplication::translate("Stabilnosc", "Niski wartość wskaźnika rozproszenia =%1")
                   .arg(FormatDwaMiejsca(s.Cp)));
  if (s.CpkPoliczone && s.Cpk < *prog)
    blok.dodaj(
        QCoreApplication::translate("Stabilnosc", "Niski wartość wskaźnika centyryczności =%1")
            .arg(FormatDwaMiejsca(s.Cpk)));
}

// Run rules over the samples the parameter's chart shows.
void TestRegul(Blok &blok, const ParametrOceny &par, const WyborRegul &reguly) {
  if (std::none_of(reguly.begin(), reguly.end(), [](bool b) { return b; }))
    return;
  std::span<const WierszBazySPC> wykres(par.wiersze);
  const int gestosc = par.setap->Gestosc.value_or(0);
  if (gestosc > 0 && std::size_t(gestosc) < wykres.size())
    wykres = wykres.last(std::size_t(gestosc));
  for (const QString &zdanie : ZdaniaRegul(SprawdzReguly(wykres, par.setap->TypKarty, reguly)))
    blok.dodaj(zdanie);
}

} // namespace

WynikOceny OcenaStabilnosci(std::span<const ParametrOceny> parametry, const WierszUstawienSPC &u,
                            const TabliceSPC &tablice, const WyborRegul &reguly) {
  WynikOceny wynik;
  int najwiecej = 0;
  for (const ParametrOceny &par : parametry) {
    if (Prawda(par.CzyWysW) || !par.setap || par.wiersze.empty())
      continue;
    const WierszSetapSPC &p = *par.setap;
    const WierszBazySPC &najnowszy = par.wiersze.back();
    Blok blok(par.Nazwa);

    TestyNajnowszej(blok, najnowszy, u);
    if (u.CzyP3s && !*u.CzyP3s)
      TestTolerancji(blok, najnowszy, p);
    if (Prawda(u.CzySekwencja) && PrawdopodobienstwoSerii(p, par.wiersze) < 0.001f)
      blok.dodaj(QCoreApplication::translate("Stabilnosc",
                                             "Nieprzypadkowy układ punktów na karcie kontrolnej."));
    if (Prawda(u.CzyPoziomCp))
      TestWskaznikow(blok, par, u, tablice);
    TestRegul(blok, par, reguly);

    if (blok.ile() == 0)
      continue;
    wynik.cosZnaleziono = true;
    wynik.raport += blok.zamkniety();
    if (blok.ile() > najwiecej) {
      najwiecej = blok.ile();
      wynik.idNajwiecej = p.ID.value_or(0);
    }
  }
  return wynik;
}

} // namespace imagomet::spc
