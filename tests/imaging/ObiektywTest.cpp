// Lens calibration on pictures with known truth: a chessboard target and a plate with holes,
// photographed through a distorting lens with a tilted camera (tests/support/ZdjecieStolu.h).
// The part picture is held out: the fit sees only the target.
#include "imaging/Obiektyw.h"
#include "TestSupport.h"
#include "ZdjecieStolu.h"
#include "imaging/KalibracjaObiektywu.h"
#include "imaging/Subpiksel.h"
#include "imaging/TarczaDoDruku.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <map>

using namespace imagomet::imaging;
using imagomet::test::KameraStolu;

namespace {

const Tarcza TarczaTestowa{RodzajTarczy::Szachownica, 13, 9, 2.5};

const KameraStolu &kamera() {
  static const KameraStolu k;
  return k;
}

// Picture 1 of the target, 2 of it moved on the table, the part separately.
const QImage &zdjecieTarczy() {
  static const QImage o =
      imagomet::test::Sfotografuj(kamera(), imagomet::test::Szachownica(13, 9, 2.5, {5, 5}), 1);
  return o;
}

const imagomet::test::Plyta &plyta() {
  static const imagomet::test::Plyta p{{0, 0}, 4, 1.2};
  return p;
}

const QImage &zdjecieCzesci() {
  static const QImage o = imagomet::test::Sfotografuj(kamera(), plyta().scena(), 2);
  return o;
}

const WynikKalibracjiObiektywu &kalibracja() {
  static const WynikKalibracjiObiektywu w = KalibrujObiektyw({zdjecieTarczy()}, TarczaTestowa);
  return w;
}

// Algebraic least-squares circle: centre and radius.
struct OkragPola {
  QPointF c;
  double r = 0;
};
OkragPola okrag(const std::vector<QPointF> &p) {
  double a[3][4] = {};
  for (const QPointF &q : p) {
    const double w[3] = {q.x(), q.y(), 1}, z = -(q.x() * q.x() + q.y() * q.y());
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
        a[i][j] += w[i] * w[j];
      a[i][3] += w[i] * z;
    }
  }
  for (int i = 0; i < 3; ++i)
    for (int k = i + 1; k < 3; ++k) {
      const double f = a[k][i] / a[i][i];
      for (int j = i; j < 4; ++j)
        a[k][j] -= f * a[i][j];
    }
  double x[3];
  for (int i = 2; i >= 0; --i) {
    double s = a[i][3];
    for (int j = i + 1; j < 3; ++j)
      s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  const QPointF c(-x[0] / 2, -x[1] / 2);
  return {c, std::sqrt(c.x() * c.x() + c.y() * c.y() - x[2])};
}

// One hole of the part as the operator measures it: 16 clicks two pixels outside its edge, each
// snapped to a fraction of a pixel.
struct Pomiar {
  QPointF prawda;         // the hole's centre on the table, mm
  QPointF piksel;         // where the picture shows it
  std::vector<QPointF> p; // the snapped points, picture pixels
};

std::vector<Pomiar> zmierzOtworyRaz() {
  const auto &k = kamera();
  UstawieniaKrawedzi u;
  u.Subpiksel = true;
  PowierzchnieRobocze rob;
  KontekstObrazu ctx;
  std::vector<Pomiar> w;
  for (int j = 0; j <= 8; ++j)
    for (int i = 0; i <= 10; ++i) {
      Pomiar m;
      m.prawda = plyta().otwor(i, j);
      m.piksel = k.piksel(m.prawda);
      const double brzeg = 100; // the hole, the click's offset and half the search window
      if (m.piksel.x() < brzeg || m.piksel.y() < brzeg || m.piksel.x() > k.szerokosc - brzeg ||
          m.piksel.y() > k.wysokosc - brzeg)
        continue;
      for (int a = 0; a < 16; ++a) {
        const double kat = a * 2 * M_PI / 16;
        const QPointF kier(std::cos(kat), std::sin(kat));
        const QPointF e = k.piksel(m.prawda + plyta().promien * kier);
        const QPointF dalej = k.piksel(m.prawda + (plyta().promien + 0.1) * kier);
        const QPointF n = (dalej - e) / std::hypot(dalej.x() - e.x(), dalej.y() - e.y());
        const QPoint klik = (e + 2 * n).toPoint();
        const auto s = SzukajKrawedziKlikniecia(zdjecieCzesci(), klik, QSize(50, 50), u, rob, ctx);
        EXPECT_TRUE(s.znaleziono) << i << "," << j << " " << a;
        m.p.push_back(s.punkt);
      }
      w.push_back(std::move(m));
    }
  return w;
}

const std::vector<Pomiar> &zmierzOtwory() {
  static const std::vector<Pomiar> w = zmierzOtworyRaz();
  return w;
}

enum Obszar { Srodek, Brzeg, Rog };
Obszar obszar(QPointF p) {
  const auto &k = kamera();
  const double dx = std::abs(p.x() - k.cx) / (k.szerokosc / 2.0),
               dy = std::abs(p.y() - k.cy) / (k.wysokosc / 2.0);
  if (dx > 0.6 && dy > 0.6)
    return Rog;
  return std::max(dx, dy) > 0.6 ? Brzeg : Srodek;
}

struct BledyPola {
  double suma2 = 0, maks = 0;
  int n = 0;
  void dodaj(double e) {
    suma2 += e * e;
    maks = std::max(maks, std::abs(e));
    ++n;
  }
  double rms() const { return n ? std::sqrt(suma2 / n) : 0; }
};

} // namespace

