/*
 * Paints the measurement overlays into any QPainter. RysujNakladki draws in layers: the point
 * markers first (blue squares and labels when enabled, red found outlines and edges, then red
 * dots), and then each overlay in the style's pen and font, sent by kind to a helper. The text
 * helpers share a single QFontMetricsF built once per call. The painter's state is saved and
 * restored around all of it. RozgrzejNakladki runs the same path on samples into a throwaway
 * image.
 */
#include "session/Nakladki.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace imagomet::session {

QColor KolorZUstawien(int kolor) {
  // Unpacks red from bits 0–7, green from 8–15 and blue from 16–23. For example, 0x0000FF is pure
  // red and 0xFF0000 is pure blue.
  return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

namespace {

enum Wyrownanie { Lewo = 0, Srodek = 1, Prawo = 2 };

// Text with its top at y; x is its left edge, centre or right edge.
// The metrics are the painter's font's, made once per drawing: building them per label costs
// more than the drawing itself.
void piszTekst(QPainter &p, const QFontMetricsF &m, double x, double y, const QString &t,
               Wyrownanie w) {
  const double s = m.horizontalAdvance(t);
  // Centring subtracts half the text's width and right alignment subtracts all of it.
  const double x0 = w == Lewo ? x : (w == Srodek ? x - s / 2 : x - s);
  // drawText takes a baseline, so the ascent is added to place the text's top at y.
  p.drawText(QPointF(x0, y + m.ascent()), t);
}

void kreska(QPainter &p, QPointF a) {
  // An 8 px diagonal tick centred on the point, marking a dimension's end.
  p.drawLine(QPointF(a.x() - 4, a.y() - 4), QPointF(a.x() + 4, a.y() + 4));
}

// A label led by a symbol chosen by its first two characters; the text is the rest.
void piszEtykiete(QPainter &p, const QFontMetricsF &m, double x, double y, const QString &symbol,
                  const QString &t) {
  const double s = x + 2;
  double start;
  // The symbol is compared whole. Diameter is a circle with a slash, the axes a circle with a
  // cross, and anything else, such as "KĄ", an angle sign.
  if (symbol == QStringLiteral("ŚR")) {
    p.drawEllipse(QPointF(s, y + 6), 4, 4);
    p.drawLine(QPointF(s - 5, y + 12), QPointF(s + 5, y));
    start = s + 5 + 1;
  } else if (symbol == QStringLiteral("OX") || symbol == QStringLiteral("OY")) {
    p.drawEllipse(QPointF(s, y + 6), 3, 3);
    p.drawLine(QPointF(s, y + 12), QPointF(s, y));
    p.drawLine(QPointF(s - 5, y + 6), QPointF(s + 5, y + 6));
    start = s + 5 + 1;
  } else {
    p.drawLine(QPointF(s - 5, y + 6), QPointF(s + 5, y + 2));
    p.drawLine(QPointF(s - 5, y + 6), QPointF(s + 5, y + 10));
    p.drawLine(QPointF(s, y + 2), QPointF(s, y + 10));
    start = s + 3;
  }
  piszTekst(p, m, start, y, t, Lewo);
}

void dwaPunkty(QPainter &p, const QFontMetricsF &m, const Nakladka &n, bool naKoncu) {
  const double x1 = n.p1.x(), y1 = n.p1.y(), x2 = n.p2.x(), y2 = n.p2.y();
  // Midpoint of the two points in both coordinates.
  const double mx = std::min(x1, x2) + std::abs(x2 - x1) / 2;
  const double my = std::min(y1, y2) + std::abs(y2 - y1) / 2;
  const QString l = QStringLiteral("L=") + n.wartosc;
  switch (n.rodzaj) {
  case RodzajNakladki::OSX:
    // Horizontal measurement: the line runs at the first point's height whatever y2 is.
    p.drawLine(QPointF(x1, y1), QPointF(x2, y1));
    kreska(p, {x1, y1});
    kreska(p, {x2, y1});
    if (naKoncu)
      piszTekst(p, m, x2 + 5, y2, l, Lewo);
    else
      piszTekst(p, m, (x1 + x2) / 2, y1 - 40.0 / 3, l, Srodek);
    break;
  case RodzajNakladki::OSY:
    p.drawLine(QPointF(x1, y1), QPointF(x1, y2));
    kreska(p, {x1, y1});
    kreska(p, {x1, y2});
    if (naKoncu)
      piszTekst(p, m, x2 + 5, y2, l, Lewo);
    else
      piszTekst(p, m, x1 + 5, (y1 + y2) / 2 - 10, l, Lewo);
    break;
  case RodzajNakladki::Prz:
    p.drawLine(n.p1, n.p2);
    if (naKoncu)
      piszTekst(p, m, x2 + 5, y2, l, Lewo);
    else if (y2 != y1 && (x2 - x1) / (y2 - y1) > 0)
      piszTekst(p, m, mx + 2, my - 12, l, Lewo);
    else
      piszTekst(p, m, mx + 2, my, l, Lewo);
    break;
  case RodzajNakladki::Pole:
    // Normalised so that the two corners may be given in any order.
    p.drawRect(QRectF(n.p1, n.p2).normalized());
    if (naKoncu)
      piszTekst(p, m, x2 + 5, y2, QStringLiteral("P=") + n.wartosc, Srodek);
    else
      piszTekst(p, m, mx + 5, my - 5, QStringLiteral("P=") + n.wartosc, Srodek);
    break;
  default:
    break;
  }
}

void okrag(QPainter &p, const QFontMetricsF &m, const Nakladka &n) {
  const double cx = n.srodek.x(), cy = n.srodek.y(), r = n.r;
  p.drawEllipse(n.srodek, r, r);
  switch (n.rodzaj) {
  case RodzajNakladki::Srednica:
    // The diameter's label sits beside the third clicked point, not the centre.
    piszEtykiete(p, m, n.c.x() + 15, n.c.y() - 8, QStringLiteral("ŚR"), n.wartosc);
    break;
  case RodzajNakladki::OsX:
    p.drawLine(QPointF(cx, cy - r), QPointF(cx, cy + r));
    piszEtykiete(p, m, cx + 10, cy - 12, QStringLiteral("OX"), n.wartosc);
    break;
  // OsY and any kind not matched above draw the horizontal diameter.
  default:
    p.drawLine(QPointF(cx - r, cy), QPointF(cx + r, cy));
    piszEtykiete(p, m, cx + 10, cy + 2, QStringLiteral("OY"), n.wartosc);
    break;
  }
}

// Qt's angle of a point seen from the centre: counter-clockwise on screen, 0 to the right.
double katEkranu(QPointF srodek, QPointF p) {
  // y is negated because screen y grows downward. A point straight above the centre gives 90° and
  // one to its left gives 180°.
  return std::atan2(-(p.y() - srodek.y()), p.x() - srodek.x()) * 180 / M_PI;
}

void kat(QPainter &p, const QFontMetricsF &m, const Nakladka &n) {
  const QPointF A = n.p1, C = n.p2;
  QPointF B = n.wierzcholek;
  p.drawLine(A, B);
  p.drawLine(B, C);
  // The arc radius is truncated to whole pixels and the arc's square is centred on the vertex.
  const int rho = static_cast<int>(n.r);
  const QRect kwadrat(static_cast<int>(B.x()) - rho, static_cast<int>(B.y()) - rho, 2 * rho,
                      2 * rho);
  // Which side of the line A-B the point C lies on decides the arc's direction.
  double bx = B.x();
  if (bx == A.x())
    bx += 1e-10;
  const double s = (B.y() - A.y()) / (bx - A.x());
  // The line A-B's height at C's x, rounded, compared with C's own height.
  const double yL = std::round(A.y() + s * (C.x() - A.x()));
  const QPointF srBC = (B + C) / 2, srBA = (B + A) / 2;
  // Picks the arc's start arm so that sweeping counter-clockwise from it covers the inside of the
  // angle.
  const bool odBC = (A.x() > bx && yL < C.y()) || (A.x() <= bx && yL > C.y());
  const double start = katEkranu(B, odBC ? srBC : srBA);
  const double koniec = katEkranu(B, odBC ? srBA : srBC);
  // Span wrapped into [0, 360): start 350° and end 10° give 380 mod 360 = 20°.
  double rozpiecie = std::fmod(koniec - start + 720.0, 360.0);
  if (rho > 0)
    p.drawArc(kwadrat, static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(rozpiecie * 16)));
  piszEtykiete(p, m, B.x() + 16, B.y() - 8, QStringLiteral("KĄ"), n.wartosc);
}

// Many-point fits: the fitted line's stretch, and a cross on each dropped point.
void dopasowanie(QPainter &p, const QFontMetricsF &m, const Nakladka &n) {
  if (n.rodzaj == RodzajNakladki::Odrzucony) {
    // A 10 px diagonal cross centred on the dropped point.
    p.drawLine(n.p1 + QPointF(-5, -5), n.p1 + QPointF(5, 5));
    p.drawLine(n.p1 + QPointF(-5, 5), n.p1 + QPointF(5, -5));
    return;
  }
  p.drawLine(n.p1, n.p2);
  // The value label is drawn only when text is given.
  if (!n.wartosc.isEmpty())
    piszEtykiete(p, m, n.p2.x() + 16, n.p2.y() - 8, QStringLiteral("KĄ"), n.wartosc);
}

} // namespace

