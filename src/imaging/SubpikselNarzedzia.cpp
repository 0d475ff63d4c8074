#include "imaging/SubpikselNarzedzia.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace imagomet::imaging {

RodzajKlikniecia RodzajZWartosci(int wartosc) {
  switch (wartosc) {
  case 1:
    return RodzajKlikniecia::Naroznik;
  case 2:
    return RodzajKlikniecia::Okrag;
  case 3:
    return RodzajKlikniecia::Linia;
  default:
    return RodzajKlikniecia::Krawedz;
  }
}

namespace {

constexpr double Pi = 3.14159265358979323846;

// Grey values read straight from a 32-bit picture (mean of blue, green, red, unrounded), so a
// click on a large picture converts nothing; reads beyond the border take the border pixel.
struct Szarosc {
  const std::uint8_t *bity = nullptr;
  qsizetype linia = 0;
  int w = 0, h = 0;

  explicit Szarosc(const QImage &o)
      : bity(o.constBits()), linia(o.bytesPerLine()), w(o.width()), h(o.height()) {}
  double operator()(int u, int v) const {
    u = std::clamp(u, 0, w - 1);
    v = std::clamp(v, 0, h - 1);
    const std::uint8_t *p = bity + v * linia + 4 * u;
    return (p[0] + p[1] + p[2]) / 3.0;
  }
  double operator()(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int u = int(fx), v = int(fy);
    const double a = x - fx, b = y - fy;
    const double g00 = (*this)(u, v), g10 = (*this)(u + 1, v);
    const double g01 = (*this)(u, v + 1), g11 = (*this)(u + 1, v + 1);
    const double gora = g00 + a * (g10 - g00);
    return gora + b * (g01 + a * (g11 - g01) - gora);
  }
  double operator()(QPointF p) const { return (*this)(p.x(), p.y()); }
  // Sobel sums (eight times the slope of a ramp).
  void gradient(int u, int v, double &gx, double &gy) const {
    const auto g = [&](int du, int dv) { return (*this)(u + du, v + dv); };
    gx = (g(1, -1) + 2 * g(1, 0) + g(1, 1)) - (g(-1, -1) + 2 * g(-1, 0) + g(-1, 1));
    gy = (g(-1, 1) + 2 * g(0, 1) + g(1, 1)) - (g(-1, -1) + 2 * g(0, -1) + g(1, -1));
  }
};

QImage doOdczytu(const QImage &o) {
  switch (o.format()) {
  case QImage::Format_RGB32:
  case QImage::Format_ARGB32:
  case QImage::Format_ARGB32_Premultiplied:
    return o;
  default:
    return o.convertToFormat(QImage::Format_RGB32);
  }
}

QPointF prostopadly(QPointF d) {
  return {-d.y(), d.x()};
}
double dlugosc(QPointF d) {
  return std::hypot(d.x(), d.y());
}

// The grey levels on the two sides of an edge: before it and after it along the profile.
struct Poziomy {
  double przed = 0, za = 0;
};

// The edge across p0 along the unit direction n, to a fraction of a pixel, by the area under
// the grey profile: with the levels g0 before and g1 after the edge, a step at e leaves
// (A - e) (g1 - g0) between the profile and g0 over [-A, A]. For an anti-aliased edge between
// bilinear samples that area is exact whatever the edge's place within its pixel, where the
// peak of the sampled slope leans to the pixel grid. The profile is sampled every quarter pixel
// (each sample the mean of `linie` lines parallel to n, a pixel apart). The levels are the
// given ones (an edge's levels measured over all its points: far less noise than one
// profile's) or the means of the profile's pixel beyond each end, and `zmierzone` gets those.
// Restarted from the edge found until it lies within a fifth of a pixel of the start. Nothing
// without a clear step.
std::optional<QPointF> naKrawedzi(const Szarosc &s, QPointF p0, QPointF n, int linie,
                                  const Poziomy *poziomy = nullptr, Poziomy *zmierzone = nullptr) {
  constexpr int Kroki = 4;              // samples a pixel
  constexpr int Polowa = 5 * Kroki / 2; // samples on each side of p0
  constexpr int A = 3 * Kroki / 2;      // the integral's half-width, in samples
  const QPointF wzdluz = prostopadly(n);
  std::array<double, 2 * Polowa + 1> g{};
  QPointF start = p0;
  for (int proba = 0; proba < 4; ++proba) {
    for (int i = -Polowa; i <= Polowa; ++i) {
      double suma = 0;
      for (int k = 0; k < linie; ++k)
        suma += s(start + (double(i) / Kroki) * n + (k - (linie - 1) / 2.0) * wzdluz);
      g[std::size_t(i + Polowa)] = suma / linie;
    }
    Poziomy w;
    for (int i = 0; i <= Polowa - A; ++i) {
      w.przed += g[std::size_t(i)];
      w.za += g[std::size_t(2 * Polowa - i)];
    }
    w.przed /= Polowa - A + 1;
    w.za /= Polowa - A + 1;
    if (zmierzone)
      *zmierzone = w;
    const Poziomy &u = poziomy ? *poziomy : w;
    const double skok = u.za - u.przed;
    if (std::abs(skok) < 10 || std::abs(w.za - w.przed) < 0.3 * std::abs(skok))
      return std::nullopt;
    // The trapezoid rule over [-A, A].
    double pole = 0;
    for (int i = Polowa - A; i < Polowa + A; ++i)
      pole += (g[std::size_t(i)] + g[std::size_t(i + 1)]) / 2 - u.przed;
    const double t = double(A) / Kroki - pole / (Kroki * skok);
    if (!(std::abs(t) <= 2.5))
      return std::nullopt;
    start += t * n;
    if (std::abs(t) <= 0.2)
      return dlugosc(start - p0) <= 2.5 ? std::optional<QPointF>(start) : std::nullopt;
  }
  return std::nullopt;
}

double mediana(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The edge points across a line at whole-pixel stations, twice: first each profile with its own
// levels, then with the levels of all of them (their medians) square to the line fitted to the
// first points. `stacje` are points on or near the edge; n its normal.
std::optional<DopasowanaProsta> krawedzProsta(const Szarosc &s, const std::vector<QPointF> &stacje,
                                              QPointF n, int linie, std::vector<QPointF> &punkty) {
  std::vector<QPointF> pierwsze;
  std::vector<double> przed, za;
  for (const QPointF &st : stacje) {
    Poziomy p;
    if (const auto q = naKrawedzi(s, st, n, linie, nullptr, &p)) {
      pierwsze.push_back(*q);
      przed.push_back(p.przed);
      za.push_back(p.za);
    }
  }
  if (pierwsze.size() < 3)
    return std::nullopt;
  const auto dop = DopasujProsta(pierwsze);
  if (!dop)
    return std::nullopt;
  const Poziomy poziomy{mediana(przed), mediana(za)};
  QPointF n2 = prostopadly(dop->prosta.kierunek);
  if (n2.x() * n.x() + n2.y() * n.y() < 0)
    n2 = -n2;
  punkty.clear();
  for (const QPointF &p : Uzyte(pierwsze, dop->odrzucenia))
    if (const auto q = naKrawedzi(s, RzutNaProsta(dop->prosta, p), n2, linie, &poziomy))
      punkty.push_back(*q);
  if (punkty.size() < 3)
    return std::nullopt;
  return DopasujProsta(punkty);
}

// A gradient crest of the grey picture: a pixel whose Sobel magnitude is a local maximum across
// the edge and strong enough for the picture's contrast.
struct Grzbiet2 {
  QPointF p;
  double kat = 0; // of the gradient (towards the brighter side), radians
  double sila = 0;
};

std::vector<Grzbiet2> grzbietyWOknie(const Szarosc &s, QRect r) {
  r = r.intersected(QRect(1, 1, s.w - 2, s.h - 2));
  std::vector<Grzbiet2> g;
  if (r.isEmpty())
    return g;
  const int w = r.width(), h = r.height();
  std::vector<double> gx(std::size_t(w * h)), gy(std::size_t(w * h)), m(std::size_t(w * h));
  double mn = 255, mx = 0;
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      const std::size_t i = std::size_t(v * w + u);
      s.gradient(r.x() + u, r.y() + v, gx[i], gy[i]);
      m[i] = std::hypot(gx[i], gy[i]);
      const double grey = s(r.x() + u, r.y() + v);
      mn = std::min(mn, grey);
      mx = std::max(mx, grey);
    }
  // A fifth of the window's range per pixel and never below 12 grey levels per pixel, as the
  // click's own search asks of an edge.
  const double prog = std::max(96.0, 8 * (mx - mn) / 5);
  const auto mag = [&](int u, int v) {
    if (u < 0 || v < 0 || u >= w || v >= h)
      return 0.0;
    return m[std::size_t(v * w + u)];
  };
  for (int v = 0; v < h; ++v)
    for (int u = 0; u < w; ++u) {
      const std::size_t i = std::size_t(v * w + u);
      if (m[i] < prog)
        continue;
      const double ax = std::abs(gx[i]), ay = std::abs(gy[i]);
      int nu = 0, nv = 0;
      if (2 * ay <= ax)
        nu = gx[i] > 0 ? 1 : -1;
      else if (2 * ax <= ay)
        nv = gy[i] > 0 ? 1 : -1;
      else {
        nu = gx[i] > 0 ? 1 : -1;
        nv = gy[i] > 0 ? 1 : -1;
      }
      if (m[i] >= mag(u + nu, v + nv) && m[i] > mag(u - nu, v - nv))
        g.push_back({QPointF(r.x() + u, r.y() + v), std::atan2(gy[i], gx[i]), m[i]});
    }
  return g;
}

double roznicaKatow(double a, double b) {
  double d = std::fmod(std::abs(a - b), 2 * Pi);
  return d > Pi ? 2 * Pi - d : d;
}

// The segment of a line over the extent of its points.
Odcinek odcinekNa(const Prosta &l, const std::vector<QPointF> &p) {
  double t0 = 0, t1 = 0;
  bool pierwszy = true;
  for (const QPointF &q : p) {
    const double t =
        (q.x() - l.punkt.x()) * l.kierunek.x() + (q.y() - l.punkt.y()) * l.kierunek.y();
    if (pierwszy || t < t0)
      t0 = t;
    if (pierwszy || t > t1)
      t1 = t;
    pierwszy = false;
  }
  return {l.punkt + t0 * l.kierunek, l.punkt + t1 * l.kierunek};
}

} // namespace

