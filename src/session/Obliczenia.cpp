/*
 * Computes each parameter of a set for one part from the points table, writing into that part's
 * column of the results table and collecting overlays to draw. A formula's kind is chosen from its
 * text. Comparisons read the compare results already computed; three-point functions and
 * many-point fits work on calibrated positions; arithmetic formulas get their X, Y, Z, D and P
 * variables filled before evaluation. Calibration goes through the lens model when the set has
 * one, and otherwise through per-axis scales plus the point's rulers. RysPoint gathers the markers
 * of the current image first, then runs Przebieg over the parameters in order.
 */
#include "session/Obliczenia.h"

#include "formula/FunkcjeWielopunktowe.h"
#include "formula/LiczbyTekst.h"
#include "formula/clsMathParser.h"
#include "imaging/Dopasowania.h"
#include "session/ObliczeniaN.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace imagomet::session {

using formula::formatNumber;
using formula::NaLiczbe;
using sets::WierszParametru;

RodzajFormuly Rodzaj(const QString &formula) {
  // Tested on upper-cased text, so a lower-case ś or ą matches too. A formula holding both
  // "COMPARE" and "Ś" counts as a comparison.
  const QString f = formula.toUpper();
  if (f.contains(QStringLiteral("COMPARE")))
    return RodzajFormuly::Porownanie;
  if (f.contains(QChar(0x015A))) // Ś
    return RodzajFormuly::Okrag;
  if (f.contains(QChar(0x0104))) // Ą
    return RodzajFormuly::Kat;
  return RodzajFormuly::Arytmetyczna;
}

int NumerObszaru(const QString &formula) {
  // Skips the seven letters of "COMPARE" and converts the rest, so "COMPARE3" gives 3.
  return static_cast<int>(NaLiczbe(formula.mid(7)));
}

namespace {

int numerZmiennej(const QString &nazwa) {
  // Drops the first letter of a variable name, so "X12" gives 12.
  return static_cast<int>(NaLiczbe(nazwa.mid(1)));
}

// The three point numbers of NAME(a;b;c), or nothing for a form that cannot be split.
std::optional<std::array<int, 3>> punktyFunkcji(const QString &formula) {
  const auto f = formula::RozbierzFunkcje(formula);
  if (!f.poprawna)
    return std::nullopt;
  // The arguments are truncated to int.
  return std::array<int, 3>{static_cast<int>(f.argumenty[0]), static_cast<int>(f.argumenty[1]),
                            static_cast<int>(f.argumenty[2])};
}

} // namespace

// n is added only to a compare-area number, and without zObszarem a comparison gives no rows. An
// arithmetic formula gives one entry per parser variable, whatever its letter. An unparsable
// formula gives an empty list.
std::vector<int> WierszeFormuly(const QString &formula, int n, bool zObszarem) {
  std::vector<int> w;
  switch (Rodzaj(formula)) {
  case RodzajFormuly::Porownanie:
    if (zObszarem)
      w.push_back(n + NumerObszaru(formula));
    break;
  case RodzajFormuly::Okrag:
  case RodzajFormuly::Kat:
    if (formula::JestWielopunktowa(formula)) {
      const auto fn = formula::RozbierzFunkcjeN(formula);
      if (fn.poprawna)
        w = fn.wszystkie();
    } else if (auto p = punktyFunkcji(formula))
      w.assign(p->begin(), p->end());
    break;
  case RodzajFormuly::Arytmetyczna: {
    clsMathParser parser;
    if (parser.StoreExpression(formula))
      for (int i = 1; i <= parser.VarTop(); ++i)
        w.push_back(numerZmiennej(parser.VarName(i)));
    break;
  }
  }
  return w;
}

LiczbaWierszy PoliczPunkty(const std::vector<WierszParametru> &parametry) {
  // N is the highest point row named by any non-comparison formula, and M the highest compare-area
  // number. For example, "X3-X1" and "COMPARE2" give N 3 and M 2.
  LiczbaWierszy l;
  for (const auto &p : parametry) {
    const QString f = p.Formula.value_or(QString());
    if (Rodzaj(f) == RodzajFormuly::Porownanie) {
      l.M = std::max(l.M, NumerObszaru(f));
      continue;
    }
    for (int r : WierszeFormuly(f, 0, false))
      l.N = std::max(l.N, r);
  }
  return l;
}

