/*
 * Turns a chart frame's plotted points into marker centres in twips, using the same layout and
 * transform the painting uses, so that a click or a key lands on what is drawn. PolozeniaProbek
 * runs first; ProbkaPod and PrzesunWybor only read the vector it returns. In that vector, index i
 * stays sample i of o.wiersze, with a gap where a sample has no marker.
 */
#include "spc/WyborProbki.h"

#include "spc/RysunekRamki.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace imagomet::spc {

std::vector<std::optional<QPointF>> PolozeniaProbek(const ObrazRamki &o, double w, double h) {
  // Sized to o.wiersze before the early return, so even a frame without a chart yields one empty
  // slot per sample.
  std::vector<std::optional<QPointF>> polozenia(o.wiersze.size());
  if (!MaWykres(o))
    return polozenia;
  // The very points the painting draws, through the same transform.
  const QRectF c = RozmiescRamke(w, h).picture2;
  const QTransform uklad = UkladPunktow(w, h);
  const auto &punkty = o.wykres.punkty;
  // Bounded by both sizes, so extra points or extra rows never index past either vector.
  for (std::size_t i = 0; i < punkty.size() && i < polozenia.size(); ++i) {
    const auto &pt = punkty[i];
    if (!pt.u || !pt.t)
      continue;
    const QPointF srodek = uklad.map(QPointF(*pt.u, *pt.t));
    // Markers outside the chart picture are clipped away, so they cannot be chosen either.
    if (srodek.y() >= c.top() && srodek.y() <= c.bottom())
      polozenia[i] = srodek;
  }
  return polozenia;
}

std::optional<int> ProbkaPod(const std::vector<std::optional<QPointF>> &polozenia, QPointF punkt,
                             double promien) {
  std::optional<int> najblizsza;
  // Squared distances avoid a square root. With the default radius of 110 the limit is 12100, so a
  // marker offset by (60, 80) gives 10000 and is hit. Since the test is <=, a later sample at an
  // equal distance wins.
  double najmniej = promien * promien;
  for (std::size_t i = 0; i < polozenia.size(); ++i) {
    if (!polozenia[i])
      continue;
    const QPointF r = *polozenia[i] - punkt;
    const double d = r.x() * r.x() + r.y() * r.y();
    if (d <= najmniej) {
      najmniej = d;
      najblizsza = int(i);
    }
  }
  return najblizsza;
}

std::optional<int> PrzesunWybor(const std::vector<std::optional<QPointF>> &polozenia,
                                std::optional<int> wybor, int krok) {
  const int n = int(polozenia.size());
  std::optional<int> ostatnia;
  // The newest sample with a marker (the highest index) is both the fallback selection and the
  // proof that any marker exists.
  for (int i = n - 1; i >= 0 && !ostatnia; --i)
    if (polozenia[std::size_t(i)])
      ostatnia = i;
  if (!ostatnia)
    return std::nullopt;
  if (!wybor || *wybor < 0 || *wybor >= n || !polozenia[std::size_t(*wybor)])
    return ostatnia;
  int w = *wybor;
  // A krok of 0 moves nowhere: the direction is irrelevant because the loop below runs zero times.
  const int kierunek = krok < 0 ? -1 : 1;
  for (int k = std::abs(krok); k > 0; --k) {
    int i = w + kierunek;
    // Gaps are skipped. Running off either end stops at the last marker reached. Example: markers
    // at 0, 2 and 3, selection 3, krok -2: the first step lands on 2, the second skips 1 and lands
    // on 0.
    while (i >= 0 && i < n && !polozenia[std::size_t(i)])
      i += kierunek;
    if (i < 0 || i >= n)
      break;
    w = i;
  }
  return w;
}

void RysujWybor(QPainter &p, QPointF srodek) {
  p.save();
  QPen pen(KolorPalety(Paleta::JasnyNiebieski), 2);
  // A cosmetic pen keeps the outline 2 device pixels wide, whatever the twip scale of the painter.
  pen.setCosmetic(true);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // A square around the marker, so that it stays visible whatever colour the marker has.
  p.drawRect(QRectF(srodek - QPointF(95, 95), QSizeF(190, 190)));
  p.restore();
}

} // namespace imagomet::spc