// --- Corner ---

WynikNaroznika SzukajNaroznika(const QImage &zrodlo, QPointF kursor, QSize okno) {
  WynikNaroznika wynik;
  wynik.punkt = kursor;
  if (zrodlo.isNull() || zrodlo.width() < 8 || zrodlo.height() < 8)
    return wynik;
  const QImage obraz = doOdczytu(zrodlo);
  const Szarosc s(obraz);
  const int hx = std::max(okno.width() / 2, 8), hy = std::max(okno.height() / 2, 8);
  const QPoint c(int(std::lround(kursor.x())), int(std::lround(kursor.y())));
  const auto grzbiety = grzbietyWOknie(s, QRect(c.x() - hx, c.y() - hy, 2 * hx + 1, 2 * hy + 1));
  if (grzbiety.size() < 6)
    return wynik;

  // The two edges are the two strongest directions of the gradient: a histogram of 5 degree
  // bins weighted by strength, smoothed, its highest peak and the highest one 25 degrees away.
  constexpr int Przedzialy = 72;
  std::array<double, Przedzialy> hist{};
  const auto przedzial = [](double kat) {
    int b = int(std::floor((kat + Pi) / (2 * Pi) * Przedzialy));
    return (b % Przedzialy + Przedzialy) % Przedzialy;
  };
  for (const auto &g : grzbiety)
    hist[std::size_t(przedzial(g.kat))] += g.sila;
  std::array<double, Przedzialy> gladki{};
  for (int i = 0; i < Przedzialy; ++i)
    gladki[std::size_t(i)] = hist[std::size_t((i + Przedzialy - 1) % Przedzialy)] +
                             2 * hist[std::size_t(i)] + hist[std::size_t((i + 1) % Przedzialy)];
  const int p1 = int(std::max_element(gladki.begin(), gladki.end()) - gladki.begin());
  int p2 = -1;
  for (int i = 0; i < Przedzialy; ++i) {
    const int odl = std::min(std::abs(i - p1), Przedzialy - std::abs(i - p1));
    if (odl >= 5 && (p2 < 0 || gladki[std::size_t(i)] > gladki[std::size_t(p2)]))
      p2 = i;
  }
  if (p2 < 0 || gladki[std::size_t(p2)] <= 0)
    return wynik;
  // Each peak's direction: the strength-weighted mean over its smoothed bins.
  const auto katSzczytu = [&](int p) {
    double sx = 0, sy = 0;
    for (const auto &g : grzbiety) {
      const int b = przedzial(g.kat);
      const int odl = std::min(std::abs(b - p), Przedzialy - std::abs(b - p));
      if (odl <= 1) {
        sx += g.sila * std::cos(g.kat);
        sy += g.sila * std::sin(g.kat);
      }
    }
    return std::atan2(sy, sx);
  };
  const std::array<double, 2> kierunki{katSzczytu(p1), katSzczytu(p2)};
  const double tolerancja = std::min(15 * Pi / 180, 0.45 * roznicaKatow(kierunki[0], kierunki[1]));
  std::array<std::vector<QPointF>, 2> zgrubne;
  for (const auto &g : grzbiety)
    for (int k = 0; k < 2; ++k)
      if (roznicaKatow(g.kat, kierunki[std::size_t(k)]) <= tolerancja) {
        zgrubne[std::size_t(k)].push_back(g.p);
        break;
      }
  std::array<std::optional<DopasowanaProsta>, 2> linie;
  for (int k = 0; k < 2; ++k) {
    if (zgrubne[std::size_t(k)].size() < 3)
      return wynik;
    linie[std::size_t(k)] = DopasujProsta(zgrubne[std::size_t(k)]);
    if (!linie[std::size_t(k)])
      return wynik;
  }
  const auto naroznik0 = PrzeciecieProstych(linie[0]->prosta, linie[1]->prosta);
  if (!naroznik0)
    return wynik;
  // Near the corner the profile across one edge meets the other: points closer than this are
  // left out (further for a narrow angle between the lines).
  const QPointF d0 = linie[0]->prosta.kierunek, d1 = linie[1]->prosta.kierunek;
  const double sinus = std::abs(d0.x() * d1.y() - d0.y() * d1.x());
  if (sinus < std::sin(10 * Pi / 180))
    return wynik;
  const double wykluczenie = std::min(4.0 / sinus, 14.0);

  // Stations a pixel apart along each coarse edge, from the excluded stretch at the corner to
  // the furthest crest of that edge.
  std::array<std::vector<QPointF>, 2> dokladne;
  std::array<std::optional<DopasowanaProsta>, 2> koncowe;
  for (int k = 0; k < 2; ++k) {
    const Prosta &l = linie[std::size_t(k)]->prosta;
    QPointF n = prostopadly(l.kierunek);
    if (n.x() * std::cos(kierunki[std::size_t(k)]) + n.y() * std::sin(kierunki[std::size_t(k)]) < 0)
      n = -n;
    double dalej = 0, suma = 0;
    for (const QPointF &p : Uzyte(zgrubne[std::size_t(k)], linie[std::size_t(k)]->odrzucenia)) {
      const double t =
          (p - *naroznik0).x() * l.kierunek.x() + (p - *naroznik0).y() * l.kierunek.y();
      suma += t;
      dalej = std::max(dalej, std::abs(t));
    }
    const QPointF ramie = suma < 0 ? -l.kierunek : l.kierunek;
    std::vector<QPointF> stacje;
    for (double t = wykluczenie; t <= dalej; t += 1)
      stacje.push_back(*naroznik0 + t * ramie);
    koncowe[std::size_t(k)] = krawedzProsta(s, stacje, n, 3, dokladne[std::size_t(k)]);
    if (!koncowe[std::size_t(k)])
      return wynik;
  }
  const auto naroznik = PrzeciecieProstych(koncowe[0]->prosta, koncowe[1]->prosta);
  // A corner far outside the window is two edges that do not meet here.
  if (!naroznik || std::abs(naroznik->x() - kursor.x()) > hx + 2 ||
      std::abs(naroznik->y() - kursor.y()) > hy + 2)
    return wynik;
  wynik.znaleziono = true;
  wynik.punkt = *naroznik;
  for (int k = 0; k < 2; ++k) {
    const auto uzyte = Uzyte(dokladne[std::size_t(k)], koncowe[std::size_t(k)]->odrzucenia);
    const Odcinek o = odcinekNa(koncowe[std::size_t(k)]->prosta, uzyte);
    // From the corner to the far end of the edge's points.
    wynik.krawedzie[std::size_t(k)] = {
        *naroznik,
        dlugosc(o.first - *naroznik) > dlugosc(o.second - *naroznik) ? o.first : o.second};
    wynik.odrzucone += koncowe[std::size_t(k)]->odrzucenia.odrzucone;
  }
  const auto kat =
      KatMiedzyProstymi(koncowe[0]->prosta, dokladne[0], koncowe[1]->prosta, dokladne[1]);
  wynik.kat = kat.stopnie;
  return wynik;
}