Kolor Ocena(float v, const WierszParametru &p) {
  // The red limits are tested before the yellow ones, so a value beyond both is red.
  if ((p.OG && v > *p.OG) || (p.OD && v < *p.OD))
    return Kolor::Czerwony;
  if ((p.GLK && v > *p.GLK) || (p.DLK && v < *p.DLK))
    return Kolor::Zolty;
  return Kolor::Bialy;
}

QPointF Skalibrowany(const Punkt &p, float skalaX, float skalaY) {
  // Missing coordinates count as 0. For example, X 100 with skalaX 0.02 and RX 5 gives 7.
  return {p.X.value_or(0) * skalaX + p.RX, p.Y.value_or(0) * skalaY + p.RY};
}

std::optional<double> SrednicaPunktu(const Punkt &p,
                                     const std::function<QPointF(const Punkt &)> &naDlugosc) {
  if (p.obwod.size() < 3)
    return std::nullopt;
  // Each edge point becomes a position in length units as the clicked points do, and the
  // circle is fitted there: a scale that differs along X and Y, or a lens, is followed.
  std::vector<QPointF> skalibrowane;
  skalibrowane.reserve(p.obwod.size());
  for (const QPointF &q : p.obwod) {
    // Each copy keeps the point's other fields, such as its rulers, so naDlugosc maps an edge
    // point just as it maps the point itself.
    Punkt k = p;
    k.X = q.x();
    k.Y = q.y();
    skalibrowane.push_back(naDlugosc(k));
  }
  const auto o = imaging::DopasujOkrag(skalibrowane, false);
  if (!o)
    return std::nullopt;
  return 2 * o->okrag.r;
}

std::optional<double> SrednicaPunktu(const Punkt &p, float skalaX, float skalaY) {
  return SrednicaPunktu(p, [&](const Punkt &k) { return Skalibrowany(k, skalaX, skalaY); });
}

QPointF NaStole(const Punkt &p, const imaging::ModelObiektywu &m, float skalaD) {
  // A non-positive skalaD counts as 1. For example, display X 300 at skalaD 1.5 becomes picture
  // pixel 200 before the lens map; the rulers are added after it.
  const double s = skalaD > 0 ? skalaD : 1;
  const QPointF mm = imaging::NaStol(m, QPointF(p.X.value_or(0) / s, p.Y.value_or(0) / s));
  return {mm.x() + p.RX, mm.y() + p.RY};
}

namespace {

const QString Blad = QStringLiteral("Błąd");

// A cell without a number ("Błąd") is judged as 0, as it always was.
Kolor ocena(const Komorka &k, const WierszParametru &p) {
  return Ocena(static_cast<float>(k.liczba().value_or(0)), p);
}

// One parameter's pass; the shared inputs and the outputs of the whole pass.
class Przebieg {
public:
  Przebieg(const DaneObliczen &d, TabelaWynikow &w, WynikPrzebiegu &wynik)
      : d_(d), pkt_(*d.punkty), wyn_(w), out_(wynik) {}

  // Runs one parameter. The colour and the missing-variable flag are reset for each parameter.
  void parametr(int i, const WierszParametru &p) {
    const QString f = p.Formula.value_or(QString());
    const bool jestKomorka = wyn_.istnieje(i, d_.NrPomiaru);
    Komorka pusta;
    // When the results table has no cell for this parameter and part, the work goes to a local
    // cell and is discarded, but the flags and overlays still take effect.
    Komorka &k = jestKomorka ? wyn_(i, d_.NrPomiaru) : pusta;
    k.kolor = Kolor::Bialy;
    brakZmiennej_ = false;
    const RodzajFormuly rodzaj = Rodzaj(f);
    switch (rodzaj) {
    case RodzajFormuly::Porownanie:
      porownanie(f, k);
      break;
    case RodzajFormuly::Okrag:
    case RodzajFormuly::Kat:
      if (formula::JestWielopunktowa(f))
        funkcjaN(f, p, k);
      else
        funkcja(rodzaj, f, p, k);
      break;
    case RodzajFormuly::Arytmetyczna:
      arytmetyczna(f, p, k);
      break;
    }
    // NrObraz counts from 1 and d_.obraz from 0. An empty cell for a parameter of the current
    // image marks the visible results as incomplete.
    if (p.NrObraz.value_or(0) == d_.obraz + 1 && k.pusta())
      out_.WidoczneObliczone = false;
    // In a multi-image set, every parameter except an arithmetic one with a missing variable
    // enables saving the measured values.
    if (d_.LiczbaO > 1 && !(rodzaj == RodzajFormuly::Arytmetyczna && brakZmiennej_))
      out_.PokazZapiszZmierzone = true;
  }

private:
  // Only a measured row on another image gives false; absent or unmeasured rows, and an empty
  // list, give true.
  bool naObrazie(const std::vector<int> &wiersze) const {
    for (int r : wiersze)
      if (pkt_.istnieje(r) && pkt_(r).jest() && pkt_(r).obraz != d_.obraz)
        return false;
    return true;
  }
  bool jestPunkt(int r) const { return pkt_.istnieje(r) && pkt_(r).jest(); }
  // The display position, with an empty Y taken as 0.
  QPointF ekran(int r) const { return {*pkt_(r).X, pkt_(r).Y.value_or(0)}; }
  QPointF kalib(int r) const { return naDlugosc(pkt_(r)); }
  QPointF naDlugosc(const Punkt &p) const {
    // With a lens model SkalaX and SkalaY are not used.
    return d_.obiektyw ? NaStole(p, *d_.obiektyw, d_.SkalaD) : Skalibrowany(p, d_.SkalaX, d_.SkalaY);
  }

