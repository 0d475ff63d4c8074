#include "spc/Zdolnosc.h"

#include "formula/LiczbyTekst.h"
#include "spc/Wykres.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace imagomet::spc {

namespace {

// ln Phi(z) and ln(1 - Phi(z)) through erfc, so a far tail stays finite instead of log(0).
double LnPhi(double z) {
  return std::log(std::max(0.5 * std::erfc(-z / std::numbers::sqrt2), DBL_MIN));
}
double LnPhiGorny(double z) {
  return std::log(std::max(0.5 * std::erfc(z / std::numbers::sqrt2), DBL_MIN));
}

// p-value of the adjusted statistic for a normal law with estimated mean and sd: the piecewise
// fit of D'Agostino and Stephens, "Goodness-of-Fit Techniques" (1986), Table 4.9. Beyond 13 the
// last piece would be extrapolated (and turns upwards much later), so the tail is taken as 0.
double WartoscP(double a) {
  if (a >= 13)
    return 0;
  double p;
  if (a >= 0.6)
    p = std::exp(1.2937 - 5.709 * a + 0.0186 * a * a);
  else if (a >= 0.34)
    p = std::exp(0.9177 - 4.279 * a - 1.38 * a * a);
  else if (a >= 0.2)
    p = 1 - std::exp(-8.318 + 42.796 * a - 59.938 * a * a);
  else
    p = 1 - std::exp(-13.436 + 101.14 * a - 223.73 * a * a);
  return std::clamp(p, 0.0, 1.0);
}

// The rows ObliczStatystyki uses: CzyOb true, at most `ile` of the newest.
std::vector<const WierszBazySPC *> WierszeBadania(std::span<const WierszBazySPC> wiersze,
                                                  std::optional<int> ile) {
  const std::size_t limit = (ile && *ile > 0) ? std::size_t(*ile) : wiersze.size();
  std::vector<const WierszBazySPC *> w;
  for (std::size_t i = wiersze.size(); i-- > 0 && w.size() < limit;)
    if (Prawda(wiersze[i].CzyOb))
      w.push_back(&wiersze[i]);
  return w;
}

void UstawKlasy(BadanieZdolnosci &b, std::optional<int> hist) {
  const auto &v = b.wartosci;
  if (v.empty())
    return;
  const auto [mn, mx] = std::minmax_element(v.begin(), v.end());
  int k =
      hist && *hist > 0 ? *hist : std::clamp(int(std::ceil(std::sqrt(double(v.size())))), 5, 20);
  double od = *mn, szer;
  if (*mx > *mn) {
    szer = (*mx - *mn) / k;
  } else {
    // No spread: one class around the value, a tenth of the tolerance wide when there is one.
    k = 1;
    szer = b.OG && b.OD && *b.OG > *b.OD ? (*b.OG - *b.OD) / 10.0
                                         : std::max(std::abs(*mn) * 0.01, 1e-3);
    od = *mn - szer / 2;
  }
  for (int i = 0; i < k; ++i)
    b.klasy.push_back({od + i * szer, od + (i + 1) * szer, 0});
  for (double x : v) {
    const int i = std::clamp(int((x - od) / szer), 0, k - 1);
    ++b.klasy[std::size_t(i)].liczba;
  }
  double lo = std::min(*mn, b.klasy.front().od), hi = std::max(*mx, b.klasy.back().do_);
  if (b.odchylenie > 0) {
    lo = std::min(lo, b.srednia - 3 * b.odchylenie);
    hi = std::max(hi, b.srednia + 3 * b.odchylenie);
  }
  for (const Wartosc &g : {b.OG, b.OD, b.WN})
    if (g) {
      lo = std::min(lo, double(*g));
      hi = std::max(hi, double(*g));
    }
  const double margines = (hi - lo) * 0.05;
  b.osOd = lo - margines;
  b.osDo = hi + margines;
}

QString Liczba(double v, int miejsca) {
  return QLocale().toString(v, 'f', miejsca);
}
QString Wskaznik(const std::optional<double> &v) {
  return v ? FormatDwaMiejsca(float(*v)) : QStringLiteral("—");
}
QString TekstWartosci(const Wartosc &v, const std::optional<QString> &format) {
  return v ? formula::formatNumber(*v, format.value_or(QStringLiteral("0.000")))
           : QStringLiteral("—");
}
QString TekstP(double p) {
  return p < 0.001 ? QStringLiteral("< ") + Liczba(0.001, 3) : Liczba(p, 3);
}

} // namespace

