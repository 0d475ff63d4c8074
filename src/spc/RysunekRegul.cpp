#include "spc/RysunekRegul.h"

#include "spc/Wykres.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <QTransform>

namespace imagomet::spc {

void RysujPierscienie(QPainter &p, std::span<const PunktWykresu> punkty, const QTransform &uklad) {
  p.save();
  QPen pen(KolorPalety(Paleta::JasnyCzerwony), 2);
  pen.setCosmetic(true); // pixels of the device, as every chart line
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QFont f = QGuiApplication::font();
  f.setPixelSize(8 * 20); // 8 pt in twips
  f.setBold(true);
  p.setFont(f);
  const QFontMetricsF m(f);
  for (const PunktWykresu &pt : punkty) {
    if (pt.reguly.empty() || !pt.u || !pt.t)
      continue;
    const QPointF c = uklad.map(QPointF(*pt.u, *pt.t));
    p.drawEllipse(c, PromienPierscienia, PromienPierscienia);
    QStringList numery;
    for (int r : pt.reguly)
      numery << QString::number(r);
    // Above and to the right of the ring; below it when the point is near the top.
    const double x = c.x() + PromienPierscienia * 0.7;
    double gora = c.y() - PromienPierscienia * 0.7 - m.height();
    if (gora < 0)
      gora = c.y() + PromienPierscienia * 0.7;
    p.drawText(QPointF(x, gora + m.ascent()), numery.join(QLatin1Char(',')));
  }
  p.restore();
}

} // namespace imagomet::spc
