#pragma once
// Pictures of the measuring table through a station's camera, with known truth: a pinhole with
// radial distortion looking at the table plane with a slight tilt. A scene (a calibration target
// or a part) is a function of the table position in mm giving its brightness 0..1; the picture
// is supersampled 4 x 4, blurred and given a little noise, as a real camera gives it.
#include <QImage>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace imagomet::test {

struct KameraStolu {
  int szerokosc = 1600, wysokosc = 1200;
  double f = 1800;               // pixels
  double cx = 799.5, cy = 599.5; // principal point (the picture's centre)
  double k1 = -0.03, k2 = 0.004; // barrel distortion: about 9 px at the corners
  double pochylenieX = 1.0, pochylenieY = -0.7, obrot = 1.2; // degrees
  double odleglosc = 45;       // mm from the camera to the table at the axis
  QPointF srodekStolu{20, 15}; // the table point on the optical axis, mm

  // Rotation table -> camera (rows), built from the three angles.
  std::array<double, 9> R() const {
    const double a = pochylenieX * M_PI / 180, b = pochylenieY * M_PI / 180, c = obrot * M_PI / 180;
    const std::array<double, 9> rx{1, 0,           0,          0, std::cos(a), -std::sin(a),
                                   0, std::sin(a), std::cos(a)};
    const std::array<double, 9> ry{std::cos(b),  0, std::sin(b), 0, 1, 0,
                                   -std::sin(b), 0, std::cos(b)};
    const std::array<double, 9> rz{
        std::cos(c), -std::sin(c), 0, std::sin(c), std::cos(c), 0, 0, 0, 1};
    auto mn = [](const std::array<double, 9> &p, const std::array<double, 9> &q) {
      std::array<double, 9> w{};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          for (int k = 0; k < 3; ++k)
            w[i * 3 + j] += p[i * 3 + k] * q[k * 3 + j];
      return w;
    };
    return mn(rx, mn(ry, rz));
  }

  // Table mm -> picture pixel.
  QPointF piksel(QPointF mm) const {
    const auto r = R();
    const double X = mm.x() - srodekStolu.x(), Y = mm.y() - srodekStolu.y();
    const double px = r[0] * X + r[1] * Y, py = r[3] * X + r[4] * Y,
                 pz = r[6] * X + r[7] * Y + odleglosc;
    const double x = px / pz, y = py / pz, r2 = x * x + y * y;
    const double d = 1 + k1 * r2 + k2 * r2 * r2;
    return {f * x * d + cx, f * y * d + cy};
  }

  // Picture pixel -> table mm (the distortion inverted by fixed-point steps, then the ray met
  // with the table plane).
  QPointF stol(QPointF p, const std::array<double, 9> &r) const {
    const double xd = (p.x() - cx) / f, yd = (p.y() - cy) / f;
    double x = xd, y = yd;
    // Each step shrinks the error about fiftyfold at this distortion.
    for (int i = 0; i < 9; ++i) {
      const double r2 = x * x + y * y, d = 1 + k1 * r2 + k2 * r2 * r2;
      x = xd / d;
      y = yd / d;
    }
    // Ray s * (x, y, 1) in camera coordinates; table = R^T (P - (0, 0, Z)) + centre.
    const double dx = r[0] * x + r[3] * y + r[6], dy = r[1] * x + r[4] * y + r[7],
                 dz = r[2] * x + r[5] * y + r[8];
    const double ox = -r[6] * odleglosc, oy = -r[7] * odleglosc, oz = -r[8] * odleglosc;
    const double s = -oz / dz;
    return {ox + s * dx + srodekStolu.x(), oy + s * dy + srodekStolu.y()};
  }

  // mm per pixel at the picture's centre (the scale a one-length calibration finds there).
  double skalaWSrodku() const {
    const auto r = R();
    const QPointF a = stol({cx - 50, cy}, r), b = stol({cx + 50, cy}, r);
    return std::hypot(b.x() - a.x(), b.y() - a.y()) / 100;
  }
};

