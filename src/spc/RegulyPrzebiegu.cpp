#include "spc/RegulyPrzebiegu.h"

#include "spc/RodzajKarty.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace imagomet::spc {

std::optional<StrefaPunktu> Strefa(float wartosc, const WierszBazySPC &w) {
  if (!w.GX || !w.DX || !w.SX)
    return std::nullopt;
  // In double every difference of two floats and its small multiples are exact, so a value
  // lying exactly on a limit or a zone line is judged as lying on it.
  const double d = double(wartosc) - *w.SX;
  const int strona = d > 0 ? 1 : d < 0 ? -1 : 0;
  const double szer = strona >= 0 ? double(*w.GX) - *w.SX : double(*w.SX) - *w.DX;
  if (!(szer > 0))
    return std::nullopt;
  const double a = 3 * std::fabs(d);
  const int pas = a > 3 * szer ? 3 : a > 2 * szer ? 2 : a > szer ? 1 : 0;
  return StrefaPunktu{strona, pas};
}

namespace {

// Rules 5 and 6: `ile` of the last `okno` points beyond `pas` sigma on one side. The completing
// point must itself be beyond, so a window that already triggered is not marked again on a point
// that adds nothing.
std::optional<int> KilkaZOkna(std::span<const std::optional<StrefaPunktu>> strefy, int i,
                              int poczatekOdcinka, int okno, int pas, int ile) {
  const auto &s = strefy[size_t(i)];
  if (!s || s->pas < pas || s->strona == 0)
    return std::nullopt;
  const int od = std::max(poczatekOdcinka, i - okno + 1);
  int liczba = 0, pierwszy = i;
  for (int k = od; k <= i; ++k) {
    const auto &t = strefy[size_t(k)];
    if (t && t->pas >= pas && t->strona == s->strona) {
      ++liczba;
      pierwszy = std::min(pierwszy, k);
    }
  }
  return liczba >= ile ? std::optional<int>(pierwszy) : std::nullopt;
}

} // namespace

WynikRegul SprawdzReguly(std::span<const WierszBazySPC> wiersze, std::optional<int> typKarty,
                         const WyborRegul &wybor) {
  const int n = int(wiersze.size());
  WynikRegul w;
  w.punkty.resize(static_cast<std::size_t>(n));
  std::vector<Wartosc> v(static_cast<std::size_t>(n));
  std::vector<std::optional<StrefaPunktu>> strefy(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    v[size_t(i)] = WartoscWykresu(wiersze[size_t(i)], typKarty);
    if (v[size_t(i)])
      strefy[size_t(i)] = Strefa(*v[size_t(i)], wiersze[size_t(i)]);
  }
  auto zapisz = [&](int regula, int od, int i) {
    if (!wybor[size_t(regula - 1)])
      return;
    w.punkty[size_t(i)].push_back(regula);
    w.serie.push_back({regula, od, i});
  };

  int odcinek = 0;               // first point of the current stretch of zoned points
  int strona = 0, poStronie = 0; // rule 2
  int wPasie = 0, pozaPasem = 0; // rules 7 and 8
  int rosnie = 0, maleje = 0;    // rule 3: points in the current monotone run
  int naprzemian = 0;            // rule 4: points in the current alternating run
  int poprzedniKierunek = 0;
  for (int i = 0; i < n; ++i) {
    const auto &s = strefy[size_t(i)];
    if (!s) {
      odcinek = i + 1;
      strona = poStronie = wPasie = pozaPasem = 0;
    } else {
      if (s->pas == 3)
        zapisz(1, i, i);

      if (s->strona != 0 && s->strona == strona)
        ++poStronie;
      else
        poStronie = s->strona != 0 ? 1 : 0;
      strona = s->strona;
      if (poStronie >= 9)
        zapisz(2, i - 8, i);

      if (const auto od = KilkaZOkna(strefy, i, odcinek, 3, 2, 2))
        zapisz(5, *od, i);
      if (const auto od = KilkaZOkna(strefy, i, odcinek, 5, 1, 4))
        zapisz(6, *od, i);

      wPasie = s->pas == 0 ? wPasie + 1 : 0;
      if (wPasie >= 15)
        zapisz(7, i - 14, i);

      pozaPasem = s->pas >= 1 ? pozaPasem + 1 : 0;
      if (pozaPasem >= 8) {
        bool gora = false, dol = false;
        for (int k = i - 7; k <= i; ++k)
          (strefy[size_t(k)]->strona > 0 ? gora : dol) = true;
        if (gora && dol)
          zapisz(8, i - 7, i);
      }
    }

    // Rules 3 and 4 look at the values alone.
    if (!v[size_t(i)]) {
      rosnie = maleje = naprzemian = poprzedniKierunek = 0;
      continue;
    }
    const int kierunek =
        i > 0 && v[size_t(i - 1)]
            ? (*v[size_t(i)] > *v[size_t(i - 1)] ? 1 : (*v[size_t(i)] < *v[size_t(i - 1)] ? -1 : 0))
            : 0;
    rosnie = kierunek > 0 ? rosnie + 1 : 1;
    maleje = kierunek < 0 ? maleje + 1 : 1;
    if (kierunek == 0)
      naprzemian = 1;
    else
      naprzemian = kierunek == -poprzedniKierunek ? naprzemian + 1 : 2;
    poprzedniKierunek = kierunek;
    if (rosnie >= 6 || maleje >= 6)
      zapisz(3, i - 5, i);
    if (naprzemian >= 14)
      zapisz(4, i - 13, i);
  }

  for (auto &r : w.punkty)
    std::sort(r.begin(), r.end());
  std::stable_sort(w.serie.begin(), w.serie.end(), [](const SeriaReguly &a, const SeriaReguly &b) {
    return a.doPunktu != b.doPunktu ? a.doPunktu < b.doPunktu : a.regula < b.regula;
  });
  return w;
}

