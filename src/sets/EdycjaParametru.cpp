/*
 * Checks and stores the parameter definitions of a measuring set. OcenFormule validates a formula
 * by one of three routes: many-point functions, three-point geometric functions, or the math
 * parser. It also reports the highest click number the formula uses. EdycjaParametru loads the
 * chosen row into text fields, and Zapisz checks those fields in a fixed order, adds any click
 * descriptions missing up to that number, and then adds or changes the parameter row. The panel
 * commands delete and reorder rows and check the whole set; SprawdzZestaw requires that click
 * numbers never fall from one row to the next and that each image has a parameter.
 */
#include "sets/EdycjaParametru.h"

#include "formula/FunkcjeWielopunktowe.h"
#include "formula/LiczbyTekst.h"
#include "formula/clsMathParser.h"
#include "sets/EdycjaZestawu.h"

#include <algorithm>

#include <QCoreApplication>

namespace imagomet::sets {

using platform::Wynik;

namespace {

// Read at each use: the title follows the language the program chose.
constexpr const platform::TekstStaly &Uwaga = platform::TytulUwaga;

QString spacje(int n) {
  // Gives the run of spaces that indents the continuation lines of the multi-line warnings below.
  return QString(n, QLatin1Char(' '));
}

// The number after a variable's first letter, read as a leading whole number (0 when none).
int numerZmiennej(const QString &nazwa) {
  int n = 0;
  // Digits are read from index 1 up to the first non-digit: "X12a" gives 12, and "P" gives 0. The
  // n < 1000000 bound stops the number before it can overflow an int.
  for (qsizetype i = 1; i < nazwa.size() && nazwa[i].isDigit() && n < 1000000; ++i)
    n = n * 10 + nazwa[i].digitValue();
  return n;
}

// X, Y, Z of a click, and D: a circle point's diameter.
bool klikniecie(const QString &nazwa) {
  // Names starting with X, Y, Z or D count as click data. Names starting with P are earlier
  // results and are handled separately in OcenFormule.
  return nazwa.startsWith(QLatin1Char('X')) || nazwa.startsWith(QLatin1Char('Y')) ||
         nazwa.startsWith(QLatin1Char('Z')) || nazwa.startsWith(QLatin1Char('D'));
}

bool geometryczna(const QString &formula) {
  // The upper-cased text is searched, so these names in any mix of cases choose the three-point
  // check.
  const QString u = formula.toUpper();
  for (const char *f : {"ŚREDNICA3", "OŚX3", "OŚY3", "KĄT3"})
    if (u.contains(QString::fromUtf8(f)))
      return true;
  return false;
}

OcenaFormuly ocenGeometryczna(const QString &formula) {
  // The function has the form NAME(a;b;c), and only the first bracket pair is read. A ';' is
  // appended so each of the three pieces ends in one. For example, "ŚREDNICA3(3;4;5)" gives a =
  // "3;4;5;", the pieces 3, 4 and 5, and a highest click of 5.
  const QString u = formula.toUpper();
  const qsizetype otw = u.indexOf(QLatin1Char('('));
  if (otw < 0)
    return {
        QCoreApplication::translate("EdycjaParametru", "Brak nawiasu otwierającego '(' - Popraw!")};
  // The closing bracket is looked for after the opening one: ")(" has none.
  const qsizetype zam = u.indexOf(QLatin1Char(')'), otw + 1);
  if (zam < 0)
    return {
        QCoreApplication::translate("EdycjaParametru", "Brak nawiasu zamykającego ')' - Popraw!")};
  // F is cut from the upper-cased text, so the messages name the function in capitals.
  const QString F = u.left(otw);
  QString a = formula.mid(otw + 1, zam - otw - 1) + QLatin1Char(';');
  OcenaFormuly o;
  for (int i = 1; i <= 3; ++i) {
    const qsizetype s = a.indexOf(QLatin1Char(';'));
    // For the first two arguments, a ';' in the last place is the appended one, so an argument is
    // missing. For example, "KĄT3(3)" gives "3;" and fails at the first piece, while "KĄT3(3;4)"
    // gives "3;4;" and fails at the second.
    if (s < 0 || (i < 3 && s == a.size() - 1))
      return {QCoreApplication::translate(
                  "EdycjaParametru", "Brak średnika rozdzielającego parametry funkcji %1 - Popraw!")
                  .arg(F)};
    const QString arg = a.left(s);
    if (!formula::isNumberText(arg))
      return {QCoreApplication::translate(
                  "EdycjaParametru",
                  "%4Parametr numer %1 '%2' funkcji %3 nie jest liczbą.\r\r"
                  "Parametry funkcji %3 to numery porządkowe trzech dowolnych kliknięć,\r"
                  "%5rozdzielone średnikami - np. %3(3;4;5)\r\r%6Popraw definicję funkcji %3!")
                  .arg(QString::number(i), arg, F, spacje(15), spacje(19), spacje(27))};
    o.najwyzszeKlikniecie =
        std::max(o.najwyzszeKlikniecie, static_cast<int>(formula::NaLiczbe(arg)));
    // The piece just read and its separator are dropped, so the next search finds the following
    // argument.
    a = a.mid(s + 1);
  }
  return o;
}

} // namespace

// --- hint list ---

QString Podpowiedz::wstaw() const {
  // The ellipsis placeholders are removed for insertion: "Mod(…;…)" inserts "Mod(;)".
  return QString(tekst).remove(QChar(0x2026));
}

int Podpowiedz::kursor() const {
  const qsizetype n = tekst.indexOf(QLatin1Char('('));
  // The cursor lands just after the first '(' so the operator types the first argument there.
  // Hints without a bracket, such as ">=", put the cursor after the inserted text.
  return n < 0 ? static_cast<int>(wstaw().size()) : static_cast<int>(n + 1);
}

const std::vector<Podpowiedz> &PodpowiedziFormuly() {
  // The list is built once, on the first call, and kept from then on. QT_TRANSLATE_NOOP only marks
  // the texts, and each description is translated when the list is built below.
  static const std::vector<Podpowiedz> lista = [] {
    const char *const pary[][2] = {
        {"+", QT_TRANSLATE_NOOP("EdycjaParametru", "Suma")},
        {"-", QT_TRANSLATE_NOOP("EdycjaParametru", "Różnica")},
        {"*", QT_TRANSLATE_NOOP("EdycjaParametru", "Iloczyn")},
        {"/", QT_TRANSLATE_NOOP("EdycjaParametru", "Iloraz")},
        {"%", QT_TRANSLATE_NOOP("EdycjaParametru", "Procent")},
        {"\\", QT_TRANSLATE_NOOP("EdycjaParametru", "Część całkowita z dzielenia")},
        {"Pov(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Potęga")},
        {"Abs(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Wartość absolutna")},
        {"Atn(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Tangens")},
        {"Cos(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cosinus")},
        {"Sin(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Sinus")},
        {"Exp(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Funkcja wykładnicza (e do potęgi)")},
        {"Fix(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Część całkowita z liczby")},
        {"Int(…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Część całkowita z liczby po zaokrągleniu")},
        {"Ln(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Logarytm naturalny")},
        {"Log(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Logarytm dziesiętny")},
        {"Rnd(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Liczba losowa")},
        {"Sgn(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Znak liczby")},
        {"Sqr(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Pierwiastek")},
        {"Tan(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Tangens")},
        {"Acos(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cosinus")},
        {"Asin(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Sinus")},
        {"Cosh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cosinus Hyperboliczny")},
        {"Sinh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Sinus Hyperboliczny")},
        {"Tanh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Tangens Hyperboliczny")},
        {"Acosh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cosinus Hyperboliczny")},
        {"Asinh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Sinus Hyperboliczny")},
        {"Atanh(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Tangens Hyperboliczny")},
        {"Mod(…;…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Reszta z dzielenia")},
        {"Fact(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Silnia")},
        {"Comb(…;…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Kombinacja n obiektów, k klas")},
        {"Min(…;…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Wartość minimalna")},
        {"Max(…;…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Watość maksymalna")},
        {">", QT_TRANSLATE_NOOP("EdycjaParametru", "Większe (1 - tak 0 - nie)")},
        {">=", QT_TRANSLATE_NOOP("EdycjaParametru", "Większe równe (1 - tak 0 - nie)")},
        {"<", QT_TRANSLATE_NOOP("EdycjaParametru", "Mniejsze (1 - tak 0 - nie)")},
        {"<=", QT_TRANSLATE_NOOP("EdycjaParametru", "Mniejsze równe (1 - tak 0 - nie)")},
        {"=", QT_TRANSLATE_NOOP("EdycjaParametru", "Równe (1 - tak 0 - nie)")},
        {"<>", QT_TRANSLATE_NOOP("EdycjaParametru", "Różne (1 - tak 0 - nie)")},
        {"Csc(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cosecant")},
        {"Sec(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Secant")},
        {"Cot(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cotangens")},
        {"ACsc(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cosecant")},
        {"ASec(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Secant")},
        {"ACot(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cotangens")},
        {"Csch(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cosecant Hyperboliczny")},
        {"Sech(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Secant Hyperboliczny")},
        {"Coth(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Cotangens Hyperboliczny")},
        {"ACsch(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cosecant Hyperboliczny")},
        {"ASech(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Secant Hyperboliczny")},
        {"ACoth(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Arcus Cotangens Hyperboliczny")},
        {"Cbr(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Pierwiastek trzeciego stopnia")},
        {"Root(…;…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Pierwiastek dowolnego stopnia")},
        {"Dec(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Odrzuca część dziesiętną")},
        {"Rad(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Komwertuje kont z Radianów na stopnie")},
        {"Deg(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Komwertuje na stopnie")},
        {"Round(…;…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Zaokrągla a do n miejsc po przecinku")},
        {"Grad(…)", QT_TRANSLATE_NOOP("EdycjaParametru", "Komwertuje kont z Gradów na stopnie")},
        {"ŚREDNICA3(…;…;…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Oblicza średnicę z trzech punktów")},
        {"OŚX3(…;…;…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Wyznacza położenie osi X z trzech punktów")},
        {"OŚY3(…;…;…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Wyznacza położenie osi Y z trzech punktów")},
        {"KĄT3(…;…;W)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Oblicza kąt wierzchołkowy (W-wierzchołek)")},
        // Many-point fits: click numbers and ranges, lists separated by "/".
        {"ŚREDNICAN(…-…)",
         QT_TRANSLATE_NOOP("EdycjaParametru", "Oblicza średnicę okręgu dopasowanego do dowolnej "
                                              "liczby punktów (np. 1-8; punkty poza 3 "
                                              "sigma są odrzucane)")},
        {"OŚXN(…-…)",
         QT_TRANSLATE_NOOP(
             "EdycjaParametru",
             "Wyznacza położenie osi X okręgu dopasowanego do dowolnej liczby punktów")},
        {"OŚYN(…-…)",
         QT_TRANSLATE_NOOP(
             "EdycjaParametru",
             "Wyznacza położenie osi Y okręgu dopasowanego do dowolnej liczby punktów")},
        {"ODLEGŁOŚĆN(…-…;/;P)",
         QT_TRANSLATE_NOOP(
             "EdycjaParametru",
             "Oblicza odległość punktu P od prostej dopasowanej do punktów (np. 1-6;/;7)")},
        {"KĄTN(…-…;/;…-…)",
         QT_TRANSLATE_NOOP(
             "EdycjaParametru",
             "Oblicza kąt między dwiema prostymi dopasowanymi do punktów (np. 1-5;/;6-10)")},
    };
    std::vector<Podpowiedz> l;
    for (const auto &p : pary)
      l.push_back({QString::fromUtf8(p[0]), QCoreApplication::translate("EdycjaParametru", p[1])});
    // The entries are sorted case-insensitively by the inserted text. stable_sort keeps the table
    // order for any entries that compare equal.
    std::stable_sort(l.begin(), l.end(), [](const Podpowiedz &a, const Podpowiedz &b) {
      return a.tekst.compare(b.tekst, Qt::CaseInsensitive) < 0;
    });
    return l;
  }();
  return lista;
}

