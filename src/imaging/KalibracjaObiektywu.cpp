/*
 * Finds a flat target's points in each picture, fits a pinhole camera with two radial distortion
 * terms using OpenCV, and turns the first picture's pose into the table homography of a
 * ModelObiektywu. KalibrujObiektyw calls ZnajdzTarcze once per picture and pairs each result with
 * the target's millimetre grid from punktyTarczy. It then checks the point count, the coverage of
 * the field and the reprojection error against GraniceKalibracji. Every refusal returns at once
 * with powod set and model empty; punkty holds the pictures handled up to that point.
 */
#include "imaging/KalibracjaObiektywu.h"

#include <QCoreApplication>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace imagomet::imaging {

namespace {

// The texts' context declared where lupdate reads it.
struct Teksty {
  Q_DECLARE_TR_FUNCTIONS(KalibracjaObiektywu)
};

// The Mat first only wraps the temporary grey image's bytes with its row stride; clone gives it
// its own copy, so it stays valid after g is destroyed.
cv::Mat szary(const QImage &obraz) {
  const QImage g = obraz.convertToFormat(QImage::Format_Grayscale8);
  return cv::Mat(g.height(), g.width(), CV_8UC1, const_cast<uchar *>(g.constBits()),
                 static_cast<size_t>(g.bytesPerLine()))
      .clone();
}

// Object points in mm, row by row to match the detectors' order, with z = 0 on the target's plane.
// For example, 3 x 2 points at 5 mm give (0,0), (5,0), (10,0), (0,5), (5,5), (10,5).
std::vector<cv::Point3f> punktyTarczy(const Tarcza &t) {
  std::vector<cv::Point3f> p;
  for (int i = 0; i < t.wiersze; ++i)
    for (int j = 0; j < t.kolumny; ++j)
      p.emplace_back(static_cast<float>(j * t.podzialka), static_cast<float>(i * t.podzialka), 0.f);
  return p;
}

// Row-major 3 x 3 product c = a * b; c starts zeroed because the inner loop accumulates into it.
std::array<double, 9> iloczyn(const std::array<double, 9> &a, const std::array<double, 9> &b) {
  std::array<double, 9> c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        c[i * 3 + j] += a[i * 3 + k] * b[k * 3 + j];
  return c;
}

// The plane of the first picture's pose, turned so that the table's axes follow the picture's at
// its centre, with picture pixel (0, 0) at the origin: a length or an angle is the same in any
// such frame, and absolute positions read as before.
std::array<double, 9> plaszczyzna(const cv::Mat &rvec, const cv::Mat &tvec, ModelObiektywu m) {
  // Points on the target lie at Z = 0, so the first two rotation columns and the translation map
  // (X, Y, 1) in mm to normalised camera coordinates. The inverse of that matrix, Gi, therefore
  // maps normalised coordinates to mm, which is what H holds. m is taken by copy, so NaStol can
  // read each intermediate H.
  cv::Mat R;
  cv::Rodrigues(rvec, R);
  cv::Mat G = (cv::Mat_<double>(3, 3) << R.at<double>(0, 0), R.at<double>(0, 1), tvec.at<double>(0),
               R.at<double>(1, 0), R.at<double>(1, 1), tvec.at<double>(1), R.at<double>(2, 0),
               R.at<double>(2, 1), tvec.at<double>(2));
  const cv::Mat Gi = G.inv();
  for (int i = 0; i < 9; ++i)
    m.H[static_cast<size_t>(i)] = Gi.at<double>(i / 3, i % 3);
  // osie gives the table vectors of one pixel step along the picture's X and Y at the centre, read
  // through the current H.
  const QPointF c((m.obraz.width() - 1) / 2.0, (m.obraz.height() - 1) / 2.0);
  auto osie = [&] {
    return std::pair{NaStol(m, c + QPointF(1, 0)) - NaStol(m, c),
                     NaStol(m, c + QPointF(0, 1)) - NaStol(m, c)};
  };
  auto [ex, ey] = osie();
  // A negative cross product means the table frame has the opposite handedness to the picture.
  // Multiplying by diag(1, -1, 1) flips table Y. Only ex is read again, because the rotation below
  // uses only its angle.
  if (ex.x() * ey.y() - ex.y() * ey.x() < 0) { // the target was read mirrored
    m.H = iloczyn({1, 0, 0, 0, -1, 0, 0, 0, 1}, m.H);
    ex = osie().first;
  }
  const double a = std::atan2(ex.y(), ex.x());
  // This rotates by -a, taking ex = |ex|(cos a, sin a) to (|ex|, 0), so the picture's X runs along
  // table +X at the centre.
  m.H = iloczyn({std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1}, m.H);
  // The origin is taken after the rotation because it is read through the rotated H; the shift
  // then moves pixel (0, 0) to (0, 0) mm.
  const QPointF o = NaStol(m, QPointF(0, 0));
  m.H = iloczyn({1, 0, -o.x(), 0, 1, -o.y(), 0, 0, 1}, m.H);
  // A homography is unchanged by scaling, so dividing by H[8] only sets H[8] = 1.
  const double s = m.H[8];
  for (double &h : m.H)
    h /= s;
  return m.H;
}

} // namespace