  void porownanie(const QString &f, Komorka &k) {
    const int n = NumerObszaru(f);
    // A number outside 1 to size-1 yields empty text, which counts as not computed; index 0 is
    // never read.
    const QString w = n >= 1 && n < static_cast<int>(d_.WynikiPorownan.size())
                          ? d_.WynikiPorownan[static_cast<std::size_t>(n)]
                          : QString();
    k.ustaw(w);
    if (w.isEmpty()) {
      out_.WszystkieObliczone = false;
      return;
    }
    // A comparison is only red or white; there is no yellow for it.
    if (d_.ProcentPix && k.liczba().value_or(0) > *d_.ProcentPix)
      k.kolor = Kolor::Czerwony;
  }

  void funkcja(RodzajFormuly rodzaj, const QString &f, const WierszParametru &p, Komorka &k) {
    const auto pk = punktyFunkcji(f);
    if (!pk) {
      // A function that cannot be split is reported like a formula the parser rejects.
      k.wyczysc();
      out_.WszystkieObliczone = false;
      return;
    }
    const auto [a, b, c] = *pk;
    if (!jestPunkt(a) || !jestPunkt(b) || !jestPunkt(c)) {
      out_.WszystkieObliczone = false; // the cell keeps its text
      return;
    }
    const QString format = p.Format.value_or(QString());
    const bool rysuj = d_.nakladki && naObrazie({a, b, c});
    const QString nazwa = formula::RozbierzFunkcje(f).nazwa;
    std::optional<double> surowa;
    if (rodzaj == RodzajFormuly::Okrag) {
      // The circle is fitted twice: through the display positions for the overlay geometry, and
      // through the calibrated positions for the value.
      const auto naEkranie = OkragTrzechPunktow(ekran(a), ekran(b), ekran(c));
      const auto o = OkragTrzechPunktow(kalib(a), kalib(b), kalib(c));
      if (o) {
        RodzajNakladki rn = RodzajNakladki::Srednica;
        QString etykieta;
        if (nazwa == QStringLiteral("ŚREDNICA3")) {
          surowa = 2 * o->r;
          etykieta = QStringLiteral(" ") + formatNumber(*surowa, format);
        } else if (nazwa == QStringLiteral("OŚX3")) {
          surowa = o->cx;
          rn = RodzajNakladki::OsX;
          etykieta = QStringLiteral("x ") + formatNumber(*surowa, format);
        } else if (nazwa == QStringLiteral("OŚY3")) {
          surowa = o->cy;
          rn = RodzajNakladki::OsY;
          etykieta = QStringLiteral("y ") + formatNumber(*surowa, format);
        } else {
          surowa = 0;
        }
        if (rysuj && naEkranie && !etykieta.isEmpty()) {
          Nakladka n;
          n.rodzaj = rn;
          n.srodek = {naEkranie->cx, naEkranie->cy};
          n.r = naEkranie->r;
          n.c = ekran(c);
          n.wartosc = etykieta;
          out_.rysunek.nakladki.push_back(n);
        }
      }
    } else {
      surowa = KatTrzechPunktow(kalib(a), kalib(b), kalib(c));
      if (surowa && rysuj) {
        Nakladka n;
        n.rodzaj = RodzajNakladki::Kat;
        n.p1 = ekran(a);
        n.p2 = ekran(b);
        n.wierzcholek = ekran(c);
        const double ramie1 = std::hypot(kalib(a).x() - kalib(c).x(), kalib(a).y() - kalib(c).y());
        const double ramie2 = std::hypot(kalib(b).x() - kalib(c).x(), kalib(b).y() - kalib(c).y());
        n.r = std::min(ramie1, ramie2) / 2;
        n.wartosc = QStringLiteral(" ") + formatNumber(*surowa, format);
        out_.rysunek.nakladki.push_back(n);
      }
    }
    if (!surowa) {
      // Collinear points have no circle and a zero arm no angle.
      k.ustaw(Blad);
    } else {
      // The correction is always added, and WN only when Suma is 1. For example, raw 10.0, Korekta
      // -0.1, Suma 1 and WN 2 give 11.9.
      double v = *surowa + p.Korekta.value_or(0);
      if (p.Suma.value_or(0) == 1)
        v += p.WN.value_or(0);
      k.ustaw(formatNumber(v, format));
    }
    // Only angles and ŚREDNICA3 are judged; the axis positions stay white.
    const bool oceniana = rodzaj == RodzajFormuly::Kat || nazwa == QStringLiteral("ŚREDNICA3");
    if (oceniana)
      k.kolor = ocena(k, p);
  }