// --- Circle ---

namespace {

// The first edge along a ray from o in the unit direction n between t0 and t1: the first local
// maximum of the slope |g(t + 1) - g(t - 1)| that reaches prog, to a fraction of a step by a
// parabola. Returns the distance along the ray.
std::optional<double> pierwszaKrawedz(const Szarosc &s, QPointF o, QPointF n, int t0, int t1,
                                      double progMin, std::vector<double> &g) {
  if (t1 <= t0)
    return std::nullopt;
  g.resize(std::size_t(t1 - t0 + 4));
  for (int i = 0; i < int(g.size()); ++i)
    g[std::size_t(i)] = s(o + double(t0 - 1 + i) * n);
  const auto d = [&](int t) {
    const int i = t - t0 + 1;
    return std::abs(g[std::size_t(i + 1)] - g[std::size_t(i - 1)]);
  };
  double najwiekszy = 0;
  for (int t = t0; t <= t1; ++t)
    najwiekszy = std::max(najwiekszy, d(t));
  // The hole's edge is the first strong one; a stronger edge further out does not hide it.
  const double prog = std::max(progMin, 0.35 * najwiekszy);
  for (int t = t0; t <= t1; ++t) {
    const double b = d(t);
    if (b < prog)
      continue;
    const double a = t > t0 ? d(t - 1) : 0, c = t < t1 ? d(t + 1) : 0;
    if (b < a || b <= c)
      continue;
    const double mianownik = a - 2 * b + c;
    const double delta = mianownik < 0 ? std::clamp(0.5 * (a - c) / mianownik, -0.5, 0.5) : 0;
    return t + delta;
  }
  return std::nullopt;
}

struct Okrazenie {
  bool ok = false;
  DopasowanyOkrag dopasowanie;
  std::vector<QPointF> punkty;
  int promienie = 0;
};

constexpr double ProgOkregu = 24; // grey levels over two pixels: weaker slopes are not edges

Okrazenie okragZ(const Szarosc &s, QPointF start, int promienMaks) {
  Okrazenie w;
  std::vector<double> bufor;
  std::vector<QPointF> punkty;
  // The first look reaches 48 px from the start and twice as far each time it finds no circle
  // that fits, so a small hole on a large picture reads only its neighbourhood.
  constexpr int PromienieZgrubne = 64;
  std::optional<DopasowanyOkrag> dop;
  for (int zasieg = std::min(48, promienMaks);; zasieg = std::min(2 * zasieg, promienMaks)) {
    punkty.clear();
    for (int i = 0; i < PromienieZgrubne; ++i) {
      const double a = 2 * Pi * i / PromienieZgrubne;
      const QPointF n(std::cos(a), std::sin(a));
      if (const auto t = pierwszaKrawedz(s, start, n, 1, zasieg, ProgOkregu, bufor))
        punkty.push_back(start + *t * n);
    }
    if (punkty.size() >= PromienieZgrubne / 2) {
      dop = DopasujOkrag(punkty);
      // Hits of noise in a hole wider than the reach fit no circle well.
      if (dop && dop->okrag.r >= 2 && dop->odrzucenia.sigma <= std::max(1.0, 0.05 * dop->okrag.r) &&
          dop->okrag.r <= zasieg)
        break;
    }
    dop.reset();
    if (zasieg >= promienMaks)
      return w;
  }
  // From the fitted centre: every ray meets the edge square on, first within a wide band (the
  // start may have been off-centre or on the edge), then within a narrow one, each point
  // refined across the edge along its ray.
  constexpr int Promienie = 128;
  std::vector<double> przed, za;
  std::optional<Poziomy> poziomy;
  for (int przebieg = 0; przebieg < 3; ++przebieg) {
    const QPointF c(dop->okrag.cx, dop->okrag.cy);
    const double r = dop->okrag.r;
    const int t0 = przebieg == 0 ? std::max(1, int(0.6 * r)) : std::max(1, int(r - 4));
    const int t1 = std::min(promienMaks, przebieg == 0 ? int(1.4 * r) + 3 : int(r + 5));
    punkty.clear();
    przed.clear();
    za.clear();
    for (int i = 0; i < Promienie; ++i) {
      const double a = 2 * Pi * (i + 0.5) / Promienie;
      const QPointF n(std::cos(a), std::sin(a));
      const auto t = pierwszaKrawedz(s, c, n, t0, t1, ProgOkregu, bufor);
      if (!t)
        continue;
      // One line along the ray: lines beside it would meet a small circle early. The last pass
      // takes the levels of the whole rim.
      Poziomy p;
      if (const auto q = naKrawedzi(s, c + *t * n, n, 1, poziomy ? &*poziomy : nullptr, &p)) {
        punkty.push_back(*q);
        przed.push_back(p.przed);
        za.push_back(p.za);
      }
    }
    if (punkty.size() < Promienie / 2)
      return w;
    auto nowy = DopasujOkrag(punkty);
    if (!nowy || nowy->okrag.r < 2)
      return w;
    dop = nowy;
    poziomy = Poziomy{mediana(przed), mediana(za)};
  }
  w.ok = true;
  w.dopasowanie = *dop;
  w.punkty = Uzyte(punkty, dop->odrzucenia);
  w.promienie = Promienie;
  return w;
}

} // namespace

