/*
 * Fills an SPC database with a demo control program and its contents, writing one row per call
 * through wstawWiersz. The contents are the settings row, two users, description tables, quality
 * lists, the program row, samples for two parameters, one note and the two parameter rows. Sample
 * values come from a fixed-seed generator, so every run writes the same numbers. The samples are
 * written before the parameter rows, because each parameter row stores chart extremes that Zakres
 * gathers while the samples are made. The inserts are chained with &&, so the first failed insert
 * stops the rest.
 */
#include "DemoKova.h"

#include <QDate>
#include <QSqlDatabase>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace imagomet::kova {

namespace {

constexpr int PRAWDA = -1; // flags are written as -1 / 0
constexpr int FALSZ = 0;

using Pola = QList<PoleKova>;

// Limits and settings are decimal figures: bound as such, the column keeps its own precision.
QVariant f(double v) {
  return QVariant(v);
}

// A parameter of the demo control program as the sample writer needs it.
struct ParametrDemo {
  int id;
  int typKarty;
  int probka;
  // Each value goes to the SPC_Setap column of the same name in upper case. glk, dlk, ls, lr and
  // lo also go into every sample row as GX, DX, SX, GR and GS.
  double wn, og, od, glk, dlk, ls, lr, lo;
};

// TypKarty 0 with Probka 5. In probki this parameter gets a subgroup of values per sample,
// drifting upward late in the run.
const ParametrDemo XR{
    DemoKova::idParametruXR, 0, 5, 25.0, 25.05, 24.95, 25.025, 24.975, 25.0, 0.09, 0.035};
// TypKarty 1 with Probka 2. In probki, Probka caps the window of individual values, so each row's
// statistics cover the new value and the one before it.
const ParametrDemo XMR{
    DemoKova::idParametruXMr, 1, 2, 120.0, 120.2, 119.8, 120.12, 119.88, 120.0, 0.15, 0.1};

// Statistics of one stored row, in single precision as the measuring program keeps them.
struct Statystyki {
  float srednia = 0, odchylenie = 0, rozstep = 0, mediana = 0, mini = 0, maxi = 0;
};

// Takes x by value because it sorts it. Needs at least one value: the division by n and
// front()/back() are undefined on an empty vector.
Statystyki policz(std::vector<float> x) {
  Statystyki s;
  const auto n = static_cast<float>(x.size());
  float suma = 0;
  for (float v : x)
    suma += v;
  s.srednia = suma / n;
  float kw = 0;
  for (float v : x)
    kw += (v - s.srednia) * (v - s.srednia);
  // Uses the sample deviation with n - 1. A single value gives 0, which avoids dividing by zero.
  s.odchylenie = x.size() > 1 ? std::sqrt(kw / (n - 1)) : 0.0f;
  std::sort(x.begin(), x.end());
  s.mini = x.front();
  s.maxi = x.back();
  s.rozstep = s.maxi - s.mini;
  const size_t m = x.size();
  // For an odd count the median is the middle value: five values give x[2]. For an even count it
  // is the mean of the two middle ones: two values give (x[0] + x[1]) / 2.
  s.mediana = m % 2 ? x[m / 2] : (x[m / 2 - 1] + x[m / 2]) / 2;
  return s;
}

// Reproducible measurement noise: the same demo on every machine and run.
class Szum {
public:
  double normalny(double srednia, double sigma) {
    // Maps the generator's 32-bit output into the open interval (0, 1). Adding 0.5 keeps u1 above
    // zero, so the log below stays finite: an output of 0 gives about 1.16e-10.
    const double u1 = (static_cast<double>(gen_()) + 0.5) / 4294967296.0;
    const double u2 = (static_cast<double>(gen_()) + 0.5) / 4294967296.0;
    // Box–Muller transform: turns two uniform values into one standard normal z. The constant is
    // 2π.
    const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    // Rounded to the micrometre, as a measured value would be.
    return std::round((srednia + sigma * z) * 1000.0) / 1000.0;
  }

private:
  // The fixed seed makes the sequence repeat on every run. The order of calls in probki also fixes
  // which value each sample gets: first the subgroup for XR, then one value for XMR.
  std::mt19937 gen_{20260302u};
};

// Extremes of a parameter's chart as the measuring program widens them after each sample.
struct Zakres {
  // The chart extremes are stored as MaxX, MinX, MaxR and MaxS of the parameter row. jest marks
  // whether any sample has been added yet.
  double minX = 0, maxX = 0, maxR = 0, maxS = 0;
  bool jest = false;
  void dodaj(const ParametrDemo &p, const Statystyki &s) {
    // The control limits take part in the comparison, so minX never lies above dlk and maxX never
    // below glk.
    const double mn = std::min({double(s.srednia), p.dlk, double(s.mini)});
    const double mx = std::max({double(s.srednia), p.glk, double(s.maxi)});
    const double r = std::max(double(s.rozstep), p.lr);
    const double o = std::max(double(s.odchylenie), p.lo);
    // The first sample sets the extremes directly. Later samples only widen them.
    if (!jest) {
      minX = mn, maxX = mx, maxR = r, maxS = o, jest = true;
      return;
    }
    minX = std::min(minX, mn), maxX = std::max(maxX, mx);
    maxR = std::max(maxR, r), maxS = std::max(maxS, o);
  }
};

bool wstaw(QSqlDatabase &db, Silnik s, const char *tabela, const Pola &pola, QString *blad) {
  return wstawWiersz(db, s, QString::fromLatin1(tabela), pola, blad);
}

// Writes the common and per-parameter quality lists.
bool listy(QSqlDatabase &db, Silnik s, QString *blad) {
  struct Wpis {
    const char *tabela;
    int idp; // 0: a common list without IDP
    const char *nazwa;
  };
  // Per-key lists are keyed by the control-program parameter, as they are read.
  const Wpis wpisy[] = {
      {"SPC_OpisID2", 0, "I"},
      {"SPC_OpisID2", 0, "II"},
      {"SPC_OpisID2", 0, "III"},
      {"SPC_DzialaniaNap", 0, "Korekta ustawienia narzędzia"},
      {"SPC_DzialaniaNap", 0, "Wymiana narzędzia"},
      {"SPC_DzialaniaNap", 0, "Regulacja maszyny"},
      {"SPC_PDzialaniaNap", XR.id, "Korekta posuwu"},
      {"SPC_PDzialaniaNap", XR.id, "Wymiana płytki skrawającej"},
      {"SPC_PDzialaniaNap", XMR.id, "Przestawienie zderzaka"},
      {"SPC_Niezgodnosci", 0, "Wymiar poza tolerancją"},
      {"SPC_Niezgodnosci", 0, "Zadziory"},
      {"SPC_Niezgodnosci", 0, "Rysa na powierzchni"},
      {"SPC_PNiezgodnosci", XR.id, "Owalność czopa"},
      {"SPC_PNiezgodnosci", XMR.id, "Detal za krótki"},
  };
  QString poprzednia;
  int id = 0;
  for (const Wpis &w : wpisy) {
    const QString tabela = QString::fromLatin1(w.tabela);
    // IDs count from 1 within each table, restarting when the table name changes. Example: the
    // three SPC_OpisID2 rows get 1, 2 and 3, then SPC_DzialaniaNap starts again at 1. Rows of one
    // table must therefore stay next to each other in wpisy.
    id = tabela == poprzednia ? id + 1 : 1;
    poprzednia = tabela;
    Pola pola{{"ID", id}, {"Nazwa", QString::fromUtf8(w.nazwa)}};
    // Only per-parameter entries carry IDP. The common lists leave the column out.
    if (w.idp)
      pola << PoleKova{"IDP", w.idp};
    if (!wstawWiersz(db, s, tabela, pola, blad))
      return false;
  }
  return true;
}

bool ustawieniaIUzytkownicy(QSqlDatabase &db, Silnik s, const OpcjeKova &o, QString *blad) {
  const Pola ustawienia{{"ID", 1},
                        {"Has", o.hasloAdministratora},
                        {"KCp1", f(6)},
                        {"KCp2", f(6)},
                        {"KCp3", f(6)},
                        {"JakCp1", 0},
                        {"JakCp2", 0},
                        {"JakCp3", 0},
                        {"JakCp4", 1}, // capability from the sigma of ranges
                        {"CzyX2s", FALSZ},
                        {"CzyP3s", FALSZ},
                        {"CzySekwencja", PRAWDA},
                        {"CzyPoziomCp", PRAWDA},
                        {"JakiPoziomCp", 1},
                        // Actions from the per-parameter list (operators may add to it),
                        // non-conformities from the common list with a count.
                        {"CzyBazyGlowne", FALSZ},
                        {"CzyBazyGlowneN", PRAWDA},
                        {"CzyDopiszN", FALSZ},
                        {"CzyDopiszDN", PRAWDA},
                        {"CzyLiczbaNiez", PRAWDA}};
  if (!wstaw(db, s, "SPC_Ustawienia", ustawienia, blad))
    return false;

  struct Uzytkownik {
    int id;
    const char *nazwa;
    QString haslo;
    int zestaw;
    bool wszystkiePrawa;
  };
  // Each user's Zestaw value is 0 for the first user and 1 for the second.
  const Uzytkownik uzytkownicy[] = {{1, "Kierownik", o.hasloKierownika, 0, true},
                                    {2, "Operator", o.hasloOperatora, 1, false}};
  for (const Uzytkownik &u : uzytkownicy) {
    Pola pola{{"ID", u.id},
              {"User", QString::fromLatin1(u.nazwa)},
              {"Haslo", u.haslo},
              {"Zestaw", u.zestaw}};
    // The operator may measure (rights 1 and 2) but not manage sets (right 5).
    for (int i = 1; i <= 40; ++i)
      pola << PoleKova{QStringLiteral("P%1").arg(i), (u.wszystkiePrawa || i <= 2) ? PRAWDA : FALSZ};
    if (!wstaw(db, s, "SPC_Wektor", pola, blad))
      return false;
  }
  return true;
}

bool opisy(QSqlDatabase &db, Silnik s, QString *blad) {
  // The four inserts are chained with &&, so a failed one skips the rows after it.
  return wstaw(db, s, "SPC_OpisBaz",
               {{"ID", 1},
                {"Nazwa", "Nazwa detalu"},
                {"NazwaA", "Part name"},
                {"Pole", FALSZ},
                {"Dlugosc", 25}},
               blad) &&
         wstaw(db, s, "SPC_OpisBaz",
               {{"ID", 2},
                {"Nazwa", "Numer rysunku"},
                {"NazwaA", "Drawing number"},
                {"Pole", FALSZ},
                {"Dlugosc", 15}},
               blad) &&
         // The first identification value is the operator's name (free text); the second
         // is chosen from SPC_OpisID2.
         wstaw(db, s, "SPC_OpisId",
               {{"ID", 1}, {"Nazwa", "Operator"}, {"NazwaA", "Operator"}, {"Pole", FALSZ}}, blad) &&
         wstaw(db, s, "SPC_OpisId",
               {{"ID", 2}, {"Nazwa", "Zmiana"}, {"NazwaA", "Shift"}, {"Pole", PRAWDA}}, blad);
}

bool program(QSqlDatabase &db, Silnik s, QString *blad) {
  // Every parameter row and sample row refers to this ID through IDP.
  return wstaw(db, s, "SPC_Programy",
               {{"ID", DemoKova::idProgramu},
                {"NrP", 1},
                {"Lx", 2},
                {"ArchP", FALSZ},
                {"Kontrola", 0},
                {"ID1", QString::fromUtf8("Wałek stopniowany")},
                {"ID2", "RW-1204"}},
               blad);
}

bool parametr(QSqlDatabase &db, Silnik s, const ParametrDemo &p, int lp, const QString &nazwa,
              const Zakres &z, QString *blad) {
  // MaxX, MinX, MaxS and MaxR come from z. They are only complete once probki has added every
  // sample.
  return wstaw(db, s, "SPC_Setap", {{"ID", p.id},         {"IDP", DemoKova::idProgramu},
                                    {"LP", lp},           {"Nazwa", nazwa},
                                    {"Jednostka", "mm"},  {"WN", f(p.wn)},
                                    {"OG", f(p.og)},      {"OD", f(p.od)},
                                    {"Format", "0.000"},  {"TypKarty", p.typKarty},
                                    {"Probka", p.probka}, {"GLK", f(p.glk)},
                                    {"DLK", f(p.dlk)},    {"LS", f(p.ls)},
                                    {"LR", f(p.lr)},      {"LO", f(p.lo)},
                                    {"MaxX", z.maxX},     {"MinX", z.minX},
                                    {"MaxS", z.maxS},     {"MaxR", z.maxR},
                                    {"Hist", 10},         {"Cp1", f(1.0)},
                                    {"Cp2", f(1.33)},     {"Cp3", f(1.67)},
                                    {"IleCp", 25},        {"PxS", f(1)},
                                    {"PxG", f(1)},        {"PxD", f(1)},
                                    {"Gestosc", 25}},
               blad);
}

// The fields every sample row shares; the statistics are filled by the caller.
Pola wspolne(const ParametrDemo &p, int i, int nrRys, const Statystyki &st) {
  static const char *const godziny[] = {"06:10", "14:10", "22:10"};
  static const char *const zmiany[] = {"I", "II", "III"};
  static const char *const operatorzy[] = {"Jan Kowalski", "Anna Nowak"};
  // Three samples share one day, stepped through the three times. Example: i = 4 gives the start
  // day plus one, 14:10, the first operator and shift "II".
  const QDate dzien = QDate(2026, 3, 2).addDays(i / 3);
  // The lower range and deviation limits, DR and DS, are written as half of lr and lo.
  return {{"IDP", DemoKova::idProgramu},
          {"IDPK", p.id},
          {"CzyOb", PRAWDA},
          {"Data", dzien.toString(QStringLiteral("yyyy-MM-dd"))},
          {"Czas", QString::fromLatin1(godziny[i % 3])},
          {"ID1", QString::fromLatin1(operatorzy[i % 2])},
          {"ID2", QString::fromLatin1(zmiany[i % 3])},
          {"Srednia", st.srednia},
          {"Odchylenie", st.odchylenie},
          {"Rozstep", st.rozstep},
          {"Mediana", st.mediana},
          {"Mini", st.mini},
          {"Maxi", st.maxi},
          {"NrRys", nrRys},
          {"GX", f(p.glk)},
          {"DX", f(p.dlk)},
          {"SX", f(p.ls)},
          {"GR", f(p.lr)},
          {"DR", f(p.lr / 2)},
          {"GS", f(p.lo)},
          {"DS", f(p.lo / 2)}};
}

// Quality records attached to a few samples of the first parameter, so that the chart shows
// each kind of marker.
void znaczniki(Pola &pola, int i) {
  // IDNot 1 matches the SPC_Notatki row with ID 1 that probki writes after the samples.
  if (i == 9)
    pola << PoleKova{"IDNot", 1};
  if (i == 11)
    pola << PoleKova{"IDPrz", 1};
  if (i == 13)
    pola << PoleKova{"IDNie", 1} << PoleKova{"IleNie", 2};
}

bool probki(QSqlDatabase &db, Silnik s, Zakres &zXR, Zakres &zXMr, QString *blad) {
  Szum szum;
  std::vector<float> poprzednie; // W1 of earlier individual values, newest first
  for (int i = 0; i < DemoKova::liczbaProbek; ++i) {
    // Means and ranges: a subgroup of five, with a slow drift late in the run.
    std::vector<float> x;
    // The drift starts at sample 10 and adds 0.004 per sample. Example: i = 10 gives +0.004 and i
    // = 19 gives +0.04 on the nominal 25.0.
    const double dryf = i >= 10 ? 0.004 * (i - 9) : 0.0;
    for (int k = 0; k < DemoKova::liczbaWartosciXR; ++k)
      x.push_back(static_cast<float>(szum.normalny(XR.wn + dryf, 0.008)));
    Statystyki st = policz(x);
    zXR.dodaj(XR, st);
    Pola pola = wspolne(XR, i, 1, st);
    // Dodat holds the midpoint of the subgroup, (maxi + mini) / 2.
    pola << PoleKova{"P", "0"} << PoleKova{"Lp", static_cast<int>(x.size())}
         << PoleKova{"Dodat", (st.maxi + st.mini) / 2};
    for (size_t k = 0; k < x.size(); ++k)
      pola << PoleKova{QStringLiteral("W%1").arg(k + 1), x[k]};
    znaczniki(pola, i);
    if (!wstaw(db, s, "SPC_Baza", pola, blad))
      return false;

    // Individual values: the statistics run over the new value and the earlier ones.
    const float nowa = static_cast<float>(szum.normalny(XMR.wn, 0.025));
    std::vector<float> okno{nowa};
    // The window holds the new value plus at most Probka - 1 earlier ones. The first sample
    // therefore has a window of one value, with range 0.
    for (size_t k = 0; k < poprzednie.size() && okno.size() < size_t(XMR.probka); ++k)
      okno.push_back(poprzednie[k]);
    // The new value is stored only after the window is built, so it never appears in its own
    // window twice.
    poprzednie.insert(poprzednie.begin(), nowa);
    st = policz(okno);
    zXMr.dodaj(XMR, st);
    pola = wspolne(XMR, i, 2, st);
    pola << PoleKova{"Lp", 1} << PoleKova{"Dodat", nowa} << PoleKova{"W1", nowa};
    if (!wstaw(db, s, "SPC_Baza", pola, blad))
      return false;
  }
  // The note is written after the samples, while the samples already point to it through IDNot 1.
  return wstaw(db, s, "SPC_Notatki",
               {{"ID", 1},
                {"IDP", XR.id},
                {"Opis", QString::fromUtf8("Wymieniono płytkę skrawającą po 2 zmianie.")}},
               blad);
}

} // namespace

// Zakres values start empty. probki fills them, and parametr then reads them, which is why the
// samples come before the two parameter rows.
bool wstawDemoKova(QSqlDatabase &db, Silnik silnik, const OpcjeKova &opcje, QString *blad) {
  Zakres zXR, zXMr;
  // Each step runs only if the one before succeeded, and blad is passed on to every insert.
  return ustawieniaIUzytkownicy(db, silnik, opcje, blad) && opisy(db, silnik, blad) &&
         listy(db, silnik, blad) && program(db, silnik, blad) &&
         probki(db, silnik, zXR, zXMr, blad) &&
         parametr(db, silnik, XR, 1, QString::fromUtf8("Średnica czopa"), zXR, blad) &&
         parametr(db, silnik, XMR, 2, QString::fromUtf8("Długość całkowita"), zXMr, blad);
}

} // namespace imagomet::kova