// --- formula check ---

OcenaFormuly OcenFormule(const QString &formula, int wiersz) {
  // The routes are tried in this order, and the first one that matches decides the result. The
  // comma ban and the variable checks apply only to formulas that reach the parser.
  if (formula::JestWielopunktowa(formula)) {
    const auto f = formula::RozbierzFunkcjeN(formula);
    return {f.blad, f.najwyzszy()};
  }
  if (geometryczna(formula))
    return ocenGeometryczna(formula);
  if (formula.contains(QLatin1Char(',')))
    return {QCoreApplication::translate("EdycjaParametru",
                                        "Formuła nie może zawierać przecinków - Popraw!")};
  clsMathParser p;
  // On a parse failure, the parser's own error description is appended to the message.
  if (!p.StoreExpression(formula))
    return {QCoreApplication::translate("EdycjaParametru", "Błąd w formule obliczeniowej !\r%1")
                .arg(p.ErrorDescription())};
  OcenaFormuly o;
  // Each variable must be click data (X, Y, Z, D) or an earlier result (P). The first wrong name
  // ends the check with its message.
  for (int i = 1; i <= p.VarTop(); ++i) {
    const QString n = p.VarName(i);
    const bool pomiar = n.startsWith(QLatin1Char('P'));
    if (!klikniecie(n) && !pomiar)
      return {QCoreApplication::translate(
                  "EdycjaParametru",
                  "%2%1 - niepoprawne oznaczenie parametru formuły obliczeniowej.\r\r"
                  "Źródło danych (kliknięcie) oznaczane jest dużą literą 'X', 'Y' lub 'Z'  i "
                  "liczbą porządkową np. X12\r%3Źródło danych (pomiar) oznaczane jest dużą "
                  "literą 'P'  i liczbą porządkową np. P3\r%4Popraw definicję funkcji "
                  "przetwarzającej pomiary !")
                  .arg(n, spacje(15), spacje(7), spacje(33))};
    const int numer = numerZmiennej(n);
    // A result reference must point to a row above the edited one: in row 4, P1 to P3 are
    // accepted, while P0 and P4 are rejected.
    if (pomiar && (numer < 1 || numer >= wiersz))
      return {QCoreApplication::translate(
                  "EdycjaParametru",
                  "%2%1 - niepoprawne oznaczenie parametru formuły obliczeniowej.\r\r"
                  "Źródło danych (pomiar) oznaczany jest dużą literą 'P' i liczbą porządkową "
                  "np. P3\r%3Liczba porządkowa musi być mniejsza od pozycji parametru w tabeli "
                  "(%5) !\r%4Popraw definicję funkcji przetwarzającej pomiary !")
                  .arg(n, spacje(13), spacje(5), spacje(28), QString::number(wiersz))};
    // Only click variables raise the highest click, because P numbers are row positions and not
    // clicks.
    if (!pomiar)
      o.najwyzszeKlikniecie = std::max(o.najwyzszeKlikniecie, numer);
  }
  return o;
}

