#include "session/RysunekBadania.h"

#include "formula/LiczbyTekst.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace imagomet::session {

QString TekstWartosci(double v, const QString &format, int dodatkoweMiejsca) {
  if (format.isEmpty() || dodatkoweMiejsca == 0)
    return format.isEmpty() ? formula::numberText(v) : formula::formatNumber(v, format);
  // The decimals the pattern shows, plus the extra ones.
  const qsizetype kropka = format.indexOf(QLatin1Char('.'));
  int miejsca = 0;
  if (kropka >= 0)
    for (qsizetype i = kropka + 1;
         i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
      ++miejsca;
  return formula::formatNumber(v, QStringLiteral("0.") +
                                      QString(miejsca + dodatkoweMiejsca, QLatin1Char('0')));
}

std::vector<std::pair<QString, QString>> PozycjeBadania(const ObrazBadania &o) {
  const auto wart = [&](double v) { return TekstWartosci(v, o.format); };
  const auto indeks = [](const std::optional<double> &v) { return TekstIndeksu(v); };
  const WynikBadania &w = o.wynik;
  const bool sa = w.n > 0;
  // The judgement is stored with the study in Polish; it is translated only when shown.
  static const char *const oceny[] = {QT_TRANSLATE_NOOP("RysunekBadania", "zdolny"),
                                      QT_TRANSLATE_NOOP("RysunekBadania", "niezdolny"),
                                      QT_TRANSLATE_NOOP("RysunekBadania", "brak oceny")};
  (void)oceny;
  const QString ocena =
      o.ocena.isEmpty()
          ? QCoreApplication::translate("RysunekBadania", "w toku")
          : QCoreApplication::translate("RysunekBadania", o.ocena.toUtf8().constData());
  return {
      {QCoreApplication::translate("RysunekBadania", "Zestaw"), o.zestaw},
      {QCoreApplication::translate("RysunekBadania", "Parametr"), o.parametr},
      {QCoreApplication::translate("RysunekBadania", "Wartość wzorca"), wart(o.wzorzec)},
      {QCoreApplication::translate("RysunekBadania", "Tolerancja T"), wart(o.T)},
      {QCoreApplication::translate("RysunekBadania", "Liczba pomiarów"),
       QString::number(w.n) + QStringLiteral(" / ") + QString::number(o.planowane)},
      {QCoreApplication::translate("RysunekBadania", "Średnia"),
       sa ? wart(w.srednia) : QStringLiteral("-")},
      {QCoreApplication::translate("RysunekBadania", "Obciążenie"),
       sa ? wart(w.obciazenie) : QStringLiteral("-")},
      {QCoreApplication::translate("RysunekBadania", "Powtarzalność s"),
       w.n > 1 ? TekstWartosci(w.s, o.format, 1) : QStringLiteral("-")},
      {QStringLiteral("Cg"), indeks(w.Cg)},
      {QStringLiteral("Cgk"), indeks(w.Cgk)},
      {QCoreApplication::translate("RysunekBadania", "Ocena"), ocena},
      {QCoreApplication::translate("RysunekBadania", "Operator"), o.Operator},
      {QCoreApplication::translate("RysunekBadania", "Data"), o.data},
  };
}

void RysujWykresBiegu(QPainter &p, const QRectF &r, const ObrazBadania &o) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(r, Qt::white);
  QFont czcionka = p.font();
  czcionka.setPixelSize(std::max(8, static_cast<int>(r.height() / 26)));
  p.setFont(czcionka);
  const QFontMetricsF fm(czcionka);
  const double lewy = fm.horizontalAdvance(QStringLiteral("-0000.0000")) + fm.height() * 0.6;
  const QRectF pole = r.adjusted(lewy, fm.height() * 0.8, -fm.height() * 0.8, -fm.height() * 1.8);

  // The vertical range holds the band and every value, with a margin.
  double dol = o.dolna(), gora = o.gorna();
  for (double v : o.wartosci) {
    dol = std::min(dol, v);
    gora = std::max(gora, v);
  }
  double zapas = (gora - dol) * 0.12;
  if (!(zapas > 0))
    zapas = std::max(std::abs(o.wzorzec) * 0.01, 1e-3);
  dol -= zapas;
  gora += zapas;
  const auto y = [&](double v) { return pole.bottom() - (v - dol) / (gora - dol) * pole.height(); };
  const int miejsca = std::max({o.planowane, static_cast<int>(o.wartosci.size()), 1});
  const auto x = [&](int i) { return pole.left() + (i - 0.5) * pole.width() / miejsca; };

  // The band, its edges and the reference line, each with its value on the left.
  p.fillRect(QRectF(QPointF(pole.left(), y(o.gorna())), QPointF(pole.right(), y(o.dolna()))),
             QColor(222, 242, 222));
  const auto linia = [&](double v, const QPen &pioro) {
    p.setPen(pioro);
    p.drawLine(QPointF(pole.left(), y(v)), QPointF(pole.right(), y(v)));
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), y(v) - fm.height() / 2, lewy - fm.height() * 0.3, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, TekstWartosci(v, o.format));
  };
  const double grubosc = std::max(1.0, r.height() / 300);
  linia(o.gorna(), QPen(QColor(200, 0, 0), grubosc, Qt::DashLine));
  linia(o.dolna(), QPen(QColor(200, 0, 0), grubosc, Qt::DashLine));
  linia(o.wzorzec, QPen(QColor(0, 0, 180), grubosc * 1.5));

  // The measuring order along the bottom, every fifth value numbered.
  p.setPen(QPen(Qt::gray, grubosc / 2));
  p.drawRect(pole);
  p.setPen(Qt::black);
  for (int i = 1; i <= miejsca; ++i)
    if (i == 1 || i % 5 == 0) {
      p.drawLine(QPointF(x(i), pole.bottom()), QPointF(x(i), pole.bottom() + fm.height() * 0.25));
      p.drawText(QRectF(x(i) - fm.height() * 2, pole.bottom() + fm.height() * 0.3, fm.height() * 4,
                        fm.height()),
                 Qt::AlignHCenter | Qt::AlignTop, QString::number(i));
    }

  // The values joined in order; a value outside the band is marked red.
  if (!o.wartosci.empty()) {
    QPainterPath droga;
    for (std::size_t i = 0; i < o.wartosci.size(); ++i) {
      const QPointF pt(x(static_cast<int>(i) + 1), y(o.wartosci[i]));
      i == 0 ? droga.moveTo(pt) : droga.lineTo(pt);
    }
    p.setPen(QPen(QColor(60, 60, 60), grubosc));
    p.setBrush(Qt::NoBrush);
    p.drawPath(droga);
    const double promien = std::max(2.0, std::min(pole.width() / miejsca / 4, r.height() / 70));
    for (std::size_t i = 0; i < o.wartosci.size(); ++i) {
      const double v = o.wartosci[i];
      const bool poza = v > o.gorna() || v < o.dolna();
      p.setPen(Qt::NoPen);
      p.setBrush(poza ? QColor(210, 0, 0) : QColor(20, 20, 20));
      p.drawEllipse(QPointF(x(static_cast<int>(i) + 1), y(v)), promien, promien);
    }
  }
  p.restore();
}

} // namespace imagomet::session