std::optional<TestNormalnosci> AndersonDarling(std::vector<double> x) {
  const std::size_t n = x.size();
  if (n < 8)
    return std::nullopt;
  std::sort(x.begin(), x.end());
  double suma = 0;
  for (double v : x)
    suma += v;
  const double sr = suma / double(n);
  double kw = 0;
  for (double v : x)
    kw += (v - sr) * (v - sr);
  const double s = std::sqrt(kw / double(n - 1));
  if (!(s > 0))
    return std::nullopt;
  // A2 = -n - (1/n) sum (2i - 1) [ln F(x_i) + ln(1 - F(x_(n+1-i)))], i = 1..n, sorted values.
  double S = 0;
  for (std::size_t i = 0; i < n; ++i)
    S += double(2 * i + 1) * (LnPhi((x[i] - sr) / s) + LnPhiGorny((x[n - 1 - i] - sr) / s));
  TestNormalnosci t;
  t.A2 = -double(n) - S / double(n);
  const double nn = double(n);
  t.A2Skor = t.A2 * (1 + 0.75 / nn + 2.25 / (nn * nn));
  t.p = WartoscP(t.A2Skor);
  return t;
}

std::optional<Przedzial> PrzedzialCpk(double Cpk, int n) {
  if (n < 2)
    return std::nullopt;
  // Bissell's normal approximation (A. F. Bissell, "How reliable is your capability index?",
  // Applied Statistics 39, 1990): Cpk +- z(0.975) sqrt(1/(9n) + Cpk^2/(2(n - 1))).
  constexpr double z = 1.959963984540054;
  const double h = z * std::sqrt(1.0 / (9.0 * n) + Cpk * Cpk / (2.0 * (n - 1)));
  return Przedzial{Cpk - h, Cpk + h};
}

BadanieZdolnosci ZbadajZdolnosc(std::span<const WierszBazySPC> wiersze, std::optional<int> ile,
                                const ZrodlaStatystyk &zrodla) {
  const WierszSetapSPC &p = zrodla.parametr;
  BadanieZdolnosci b;
  b.OG = p.OG;
  b.OD = p.OD;
  b.WN = p.WN;
  b.format = p.Format;
  const Zakres zakres = ZakresDlaStatystyk(wiersze, ile, p);
  const WynikStatystyk &st = b.statystyki = ObliczStatystyki(wiersze, ile, zrodla, zakres, true);

  for (const WierszBazySPC *w : WierszeBadania(wiersze, ile))
    for (float v : WartosciHistogramu(*w, p.TypKarty))
      b.wartosci.push_back(v);
  std::reverse(b.wartosci.begin(), b.wartosci.end()); // oldest first, as stored
  const int n = int(b.wartosci.size());
  if (n > 0) {
    double suma = 0;
    for (double v : b.wartosci)
      suma += v;
    b.srednia = suma / n;
    double kw = 0;
    for (double v : b.wartosci)
      kw += (v - b.srednia) * (v - b.srednia);
    b.odchylenie = n > 1 ? std::sqrt(kw / (n - 1)) : 0.0;
  }

  if (st.CpPoliczone)
    b.Cp = st.Cp;
  if (st.CpkPoliczone) {
    b.Cpk = st.Cpk;
    b.przedzialCpk = PrzedzialCpk(st.Cpk, n);
  }
  // Pp and Ppk differ from Cp and Cpk only in sigma: the overall one of the same values, with
  // the same multiplier K (6 when the settings give none) and the same grand mean.
  const double K = st.K && *st.K != 0 ? double(*st.K) : 6.0;
  const double s = st.SigmaCalk;
  if (s > 0 && st.m > 0) {
    const double X = st.Xsr;
    if (p.OG && p.OD)
      b.Pp = (double(*p.OG) - double(*p.OD)) / (K * s);
    if (p.OG && p.OD)
      b.Ppk = std::min(double(*p.OG) - X, X - double(*p.OD)) / (K / 2 * s);
    else if (p.OD)
      b.Ppk = (X - double(*p.OD)) / (K / 2 * s);
    else if (p.OG)
      b.Ppk = (double(*p.OG) - X) / (K / 2 * s);
  }

  b.normalnosc = AndersonDarling(b.wartosci);
  if (b.normalnosc && b.normalnosc->p < 0.05)
    b.ostrzezenie =
        QCoreApplication::translate("Zdolnosc", "Dane nie mają rozkładu normalnego (p %1): "
                                                "wskaźniki zdolności mogą być mylące.")
            .arg(b.normalnosc->p < 0.001 ? TekstP(b.normalnosc->p)
                                         : QStringLiteral("= ") + TekstP(b.normalnosc->p));
  UstawKlasy(b, p.Hist);
  return b;
}

