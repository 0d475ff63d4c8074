#include "spc/RysunekRamki.h"

#include "spc/RysunekRegul.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace imagomet::spc {

namespace {

constexpr double WysokoscPodpisu = 270; // the frame caption's band

// Font sizes are in points; in twips one point is 20.
QFont Czcionka(double punkty, bool gruba = false) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(std::max(1, int(std::lround(punkty * 20))));
  f.setBold(gruba);
  return f;
}

// Line widths count in pixels of the device, as the charts always drew them; a cosmetic pen
// also keeps thin and dotted lines on the fast path at any scale.
QPen Pioro(int kolor, double piksele, Qt::PenStyle styl = Qt::SolidLine) {
  QPen pen(KolorPalety(kolor), piksele, styl, Qt::FlatCap);
  pen.setCosmetic(true);
  return pen;
}

// Text with its top-left (or top-centre) corner at (x, y).
void Napis(QPainter &p, double x, double y, const QString &t, Qt::Alignment poziom) {
  const QFontMetricsF m(p.font());
  const double szer = m.horizontalAdvance(t);
  const double lewa = poziom == Qt::AlignHCenter ? x - szer / 2 : x;
  p.drawText(QPointF(lewa, y + m.ascent()), t);
}

void Komunikat(QPainter &p, const QRectF &wykres, const QString &t) {
  p.setFont(Czcionka(14));
  p.setPen(KolorPalety(Paleta::Czarny));
  Napis(p, wykres.width() / 2, wykres.height() / 2 - 100, t, Qt::AlignHCenter);
}

