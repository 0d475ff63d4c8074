#include "formula/FunkcjeWielopunktowe.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace imagomet::formula {

namespace {

struct Nazwa {
  const char *tekst;
  FunkcjaN rodzaj;
  const char *przyklad;
};

const Nazwa Nazwy[] = {
    {"ŚREDNICAN", FunkcjaN::Srednica, "(1-8)"}, {"OŚXN", FunkcjaN::OsX, "(1-8)"},
    {"OŚYN", FunkcjaN::OsY, "(1-8)"},           {"ODLEGŁOŚĆN", FunkcjaN::Odleglosc, "(1-6;/;7)"},
    {"KĄTN", FunkcjaN::Kat, "(1-5;/;6-10)"},
};

// The name: the text before the first "(", or without one its leading letters (so that a
// forgotten bracket is reported as such, not as a formula the parser rejects).
QString nazwaFunkcji(const QString &formula) {
  const QString u = formula.toUpper().trimmed();
  const qsizetype otw = u.indexOf(QLatin1Char('('));
  if (otw >= 0)
    return u.left(otw).trimmed();
  qsizetype n = 0;
  while (n < u.size() && u[n].isLetter())
    ++n;
  return u.left(n);
}

const Nazwa *znajdz(const QString &formula) {
  const QString n = nazwaFunkcji(formula);
  for (const auto &z : Nazwy)
    if (n == QString::fromUtf8(z.tekst))
      return &z;
  return nullptr;
}

// A whole number 1..NajwyzszyNumerPunktu written with digits only.
std::optional<int> numer(const QString &t) {
  bool ok = false;
  const int n = t.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > NajwyzszyNumerPunktu || t.trimmed().startsWith(QLatin1Char('+')))
    return std::nullopt;
  return n;
}

void dodaj(std::vector<int> &lista, int n) {
  if (std::find(lista.begin(), lista.end(), n) == lista.end())
    lista.push_back(n);
}

} // namespace

std::vector<int> FunkcjaWielopunktowa::wszystkie() const {
  std::vector<int> w;
  for (const auto &l : listy)
    for (int n : l)
      dodaj(w, n);
  return w;
}

int FunkcjaWielopunktowa::najwyzszy() const {
  int h = 0;
  for (const auto &l : listy)
    for (int n : l)
      h = std::max(h, n);
  return h;
}

std::optional<FunkcjaN> RodzajFunkcjiN(const QString &formula) {
  if (const Nazwa *z = znajdz(formula))
    return z->rodzaj;
  return std::nullopt;
}

FunkcjaWielopunktowa RozbierzFunkcjeN(const QString &formula) {
  FunkcjaWielopunktowa f;
  const Nazwa *z = znajdz(formula);
  const QString u = formula.toUpper();
  const qsizetype otw = u.indexOf(QLatin1Char('('));
  f.nazwa = nazwaFunkcji(formula);
  if (!z)
    return f;
  f.rodzaj = z->rodzaj;
  const QString F = f.nazwa;
  const QString przyklad = F + QString::fromUtf8(z->przyklad);
  if (otw < 0) {
    f.blad = QCoreApplication::translate("FunkcjeWielopunktowe",
                                         "Brak nawiasu otwierającego '(' - Popraw!");
    return f;
  }
  const qsizetype zam = u.indexOf(QLatin1Char(')'), otw + 1);
  if (zam < 0) {
    f.blad = QCoreApplication::translate("FunkcjeWielopunktowe",
                                         "Brak nawiasu zamykającego ')' - Popraw!");
    return f;
  }
  f.listy.emplace_back();
  for (const QString &kawalek : formula.mid(otw + 1, zam - otw - 1).split(QLatin1Char(';'))) {
    const QString a = kawalek.trimmed();
    if (a == QStringLiteral("/")) {
      if (f.listy.back().empty())
        break; // an empty list: reported below
      f.listy.emplace_back();
      continue;
    }
    const qsizetype kreska = a.indexOf(QLatin1Char('-'), 1);
    const auto od = numer(kreska < 0 ? a : a.left(kreska));
    const auto doN = kreska < 0 ? od : numer(a.mid(kreska + 1));
    if (!od || !doN || *doN < *od) {
      f.listy.clear();
      f.blad = QCoreApplication::translate(
                   "FunkcjeWielopunktowe",
                   "Argument '%1' funkcji %2 nie jest numerem kliknięcia ani zakresem kliknięć "
                   "(np. 3 lub 1-8) - Popraw definicję funkcji, np. %3!")
                   .arg(a, F, przyklad);
      return f;
    }
    for (int n = *od; n <= *doN; ++n)
      dodaj(f.listy.back(), n);
  }
  if (std::any_of(f.listy.begin(), f.listy.end(), [](const auto &l) { return l.empty(); })) {
    f.listy.clear();
    f.blad = QCoreApplication::translate(
                 "FunkcjeWielopunktowe",
                 "Pusta lista punktów funkcji %1 - listy rozdziela '/', np. %2 - Popraw!")
                 .arg(F, przyklad);
    return f;
  }
  const bool dwieListy = f.rodzaj == FunkcjaN::Odleglosc || f.rodzaj == FunkcjaN::Kat;
  if (dwieListy && f.listy.size() != 2) {
    f.listy.clear();
    f.blad = QCoreApplication::translate(
                 "FunkcjeWielopunktowe",
                 "Funkcja %1 wymaga dwóch list punktów rozdzielonych '/', np. %2 - Popraw!")
                 .arg(F, przyklad);
    return f;
  }
  f.poprawna = true;
  // The rest splits but cannot be computed: the cell will show "Błąd".
  if (f.rodzaj == FunkcjaN::Odleglosc && f.listy[1].size() != 1)
    f.blad =
        QCoreApplication::translate("FunkcjeWielopunktowe",
                                    "Po '/' funkcja %1 przyjmuje jeden punkt, np. %2 - Popraw!")
            .arg(F, przyklad);
  else if (!dwieListy && f.wszystkie().size() < 3)
    f.blad = QCoreApplication::translate(
                 "FunkcjeWielopunktowe",
                 "Funkcja %1 potrzebuje co najmniej 3 różnych punktów, np. %2 - Popraw!")
                 .arg(F, przyklad);
  else if ((dwieListy && f.listy[0].size() < 2) ||
           (f.rodzaj == FunkcjaN::Kat && f.listy[1].size() < 2))
    f.blad = QCoreApplication::translate(
                 "FunkcjeWielopunktowe",
                 "Prosta funkcji %1 potrzebuje co najmniej 2 różnych punktów, np. %2 - Popraw!")
                 .arg(F, przyklad);
  return f;
}

} // namespace imagomet::formula
