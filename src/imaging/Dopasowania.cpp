#include "imaging/Dopasowania.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace imagomet::imaging {

namespace {

constexpr double Stopien = 180 / 3.14159265358979323846;

struct Srodek {
  double x = 0, y = 0;
  double skala = 0; // RMS distance of the points from their centroid
};

Srodek srodek(const std::vector<QPointF> &p) {
  Srodek s;
  for (const auto &q : p) {
    s.x += q.x();
    s.y += q.y();
  }
  s.x /= static_cast<double>(p.size());
  s.y /= static_cast<double>(p.size());
  double suma = 0;
  for (const auto &q : p)
    suma += (q.x() - s.x) * (q.x() - s.x) + (q.y() - s.y) * (q.y() - s.y);
  s.skala = std::sqrt(suma / static_cast<double>(p.size()));
  return s;
}

// True when the points are too close together to tell apart from one place (all coincide).
bool jedenPunkt(const Srodek &s) {
  return s.skala <= 1e-12 * std::max({1.0, std::abs(s.x), std::abs(s.y)});
}

// Solves a 3 x 3 system by elimination with partial pivoting; false when it is singular.
bool rozwiaz3(std::array<std::array<double, 4>, 3> m, std::array<double, 3> &x) {
  for (int k = 0; k < 3; ++k) {
    int piwot = k;
    for (int i = k + 1; i < 3; ++i)
      if (std::abs(m[i][k]) > std::abs(m[piwot][k]))
        piwot = i;
    if (std::abs(m[piwot][k]) < 1e-300)
      return false;
    std::swap(m[k], m[piwot]);
    for (int i = k + 1; i < 3; ++i) {
      const double f = m[i][k] / m[k][k];
      for (int j = k; j < 4; ++j)
        m[i][j] -= f * m[k][j];
    }
  }
  for (int k = 2; k >= 0; --k) {
    double s = m[k][3];
    for (int j = k + 1; j < 3; ++j)
      s -= m[k][j] * x[j];
    x[k] = s / m[k][k];
  }
  return true;
}

// The circle without the outlier rule. The points are moved to their centroid and scaled to a
// unit RMS distance, so the sums stay well conditioned for any position and size.
std::optional<Okrag> okrag(const std::vector<QPointF> &p) {
  if (p.size() < 3)
    return std::nullopt;
  const Srodek s = srodek(p);
  if (jedenPunkt(s))
    return std::nullopt;
  std::vector<double> u(p.size()), v(p.size());
  double suu = 0, svv = 0, suv = 0, suz = 0, svz = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    u[i] = (p[i].x() - s.x) / s.skala;
    v[i] = (p[i].y() - s.y) / s.skala;
    const double z = u[i] * u[i] + v[i] * v[i];
    suu += u[i] * u[i];
    svv += v[i] * v[i];
    suv += u[i] * v[i];
    suz += u[i] * z;
    svz += v[i] * z;
  }
  const double n = static_cast<double>(p.size());
  suu /= n, svv /= n, suv /= n, suz /= n, svz /= n;
  // The smaller spread across the points' main direction: zero when they lie on one line.
  const double wyznacznik = suu * svv - suv * suv;
  if (wyznacznik < 1e-12)
    return std::nullopt;
  // Kasa: u^2 + v^2 + D u + E v + F = 0 in the least-squares sense; with centred points F = -1.
  const double D = -(svv * suz - suv * svz) / wyznacznik;
  const double E = -(suu * svz - suv * suz) / wyznacznik;
  std::array<double, 3> c{-D / 2, -E / 2, std::sqrt(D * D / 4 + E * E / 4 + 1)};

