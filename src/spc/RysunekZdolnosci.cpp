#include "spc/RysunekZdolnosci.h"

#include "formula/LiczbyTekst.h"
#include "spc/RysunekRamki.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace imagomet::spc {

namespace {

// The plot inside the picture: room for the counts at the left, the values below and the
// line names above.
QRectF Wykres(const QRectF &r) {
  return r.adjusted(r.width() * 0.07, r.height() * 0.08, -r.width() * 0.03, -r.height() * 0.12);
}

QPen PioroKoloru(const QColor &c, double szer, Qt::PenStyle styl = Qt::SolidLine) {
  QPen pen(c, szer, styl, Qt::FlatCap);
  pen.setCosmetic(true);
  return pen;
}

} // namespace

double XWartosciZdolnosci(const BadanieZdolnosci &b, const QRectF &r, double v) {
  const QRectF w = Wykres(r);
  if (!(b.osDo > b.osOd))
    return w.center().x();
  return w.left() + (v - b.osOd) / (b.osDo - b.osOd) * w.width();
}

void RysujHistogramZdolnosci(QPainter &p, const QRectF &r, const BadanieZdolnosci &b) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(r, Qt::white);
  const QRectF w = Wykres(r);
  QFont f = QGuiApplication::font();
  f.setPixelSize(std::max(1, int(std::lround(r.height() * 0.045))));
  p.setFont(f);
  const QFontMetricsF m(f);
  p.setPen(PioroKoloru(Qt::black, 1));
  p.drawRect(w);
  if (b.klasy.empty() || !(b.osDo > b.osOd)) {
    p.drawText(w, Qt::AlignCenter,
               QCoreApplication::translate("RysunekZdolnosci", "Brak danych do przetwarzania"));
    p.restore();
    return;
  }
  auto x = [&](double v) { return XWartosciZdolnosci(b, r, v); };
  int M = 0;
  for (const auto &k : b.klasy)
    M = std::max(M, k.liczba);
  const double szczyt = std::max(double(M), KrzywaNormalna(b, b.srednia)) * 1.1;
  auto y = [&](double licznik) { return w.bottom() - licznik / szczyt * w.height(); };

  // The counts' axis: a few whole numbers with dotted lines.
  const int krok = std::max(1, int(std::ceil(szczyt / 5)));
  for (int c = krok; c < szczyt; c += krok) {
    p.setPen(PioroKoloru(QColor(160, 160, 160), 1, Qt::DotLine));
    p.drawLine(QPointF(w.left(), y(c)), QPointF(w.right(), y(c)));
    p.setPen(Qt::black);
    const QString t = QString::number(c);
    p.drawText(QPointF(w.left() - m.horizontalAdvance(t) - 4, y(c) + m.ascent() / 2 - 1), t);
  }

  p.setPen(PioroKoloru(Qt::black, 1));
  p.setBrush(QColor(190, 205, 230));
  for (const auto &k : b.klasy)
    if (k.liczba > 0)
      p.drawRect(QRectF(QPointF(x(k.od), y(k.liczba)), QPointF(x(k.do_), w.bottom())));
  p.setBrush(Qt::NoBrush);

  // The fitted normal curve over the whole axis.
  if (b.odchylenie > 0) {
    QPainterPath krzywa;
    constexpr int punkty = 200;
    for (int i = 0; i <= punkty; ++i) {
      const double v = b.osOd + (b.osDo - b.osOd) * i / punkty;
      const QPointF pt(x(v), y(KrzywaNormalna(b, v)));
      i == 0 ? krzywa.moveTo(pt) : krzywa.lineTo(pt);
    }
    p.setPen(PioroKoloru(KolorPalety(Paleta::JasnyNiebieski), 2));
    p.drawPath(krzywa);
  }

  // Tolerance lines in light red, the nominal dashed green, each named above the plot.
  auto linia = [&](const Wartosc &v, const QString &nazwa, const QColor &c, Qt::PenStyle styl) {
    if (!v)
      return;
    const double xv = x(*v);
    p.setPen(PioroKoloru(c, 2, styl));
    p.drawLine(QPointF(xv, w.top()), QPointF(xv, w.bottom()));
    p.setPen(c);
    p.drawText(QPointF(xv - m.horizontalAdvance(nazwa) / 2, w.top() - m.descent() - 2), nazwa);
  };
  linia(b.OD, QCoreApplication::translate("RysunekZdolnosci", "OD"),
        KolorPalety(Paleta::JasnyCzerwony), Qt::SolidLine);
  linia(b.OG, QCoreApplication::translate("RysunekZdolnosci", "OG"),
        KolorPalety(Paleta::JasnyCzerwony), Qt::SolidLine);
  linia(b.WN, QCoreApplication::translate("RysunekZdolnosci", "WN"), QColor(0, 150, 0),
        Qt::DashLine);

  // The value axis: five labels in the parameter's format.
  p.setPen(Qt::black);
  const QString format = b.format.value_or(QStringLiteral("0.000"));
  for (int i = 0; i <= 4; ++i) {
    const double v = b.osOd + (b.osDo - b.osOd) * i / 4;
    const QString t = formula::formatNumber(v, format);
    const double xv = x(v);
    p.drawLine(QPointF(xv, w.bottom()), QPointF(xv, w.bottom() + 4));
    const double lewa =
        std::clamp(xv - m.horizontalAdvance(t) / 2, r.left(), r.right() - m.horizontalAdvance(t));
    p.drawText(QPointF(lewa, w.bottom() + 6 + m.ascent()), t);
  }
  p.restore();
}

} // namespace imagomet::spc
