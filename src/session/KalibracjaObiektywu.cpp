/*
 * Drives one set's lens calibration outside any window. Target pictures are collected with their
 * file names, and any change to them or to the target description drops the last fit. Dopasuj
 * stores the fit's result, refused or not, and OpisWyniku and Podglad read it. Zapisz writes an
 * accepted fit to the database first and only then updates the local copy of the set and the
 * program's scale. Usun removes the stored calibration the same way, database first.
 */
#include "session/KalibracjaObiektywu.h"

#include "platform/PlikObrazu.h"
#include "session/ObiektywZestawu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace imagomet::session {

using platform::Wynik;

namespace {

// The texts' context declared where lupdate reads it.
struct Teksty {
  // Gives Teksty a static tr() under the KalibracjaObiektywu context, so every Teksty::tr call
  // below is translated in that one context.
  Q_DECLARE_TR_FUNCTIONS(KalibracjaObiektywu)
};

// How far the lens moves a picture's corner: the distorted corner against the same view without
// distortion, in pixels and in per cent of its distance from the centre.
std::pair<double, double> znieksztalcenieNaRogu(const imaging::ModelObiektywu &m) {
  // Normalised coordinates of pixel (0,0) relative to the principal point. Example: cx=320,
  // cy=240, fx=fy=800 gives x=-0.4 and y=-0.3, so r2=0.25.
  const double x = (0 - m.cx) / m.fx, y = (0 - m.cy) / m.fy;
  const double r2 = x * x + y * y;
  // Relative radial displacement k1·r² + k2·r⁴. With k1=-0.1 and k2=0, f=-0.025.
  const double f = m.k1 * r2 + m.k2 * r2 * r2;
  // Pixel distance of the corner from the principal point: hypot(-cx, -cy), which is 400 in the
  // example. The result is then 10 px and 2.5 %.
  const double r = std::hypot(x * m.fx, y * m.fy);
  return {std::abs(f) * r, std::abs(f) * 100};
}

} // namespace

KalibracjaObiektywu::KalibracjaObiektywu(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw)
    : stan_(stan), zestaw_(zestaw) {
  // Defaults of 9 × 6 points at pitch 10, kept wherever the stored calibration leaves a field
  // empty.
  tarcza_.kolumny = 9;
  tarcza_.wiersze = 6;
  tarcza_.podzialka = 10;
  // A set calibrated before starts from the target it was calibrated with.
  if (const auto &o = zestaw_.Obiektyw) {
    // A missing target kind falls back to kind 0.
    tarcza_.rodzaj = static_cast<imaging::RodzajTarczy>(o->Rodzaj.value_or(0));
    tarcza_.kolumny = o->KolumnyTarczy.value_or(tarcza_.kolumny);
    tarcza_.wiersze = o->WierszeTarczy.value_or(tarcza_.wiersze);
    tarcza_.podzialka = o->Podzialka.value_or(tarcza_.podzialka);
  }
}

void KalibracjaObiektywu::UstawTarcze(const imaging::Tarcza &t) {
  tarcza_ = t;
  // The old result described other target geometry, so it is dropped and MoznaZapisac turns false
  // until the next Dopasuj.
  nowyWynik();
}

Wynik KalibracjaObiektywu::DodajObraz(const QString &plik) {
  const auto w = platform::WczytajObraz(plik);
  // A picture that cannot be read adds nothing and returns the loader's description.
  if (!w.ok())
    return Wynik::Blad(w.opis);
  // Only the file name, without its directory, is kept as the picture's name.
  DodajObraz(w.obraz, QFileInfo(plik).fileName());
  return {};
}

void KalibracjaObiektywu::DodajObraz(const QImage &obraz, const QString &nazwa) {
  obrazy_.push_back(obraz);
  nazwy_ << nazwa;
  nowyWynik();
}

void KalibracjaObiektywu::UsunObrazy() {
  obrazy_.clear();
  nazwy_.clear();
  nowyWynik();
}

bool KalibracjaObiektywu::Dopasuj(const imaging::GraniceKalibracji &g) {
  // The result is kept even when refused, so OpisWyniku can show the reason. Points found per
  // picture stay indexed like obrazy_, which Podglad relies on.
  wynik_ = imaging::KalibrujObiektyw(obrazy_, tarcza_, g);
  return wynik_->ok();
}

QString KalibracjaObiektywu::OpisWyniku() const {
  if (!wynik_)
    return {};
  const auto &w = *wynik_;
  if (!w.ok())
    return Teksty::tr("Kalibracja odrzucona: %1").arg(w.powod);
  const auto &m = *w.model;
  const auto [px, proc] = znieksztalcenieNaRogu(m);
  // The picture's centre in pixel coordinates: a 640 × 480 picture gives (319.5, 239.5).
  const QPointF c((m.obraz.width() - 1) / 2.0, (m.obraz.height() - 1) / 2.0);
  const QPointF s = imaging::SkalaWPunkcie(m, c);
  return Teksty::tr("Znaleziono tarczę: %1 punktów, obrazów: %2, pokrycie pola %3 %.\n"
                    "Błąd reprojekcji: RMS %4 px, największy %5 px.\n"
                    "Zniekształcenie obiektywu w rogu obrazu: %6 px (%7 %).\n"
                    "Skala w środku obrazu: X = %8 mm/piksel, Y = %9 mm/piksel.")
      .arg(w.punktow)
      .arg(w.punkty.size())
      .arg(std::round(w.pokrycie * 100))
      .arg(w.bladRms, 0, 'f', 3)
      .arg(w.bladMax, 0, 'f', 3)
      .arg(px, 0, 'f', 1)
      .arg(proc, 0, 'f', 2)
      .arg(s.x(), 0, 'f', 6)
      .arg(s.y(), 0, 'f', 6);
}