void RysujNakladki(QPainter &p, const ObrazNakladek &n, const StylNakladek &styl) {
  p.save();
  // Antialiasing is off, so 1 px lines stay crisp. NoBrush keeps circles and rectangles as
  // outlines.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  if (styl.etykietyPunktow && !n.punkty.empty()) {
    // Built once and reused for every call.
    static const QFont mala(QStringLiteral("Sans"), 8);
    p.setFont(mala);
    const QFontMetricsF m(mala);
    p.setPen(QPen(Qt::blue, 1));
    for (const auto &z : n.punkty) {
      p.drawRect(QRectF(z.p.x() - 4, z.p.y() - 4, 8, 8));
      // The label starts 4 px right of the square and 15 px above the point.
      piszTekst(p, m, z.p.x() + 4, z.p.y() - 15, z.etykieta, Lewo);
    }
  }
  p.setPen(QPen(QColor(255, 0, 0), 1));
  for (const auto &z : n.punkty) {
    // Only points where a tool found a circle get an outline.
    if (z.r > 0)
      p.drawEllipse(z.srodek, z.r, z.r);
    for (const auto &[a, b] : z.odcinki)
      p.drawLine(a, b);
  }
  p.setPen(QPen(QColor(255, 0, 0), 2));
  // The dots come after the outlines, so they stay on top.
  for (const auto &z : n.punkty)
    p.drawEllipse(z.p, 1, 1);
  // Every overlay starts solid in KolorP with CzcionkaP: none of them changes that state.
  p.setPen(QPen(styl.kolor, 1, Qt::SolidLine));
  p.setFont(styl.czcionka);
  const QFontMetricsF m(styl.czcionka);
  for (const auto &o : n.nakladki) {
    // Every kind has a case, so there is no default.
    switch (o.rodzaj) {
    case RodzajNakladki::OSX:
    case RodzajNakladki::OSY:
    case RodzajNakladki::Prz:
    case RodzajNakladki::Pole:
      dwaPunkty(p, m, o, styl.etykietyNaKoncu);
      break;
    case RodzajNakladki::Srednica:
    case RodzajNakladki::OsX:
    case RodzajNakladki::OsY:
      okrag(p, m, o);
      break;
    case RodzajNakladki::Kat:
      kat(p, m, o);
      break;
    case RodzajNakladki::Prosta:
    case RodzajNakladki::Odrzucony:
      dopasowanie(p, m, o);
      break;
    }
  }
  p.restore();
}

void RozgrzejNakladki(const StylNakladek &styl) {
  ObrazNakladek n;
  n.punkty.push_back({QPointF(10, 20), QStringLiteral("1234567890")});
  const QString cyfry = QStringLiteral("0123456789,.-");
  // One kind for each of the helpers that draw lines and text for two points, circles and angles.
  // Digits and separators make those glyphs ready before a real value is drawn.
  for (const auto rodzaj : {RodzajNakladki::OSX, RodzajNakladki::Srednica, RodzajNakladki::Kat}) {
    Nakladka o;
    o.rodzaj = rodzaj;
    o.p1 = QPointF(10, 10);
    o.p2 = o.c = QPointF(60, 40);
    o.srodek = o.wierzcholek = QPointF(30, 30);
    o.r = 10;
    o.wartosc = cyfry;
    n.nakladki.push_back(o);
  }
  // The image is thrown away. The painter, declared after it, ends painting first when both leave
  // scope.
  QImage obraz(64, 64, QImage::Format_RGB32);
  QPainter p(&obraz);
  RysujNakladki(p, n, styl);
}

} // namespace imagomet::session
