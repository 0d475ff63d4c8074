#include "imaging/Subpiksel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace imagomet::imaging {

namespace {

// Grey values of a picture whose blue byte holds them; reads beyond the border take the
// nearest border pixel.
struct Szary {
  const std::uint8_t *bity;
  qsizetype linia;
  int w, h;

  explicit Szary(const QImage &s)
      : bity(s.constBits()), linia(s.bytesPerLine()), w(s.width()), h(s.height()) {}
  int operator()(int u, int v) const {
    u = std::clamp(u, 0, w - 1);
    v = std::clamp(v, 0, h - 1);
    return bity[v * linia + 4 * u];
  }
  // Bilinear between the four pixel centres around (x, y).
  double operator()(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int u = int(fx), v = int(fy);
    const double a = x - fx, b = y - fy;
    const double gora = (*this)(u, v) + a * ((*this)(u + 1, v) - (*this)(u, v));
    const double dol = (*this)(u, v + 1) + a * ((*this)(u + 1, v + 1) - (*this)(u, v + 1));
    return gora + b * (dol - gora);
  }
  // Sobel sums: eight times the derivative for a linear ramp. Inner pixels only.
  void gradient(int u, int v, int &gx, int &gy) const {
    const std::uint8_t *d = bity + (v - 1) * linia + 4 * u;
    const std::uint8_t *m = d + linia;
    const std::uint8_t *g = m + linia;
    gx = (d[4] + 2 * m[4] + g[4]) - (d[-4] + 2 * m[-4] + g[-4]);
    gy = (g[-4] + 2 * g[0] + g[4]) - (d[-4] + 2 * d[0] + d[4]);
  }
  int kwadrat(int u, int v) const {
    if (u < 1 || v < 1 || u > w - 2 || v > h - 2)
      return 0;
    int gx, gy;
    gradient(u, v, gx, gy);
    return gx * gx + gy * gy;
  }
};

struct Przesuniecie {
  std::int16_t du, dv;
};

// Offsets within a radius, nearest first; equal distances in a fixed order. Built once.
constexpr int ZasiegTablicy = 100;
const std::vector<Przesuniecie> &poOdleglosci() {
  static const std::vector<Przesuniecie> tablica = [] {
    std::vector<std::pair<int, Przesuniecie>> t;
    for (int dv = -ZasiegTablicy; dv <= ZasiegTablicy; ++dv)
      for (int du = -ZasiegTablicy; du <= ZasiegTablicy; ++du)
        if (du * du + dv * dv <= ZasiegTablicy * ZasiegTablicy)
          t.push_back({du * du + dv * dv, {std::int16_t(du), std::int16_t(dv)}});
    std::stable_sort(t.begin(), t.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Przesuniecie> p;
    p.reserve(t.size());
    for (const auto &e : t)
      p.push_back(e.second);
    return p;
  }();
  return tablica;
}

// The grey range of the picture, which sets how strong a crest must be.
int rozpietosc(const Szary &s) {
  int mn = 255, mx = 0;
  for (int v = 0; v < s.h; ++v) {
    const std::uint8_t *r = s.bity + v * s.linia;
    for (int u = 0; u < s.w; ++u) {
      mn = std::min<int>(mn, r[4 * u]);
      mx = std::max<int>(mx, r[4 * u]);
    }
  }
  return mx - mn;
}

} // namespace

std::optional<Grzbiet> NajblizszyGrzbiet(const QImage &szary, QPoint start, int zasieg) {
  if (szary.isNull() || szary.width() < 3 || szary.height() < 3 || szary.depth() != 32)
    return std::nullopt;
  const Szary s(szary);
  // A fifth of the range per pixel, as Sobel sums (8 per grey level per pixel), and at least
  // 12 grey levels per pixel, which camera noise alone hardly ever reaches.
  const int prog = std::max(96, 8 * rozpietosc(s) / 5);
  const long long prog2 = 1LL * prog * prog;
  const int r2 = std::min(zasieg, ZasiegTablicy) * std::min(zasieg, ZasiegTablicy);
  for (const Przesuniecie &p : poOdleglosci()) {
    if (p.du * p.du + p.dv * p.dv > r2)
      break;
    const int u = start.x() + p.du, v = start.y() + p.dv;
    if (u < 1 || v < 1 || u > s.w - 2 || v > s.h - 2)
      continue;
    int gx, gy;
    s.gradient(u, v, gx, gy);
    const int m2 = gx * gx + gy * gy;
    if (m2 < prog2)
      continue;
    // Neighbours across the edge, the direction taken to the nearest of the eight.
    const int ax = std::abs(gx), ay = std::abs(gy);
    int nu = 0, nv = 0;
    if (2 * ay <= ax) // within about 27 degrees of the horizontal
      nu = gx > 0 ? 1 : -1;
    else if (2 * ax <= ay)
      nv = gy > 0 ? 1 : -1;
    else {
      nu = gx > 0 ? 1 : -1;
      nv = gy > 0 ? 1 : -1;
    }
    if (m2 >= s.kwadrat(u + nu, v + nv) && m2 > s.kwadrat(u - nu, v - nv)) {
      const double d = std::sqrt(double(m2));
      return Grzbiet{QPoint(u, v), QPointF(gx / d, gy / d)};
    }
  }
  return std::nullopt;
}

QPointF PolozenieSubpikselowe(const QImage &szary, const Grzbiet &g) {
  const Szary s(szary);
  const double nx = g.kierunek.x(), ny = g.kierunek.y();
  // Grey profile at t = -3 .. 3 along the gradient, each the mean of three parallel lines.
  std::array<double, 7> profil{};
  for (int i = 0; i < 7; ++i) {
    const double t = i - 3;
    double suma = 0;
    for (int k = -1; k <= 1; ++k)
      suma += s(g.piksel.x() + t * nx - k * ny, g.piksel.y() + t * ny + k * nx);
    profil[std::size_t(i)] = suma;
  }
  // Central differences at t = -2 .. 2; the profile rises along the gradient.
  std::array<double, 5> d{};
  for (int i = 0; i < 5; ++i)
    d[std::size_t(i)] = profil[std::size_t(i + 2)] - profil[std::size_t(i)];
  // The peak among t = -1 .. 1 (the crest pixel is the maximum across the edge, so it is there).
  int j = 2;
  if (d[1] > d[std::size_t(j)])
    j = 1;
  if (d[3] > d[std::size_t(j)])
    j = 3;
  const double a = d[std::size_t(j - 1)], b = d[std::size_t(j)], c = d[std::size_t(j + 1)];
  const double mianownik = a - 2 * b + c;
  double delta = 0;
  if (mianownik < 0)
    delta = std::clamp(0.5 * (a - c) / mianownik, -0.5, 0.5);
  const double t = (j - 2) + delta;
  return {g.piksel.x() + t * nx, g.piksel.y() + t * ny};
}

WynikSzukania SzukajKrawedziSubpiksel(const QImage &zrodlo, QPointF kursor,
                                      const ProstokatSzukania &p, const UstawieniaKrawedzi &u,
                                      PowierzchnieRobocze &r, KontekstObrazu &k) {
  // The chain's own snap is only for its picture: the point starts again from the click.
  SzukajKrawedziPikselowo(zrodlo, kursor, p, u, r, k);
  // A window cut to nothing ends the chain before it touches the surfaces, which may still hold
  // an earlier click's window.
  const OknoRobocze o = oknoLokalne(p, 4, zrodlo.width(), zrodlo.height());
  if (o.Wf < 0 || o.Hf < 0 || r.okno.size() != QSize(o.w(), o.h()))
    return {kursor, false};
  const QPoint start(int(std::lround(kursor.x())) - o.X0, int(std::lround(kursor.y())) - o.Y0);
  const auto g = NajblizszyGrzbiet(r.okno, start, std::max(r.okno.width(), r.okno.height()));
  if (!g)
    return {kursor, false};
  const QPointF w = PolozenieSubpikselowe(r.okno, *g);
  if (!r.wynik.isNull() && r.wynik.rect().contains(g->piksel))
    r.wynik.setPixel(g->piksel, qRgb(255, 0, 0));
  return {QPointF(o.X0 + w.x(), o.Y0 + w.y()), true};
}

WynikSzukania SzukajKrawedziKlikniecia(const QImage &zrodlo, QPointF kursor, QSize okno,
                                       const UstawieniaKrawedzi &u, PowierzchnieRobocze &r,
                                       KontekstObrazu &k) {
  const ProstokatSzukania p = ProstokatKlikniecia(kursor, okno);
  return u.Subpiksel ? SzukajKrawedziSubpiksel(zrodlo, kursor, p, u, r, k)
                     : SzukajKrawedziPikselowo(zrodlo, kursor, p, u, r, k);
}

} // namespace imagomet::imaging