std::vector<QPointF> ZnajdzTarcze(const QImage &obraz, const Tarcza &t) {
  std::vector<QPointF> wynik;
  // A null picture, or a target with fewer than 2 points along a side, gives an empty result
  // without a search.
  if (obraz.isNull() || t.kolumny < 2 || t.wiersze < 2)
    return wynik;
  const cv::Mat g = szary(obraz);
  const cv::Size rozmiar(t.kolumny, t.wiersze);
  std::vector<cv::Point2f> p;
  bool jest = false;
  if (t.rodzaj == RodzajTarczy::Szachownica) {
    jest = cv::findChessboardCornersSB(g, rozmiar, p,
                                       cv::CALIB_CB_NORMALIZE_IMAGE | cv::CALIB_CB_ACCURACY);
    if (jest) {
      // The saddle-point search of a window a quarter of a square wide refines the corners
      // to a few hundredths of a pixel on a sharp target.
      const double bok = cv::norm(p[1] - p[0]);
      const int pol = std::clamp(static_cast<int>(bok / 4), 2, 15);
      cv::cornerSubPix(g, p, cv::Size(pol, pol), cv::Size(-1, -1),
                       cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-4));
    }
  } else {
    jest = cv::findCirclesGrid(g, rozmiar, p, cv::CALIB_CB_SYMMETRIC_GRID);
  }
  // A partial detection is treated as not found, so every view has exactly kolumny * wiersze
  // points in grid order.
  if (!jest || p.size() != static_cast<size_t>(t.kolumny * t.wiersze))
    return wynik;
  for (const auto &q : p)
    wynik.emplace_back(q.x, q.y);
  return wynik;
}