// Does the same click scan as OcenFormule, but without messages. "X3+Y7-P2" gives 7, and a formula
// the parser refuses gives 0.
int NajwyzszeKlikniecie(const QString &formula) {
  clsMathParser p;
  if (!p.StoreExpression(formula))
    return 0;
  int h = 0;
  for (int i = 1; i <= p.VarTop(); ++i)
    if (klikniecie(p.VarName(i)))
      h = std::max(h, numerZmiennej(p.VarName(i)));
  return h;
}

// --- the dialog's logic ---

EdycjaParametru::EdycjaParametru(MagazynZestawow &m, platform::Dialogi &d,
                                 const WybranyZestaw &zestaw, TrybParametru tryb, int wybrany)
    : m_(m), d_(d), z_(zestaw), tryb_(tryb), wybrany_(wybrany) {
  // New mode, or an index outside the set's parameters, leaves the fields at their defaults and
  // switches to new mode. wiersz() and Zapisz then add a row.
  if (tryb_ == TrybParametru::Nowy || wybrany_ < 0 ||
      wybrany_ >= static_cast<int>(z_.ParametryZestawu.size())) {
    tryb_ = TrybParametru::Nowy;
    return;
  }
  const WierszParametru &p = z_.ParametryZestawu[wybrany_];
  const QString format = p.Format.value_or(QString());
  // Numbers are shown in the parameter's own display format, and absent values become empty
  // fields.
  auto liczba = [&](const std::optional<float> &v) {
    return v ? formula::formatNumber(*v, format) : QString();
  };
  pola.KovaID = p.IDPP ? QString::number(*p.IDPP) : QString();
  pola.IDPK = p.IDPK.value_or(0);
  pola.Nazwa = p.Nazwa.value_or(QString());
  pola.Format = format;
  pola.WN = liczba(p.WN);
  pola.OG = liczba(p.OG);
  pola.OD = liczba(p.OD);
  pola.Korekta = formula::numberText(p.Korekta.value_or(0));
  pola.Formula = p.Formula.value_or(QString());
  // Obraz is a 0-based list index, while NrObraz is 1-based. A missing image number selects the
  // first image.
  pola.Obraz = p.NrObraz ? *p.NrObraz - 1 : 0;
  pola.Suma = p.Suma.value_or(0);
  pola.CzyWysW = p.CzyWysW;
  // A row without a nominal value is taken to be a comparison parameter.
  pola.porownanie = !p.WN.has_value();
}

