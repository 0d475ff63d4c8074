// Sub-pixel edges on real photographs of parts on plain backgrounds, judged against an
// independent detector: OpenCV's Canny edges, each placed to a fraction of a pixel by the
// parabola through OpenCV's gradient magnitudes across the edge.

#include "imaging/Subpiksel.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace imagomet::imaging;

namespace {

constexpr int OknoZdjecia = 50; // the default search window

struct PunktWzorca {
  cv::Point2d p;
  cv::Point2d n; // unit normal, towards the brighter side
};

QImage naQImage(const cv::Mat &bgr) {
  QImage obraz(bgr.cols, bgr.rows, QImage::Format_RGB32);
  for (int v = 0; v < bgr.rows; ++v)
    for (int u = 0; u < bgr.cols; ++u) {
      const auto &c = bgr.at<cv::Vec3b>(v, u);
      obraz.setPixel(u, v, qRgb(c[2], c[1], c[0]));
    }
  return obraz;
}

// The reference edge: Canny on the lightly smoothed mean of the three channels (the grey the
// program measures), only strong edges (outlines, not texture), each moved across the edge to
// the parabola peak of the gradient magnitude at it and its two neighbours.
std::vector<PunktWzorca> wzorzec(const cv::Mat &bgr) {
  cv::Mat f, szary, rozmyty, krawedzie, gx, gy;
  bgr.convertTo(f, CV_32FC3);
  cv::transform(f, szary, cv::Matx13f(1.f / 3, 1.f / 3, 1.f / 3));
  cv::GaussianBlur(szary, rozmyty, cv::Size(5, 5), 1.0);
  cv::Mat g8;
  rozmyty.convertTo(g8, CV_8U);
  cv::Canny(g8, krawedzie, 250, 500, 3, true);
  cv::Sobel(rozmyty, gx, CV_32F, 1, 0, 3);
  cv::Sobel(rozmyty, gy, CV_32F, 0, 1, 3);
  auto m = [&](int u, int v) { return std::hypot(gx.at<float>(v, u), gy.at<float>(v, u)); };
  std::vector<PunktWzorca> w;
  for (int v = 1; v < krawedzie.rows - 1; ++v)
    for (int u = 1; u < krawedzie.cols - 1; ++u) {
      if (!krawedzie.at<std::uint8_t>(v, u))
        continue;
      const double x = gx.at<float>(v, u), y = gy.at<float>(v, u), d = std::hypot(x, y);
      const double kat = std::atan2(y, x);
      const int du = int(std::lround(std::cos(kat))), dv = int(std::lround(std::sin(kat)));
      const double a = m(u - du, v - dv), b = m(u, v), c = m(u + du, v + dv);
      const double mian = a - 2 * b + c;
      const double delta = mian < 0 ? std::clamp(0.5 * (a - c) / mian, -0.5, 0.5) : 0;
      w.push_back({{u + delta * du, v + delta * dv}, {x / d, y / d}});
    }
  return w;
}

// Distance of a found point to the reference edge: across the nearest reference point's
// edge, or straight to it where the point lies beyond that point along the edge.
double odleglosc(const std::vector<PunktWzorca> &w, QPointF q) {
  double najblizej = 1e9;
  const PunktWzorca *r = nullptr;
  for (const auto &p : w) {
    const double d = std::hypot(q.x() - p.p.x, q.y() - p.p.y);
    if (d < najblizej) {
      najblizej = d;
      r = &p;
    }
  }
  if (!r)
    return 1e9;
  const double dx = q.x() - r->p.x, dy = q.y() - r->p.y;
  const double wpoprzek = std::abs(dx * r->n.x + dy * r->n.y);
  const double wzdluz = std::abs(-dx * r->n.y + dy * r->n.x);
  return wzdluz <= 1 ? wpoprzek : najblizej;
}

} // namespace

// Clicks 1 to 3 pixels off the outline on either side, a little along it too, as a hand
// places them; each operator at its default thresholds, whole-pixel and sub-pixel.
TEST(SubpikselZdjecia, ClicksNearOutlinesLandOnTheEdge) {
  const char *metody[] = {"Laplace", "Sobel", "B&W"};
  for (const std::string plik : {"pca_test1.jpg", "smarties.png"}) {
    const cv::Mat bgr =
        cv::imread(std::string(IMAGOMET_FIXTURES) + "/zdjecia/" + plik, cv::IMREAD_COLOR);
    ASSERT_FALSE(bgr.empty()) << plik;
    const QImage obraz = naQImage(bgr);
    const std::vector<PunktWzorca> w = wzorzec(bgr);
    ASSERT_GT(w.size(), 500u) << plik;

    std::vector<QPoint> klikniecia;
    const double odsuniecia[] = {-3, 2, -1, 3, -2, 1};
    const double wzdluz[] = {0, 1, -2, 2, -1};
    const std::size_t krok = w.size() / 300 + 1;
    for (std::size_t i = 0, j = 0; i < w.size(); i += krok, ++j) {
      const auto &p = w[i];
      const double o = odsuniecia[j % 6], t = wzdluz[j % 5];
      const QPoint k(int(std::lround(p.p.x + o * p.n.x - t * p.n.y)),
                     int(std::lround(p.p.y + o * p.n.y + t * p.n.x)));
      if (k.x() >= OknoZdjecia && k.y() >= OknoZdjecia && k.x() < obraz.width() - OknoZdjecia &&
          k.y() < obraz.height() - OknoZdjecia)
        klikniecia.push_back(k);
    }
    ASSERT_GT(klikniecia.size(), 100u) << plik;

    for (int metoda = Laplace; metoda <= CzarnoBiale; ++metoda) {
      int blisko[2] = {0, 0}, daleko[2] = {0, 0};
      for (const QPoint &k : klikniecia)
        for (int sub = 0; sub < 2; ++sub) {
          UstawieniaKrawedzi u;
          u.MetodaKrawedzie = metoda;
          // The settings window turns the noise filter off with the B&W operator.
          u.FiltrBW = metoda != CzarnoBiale;
          u.Subpiksel = sub == 1;
          PowierzchnieRobocze r;
          KontekstObrazu kontekst;
          const WynikSzukania wynik =
              SzukajKrawedziKlikniecia(obraz, k, QSize(OknoZdjecia, OknoZdjecia), u, r, kontekst);
          const double d = odleglosc(w, {wynik.punkt.x(), wynik.punkt.y()});
          blisko[sub] += d <= 0.5;
          daleko[sub] += d > 2;
        }
      const double n = double(klikniecia.size());
      std::printf("%-14s %-7s  sub-pixel: %5.1f %% within 0.5 px, %5.1f %% beyond 2 px;  "
                  "whole-pixel: %5.1f %% within 0.5 px, %5.1f %% beyond 2 px  (%d clicks)\n",
                  plik.c_str(), metody[metoda], 100 * blisko[1] / n, 100 * daleko[1] / n,
                  100 * blisko[0] / n, 100 * daleko[0] / n, int(n));
      EXPECT_GE(blisko[1] / n, 0.95) << plik << " " << metody[metoda];
    }
  }
}