QImage KalibracjaObiektywu::Podglad(int i) const {
  if (i < 0 || i >= LiczbaObrazow())
    return {};
  // Converted to RGB32 so the painter below always draws on a copy in a format it can paint.
  QImage p = obrazy_[static_cast<size_t>(i)].convertToFormat(QImage::Format_RGB32);
  // Without a fit, or when the fit has no entry for this picture, the bare picture is returned.
  if (!wynik_ || static_cast<size_t>(i) >= wynik_->punkty.size())
    return p;
  const auto &punkty = wynik_->punkty[static_cast<size_t>(i)];
  if (punkty.empty())
    return p;
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Marks scale with the picture: 1920 px wide gives r = 6.4 and a pen of about 2.1; narrow
  // pictures keep at least r = 4 and a 1 px pen.
  const double r = std::max(4.0, p.width() / 300.0);
  g.setPen(QPen(QColor(0, 200, 0), std::max(1.0, r / 3)));
  // The rows joined in order show the target was read whole and in which direction.
  for (int w = 0; w < tarcza_.wiersze; ++w)
    for (int k = 0; k + 1 < tarcza_.kolumny; ++k) {
      // Points are taken row by row, kolumny per row. Each point is joined only to the next one in
      // the same row, and pairs past the found points are skipped.
      const size_t a = static_cast<size_t>(w * tarcza_.kolumny + k);
      if (a + 1 < punkty.size())
        g.drawLine(punkty[a], punkty[a + 1]);
    }
  for (const QPointF &q : punkty)
    g.drawEllipse(q, r, r);
  g.setPen(QPen(QColor(220, 0, 0), std::max(2.0, r / 2)));
  g.drawEllipse(punkty.front(), 2 * r, 2 * r); // the origin of the target
  return p;
}

Wynik KalibracjaObiektywu::Zapisz() {
  // Saving needs a successful fit.
  if (!MoznaZapisac())
    return Wynik::Blad(Teksty::tr("Najpierw wykonaj poprawne dopasowanie tarczy."));
  if (!zestaw_.RekordZestawu)
    return Wynik::Blad(Teksty::tr("Nie wybrano zestawu."));
  const auto &m = *wynik_->model;
  sets::WierszObiektywu w = WierszZModelu(zestaw_.id(), m, *wynik_, tarcza_, LiczbaObrazow());
  const QDateTime teraz = QDateTime::currentDateTime();
  w.Data = teraz.toString(QStringLiteral("yyyy-MM-dd"));
  w.Czas = teraz.toString(QStringLiteral("hh:mm"));
  // K_X, K_Y: the fit's scale at the centre, per display pixel of the set.
  const float skalaD =
      zestaw_.RekordZestawu->SkalaD.value_or(1) > 0 ? zestaw_.RekordZestawu->SkalaD.value_or(1) : 1;
  const QPointF s =
      imaging::SkalaWPunkcie(m, QPointF((m.obraz.width() - 1) / 2.0, (m.obraz.height() - 1) / 2.0));
  // Example: a centre scale of 0.02 mm/pixel with SkalaD 2 stores K_X = 0.01.
  const float kx = static_cast<float>(s.x() / skalaD), ky = static_cast<float>(s.y() / skalaD);
  // When the database refuses, nothing in memory changes and the copy still matches what is
  // stored.
  if (const Wynik z = stan_.BazaMoja.ZapiszObiektyw(w, kx, ky); !z)
    return Wynik::Blad(Teksty::tr("Nie zapisano kalibracji obiektywu: %1").arg(z.opis));
  zestaw_.Obiektyw = w;
  zestaw_.RekordZestawu->K_X = kx;
  zestaw_.RekordZestawu->K_Y = ky;
  stan_.SkalaX = kx;
  stan_.SkalaY = ky;
  // Tells the caller through Zmieniono that the stored set now differs.
  zmieniono_ = true;
  return {};
}

QString KalibracjaObiektywu::OpisZapisanej() const {
  if (!zestaw_.Obiektyw)
    return Teksty::tr("Zestaw nie ma kalibracji obiektywu: punkty są przeliczane skalą K_X, K_Y.");
  const auto &o = *zestaw_.Obiektyw;
  return Teksty::tr(
             "Zestaw ma kalibrację obiektywu z %1 %2 (obraz %3 x %4, błąd reprojekcji %5 px).")
      .arg(o.Data.value_or(QString()))
      .arg(o.Czas.value_or(QString()))
      .arg(o.Szerokosc.value_or(0))
      .arg(o.Wysokosc.value_or(0))
      .arg(o.BladRms.value_or(0), 0, 'f', 3);
}

Wynik KalibracjaObiektywu::Usun() {
  if (!zestaw_.RekordZestawu)
    return Wynik::Blad(Teksty::tr("Nie wybrano zestawu."));
  // A failed database removal returns its error and leaves the local copy as it was.
  if (const Wynik w = stan_.BazaMoja.UsunObiektyw(zestaw_.id()); !w)
    return w;
  // K_X and K_Y are left at the values the last save gave them.
  zestaw_.Obiektyw.reset();
  zmieniono_ = true;
  return {};
}

} // namespace imagomet::session