bool EdycjaParametru::MoznaPorownanie() const {
  // Comparison is offered only when the set record exists and has RysunekG set.
  return z_.jest() && z_.RekordZestawu->RysunekG.has_value();
}

int EdycjaParametru::LiczbaObrazow() const {
  return z_.jest() ? z_.RekordZestawu->LiczbaO.value_or(0) : 0;
}

QString EdycjaParametru::PlikObrazu(bool glowny, const QString &katalogProgramu) const {
  // The 0-based field is turned back into a 1-based image number.
  return PlikObrazuZestawu(z_, pola.Obraz + 1, glowny, katalogProgramu);
}

void EdycjaParametru::WezParametrKOVA(const ParametrKOVA &p) {
  // Copies the name, limits, format and identifiers from the chosen KOVA parameter. The formula,
  // correction and image stay as they are, and the dialog is marked changed.
  const QString format = p.Format.value_or(QString());
  auto liczba = [&](const std::optional<float> &v) {
    return v ? formula::formatNumber(*v, format) : QString();
  };
  pola.Nazwa = p.Nazwa;
  pola.WN = liczba(p.WN);
  pola.OG = liczba(p.OG);
  pola.OD = liczba(p.OD);
  pola.Format = format;
  pola.KovaID = QString::number(p.ID);
  pola.IDPK = p.IDP;
  zmieniony_ = true;
}