// The goal of the whole piece: a part pictured apart from the target measures within a tenth of
// a pixel RMS (worst 0.3 px) anywhere in the field, where one scale per axis is off by pixels at
// the corners. Lengths are from the hole nearest the centre to every other hole's centre, and
// every hole's diameter; errors in pixels of the centre's scale.
TEST(Obiektyw, HeldOutPartMeasuresWithinATenthOfAPixelOverTheField) {
  const auto &wynik = kalibracja();
  ASSERT_TRUE(wynik.ok()) << wynik.powod.toStdString();
  EXPECT_EQ(wynik.punktow, 13 * 9);
  EXPECT_LT(wynik.bladRms, 0.1);
  const ModelObiektywu &m = *wynik.model;

  const auto &otwory = zmierzOtwory();
  ASSERT_GE(otwory.size(), 40u);
  const auto &k = kamera();
  const double skala = k.skalaWSrodku();
  // The hole nearest the centre and its neighbours give today's one-length scale per axis.
  const auto najblizszy = [&](QPointF p) {
    size_t best = 0;
    for (size_t i = 1; i < otwory.size(); ++i)
      if (std::hypot(otwory[i].piksel.x() - p.x(), otwory[i].piksel.y() - p.y()) <
          std::hypot(otwory[best].piksel.x() - p.x(), otwory[best].piksel.y() - p.y()))
        best = i;
    return best;
  };
  const size_t s0 = najblizszy({k.cx, k.cy});
  const auto sasiad = [&](QPointF mm) {
    for (size_t i = 0; i < otwory.size(); ++i)
      if (std::hypot(otwory[i].prawda.x() - mm.x(), otwory[i].prawda.y() - mm.y()) < 1e-9)
        return i;
    ADD_FAILURE() << "no neighbour";
    return s0;
  };
  const QPointF t0 = otwory[s0].prawda;
  const OkragPola pxL = okrag(otwory[sasiad(t0 - QPointF(4, 0))].p),
              pxP = okrag(otwory[sasiad(t0 + QPointF(4, 0))].p),
              pxG = okrag(otwory[sasiad(t0 - QPointF(0, 4))].p),
              pxD = okrag(otwory[sasiad(t0 + QPointF(0, 4))].p);
  const double KX = 8 / std::hypot(pxP.c.x() - pxL.c.x(), pxP.c.y() - pxL.c.y());
  const double KY = 8 / std::hypot(pxD.c.x() - pxG.c.x(), pxD.c.y() - pxG.c.y());

  std::vector<OkragPola> przed, po;
  for (const auto &o : otwory) {
    std::vector<QPointF> a, b;
    for (const QPointF &p : o.p) {
      a.emplace_back(p.x() * KX, p.y() * KY);
      b.push_back(NaStol(m, p));
    }
    przed.push_back(okrag(a));
    po.push_back(okrag(b));
  }
  std::map<int, BledyPola> dlPrzed, dlPo, srPrzed, srPo;
  BledyPola wszystkiePo;
  for (size_t i = 0; i < otwory.size(); ++i) {
    const int r = obszar(otwory[i].piksel);
    const double dPr = 2 * plyta().promien;
    srPrzed[r].dodaj((2 * przed[i].r - dPr) / skala);
    srPo[r].dodaj((2 * po[i].r - dPr) / skala);
    wszystkiePo.dodaj((2 * po[i].r - dPr) / skala);
    if (i == s0)
      continue;
    const double prawda = std::hypot(otwory[i].prawda.x() - t0.x(), otwory[i].prawda.y() - t0.y());
    const auto dl = [&](const std::vector<OkragPola> &c) {
      return std::hypot(c[i].c.x() - c[s0].c.x(), c[i].c.y() - c[s0].c.y());
    };
    dlPrzed[r].dodaj((dl(przed) - prawda) / skala);
    dlPo[r].dodaj((dl(po) - prawda) / skala);
    wszystkiePo.dodaj((dl(po) - prawda) / skala);
  }
  std::printf("\nLens calibration, held-out part (%zu holes, errors in px of %.5f mm/px)\n"
              "region   | n  | length RMS before / after | worst before / after | diameter RMS "
              "before / after | worst before / after\n",
              otwory.size(), skala);
  const char *nazwy[] = {"centre", "edges", "corners"};
  for (int r : {Srodek, Brzeg, Rog})
    std::printf("%-8s | %2d | %8.3f / %.3f        | %7.3f / %.3f      | %8.3f / %.3f          | "
                "%7.3f / %.3f\n",
                nazwy[r], dlPo[r].n, dlPrzed[r].rms(), dlPo[r].rms(), dlPrzed[r].maks, dlPo[r].maks,
                srPrzed[r].rms(), srPo[r].rms(), srPrzed[r].maks, srPo[r].maks);
  std::printf("fit: RMS %.4f px, worst %.4f px, k1 %.5f k2 %.5f f %.1f\n", wynik.bladRms,
              wynik.bladMax, m.k1, m.k2, m.fx);

  ASSERT_GT(dlPo[Rog].n, 0);
  EXPECT_LE(wszystkiePo.rms(), 0.1);
  EXPECT_LE(wszystkiePo.maks, 0.3);
  // Without it the corners are off by pixels: the picture really does distort.
  EXPECT_GT(dlPrzed[Rog].maks, 2.0);
}

