#include "session/ObliczeniaN.h"

#include "formula/LiczbyTekst.h"
#include "session/Dopasowania.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace imagomet::session {

using formula::FunkcjaN;

namespace {

std::vector<QPointF> pozycje(const std::vector<int> &wiersze,
                             const std::function<QPointF(int)> &f) {
  std::vector<QPointF> p;
  p.reserve(wiersze.size());
  for (int r : wiersze)
    p.push_back(f(r));
  return p;
}

void dodajOdrzucone(WynikFunkcjiN &w, const std::vector<int> &wiersze, const Odrzucenia &o) {
  for (std::size_t i = 0; i < wiersze.size() && i < o.uzyty.size(); ++i)
    if (!o.uzyty[i])
      w.odrzucone.push_back(wiersze[i]);
}

// The label's value with the count of dropped points after it.
QString etykieta(double v, const QString &format, const WynikFunkcjiN &w) {
  QString t = formula::formatNumber(v, format);
  if (!w.odrzucone.empty())
    t += QCoreApplication::translate("ObliczeniaN", " (odrzucone: %1)").arg(w.odrzucone.size());
  return t;
}

// The stretch of a fitted line that its points (and the extra points) cover, in display pixels.
std::pair<QPointF, QPointF> odcinek(const Prosta &l, const std::vector<QPointF> &p) {
  double tMin = 0, tMax = 0;
  bool pierwszy = true;
  for (const auto &q : p) {
    const double t =
        (q.x() - l.punkt.x()) * l.kierunek.x() + (q.y() - l.punkt.y()) * l.kierunek.y();
    tMin = pierwszy ? t : std::min(tMin, t);
    tMax = pierwszy ? t : std::max(tMax, t);
    pierwszy = false;
  }
  return {l.punkt + tMin * l.kierunek, l.punkt + tMax * l.kierunek};
}

Nakladka prostaNakladka(const Prosta &l, const std::vector<QPointF> &p) {
  Nakladka n;
  n.rodzaj = RodzajNakladki::Prosta;
  std::tie(n.p1, n.p2) = odcinek(l, p);
  return n;
}

void krzyzyki(WynikFunkcjiN &w, const std::function<QPointF(int)> &ekran) {
  for (int r : w.odrzucone) {
    Nakladka n;
    n.rodzaj = RodzajNakladki::Odrzucony;
    n.p1 = ekran(r);
    w.nakladki.push_back(n);
  }
}

void okragN(const formula::FunkcjaWielopunktowa &f, const std::function<QPointF(int)> &kalib,
            const std::function<QPointF(int)> &ekran, const QString &format, bool rysuj,
            WynikFunkcjiN &w) {
  const auto wiersze = f.wszystkie();
  const auto o = DopasujOkrag(pozycje(wiersze, kalib));
  if (!o)
    return;
  dodajOdrzucone(w, wiersze, o->odrzucenia);
  RodzajNakladki rn = RodzajNakladki::Srednica;
  QString przed = QStringLiteral(" ");
  switch (f.rodzaj) {
  case FunkcjaN::OsX:
    w.wartosc = o->okrag.cx;
    rn = RodzajNakladki::OsX;
    przed = QStringLiteral("x ");
    break;
  case FunkcjaN::OsY:
    w.wartosc = o->okrag.cy;
    rn = RodzajNakladki::OsY;
    przed = QStringLiteral("y ");
    break;
  default:
    w.wartosc = 2 * o->okrag.r;
    break;
  }
  if (!rysuj)
    return;
  // The drawn circle is fitted to the same points in display pixels.
  const auto naEkranie = DopasujOkrag(Uzyte(pozycje(wiersze, ekran), o->odrzucenia), false);
  if (!naEkranie)
    return;
  Nakladka n;
  n.rodzaj = rn;
  n.srodek = {naEkranie->okrag.cx, naEkranie->okrag.cy};
  n.r = naEkranie->okrag.r;
  n.c = ekran(wiersze.back());
  n.wartosc = przed + etykieta(*w.wartosc, format, w);
  w.nakladki.push_back(n);
  krzyzyki(w, ekran);
}

void odlegloscN(const formula::FunkcjaWielopunktowa &f, const std::function<QPointF(int)> &kalib,
                const std::function<QPointF(int)> &ekran, const QString &format, bool rysuj,
                WynikFunkcjiN &w) {
  const auto &wiersze = f.listy[0];
  const int punkt = f.listy[1].front();
  const auto l = DopasujProsta(pozycje(wiersze, kalib));
  if (!l)
    return;
  dodajOdrzucone(w, wiersze, l->odrzucenia);
  w.wartosc = OdlegloscOdProstej(l->prosta, kalib(punkt));
  if (!rysuj)
    return;
  auto uzyte = Uzyte(pozycje(wiersze, ekran), l->odrzucenia);
  const auto le = DopasujProsta(uzyte, false);
  if (!le)
    return;
  const QPointF q = ekran(punkt), stopa = RzutNaProsta(le->prosta, q);
  uzyte.push_back(stopa);
  w.nakladki.push_back(prostaNakladka(le->prosta, uzyte));
  Nakladka n;
  n.rodzaj = RodzajNakladki::Prz;
  n.p1 = stopa;
  n.p2 = q;
  n.wartosc = etykieta(*w.wartosc, format, w);
  w.nakladki.push_back(n);
  krzyzyki(w, ekran);
}

void katN(const formula::FunkcjaWielopunktowa &f, const std::function<QPointF(int)> &kalib,
          const std::function<QPointF(int)> &ekran, const QString &format, bool rysuj,
          WynikFunkcjiN &w) {
  const auto p1 = pozycje(f.listy[0], kalib), p2 = pozycje(f.listy[1], kalib);
  const auto l1 = DopasujProsta(p1), l2 = DopasujProsta(p2);
  if (!l1 || !l2)
    return;
  dodajOdrzucone(w, f.listy[0], l1->odrzucenia);
  dodajOdrzucone(w, f.listy[1], l2->odrzucenia);
  w.wartosc = KatMiedzyProstymi(l1->prosta, Uzyte(p1, l1->odrzucenia), l2->prosta,
                                Uzyte(p2, l2->odrzucenia))
                  .stopnie;
  if (!rysuj)
    return;
  const auto e1 = Uzyte(pozycje(f.listy[0], ekran), l1->odrzucenia);
  const auto e2 = Uzyte(pozycje(f.listy[1], ekran), l2->odrzucenia);
  const auto le1 = DopasujProsta(e1, false), le2 = DopasujProsta(e2, false);
  if (!le1 || !le2)
    return;
  const auto k = KatMiedzyProstymi(le1->prosta, e1, le2->prosta, e2);
  const QString tekst = QStringLiteral(" ") + etykieta(*w.wartosc, format, w);
  if (!k.wierzcholek) {
    // Parallel lines meet nowhere: the two lines, the value beside the first.
    w.nakladki.push_back(prostaNakladka(le1->prosta, e1));
    w.nakladki.back().wartosc = tekst;
    w.nakladki.push_back(prostaNakladka(le2->prosta, e2));
  } else {
    // The arms run from the vertex to the far end of each line's points.
    const QPointF v = *k.wierzcholek;
    const auto koniec = [&](const Prosta &l, const std::vector<QPointF> &p) {
      auto [a, b] = odcinek(l, p);
      return std::hypot(a.x() - v.x(), a.y() - v.y()) > std::hypot(b.x() - v.x(), b.y() - v.y())
                 ? a
                 : b;
    };
    Nakladka n;
    n.rodzaj = RodzajNakladki::Kat;
    n.p1 = koniec(le1->prosta, e1);
    n.p2 = koniec(le2->prosta, e2);
    n.wierzcholek = v;
    n.r = std::min(std::hypot(n.p1.x() - v.x(), n.p1.y() - v.y()),
                   std::hypot(n.p2.x() - v.x(), n.p2.y() - v.y())) /
          2;
    n.wartosc = tekst;
    w.nakladki.push_back(n);
  }
  krzyzyki(w, ekran);
}

} // namespace