int EdycjaParametru::wiersz() const {
  // Gives the 1-based table position of the edited row: its own place when correcting, or one past
  // the end when adding. OcenFormule uses this position to bound P references.
  return tryb_ == TrybParametru::Popraw ? wybrany_ + 1
                                        : static_cast<int>(z_.ParametryZestawu.size()) + 1;
}

EdycjaParametru::Pole EdycjaParametru::Zapisz() {
  // Fields are checked in a fixed order, and the first field at fault is returned so the dialog
  // can focus it. Pole::Brak means the row was saved. For a comparison parameter, every check
  // after the name is skipped.
  auto blad = [&](const QString &tekst, Pole p) {
    d_.Komunikat(tekst, 16, Uwaga);
    return p;
  };
  const PolaParametru &f = pola;
  // An empty field and a typed text that is no number are different mistakes: the operator who
  // typed "abc" did enter something.
  const auto liczba = [](const QString &t, const char *brak, const char *nieLiczba) {
    if (formula::isNumberText(t))
      return QString();
    return QCoreApplication::translate("EdycjaParametru", t.trimmed().isEmpty() ? brak : nieLiczba);
  };
  if (f.Nazwa.trimmed().isEmpty())
    return blad(
        QCoreApplication::translate("EdycjaParametru", "Nie wprowadzono nazwy parametru - Popraw!"),
        Pole::Nazwa);
  // Names compare as the operator reads them, in memory (an apostrophe is part of a name).
  for (size_t i = 0; i < z_.ParametryZestawu.size(); ++i) {
    // When correcting, the row's own name is skipped, so keeping a name is not a duplicate.
    // Because the comparison ignores case, "Fi" and "FI" clash.
    if (tryb_ == TrybParametru::Popraw && static_cast<int>(i) == wybrany_)
      continue;
    const auto &n = z_.ParametryZestawu[i].Nazwa;
    if (n && n->compare(f.Nazwa, Qt::CaseInsensitive) == 0)
      return blad(QCoreApplication::translate(
                      "EdycjaParametru",
                      "Zdefiniowano już parametr o podanej nazwie - Wprowadź inną nazwę!"),
                  Pole::Nazwa);
  }
  int h = 0;
  if (!f.porownanie) {
    // One tolerance may be left empty, but any tolerance that is typed must be a number. For
    // example, OG "0.05" with OD empty passes, while OG 0.05 with OD 0.1 fails because the upper
    // limit is below the lower one.
    const bool jestOG = !f.OG.trimmed().isEmpty(), jestOD = !f.OD.trimmed().isEmpty();
    if (const QString t =
            liczba(f.WN,
                   QT_TRANSLATE_NOOP("EdycjaParametru",
                                     "Nie wprowadzono wartości nominalnej parametru - Popraw!"),
                   QT_TRANSLATE_NOOP("EdycjaParametru",
                                     "Wartość nominalna parametru nie jest liczbą - Popraw!"));
        !t.isEmpty())
      return blad(t, Pole::WN);
    if (jestOG && !formula::isNumberText(f.OG))
      return blad(
          QCoreApplication::translate(
              "EdycjaParametru", "Górna wartość graniczna parametru nie jest liczbą - Popraw!"),
          Pole::OG);
    if (jestOD && !formula::isNumberText(f.OD))
      return blad(
          QCoreApplication::translate(
              "EdycjaParametru", "Dolna wartość graniczna parametru nie jest liczbą - Popraw!"),
          Pole::OD);
    if (!jestOG && !jestOD)
      return blad(QCoreApplication::translate(
                      "EdycjaParametru",
                      "Nie wprowadzono tolerancji. Przynajmniej jedna tolerancja musi "
                      "być podana - Popraw!"),
                  Pole::OG);
    if (jestOG && jestOD && formula::NaLiczbe(f.OD) > formula::NaLiczbe(f.OG))
      return blad(QCoreApplication::translate(
                      "EdycjaParametru", "Górna wartość graniczna jest mniejsza od Dolnej wartości "
                                         "granicznej - Popraw!"),
                  Pole::OG);
    if (f.Format.trimmed().isEmpty())
      return blad(QCoreApplication::translate(
                      "EdycjaParametru", "Nie wprowadzono Formatu wyświetlania liczby - Popraw!"),
                  Pole::Format);
    // A negative Suma means no way of showing results was chosen.
    if (f.Suma < 0)
      return blad(QCoreApplication::translate(
                      "EdycjaParametru", "Nie wskazano jak wyświetlać wyniki pomiarów - Popraw !"),
                  Pole::Suma);
    if (const QString t = liczba(
            f.Korekta,
            QT_TRANSLATE_NOOP("EdycjaParametru",
                              "Nie wprowadzono wartości korekty pomiaru - Popraw!"),
            QT_TRANSLATE_NOOP("EdycjaParametru", "Korekta pomiaru nie jest liczbą - Popraw!"));
        !t.isEmpty())
      return blad(t, Pole::Korekta);
    if (f.Formula.trimmed().isEmpty())
      return blad(QCoreApplication::translate("EdycjaParametru",
                                              "Nie wprowadzono formuły obliczeniowej - Popraw!"),
                  Pole::Formula);
    // The formula is judged against this row's position, so P references can only reach rows above
    // it.
    const OcenaFormuly o = OcenFormule(f.Formula, wiersz());
    if (!o.ok())
      return blad(o.blad, Pole::Formula);
    h = o.najwyzszeKlikniecie;

    // The set ends up with at least h click descriptions.
    const int idZestawu = z_.id();
    const auto klikniecia = *m_.WierszeZestawu<WierszKlikniecia>(idZestawu);
    // Click rows are numbered from the current count plus one up to h, all on the chosen image.
    // With 5 existing rows and a formula reaching X8, rows 6, 7 and 8 are added. Nothing is added
    // when the count already reaches h.
    for (int i = static_cast<int>(klikniecia.size()) + 1; i <= h; ++i) {
      WierszKlikniecia k;
      k.IDP = idZestawu;
      k.Nr = i;
      k.NrObraz = f.Obraz + 1;
      m_.Dodaj(k);
    }
  }

  // The parameter row.
  WierszParametru p;
  // A corrected row starts from its stored copy, so fields the dialog does not show, such as Lp,
  // GLK and DLK, keep their values.
  if (tryb_ == TrybParametru::Popraw)
    p = z_.ParametryZestawu[wybrany_];
  p.IDP = z_.id();
  p.IDPK = static_cast<int>(f.IDPK);
  p.IDPP = static_cast<int>(formula::NaLiczbe(f.KovaID));
  p.Nazwa = f.Nazwa;
  p.NrObraz = f.Obraz + 1;
  if (tryb_ != TrybParametru::Popraw) {
    int lp = 0, porownania = 0;
    // A new row goes one past the highest stored Lp rather than the row count, so gaps left by
    // deletions cannot produce duplicate numbers. Rows whose formula contains COMPARE are counted
    // to number the next comparison: two existing ones give COMPARE3.
    for (const auto &q : *m_.WierszeZestawu<WierszParametru>(z_.id())) {
      lp = std::max(lp, q.Lp.value_or(0));
      if (q.Formula && q.Formula->contains(QStringLiteral("COMPARE")))
        ++porownania;
    }
    p.Lp = lp + 1;
    if (f.porownanie) {
      p.Format = QStringLiteral("0.00");
      p.Korekta = 0;
      p.Formula = QStringLiteral("COMPARE") + QString::number(porownania + 1);
      p.Suma = 0;
      p.CzyWysW = false;
    }
  }
  if (!f.porownanie) {
    auto liczbaLubNull = [](const QString &t) {
      return t.trimmed().isEmpty() ? std::nullopt : std::optional<float>(formula::NaLiczbe(t));
    };
    p.WN = formula::NaLiczbe(f.WN);
    p.Format = f.Format.trimmed().isEmpty() ? QStringLiteral("0.000") : f.Format;
    p.OG = liczbaLubNull(f.OG);
    p.OD = liczbaLubNull(f.OD);
    // New measured rows start with GLK and DLK cleared. Corrected rows keep the values copied from
    // storage.
    if (tryb_ != TrybParametru::Popraw) {
      p.GLK.reset();
      p.DLK.reset();
    }
    p.Korekta = formula::NaLiczbe(f.Korekta);
    p.Formula = f.Formula;
    p.Suma = f.Suma;
    p.CzyWysW = f.CzyWysW;
  }
  // A row the database refused is said and the dialog stays open, rather than reported saved.
  if (Wynik w = tryb_ == TrybParametru::Popraw ? m_.Zmien(p) : m_.Dodaj(p); !w) {
    d_.Komunikat(w.opis, 16, Uwaga);
    return Pole::Nazwa;
  }
  // Saving marks the dialog committed and clears the changed flag that WezParametrKOVA sets.
  idZapisanego_ = p.ID;
  zatwierdzono_ = true;
  zmieniony_ = false;
  return Pole::Brak;
}