// The mapping keeps the picture's axes and origin, and goes back where it came from.
TEST(Obiektyw, MappingFollowsThePictureAxesAndInvertsExactly) {
  const auto &wynik = kalibracja();
  ASSERT_TRUE(wynik.ok()) << wynik.powod.toStdString();
  const ModelObiektywu &m = *wynik.model;
  const QPointF o = NaStol(m, {0, 0});
  EXPECT_NEAR(o.x(), 0, 1e-9);
  EXPECT_NEAR(o.y(), 0, 1e-9);
  const QPointF c(799.5, 599.5);
  const QPointF dx = NaStol(m, c + QPointF(1, 0)) - NaStol(m, c);
  EXPECT_GT(dx.x(), 0);
  EXPECT_NEAR(dx.y(), 0, 1e-9);
  EXPECT_GT((NaStol(m, c + QPointF(0, 1)) - NaStol(m, c)).y(), 0);
  for (const QPointF p : {QPointF(3, 4), QPointF(1590, 8), QPointF(800, 600), QPointF(12, 1195)}) {
    const QPointF z = ZeStolu(m, NaStol(m, p));
    EXPECT_NEAR(z.x(), p.x(), 1e-6);
    EXPECT_NEAR(z.y(), p.y(), 1e-6);
  }
  const QPointF s = SkalaWPunkcie(m, c);
  EXPECT_NEAR(s.x(), kamera().skalaWSrodku(), kamera().skalaWSrodku() * 2e-3);
}