  const auto koszt = [&](const std::array<double, 3> &o) {
    double suma = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
      const double e = std::hypot(u[i] - o[0], v[i] - o[1]) - o[2];
      suma += e * e;
    }
    return suma;
  };
  // Gauss-Newton on the geometric distances, the step halved while it does not lower the sum.
  double k = koszt(c);
  for (int iteracja = 0; iteracja < 100; ++iteracja) {
    std::array<std::array<double, 4>, 3> m{};
    for (std::size_t i = 0; i < u.size(); ++i) {
      const double d = std::hypot(u[i] - c[0], v[i] - c[1]);
      if (d == 0)
        continue;
      const std::array<double, 3> j{-(u[i] - c[0]) / d, -(v[i] - c[1]) / d, -1};
      const double e = d - c[2];
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b)
          m[a][b] += j[a] * j[b];
        m[a][3] -= j[a] * e;
      }
    }
    std::array<double, 3> krok{};
    if (!rozwiaz3(m, krok))
      break;
    double t = 1;
    bool przyjety = false;
    for (int polowa = 0; polowa < 30 && !przyjety; ++polowa, t /= 2) {
      const std::array<double, 3> nowy{c[0] + t * krok[0], c[1] + t * krok[1], c[2] + t * krok[2]};
      const double kn = koszt(nowy);
      if (kn <= k) {
        c = nowy;
        k = kn;
        przyjety = true;
      }
    }
    if (!przyjety || t * std::hypot(std::hypot(krok[0], krok[1]), krok[2]) < 1e-13)
      break;
  }
  if (!(c[2] > 0) || !std::isfinite(c[0]) || !std::isfinite(c[1]))
    return std::nullopt;
  return Okrag{s.x + c[0] * s.skala, s.y + c[1] * s.skala, std::abs(c[2]) * s.skala};
}

std::optional<Prosta> prosta(const std::vector<QPointF> &p) {
  if (p.size() < 2)
    return std::nullopt;
  const Srodek s = srodek(p);
  if (jedenPunkt(s))
    return std::nullopt;
  double sxx = 0, syy = 0, sxy = 0;
  for (const auto &q : p) {
    sxx += (q.x() - s.x) * (q.x() - s.x);
    syy += (q.y() - s.y) * (q.y() - s.y);
    sxy += (q.x() - s.x) * (q.y() - s.y);
  }
  // The direction of the largest spread: the line nearest to all points across it.
  const double theta = 0.5 * std::atan2(2 * sxy, sxx - syy);
  Prosta l{{s.x, s.y}, {std::cos(theta), std::sin(theta)}};
  const auto t = [&](QPointF q) {
    return (q.x() - s.x) * l.kierunek.x() + (q.y() - s.y) * l.kierunek.y();
  };
  if (t(p.back()) < t(p.front()))
    l.kierunek = -l.kierunek;
  return l;
}

// The fit, then once more without the points beyond 3 sigma. `reszty` gives each point's
// distance from the fitted shape; `k` is the shape's number of parameters. Residuals below a
// billionth of the points' spread are rounding, not outliers (exact points have sigma ~ 0).
template <class Ksztalt>
std::optional<std::pair<Ksztalt, Odrzucenia>>
zOdrzucaniem(const std::vector<QPointF> &p, bool odrzucaj, std::size_t k,
             const std::function<std::optional<Ksztalt>(const std::vector<QPointF> &)> &dopasuj,
             const std::function<double(const Ksztalt &, QPointF)> &reszta) {
  auto pierwszy = dopasuj(p);
  if (!pierwszy)
    return std::nullopt;
  Odrzucenia o;
  o.uzyty.assign(p.size(), true);
  const auto sigma = [&](const Ksztalt &ks, const std::vector<bool> &uzyty) {
    double suma = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (uzyty[i]) {
        const double e = reszta(ks, p[i]);
        suma += e * e;
        ++n;
      }
    return n > k ? std::sqrt(suma / static_cast<double>(n - k)) : 0.0;
  };
  o.sigma = sigma(*pierwszy, o.uzyty);
  if (!odrzucaj || p.size() <= k)
    return std::pair{*pierwszy, o};
  const double prog = std::max(3 * o.sigma, 1e-9 * srodek(p).skala);
  std::vector<bool> uzyty(p.size(), true);
  std::vector<QPointF> pozostale;
  int odrzucone = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (std::abs(reszta(*pierwszy, p[i])) > prog) {
      uzyty[i] = false;
      ++odrzucone;
    } else {
      pozostale.push_back(p[i]);
    }
  }
  if (odrzucone == 0 || pozostale.size() < k)
    return std::pair{*pierwszy, o};
  auto drugi = dopasuj(pozostale);
  if (!drugi) // what is left has no shape of its own: keep every point
    return std::pair{*pierwszy, o};
  o.uzyty = std::move(uzyty);
  o.odrzucone = odrzucone;
  o.sigma = sigma(*drugi, o.uzyty);
  return std::pair{*drugi, o};
}

} // namespace