void Panel(QPainter &p, const QRectF &r, const PanelCp &panel) {
  p.fillRect(r, KolorPalety(panel.kolor.tlo));
  p.setPen(Pioro(Paleta::Czarny, 1));
  p.drawRect(r);
  p.setPen(KolorPalety(panel.kolor.tekst));
  p.setFont(Czcionka(std::clamp(r.height() / 3 / 20, 6.0, 12.0), true));
  p.drawText(r, Qt::AlignCenter,
             QString(panel.napis).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// The control chart in twips of its picture (W x H).
void Wykres(QPainter &p, double W, double H, const RamkaWykresu &d) {
  const QTransform uklad = UkladWykresu(W, H);
  auto punkt = [&](double u, double t) { return uklad.map(QPointF(u, t)); };
  auto y = [&](double t) { return punkt(0, t).y(); };

  p.setFont(Czcionka(8));
  p.setPen(Pioro(Paleta::Czarny, 1, Qt::DotLine));
  for (int k = 1; k <= 4; ++k) {
    const double yk = (H - 50) - k * H / 5;
    p.drawLine(QPointF(50, yk), QPointF(W - 900, yk));
    const double xk = 50 + k * (W - 1000) / 5;
    p.drawLine(QPointF(xk, 0), QPointF(xk, H));
  }
  p.setPen(Pioro(Paleta::Czarny, 1));
  p.drawLine(QPointF(W - 900, 0), QPointF(W - 900, H));

  const auto &pt = d.punkty;
  const double pol = d.krok / 2;
  // A sample's limit runs from half a step after it to half a step after the next sample.
  auto schodek = [&](const std::optional<double> &a, const std::optional<double> &b, double ua,
                     double ub, int kolor) {
    if (!a)
      return;
    p.setPen(Pioro(kolor, 1));
    p.drawLine(punkt(ua + pol, *a), punkt(ub + pol, *a));
    if (b && *b != *a)
      p.drawLine(punkt(ub + pol, *a), punkt(ub + pol, *b));
  };
  for (std::size_t i = 0; i + 1 < pt.size(); ++i) {
    const auto &a = pt[i];
    const auto &b = pt[i + 1];
    if (!a.u || !b.u)
      continue;
    if (a.t && b.t) {
      p.setPen(Pioro(Paleta::Czarny, 2));
      p.drawLine(punkt(*a.u, *a.t), punkt(*b.u, *b.t));
    }
    schodek(a.tGX, b.tGX, *a.u, *b.u, Paleta::JasnyCzerwony);
    schodek(a.tDX, b.tDX, *a.u, *b.u, Paleta::JasnyCzerwony);
    schodek(a.tSX, b.tSX, *a.u, *b.u, Paleta::JasnyNiebieski);
  }
  // Spread lines and markers over the lines, so that every marker stays whole.
  p.setPen(Pioro(Paleta::Czarny, 1));
  for (const auto &a : pt)
    if (a.u && a.tMini && a.tMaxi)
      p.drawLine(punkt(*a.u, *a.tMini), punkt(*a.u, *a.tMaxi));
  for (const auto &a : pt) {
    if (!a.u || !a.t)
      continue;
    p.setPen(Pioro(a.znacznik.obrys, 2));
    p.setBrush(KolorPalety(a.znacznik.wypelnienie));
    p.drawEllipse(punkt(*a.u, *a.t), 50, 50);
  }
  p.setBrush(Qt::NoBrush);

  p.setPen(Pioro(Paleta::Czarny, 1));
  for (double t : d.linie)
    p.drawLine(QPointF(50, y(t)), QPointF(W - 900, y(t)));
  for (const auto &e : d.etykiety) {
    p.setPen(KolorPalety(e.kolor));
    Napis(p, W - 800, y(e.t) - e.wyzej, e.tekst, Qt::AlignLeft);
  }
  RysujPierscienie(p, pt, uklad);
}

void Histogram(QPainter &p, double W3, double H3, double H, const RamkaWykresu &d) {
  p.setPen(Pioro(Paleta::Czarny, 1, Qt::DotLine));
  for (int k = 1; k <= 4; ++k) {
    const double yk = (H - 50) - k * H / 5;
    p.drawLine(QPointF(0, yk), QPointF(W3, yk));
    const double xk = 50 + k * W3 / 5;
    p.drawLine(QPointF(xk, 0), QPointF(xk, H3));
  }
  const int hist = int(d.histogram.size());
  const int M = d.histogram.empty() ? 0 : *std::max_element(d.histogram.begin(), d.histogram.end());
  p.setPen(Pioro(Paleta::Czarny, 1));
  p.setBrush(KolorPalety(Paleta::Bialy));
  for (int b = 1; b <= int(d.histogram.size()); ++b) {
    const auto pasek = PasekKlasy(b, d.histogram[size_t(b - 1)], M, hist, W3, H3, H);
    if (pasek && pasek->dlugosc > 0)
      p.drawRect(QRectF(QPointF(0, pasek->yGora), QPointF(pasek->dlugosc, pasek->yDol)));
  }
  p.setBrush(Qt::NoBrush);
}

void ListaWartosciRysuj(QPainter &p, const QRectF &r, const std::vector<QString> &wartosci) {
  p.fillRect(r, KolorPalety(Paleta::Bialy));
  p.setPen(Pioro(Paleta::Czarny, 1));
  p.drawRect(r);
  p.setFont(Czcionka(8));
  const double linia = QFontMetricsF(p.font()).lineSpacing();
  double yy = r.top() + 30;
  for (const QString &w : wartosci) {
    if (yy + linia > r.bottom())
      break;
    Napis(p, r.left() + 60, yy, w, Qt::AlignLeft);
    yy += linia;
  }
}

} // namespace

void RysujRamke(QPainter &p, double w, double h, const ObrazRamki &o) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const UkladRamki u = RozmiescRamke(w, h);

  // The frame and its caption.
  p.setPen(Pioro(Paleta::Czarny, 1));
  p.drawRect(QRectF(15, WysokoscPodpisu / 2, w - 30, h - WysokoscPodpisu / 2 - 15));
  p.setFont(Czcionka(9, true));
  const QFontMetricsF m(p.font());
  const QRectF tloPodpisu(90, 0, m.horizontalAdvance(o.podpis) + 60, WysokoscPodpisu);
  p.fillRect(tloPodpisu, QGuiApplication::palette().color(QPalette::Window));
  Napis(p, 120, (WysokoscPodpisu - m.height()) / 2, o.podpis, Qt::AlignLeft);
  if (o.tabela) {
    p.restore();
    return;
  }

  const QRectF &c = u.picture2;
  p.fillRect(c, KolorPalety(Paleta::TloWykresu));
  p.fillRect(u.picture3, KolorPalety(Paleta::TloWykresu));
  ListaWartosciRysuj(p, u.list1,
                     o.komunikat.isEmpty() ? o.wykres.listaWartosci : std::vector<QString>{});
  Panel(p, u.panel2, o.cp);
  Panel(p, u.panel3, o.cpk);

  p.save();
  p.translate(c.topLeft());
  p.setClipRect(QRectF(0, 0, c.width(), c.height()));
  if (!MaWykres(o)) {
    Komunikat(p, c, o.komunikat);
    p.restore();
    p.restore();
    return;
  }
  Wykres(p, c.width(), c.height(), o.wykres);
  p.restore();

  p.save();
  p.translate(u.picture3.topLeft());
  p.setClipRect(QRectF(0, 0, u.picture3.width(), u.picture3.height()));
  Histogram(p, u.picture3.width(), u.picture3.height(), c.height(), o.wykres);
  p.restore();
  p.restore();
}

} // namespace imagomet::spc