WynikFunkcjiN PoliczFunkcjeN(const formula::FunkcjaWielopunktowa &f,
                             const std::function<QPointF(int)> &kalib,
                             const std::function<QPointF(int)> &ekran, const QString &format,
                             bool rysuj) {
  WynikFunkcjiN w;
  // A form that splits but names too few points (or more than one after "/" for a distance)
  // has no value.
  if (!f.poprawna || !f.blad.isEmpty())
    return w;
  switch (f.rodzaj) {
  case FunkcjaN::Srednica:
  case FunkcjaN::OsX:
  case FunkcjaN::OsY:
    okragN(f, kalib, ekran, format, rysuj, w);
    break;
  case FunkcjaN::Odleglosc:
    odlegloscN(f, kalib, ekran, format, rysuj, w);
    break;
  case FunkcjaN::Kat:
    katN(f, kalib, ekran, format, rysuj, w);
    break;
  }
  return w;
}

bool OcenianaN(FunkcjaN rodzaj) {
  return rodzaj == FunkcjaN::Srednica || rodzaj == FunkcjaN::Odleglosc || rodzaj == FunkcjaN::Kat;
}

QString OpisOdrzuconych(const std::vector<int> &odrzucone) {
  if (odrzucone.empty())
    return {};
  QStringList n;
  for (int r : odrzucone)
    n << QString::number(r);
  return QCoreApplication::translate("ObliczeniaN", "Odrzucone punkty (poza 3 sigma): %1 - nr %2")
      .arg(odrzucone.size())
      .arg(n.join(QStringLiteral(", ")));
}

} // namespace imagomet::session