// --- panel commands ---

bool UsunParametr(MagazynZestawow &m, platform::Dialogi &d, const WybranyZestaw &z, int indeks) {
  // An index outside the table returns false without asking. The operator must then confirm twice,
  // and false is also returned on either refusal or when the deletion fails.
  if (indeks < 0 || indeks >= static_cast<int>(z.ParametryZestawu.size()))
    return false;
  if (!d.PytanieTakNie(
          QCoreApplication::translate("EdycjaParametru",
                                      "Czy jesteś pewien, że chcesz usunąć wskazany parametr ?"),
          Uwaga))
    return false;
  if (!d.PytanieTakNie(QCoreApplication::translate(
                           "EdycjaParametru", "Program gotowy do usunięcia parametru - Usunąć ?"),
                       Uwaga))
    return false;
  return m.Usun<WierszParametru>(z.ParametryZestawu[indeks].ID).ok();
}

int PrzesunParametr(MagazynZestawow &m, const WybranyZestaw &z, int indeks, int krok) {
  // Returns the index the moved row now has, or the old index when either row would fall outside
  // the table. krok -1 moves the row up and +1 moves it down.
  const int drugi = indeks + krok;
  const int n = static_cast<int>(z.ParametryZestawu.size());
  if (indeks < 0 || indeks >= n || drugi < 0 || drugi >= n)
    return indeks;
  // The neighbours exchange their Lp: after a deletion left a gap, "Lp - 1" would give both
  // rows the same number and their order would be left to chance.
  WierszParametru a = z.ParametryZestawu[indeks], b = z.ParametryZestawu[drugi];
  std::swap(a.Lp, b.Lp);
  // When both rows had the same Lp, the swap changes nothing, so the moved row is shifted by krok.
  // Both at 4 with krok -1 give the moved row 3 and its neighbour 4.
  if (a.Lp == b.Lp)
    a.Lp = a.Lp.value_or(0) + krok;
  m.Zmien(a);
  m.Zmien(b);
  return drugi;
}

