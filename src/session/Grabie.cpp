#include "session/Grabie.h"

#include "formula/FunkcjeWielopunktowe.h"
#include "session/SesjaPomiarowa.h"

#include <algorithm>

namespace imagomet::session {

std::vector<int> WierszeGrabi(const std::vector<sets::WierszParametru> &parametry,
                              const TabelaPunktow &punkty, int wiersz, int wybrany) {
  std::vector<int> kolejnosc;
  if (wybrany >= 1 && wybrany <= static_cast<int>(parametry.size()))
    kolejnosc.push_back(wybrany - 1);
  for (int i = 0; i < static_cast<int>(parametry.size()); ++i)
    kolejnosc.push_back(i);
  for (int i : kolejnosc) {
    const auto f = formula::RozbierzFunkcjeN(
        parametry[static_cast<std::size_t>(i)].Formula.value_or(QString()));
    if (!f.poprawna)
      continue;
    for (const auto &lista : f.listy) {
      if (std::find(lista.begin(), lista.end(), wiersz) == lista.end())
        continue;
      std::vector<int> wolne;
      for (int r : lista)
        if (punkty.istnieje(r) && !punkty.obszar(r) && !punkty(r).jest())
          wolne.push_back(r);
      if (!wolne.empty())
        return wolne;
      for (int r : lista)
        if (punkty.istnieje(r) && !punkty.obszar(r))
          wolne.push_back(r);
      return wolne;
    }
  }
  return {};
}

std::vector<QPointF> StacjeGrabi(QPointF a, QPointF b, int n) {
  std::vector<QPointF> s;
  for (int i = 0; i < n; ++i)
    s.push_back(n == 1 ? (a + b) / 2 : a + (b - a) * (static_cast<double>(i) / (n - 1)));
  return s;
}

GrabieSesji::GrabieSesji(SesjaPomiarowa &sesja) : sesja_(sesja) {}

std::vector<int> GrabieSesji::Wiersze() const {
  return WierszeGrabi(sesja_.parametry(), sesja_.punkty(), sesja_.wiersz(),
                      sesja_.wybranyParametr());
}

int GrabieSesji::Przeciagnij(QPointF a, QPointF b) {
  if (!sesja_.jestObraz())
    return 0;
  const auto wiersze = Wiersze();
  if (wiersze.empty())
    return 0;
  const bool ponowne =
      std::all_of(wiersze.begin(), wiersze.end(), [&](int r) { return sesja_.punkt(r).jest(); });
  std::vector<QPointF> znalezione;
  for (const QPointF s : StacjeGrabi(a, b, static_cast<int>(wiersze.size()))) {
    const auto q = sesja_.KrawedzWStacji(s);
    if (!q)
      continue;
    // Two stations that snap to the same pixel give one point, not a doubled weight.
    if (std::find(znalezione.begin(), znalezione.end(), *q) != znalezione.end())
      continue;
    znalezione.push_back(*q);
  }
  sesja_.PostawPunkty(wiersze, znalezione, ponowne);
  return static_cast<int>(znalezione.size());
}

} // namespace imagomet::session