  // Many-point fits: every listed point must exist; a fit without a result shows "Błąd".
  void funkcjaN(const QString &f, const WierszParametru &p, Komorka &k) {
    const auto fn = formula::RozbierzFunkcjeN(f);
    if (!fn.poprawna) {
      k.wyczysc(); // as a function that cannot be split
      out_.WszystkieObliczone = false;
      return;
    }
    const auto wiersze = fn.wszystkie();
    for (int r : wiersze)
      if (!jestPunkt(r)) {
        out_.WszystkieObliczone = false; // the cell keeps its text
        return;
      }
    const QString format = p.Format.value_or(QString());
    const auto w = PoliczFunkcjeN(
        fn, [this](int r) { return kalib(r); }, [this](int r) { return ekran(r); }, format,
        d_.nakladki && naObrazie(wiersze));
    out_.rysunek.nakladki.insert(out_.rysunek.nakladki.end(), w.nakladki.begin(), w.nakladki.end());
    // The points the fit rejected become the cell's hint text.
    k.podpowiedz = OpisOdrzuconych(w.odrzucone);
    if (!w.wartosc) {
      k.ustaw(Blad);
    } else {
      double v = *w.wartosc + p.Korekta.value_or(0);
      if (p.Suma.value_or(0) == 1)
        v += p.WN.value_or(0);
      k.ustaw(formatNumber(v, format));
    }
    if (OcenianaN(fn.rodzaj))
      k.kolor = ocena(k, p);
  }

  // Fills variables by letter. X and Y take calibrated coordinates, Z the point's RZ unchanged, D
  // the diameter of its fitted circle, and P the number in another parameter's cell for the same
  // part, where empty text counts as missing. A number above the points table's size makes any
  // letter missing, P included. The loop keeps going after a missing variable, so numery lists
  // every variable.
  void arytmetyczna(const QString &f, const WierszParametru &p, Komorka &k) {
    clsMathParser parser;
    if (!parser.StoreExpression(f)) {
      k.wyczysc();
      out_.WszystkieObliczone = false;
      return;
    }
    std::vector<int> numery;
    bool bezSrednicy = false;
    for (int i = 1; i <= parser.VarTop(); ++i) {
      const QString nazwa = parser.VarName(i);
      const int n = numerZmiennej(nazwa);
      numery.push_back(n);
      const QChar litera = nazwa.at(0);
      bool jest = n <= pkt_.liczbaWierszy();
      double wartosc = 0;
      if (jest && litera == QLatin1Char('X')) {
        jest = jestPunkt(n);
        if (jest)
          wartosc = kalib(n).x();
      } else if (jest && (litera == QLatin1Char('Y') || litera == QLatin1Char('Z'))) {
        jest = pkt_.istnieje(n) && pkt_(n).Y.has_value();
        if (jest)
          wartosc = litera == QLatin1Char('Y') ? kalib(n).y() : pkt_(n).RZ;
      } else if (jest && litera == QLatin1Char('D')) {
        // A circle point's diameter; any other point has none, and the value is an error.
        jest = jestPunkt(n);
        if (jest) {
          const auto d = SrednicaPunktu(pkt_(n), [this](const Punkt &k) { return naDlugosc(k); });
          if (!d)
            bezSrednicy = true;
          wartosc = d.value_or(0);
        }
      } else if (jest && litera == QLatin1Char('P')) {
        jest = !wyn_.tekst(n, d_.NrPomiaru).isEmpty();
        wartosc = wyn_.liczba(n, d_.NrPomiaru).value_or(0);
      } else if (jest) {
        // Other letters keep the value the parser holds.
        continue; // the parser's own value
      }
      if (!jest) {
        brakZmiennej_ = true;
        continue;
      }
      parser.VarValue(i, wartosc);
    }
    if (brakZmiennej_) {
      k.wyczysc();
      out_.WszystkieObliczone = false;
      return;
    }
    const QString format = p.Format.value_or(QString());
    // A D variable on a point without a circle gives "Błąd", judged as 0.
    if (bezSrednicy) {
      k.ustaw(Blad);
      k.kolor = ocena(k, p);
      return;
    }
    try {
      const double surowa = parser.Eval();
      // Rounded to the display first, so the corrections act on what the operator sees.
      k.ustaw(formatNumber(surowa, format));
      if (formula::isNumberText(k.tekst())) {
        double v = k.liczba().value_or(0) + p.Korekta.value_or(0);
        if (p.Suma.value_or(0) == 1)
          v += p.WN.value_or(0);
        k.ustaw(formatNumber(v, format));
      }
    } catch (const FormulaError &) {
      k.ustaw(Blad);
    }
    // Judged even when the text is "Błąd".
    k.kolor = ocena(k, p);
    if (d_.nakladki && naObrazie(numery))
      dwaPunkty(f, numery, k.tekst());
  }