WynikOkregu SzukajOkregu(const QImage &zrodlo, QPointF kursor, int promienMaks) {
  WynikOkregu wynik;
  if (zrodlo.isNull() || zrodlo.width() < 8 || zrodlo.height() < 8)
    return wynik;
  const QImage obraz = doOdczytu(zrodlo);
  const Szarosc s(obraz);
  if (promienMaks <= 0)
    promienMaks = std::max(s.w, s.h);
  promienMaks = std::max(promienMaks, 8);
  // A click on the edge itself starts again a few pixels to either side of it, and the circle
  // that holds its start wins.
  std::vector<QPointF> starty{kursor};
  {
    const int u = int(std::lround(kursor.x())), v = int(std::lround(kursor.y()));
    double najGx = 0, najGy = 0, najM = 0;
    for (int dv = -2; dv <= 2; ++dv)
      for (int du = -2; du <= 2; ++du) {
        double gx, gy;
        s.gradient(u + du, v + dv, gx, gy);
        if (std::hypot(gx, gy) > najM) {
          najM = std::hypot(gx, gy);
          najGx = gx;
          najGy = gy;
        }
      }
    if (najM >= 4 * ProgOkregu) {
      const QPointF n(najGx / najM, najGy / najM);
      starty.push_back(kursor + 4 * n);
      starty.push_back(kursor - 4 * n);
    }
  }
  std::optional<Okrazenie> najlepszy;
  for (const QPointF &start : starty) {
    Okrazenie o = okragZ(s, start, promienMaks);
    if (!o.ok)
      continue;
    const Okrag &k = o.dopasowanie.okrag;
    if (std::hypot(start.x() - k.cx, start.y() - k.cy) >= k.r)
      continue;
    const auto ocena = [](const Okrazenie &x) {
      return x.dopasowanie.odrzucenia.sigma + 0.02 * x.dopasowanie.odrzucenia.odrzucone;
    };
    if (!najlepszy || ocena(o) < ocena(*najlepszy))
      najlepszy = std::move(o);
  }
  if (!najlepszy)
    return wynik;
  wynik.znaleziono = true;
  wynik.okrag = najlepszy->dopasowanie.okrag;
  wynik.punkty = std::move(najlepszy->punkty);
  wynik.odrzucone = najlepszy->dopasowanie.odrzucenia.odrzucone;
  return wynik;
}