std::optional<DopasowanyOkrag> DopasujOkrag(const std::vector<QPointF> &p, bool odrzucaj) {
  const auto w = zOdrzucaniem<Okrag>(p, odrzucaj, 3, okrag, [](const Okrag &o, QPointF q) {
    return std::hypot(q.x() - o.cx, q.y() - o.cy) - o.r;
  });
  if (!w)
    return std::nullopt;
  return DopasowanyOkrag{w->first, w->second};
}

std::optional<DopasowanaProsta> DopasujProsta(const std::vector<QPointF> &p, bool odrzucaj) {
  const auto w = zOdrzucaniem<Prosta>(p, odrzucaj, 2, prosta, [](const Prosta &l, QPointF q) {
    return l.kierunek.x() * (q.y() - l.punkt.y()) - l.kierunek.y() * (q.x() - l.punkt.x());
  });
  if (!w)
    return std::nullopt;
  return DopasowanaProsta{w->first, w->second};
}

QPointF RzutNaProsta(const Prosta &l, QPointF q) {
  const QPointF d = q - l.punkt;
  const double t = d.x() * l.kierunek.x() + d.y() * l.kierunek.y();
  return l.punkt + t * l.kierunek;
}

double OdlegloscOdProstej(const Prosta &l, QPointF q) {
  const QPointF d = q - l.punkt;
  return std::abs(l.kierunek.x() * d.y() - l.kierunek.y() * d.x());
}

KatProstych KatMiedzyProstymi(const Prosta &l1, const std::vector<QPointF> &p1, const Prosta &l2,
                              const std::vector<QPointF> &p2) {
  const QPointF d1 = l1.kierunek, d2 = l2.kierunek;
  const double wektorowy = d1.x() * d2.y() - d1.y() * d2.x();
  if (std::abs(wektorowy) < 1e-12)
    return {};
  const QPointF c = l2.punkt - l1.punkt;
  const double t = (c.x() * d2.y() - c.y() * d2.x()) / wektorowy;
  const QPointF w = l1.punkt + t * d1;
  // Each arm leads from the vertex towards the side where its line's points lie.
  const auto ramie = [&](QPointF d, const std::vector<QPointF> &p) {
    double m = 0;
    for (const auto &q : p)
      m += (q.x() - w.x()) * d.x() + (q.y() - w.y()) * d.y();
    return m < 0 ? -d : d;
  };
  const QPointF a1 = ramie(d1, p1), a2 = ramie(d2, p2);
  const double cosinus = std::clamp(a1.x() * a2.x() + a1.y() * a2.y(), -1.0, 1.0);
  return {std::acos(cosinus) * Stopien, w};
}

std::optional<QPointF> PrzeciecieProstych(const Prosta &l1, const Prosta &l2) {
  const QPointF d1 = l1.kierunek, d2 = l2.kierunek;
  const double wektorowy = d1.x() * d2.y() - d1.y() * d2.x();
  if (std::abs(wektorowy) < 1e-12)
    return std::nullopt;
  const QPointF c = l2.punkt - l1.punkt;
  const double t = (c.x() * d2.y() - c.y() * d2.x()) / wektorowy;
  return l1.punkt + t * d1;
}

std::vector<QPointF> Uzyte(const std::vector<QPointF> &p, const Odrzucenia &o) {
  std::vector<QPointF> u;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (i >= o.uzyty.size() || o.uzyty[i])
      u.push_back(p[i]);
  return u;
}

} // namespace imagomet::imaging
