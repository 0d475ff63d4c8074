/*
 * Converts between a set's stored lens row and the camera model. ModelZWiersza reads the focal
 * lengths, the principal point, two distortion terms and a 3x3 matrix out of the row's optional
 * fields. WierszZModelu writes a model back into a new row, together with the fit errors, the
 * target's layout and the number of images.
 */
#include "session/ObiektywZestawu.h"

namespace imagomet::session {

std::optional<imaging::ModelObiektywu> ModelZWiersza(const sets::WierszObiektywu &w) {
  // The matrix order H11 to H33 maps to m.H[0] to m.H[8] in both directions.
  const std::optional<double> h[9] = {w.H11, w.H12, w.H13, w.H21, w.H22,
                                      w.H23, w.H31, w.H32, w.H33};
  for (const auto &v : h)
    if (!v)
      return std::nullopt;
  // The matrix entries and fx, fy, cx, cy are required, and a zero focal length is refused; K1, K2
  // and the image size default to 0.
  if (!w.Fx || !w.Fy || !w.Cx || !w.Cy || *w.Fx == 0 || *w.Fy == 0)
    return std::nullopt;
  imaging::ModelObiektywu m;
  m.fx = *w.Fx;
  m.fy = *w.Fy;
  m.cx = *w.Cx;
  m.cy = *w.Cy;
  m.k1 = w.K1.value_or(0);
  m.k2 = w.K2.value_or(0);
  for (size_t i = 0; i < 9; ++i)
    m.H[i] = *h[i];
  m.obraz = QSize(w.Szerokosc.value_or(0), w.Wysokosc.value_or(0));
  return m;
}

sets::WierszObiektywu WierszZModelu(int idZestawu, const imaging::ModelObiektywu &m,
                                    const imaging::WynikKalibracjiObiektywu &wynik,
                                    const imaging::Tarcza &t, int liczbaObrazow) {
  sets::WierszObiektywu w;
  w.IDP = idZestawu;
  w.Szerokosc = m.obraz.width();
  w.Wysokosc = m.obraz.height();
  w.Fx = m.fx;
  w.Fy = m.fy;
  w.Cx = m.cx;
  w.Cy = m.cy;
  w.K1 = m.k1;
  w.K2 = m.k2;
  std::optional<double> *h[9] = {&w.H11, &w.H12, &w.H13, &w.H21, &w.H22,
                                 &w.H23, &w.H31, &w.H32, &w.H33};
  for (size_t i = 0; i < 9; ++i)
    *h[i] = m.H[i];
  w.BladRms = wynik.bladRms;
  w.BladMax = wynik.bladMax;
  w.Rodzaj = static_cast<int>(t.rodzaj);
  w.KolumnyTarczy = t.kolumny;
  w.WierszeTarczy = t.wiersze;
  w.Podzialka = t.podzialka;
  w.LiczbaObrazow = liczbaObrazow;
  return w;
}

} // namespace imagomet::session