// --- Line ---

WynikLinii SzukajLiniiWzdluz(const QImage &zrodlo, QPointF a, QPointF b, QSize okno) {
  WynikLinii wynik;
  wynik.punkt = (a + b) / 2;
  const double dl = dlugosc(b - a);
  if (zrodlo.isNull() || zrodlo.width() < 8 || zrodlo.height() < 8 || dl < 2)
    return wynik;
  const QImage obraz = doOdczytu(zrodlo);
  const Szarosc s(obraz);
  const QPointF wzdluz = (b - a) / dl;
  const QPointF n = prostopadly(wzdluz);
  const int zasieg = std::max(std::min(okno.width(), okno.height()) / 2, 3);
  const int stacje = std::clamp(int(dl / 2), 3, 200);
  std::vector<double> bufor;
  std::vector<QPointF> punkty;
  // At each station the steepest slope across the drag within the window, then refined across.
  for (int i = 0; i < stacje; ++i) {
    const QPointF st = a + (b - a) * (double(i) / (stacje - 1));
    const QPointF o = st - double(zasieg) * n;
    bufor.resize(std::size_t(2 * zasieg + 3));
    for (int j = 0; j < int(bufor.size()); ++j)
      bufor[std::size_t(j)] = s(o + double(j - 1) * n);
    int najT = -1;
    double najD = ProgOkregu;
    for (int t = 1; t < 2 * zasieg; ++t) {
      const double d = std::abs(bufor[std::size_t(t + 2)] - bufor[std::size_t(t)]);
      if (d > najD) {
        najD = d;
        najT = t;
      }
    }
    if (najT < 0)
      continue;
    if (const auto q = naKrawedzi(s, o + double(najT) * n, n, 3))
      punkty.push_back(*q);
  }
  if (punkty.size() < 3)
    return wynik;
  auto dop = DopasujProsta(punkty);
  if (!dop)
    return wynik;
  // Once more square to the fitted line, so a drag at a slant measures as well.
  {
    const QPointF n2 = prostopadly(dop->prosta.kierunek);
    std::vector<QPointF> drugie;
    for (const QPointF &p : Uzyte(punkty, dop->odrzucenia))
      if (const auto q = naKrawedzi(s, RzutNaProsta(dop->prosta, p), n2, 3);
          q && dlugosc(*q - RzutNaProsta(dop->prosta, p)) <= 1.5)
        drugie.push_back(*q);
    if (drugie.size() >= 3)
      if (auto d2 = DopasujProsta(drugie)) {
        dop = d2;
        punkty = std::move(drugie);
      }
  }
  wynik.znaleziono = true;
  wynik.prosta = dop->prosta;
  wynik.punkty = Uzyte(punkty, dop->odrzucenia);
  wynik.odrzucone = dop->odrzucenia.odrzucone;
  wynik.odcinek = odcinekNa(dop->prosta, wynik.punkty);
  wynik.punkt = RzutNaProsta(dop->prosta, (a + b) / 2);
  return wynik;
}