WynikKalibracjiObiektywu KalibrujObiektyw(const std::vector<QImage> &obrazy, const Tarcza &t,
                                          const GraniceKalibracji &g) {
  WynikKalibracjiObiektywu w;
  if (obrazy.empty()) {
    w.powod = Teksty::tr("Nie wczytano obrazu tarczy.");
    return w;
  }
  if (t.kolumny < 2 || t.wiersze < 2 || !(t.podzialka > 0)) {
    w.powod = Teksty::tr("Podaj liczbę punktów tarczy (co najmniej 2 x 2) i jej podziałkę w mm.");
    return w;
  }
  const QSize rozmiar = obrazy.front().size();
  std::vector<std::vector<cv::Point3f>> obiekty;
  std::vector<std::vector<cv::Point2f>> widoki;
  std::vector<cv::Point2f> wszystkie;
  for (size_t i = 0; i < obrazy.size(); ++i) {
    // The views share one set of camera parameters, so every picture must match the first one's
    // size.
    if (obrazy[i].size() != rozmiar) {
      w.powod = Teksty::tr("Obraz nr %1 ma inny rozmiar niż pierwszy (%2 x %3 pikseli).")
                    .arg(i + 1)
                    .arg(rozmiar.width())
                    .arg(rozmiar.height());
      return w;
    }
    // The points are stored before the check, so the result still shows the pictures found before
    // a failing one.
    w.punkty.push_back(ZnajdzTarcze(obrazy[i], t));
    if (w.punkty.back().empty()) {
      w.powod = obrazy.size() == 1 ? Teksty::tr("Nie znaleziono tarczy %1 x %2 na obrazie.")
                                         .arg(t.kolumny)
                                         .arg(t.wiersze)
                                   : Teksty::tr("Nie znaleziono tarczy %1 x %2 na obrazie nr %3.")
                                         .arg(t.kolumny)
                                         .arg(t.wiersze)
                                         .arg(i + 1);
      return w;
    }
    std::vector<cv::Point2f> v;
    for (const QPointF &p : w.punkty.back())
      v.emplace_back(static_cast<float>(p.x()), static_cast<float>(p.y()));
    wszystkie.insert(wszystkie.end(), v.begin(), v.end());
    widoki.push_back(std::move(v));
    // calibrateCamera needs one object list per view, so each view gets its own copy of the same
    // grid.
    obiekty.push_back(punktyTarczy(t));
  }
  w.punktow = static_cast<int>(wszystkie.size());
  // The count covers all views. For example, one 5 x 4 target gives 20, exactly the default
  // minimum.
  if (w.punktow < g.minPunktow) {
    w.powod = Teksty::tr("Za mało punktów tarczy: %1 (potrzeba co najmniej %2).")
                  .arg(w.punktow)
                  .arg(g.minPunktow);
    return w;
  }
  std::vector<cv::Point2f> otoczka;
  cv::convexHull(wszystkie, otoczka);
  // Coverage is the convex hull of all points over the picture's area. For example, an 800 x 600
  // hull in a 1600 x 1200 picture gives 0.25, the default limit.
  w.pokrycie = cv::contourArea(otoczka) / (double(rozmiar.width()) * rozmiar.height());
  if (w.pokrycie < g.minPokrycie) {
    w.powod = Teksty::tr("Tarcza pokrywa tylko %1 % pola obrazu (potrzeba co najmniej %2 %). Użyj "
                         "większej tarczy albo kilku obrazów tarczy przesuwanej po stole.")
                  .arg(std::round(w.pokrycie * 100))
                  .arg(std::round(g.minPokrycie * 100));
    return w;
  }

  // The starting focal length is the longer side, and the principal point is the centre in the
  // whole-pixel convention. The flags keep that point and the aspect ratio of 1, zero the
  // tangential terms and k3, and leave f, k1 and k2 to fit.
  const double f0 = std::max(rozmiar.width(), rozmiar.height());
  cv::Mat K = (cv::Mat_<double>(3, 3) << f0, 0, (rozmiar.width() - 1) / 2.0, 0, f0,
               (rozmiar.height() - 1) / 2.0, 0, 0, 1);
  cv::Mat dist = cv::Mat::zeros(5, 1, CV_64F);
  std::vector<cv::Mat> rvecs, tvecs;
  const int flagi = cv::CALIB_USE_INTRINSIC_GUESS | cv::CALIB_FIX_PRINCIPAL_POINT |
                    cv::CALIB_FIX_ASPECT_RATIO | cv::CALIB_ZERO_TANGENT_DIST | cv::CALIB_FIX_K3;
  try {
    cv::calibrateCamera(
        obiekty, widoki, cv::Size(rozmiar.width(), rozmiar.height()), K, dist, rvecs, tvecs, flagi,
        cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 100, 1e-12));
  } catch (const cv::Exception &e) {
    w.powod = Teksty::tr("Dopasowanie modelu obiektywu nie powiodło się: %1")
                  .arg(QString::fromStdString(e.msg));
    return w;
  }
  // Each point is reprojected through its view's pose to give the RMS and the largest error over
  // all points.
  double suma = 0;
  for (size_t i = 0; i < widoki.size(); ++i) {
    std::vector<cv::Point2f> rzut;
    cv::projectPoints(obiekty[i], rvecs[i], tvecs[i], K, dist, rzut);
    for (size_t j = 0; j < rzut.size(); ++j) {
      const double d = cv::norm(rzut[j] - widoki[i][j]);
      suma += d * d;
      w.bladMax = std::max(w.bladMax, d);
    }
  }
  w.bladRms = std::sqrt(suma / w.punktow);
  // Written as !(<=) so a NaN error is also refused.
  if (!(w.bladRms <= g.maxBladRms)) {
    w.powod = Teksty::tr("Dopasowanie jest za słabe: błąd reprojekcji %1 px (dopuszczalny %2 px). "
                         "Sprawdź ostrość, oświetlenie i płaskość tarczy.")
                  .arg(w.bladRms, 0, 'f', 3)
                  .arg(g.maxBladRms, 0, 'f', 2);
    return w;
  }
  ModelObiektywu m;
  m.fx = K.at<double>(0, 0);
  m.fy = K.at<double>(1, 1);
  m.cx = K.at<double>(0, 2);
  m.cy = K.at<double>(1, 2);
  m.k1 = dist.at<double>(0);
  m.k2 = dist.at<double>(1);
  m.obraz = rozmiar;
  // plaszczyzna reads the model through NaStol, so the pinhole, k1, k2 and obraz must be set
  // before the call.
  m.H = plaszczyzna(rvecs.front(), tvecs.front(), m);
  w.model = m;
  return w;
}

} // namespace imagomet::imaging