int SprawdzZestaw(const WybranyZestaw &z, platform::Dialogi &d) {
  // Returns the index of the first row at fault. It returns -1 when there is nothing to check,
  // when an image has no parameter, or when the set is correct.
  if (!z.jest() || z.ParametryZestawu.empty())
    return -1;
  const int liczbaO = z.RekordZestawu->LiczbaO.value_or(0);
  // uzyty holds one flag per image of the set, and image numbers outside 1..LiczbaO are ignored.
  std::vector<bool> uzyty(static_cast<size_t>(std::max(liczbaO, 0)), false);
  auto oznacz = [&](const WierszParametru &p) {
    const int nr = p.NrObraz.value_or(0);
    if (nr >= 1 && nr <= liczbaO)
      uzyty[static_cast<size_t>(nr - 1)] = true;
  };
  int p = 0;
  for (size_t r = 0; r < z.ParametryZestawu.size(); ++r) {
    const auto &par = z.ParametryZestawu[r];
    const QString f = par.Formula.value_or(QString());
    const QString u = f.toUpper();
    // Formulas containing Ś or Ą, which covers the three-point and many-point functions, are not
    // parsed here and take no part in the click-order check. They only mark their image.
    if (u.contains(QChar(0x015A)) || u.contains(QChar(0x0104))) { // "Ś", "Ą"
      oznacz(par);
      continue;
    }
    clsMathParser parser;
    if (!parser.StoreExpression(f)) {
      d.Komunikat(
          QCoreApplication::translate("EdycjaParametru",
                                      "Błąd w formule obliczeniowej dla parametru: %1 - Popraw !")
              .arg(par.Nazwa.value_or(QString())),
          16, Uwaga);
      return static_cast<int>(r);
    }
    // A formula built only from earlier results (P variables) takes no clicks, so it cannot
    // break their order.
    bool tylkoWyniki = parser.VarTop() > 0;
    for (int i = 1; i <= parser.VarTop(); ++i)
      tylkoWyniki = tylkoWyniki && parser.VarName(i).startsWith(QLatin1Char('P'));
    const int m = NajwyzszeKlikniecie(f);
    // p is the highest click of the rows so far, and a row reaching below it breaks the order: X4
    // followed by X3 stops at the second row. The message shows r and r + 1, the 1-based numbers
    // of the previous and current rows.
    if (!tylkoWyniki && m < p) {
      d.Komunikat(
          QCoreApplication::translate(
              "EdycjaParametru",
              "Kolejność parametrów niezgodna z kolejnością kliknięć.\rSprawdź wiersze tabeli "
              "%1 i %2\rTego typu niezgodność może spowodować problemy podczas pomiarów "
              "- Przerywam !")
              .arg(r)
              .arg(r + 1),
          16, Uwaga);
      return static_cast<int>(r);
    }
    p = std::max(p, m);
    oznacz(par);
  }
  // This is reached only when every formula passed. The first image without a parameter is
  // reported, and -1 is returned because no single row is at fault.
  for (int i = 1; i <= liczbaO; ++i)
    if (!uzyty[static_cast<size_t>(i - 1)]) {
      d.Komunikat(QCoreApplication::translate(
                      "EdycjaParametru",
                      "Liczba obrazów zdefiniowana w zestawie pomiarowym:%1\rNie zdefiniowano ani "
                      "jednego parametru mierzonego na obrazie numer: %2\rPomiary tak "
                      "zdefiniowanego zestawu mogą zakończyć się nieoczekiwanie !")
                      .arg(liczbaO)
                      .arg(i),
                  16, Uwaga);
      return -1;
    }
  d.Komunikat(
      QCoreApplication::translate("EdycjaParametru", "Poprawna definicja zestawu pomiarowego."), 64,
      QStringLiteral("Info"));
  return -1;
}

} // namespace imagomet::sets