WynikLinii SzukajLinii(const QImage &zrodlo, QPointF kursor, QSize okno) {
  WynikLinii wynik;
  wynik.punkt = kursor;
  if (zrodlo.isNull() || zrodlo.width() < 8 || zrodlo.height() < 8)
    return wynik;
  const QImage obraz = doOdczytu(zrodlo);
  const Szarosc s(obraz);
  const int hx = std::max(okno.width() / 2, 4), hy = std::max(okno.height() / 2, 4);
  const QPoint c(int(std::lround(kursor.x())), int(std::lround(kursor.y())));
  const auto g = grzbietyWOknie(s, QRect(c.x() - hx, c.y() - hy, 2 * hx + 1, 2 * hy + 1));
  if (g.empty())
    return wynik;
  const auto najblizszy = std::min_element(g.begin(), g.end(), [&](const auto &x, const auto &y) {
    return dlugosc(x.p - kursor) < dlugosc(y.p - kursor);
  });
  // Along the edge through the window, searched across it within a few pixels.
  const QPointF wzdluz(-std::sin(najblizszy->kat), std::cos(najblizszy->kat));
  const double h = std::max(hx, hy);
  WynikLinii w =
      SzukajLiniiWzdluz(obraz, najblizszy->p - h * wzdluz, najblizszy->p + h * wzdluz, QSize(8, 8));
  if (w.znaleziono)
    w.punkt = RzutNaProsta(w.prosta, kursor);
  return w;
}

} // namespace imagomet::imaging