// Each refusal names its reason; nothing is fitted.
TEST(Obiektyw, RefusesWhatCannotBeTrusted) {
  QImage puste(1600, 1200, QImage::Format_RGB32);
  puste.fill(Qt::white);
  const QImage malaTarcza =
      imagomet::test::Sfotografuj(kamera(), imagomet::test::Szachownica(5, 4, 2.5, {15, 11}), 3);
  GraniceKalibracji scisle;
  scisle.maxBladRms = 0.001;
  const struct {
    const char *nazwa;
    std::vector<QImage> obrazy;
    Tarcza t;
    GraniceKalibracji g;
    const char *powod;
  } przypadki[] = {
      {"no picture", {}, TarczaTestowa, {}, "Nie wczytano"},
      {"no pitch", {zdjecieTarczy()}, {RodzajTarczy::Szachownica, 13, 9, 0}, {}, "podziałkę"},
      {"blank", {puste}, TarczaTestowa, {}, "Nie znaleziono tarczy 13 x 9"},
      {"wrong size",
       {zdjecieTarczy()},
       {RodzajTarczy::Szachownica, 12, 9, 2.5},
       {},
       "Nie znaleziono"},
      {"second missing", {zdjecieTarczy(), puste}, TarczaTestowa, {}, "na obrazie nr 2"},
      {"other size", {zdjecieTarczy(), puste.scaled(800, 600)}, TarczaTestowa, {}, "inny rozmiar"},
      {"small", {malaTarcza}, {RodzajTarczy::Szachownica, 5, 4, 2.5}, {}, "pokrywa tylko"},
      {"poor fit", {zdjecieTarczy()}, TarczaTestowa, scisle, "błąd reprojekcji"},
  };
  for (const auto &p : przypadki) {
    const auto w = KalibrujObiektyw(p.obrazy, p.t, p.g);
    EXPECT_FALSE(w.ok()) << p.nazwa;
    EXPECT_TRUE(w.powod.contains(QString::fromUtf8(p.powod)))
        << p.nazwa << ": " << w.powod.toStdString();
  }
}

// The printed target is at true scale: its PDF rendered at 100 dpi shows the chessboard with the
// pitch in pixels the dpi gives, and the dot grid is found as well.
TEST(Obiektyw, PrintableTargetIsFoundAtTrueScale) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  imagomet::test::TempFolder t;
  for (const Tarcza tarcza :
       {Tarcza{RodzajTarczy::Szachownica, 9, 6, 20}, Tarcza{RodzajTarczy::Kropki, 8, 6, 15}}) {
    const QString pdf = t.path() + QStringLiteral("/tarcza.pdf");
    ASSERT_EQ(ZapiszTarczePdf(pdf, tarcza), QString());
    QProcess p;
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, t.path() + QStringLiteral("/strona")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage strona(t.path() + QStringLiteral("/strona.png"));
    ASSERT_FALSE(strona.isNull());
    const auto punkty = ZnajdzTarcze(strona, tarcza);
    ASSERT_EQ(punkty.size(), static_cast<size_t>(tarcza.kolumny * tarcza.wiersze));
    const QPointF d = punkty[1] - punkty[0];
    EXPECT_NEAR(std::hypot(d.x(), d.y()), tarcza.podzialka / 25.4 * 100, 0.3);
  }
  // Too large for A3.
  EXPECT_NE(ZapiszTarczePdf(t.path() + QStringLiteral("/duza.pdf"),
                            {RodzajTarczy::Szachownica, 30, 20, 20}),
            QString());
}

// Several pictures of the target moved over the table fit one lens; the first picture's pose is
// the table plane, and the held-out part measures as well as from one picture.
TEST(Obiektyw, SeveralPicturesOfTheMovedTargetFitOneLens) {
  const QImage przesuniety =
      imagomet::test::Sfotografuj(kamera(), imagomet::test::Szachownica(13, 9, 2.5, {7.5, 2.5}), 4);
  const auto wynik = KalibrujObiektyw({zdjecieTarczy(), przesuniety}, TarczaTestowa);
  ASSERT_TRUE(wynik.ok()) << wynik.powod.toStdString();
  EXPECT_EQ(wynik.punktow, 2 * 13 * 9);
  EXPECT_EQ(wynik.punkty.size(), 2u);
  const auto &otwory = zmierzOtwory();
  std::vector<QPointF> srodki;
  for (const auto &o : otwory) {
    std::vector<QPointF> b;
    for (const QPointF &p : o.p)
      b.push_back(NaStol(*wynik.model, p));
    srodki.push_back(okrag(b).c);
  }
  BledyPola b;
  const double skala = kamera().skalaWSrodku();
  for (size_t i = 1; i < otwory.size(); ++i) {
    const QPointF d = otwory[i].prawda - otwory[0].prawda, m = srodki[i] - srodki[0];
    b.dodaj((std::hypot(m.x(), m.y()) - std::hypot(d.x(), d.y())) / skala);
  }
  std::printf("two pictures: fit RMS %.4f px; lengths from the first hole RMS %.3f px, worst "
              "%.3f px\n",
              wynik.bladRms, b.rms(), b.maks);
  EXPECT_LE(b.rms(), 0.1);
  EXPECT_LE(b.maks, 0.3);
}