  // The two-point overlay kinds, chosen from the variables and the formula text.
  void dwaPunkty(const QString &f, const std::vector<int> &n, const QString &wartosc) {
    // The letters are searched anywhere in the formula text. Two variables with no X and no P, as
    // in "Y1-Y2", give OSY. Two with no Y and no P, as in "X1-X2", give OSX. Four variables whose
    // third and fourth repeat the first two give Pole when the text has "*", and Prz otherwise.
    const auto ma = [&](char c) { return f.contains(QLatin1Char(c)); };
    RodzajNakladki r;
    if (n.size() == 2 && !ma('X') && !ma('P'))
      r = RodzajNakladki::OSY;
    else if (n.size() == 2 && !ma('Y') && !ma('P'))
      r = RodzajNakladki::OSX;
    else if (n.size() == 4 && n[2] == n[0] && n[3] == n[1])
      r = ma('*') ? RodzajNakladki::Pole : RodzajNakladki::Prz;
    else
      return;
    if (!jestPunkt(n[0]) || !jestPunkt(n[1]) || !pkt_(n[0]).Y || !pkt_(n[1]).Y)
      return;
    Nakladka o;
    o.rodzaj = r;
    o.p1 = ekran(n[0]);
    o.p2 = ekran(n[1]);
    // Beyond the last part the label shows the last part's value.
    o.wartosc = wyn_.istnieje(1, d_.NrPomiaru) ? wartosc : wyn_.tekst(indeks_, wyn_.czesci());
    out_.rysunek.nakladki.push_back(o);
  }

public:
  // The 1-based position of the parameter being computed, set by RysPoint before each parametr
  // call and read only by dwaPunkty.
  int indeks_ = 0;

private:
  const DaneObliczen &d_;
  const TabelaPunktow &pkt_;
  TabelaWynikow &wyn_;
  WynikPrzebiegu &out_;
  bool brakZmiennej_ = false;
};

} // namespace

WynikPrzebiegu RysPoint(const DaneObliczen &d, TabelaWynikow &wyniki) {
  WynikPrzebiegu wynik;
  // d.punkty and d.parametry are dereferenced without a check, so both must be set.
  const TabelaPunktow &pkt = *d.punkty;
  for (int r = 1; r <= pkt.liczbaWierszy(); ++r)
    if (pkt(r).jest() && pkt(r).obraz == d.obraz) {
      ZnacznikPunktu z{QPointF(*pkt(r).X, pkt(r).Y.value_or(0)), pkt.etykieta(r)};
      if (pkt(r).okrag) {
        z.srodek = {pkt(r).okrag->cx, pkt(r).okrag->cy};
        z.r = pkt(r).okrag->r;
      }
      z.odcinki = pkt(r).odcinki;
      wynik.rysunek.punkty.push_back(std::move(z));
    }
  Przebieg przebieg(d, wyniki, wynik);
  int i = 0;
  // Parameters run in list order, so a P variable sees the cells of earlier parameters from this
  // pass and those of later ones as they stood before.
  for (const auto &p : *d.parametry) {
    przebieg.indeks_ = ++i;
    przebieg.parametr(i, p);
  }
  return wynik;
}

} // namespace imagomet::session