// Brightness 0..1 of the scene at a table position in mm.
using Scena = std::function<double(double x, double y)>;

inline QImage Sfotografuj(const KameraStolu &k, const Scena &scena, unsigned ziarno,
                          double rozmycie = 0.7, double szum = 2.0) {
  const int W = k.szerokosc, H = k.wysokosc, S = 4;
  const auto r = k.R();
  std::vector<float> jasnosc(static_cast<size_t>(W) * H);
  for (int v = 0; v < H; ++v)
    for (int u = 0; u < W; ++u) {
      double suma = 0;
      for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j) {
          const QPointF mm = k.stol({u - 0.5 + (j + 0.5) / S, v - 0.5 + (i + 0.5) / S}, r);
          suma += scena(mm.x(), mm.y());
        }
      jasnosc[static_cast<size_t>(v) * W + u] = static_cast<float>(20 + 200 * suma / (S * S));
    }
  // Gaussian blur, separable.
  const int R = static_cast<int>(std::ceil(3 * rozmycie));
  std::vector<double> g(static_cast<size_t>(2 * R + 1));
  double s = 0;
  for (int i = -R; i <= R; ++i)
    s += g[static_cast<size_t>(i + R)] = std::exp(-i * i / (2 * rozmycie * rozmycie));
  for (double &x : g)
    x /= s;
  std::vector<float> tmp(jasnosc.size());
  for (int v = 0; v < H; ++v)
    for (int u = 0; u < W; ++u) {
      double a = 0;
      for (int i = -R; i <= R; ++i)
        a += g[static_cast<size_t>(i + R)] *
             jasnosc[static_cast<size_t>(v) * W + std::clamp(u + i, 0, W - 1)];
      tmp[static_cast<size_t>(v) * W + u] = static_cast<float>(a);
    }
  std::mt19937 los(ziarno);
  std::normal_distribution<double> n(0, szum);
  QImage o(W, H, QImage::Format_RGB32);
  for (int v = 0; v < H; ++v) {
    auto *linia = reinterpret_cast<QRgb *>(o.scanLine(v));
    for (int u = 0; u < W; ++u) {
      double a = 0;
      for (int i = -R; i <= R; ++i)
        a += g[static_cast<size_t>(i + R)] *
             tmp[static_cast<size_t>(std::clamp(v + i, 0, H - 1)) * W + u];
      const int x = std::clamp(static_cast<int>(std::lround(a + n(los))), 0, 255);
      linia[u] = qRgb(x, x, x);
    }
  }
  return o;
}

// A chessboard of `kolumny` x `wiersze` inner corners at `podzialka` mm, its first inner corner
// at `poczatek`, white around it.
inline Scena Szachownica(int kolumny, int wiersze, double podzialka, QPointF poczatek) {
  return [=](double x, double y) {
    const double i = (x - poczatek.x()) / podzialka + 1, j = (y - poczatek.y()) / podzialka + 1;
    if (i < 0 || j < 0 || i >= kolumny + 1 || j >= wiersze + 1)
      return 1.0;
    return (static_cast<int>(std::floor(i)) + static_cast<int>(std::floor(j))) % 2 == 0 ? 0.0 : 1.0;
  };
}

// A plate over the whole field with round holes of `promien` mm on a grid of `podzialka` mm
// from `poczatek`: the table shows dark through them.
struct Plyta {
  QPointF poczatek;
  double podzialka = 4, promien = 1.2;
  QPointF otwor(int i, int j) const {
    return {poczatek.x() + i * podzialka, poczatek.y() + j * podzialka};
  }
  Scena scena() const {
    return [*this](double x, double y) {
      const double i = std::round((x - poczatek.x()) / podzialka),
                   j = std::round((y - poczatek.y()) / podzialka);
      const QPointF o = otwor(static_cast<int>(i), static_cast<int>(j));
      return std::hypot(x - o.x(), y - o.y()) < promien ? 0.05 : 0.9;
    };
  }
};

} // namespace imagomet::test