double KrzywaNormalna(const BadanieZdolnosci &b, double x) {
  if (!(b.odchylenie > 0) || b.klasy.empty())
    return 0;
  const double szer = b.klasy.front().do_ - b.klasy.front().od;
  const double z = (x - b.srednia) / b.odchylenie;
  const double gestosc = std::exp(-0.5 * z * z) / (b.odchylenie * std::sqrt(2 * std::numbers::pi));
  return double(b.wartosci.size()) * szer * gestosc;
}

std::vector<PozycjaZdolnosci> OpisZdolnosci(const BadanieZdolnosci &b) {
  const auto &st = b.statystyki;
  auto sigma = [](const std::optional<double> &v) {
    return v && *v > 0 ? QLocale().toString(*v, 'g', 4) : QStringLiteral("—");
  };
  std::vector<PozycjaZdolnosci> l{
      {QCoreApplication::translate("Zdolnosc", "Liczba próbek / wartości"),
       QStringLiteral("%1 / %2").arg(st.m).arg(b.wartosci.size())},
      {QCoreApplication::translate("Zdolnosc", "Średnia"),
       TekstWartosci(st.m > 0 ? Wartosc(st.Xsr) : Wartosc(), b.format)},
      {QCoreApplication::translate("Zdolnosc", "Sigma wewnątrz próbek (karta)"),
       sigma(st.Sigma ? std::optional<double>(*st.Sigma) : std::nullopt)},
      {QCoreApplication::translate("Zdolnosc", "Odchylenie całkowite"),
       sigma(double(st.SigmaCalk))},
      {QStringLiteral("Cp"), Wskaznik(b.Cp)},
      {QStringLiteral("Cpk"), Wskaznik(b.Cpk)},
      {QCoreApplication::translate("Zdolnosc", "Cpk: przedział ufności 95 %"),
       b.przedzialCpk
           ? Wskaznik(b.przedzialCpk->od) + QStringLiteral(" … ") + Wskaznik(b.przedzialCpk->do_)
           : QStringLiteral("—")},
      {QStringLiteral("Pp"), Wskaznik(b.Pp)},
      {QStringLiteral("Ppk"), Wskaznik(b.Ppk)},
  };
  if (b.normalnosc) {
    l.push_back({QStringLiteral("Anderson-Darling A²"), Liczba(b.normalnosc->A2, 3)});
    l.push_back({QCoreApplication::translate("Zdolnosc", "A² skorygowane"),
                 Liczba(b.normalnosc->A2Skor, 3)});
    l.push_back({QCoreApplication::translate("Zdolnosc", "Wartość p"), TekstP(b.normalnosc->p)});
  } else {
    l.push_back({QCoreApplication::translate("Zdolnosc", "Test normalności"),
                 QCoreApplication::translate("Zdolnosc",
                                             "brak: potrzeba co najmniej 8 wartości z rozrzutem")});
  }
  l.push_back({QCoreApplication::translate("Zdolnosc", "Górna tolerancja (OG)"),
               TekstWartosci(b.OG, b.format)});
  l.push_back({QCoreApplication::translate("Zdolnosc", "Dolna tolerancja (OD)"),
               TekstWartosci(b.OD, b.format)});
  l.push_back({QCoreApplication::translate("Zdolnosc", "Wartość nominalna"),
               TekstWartosci(b.WN, b.format)});
  return l;
}

} // namespace imagomet::spc