QString OpisReguly(int regula) {
  static const char *const opisy[LiczbaRegul] = {
      QT_TRANSLATE_NOOP("RegulyPrzebiegu", "punkt poza liniami kontrolnymi (3 sigma)"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "dziewięć kolejnych punktów po jednej stronie linii centralnej"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "sześć kolejnych punktów stale rosnących lub stale malejących"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "czternaście kolejnych punktów na przemian w górę i w dół"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "dwa z trzech kolejnych punktów dalej niż 2 sigma od linii centralnej, "
                        "po tej samej stronie"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "cztery z pięciu kolejnych punktów dalej niż 1 sigma od linii "
                        "centralnej, po tej samej stronie"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu",
                        "piętnaście kolejnych punktów w pasie 1 sigma wokół linii centralnej"),
      QT_TRANSLATE_NOOP("RegulyPrzebiegu", "osiem kolejnych punktów dalej niż 1 sigma od linii "
                                           "centralnej, po obu jej stronach"),
  };
  if (regula < 1 || regula > LiczbaRegul)
    return {};
  return QCoreApplication::translate("RegulyPrzebiegu", "Reguła %1: %2")
      .arg(QString::number(regula),
           QCoreApplication::translate("RegulyPrzebiegu", opisy[regula - 1]));
}

std::vector<QString> ZdaniaRegul(const WynikRegul &wynik) {
  std::vector<QString> zdania;
  for (int r = 1; r <= LiczbaRegul; ++r) {
    std::vector<std::pair<int, int>> zakresy;
    for (const auto &s : wynik.serie) {
      if (s.regula != r)
        continue;
      if (!zakresy.empty() && s.od <= zakresy.back().second)
        zakresy.back().second = std::max(zakresy.back().second, s.doPunktu);
      else
        zakresy.emplace_back(s.od, s.doPunktu);
    }
    if (zakresy.empty())
      continue;
    QStringList teksty;
    for (const auto &[od, dop] : zakresy)
      teksty << (od == dop ? QString::number(od + 1)
                           : QStringLiteral("%1–%2").arg(od + 1).arg(dop + 1));
    const bool jedna = zakresy.size() == 1 && zakresy.front().first == zakresy.front().second;
    zdania.push_back((jedna ? QCoreApplication::translate("RegulyPrzebiegu", "%1 (próbka %2).")
                            : QCoreApplication::translate("RegulyPrzebiegu", "%1 (próbki %2)."))
                         .arg(OpisReguly(r), teksty.join(QStringLiteral(", "))));
  }
  return zdania;
}

} // namespace imagomet::spc
