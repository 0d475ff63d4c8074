#include "session/Grabie.h"

#include "formula/FunkcjeWielopunktowe.h"
#include "imaging/SzukanieKrawedzi.h"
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

int SesjaPomiarowa::Grabie(QPointF a, QPointF b) {
  if (!jestObraz())
    return 0;
  const auto wiersze = WierszeGrabi(parametry(), punkty, wiersz_, parametr_);
  if (wiersze.empty())
    return 0;
  const bool ponowne =
      std::all_of(wiersze.begin(), wiersze.end(), [&](int r) { return punkty(r).jest(); });
  if (StolDostepny && CzytajLinialy)
    PolozenieStolu = CzytajLinialy();
  std::vector<QPointF> znalezione;
  std::size_t i = 0;
  for (const QPointF s : StacjeGrabi(a, b, static_cast<int>(wiersze.size()))) {
    // The same correction as a click, so the sub-pixel setting reaches the rake too.
    const auto w = imaging::SzukajKrawedziKlikniecia(obrazBazowy_, s, okno_, stan_.Krawedzie,
                                                     robocze_, kontekst_);
    const QPointF q = w.punkt;
    // One search outcome moves the point without raising the flag; either means an edge.
    if (!w.znaleziono && q == s)
      continue;
    // Two stations that snap to the same pixel give one point, not a doubled weight.
    if (std::find(znalezione.begin(), znalezione.end(), q) != znalezione.end())
      continue;
    znalezione.push_back(q);
    auto &pt = punkty(wiersze[i++]);
    pt.X = q.x();
    pt.Y = q.y();
    pt.obraz = obraz_;
    pt.RX = PolozenieStolu[0];
    pt.RY = PolozenieStolu[1];
    pt.RZ = PolozenieStolu[2];
  }
  // A re-measured list keeps what the new drag did not reach empty, so the fit waits for it.
  for (std::size_t j = i; ponowne && j < wiersze.size(); ++j)
    punkty(wiersze[j]) = Punkt{};
  if (i == 0) {
    emit zmiana();
    return 0;
  }
  OstatniPunkt = znalezione.back();
  const int ostatni = wiersze[i - 1];
  if (!ponowne && ostatni < punkty.liczbaWierszy())
    wiersz_ = ostatni + 1;
  if (!TylkoPunkty) {
    przebieg(false, ponowne);
    pokazZapisz();
  }
  wybierz(wiersz_);
  emit zmiana();
  return static_cast<int>(i);
}

} // namespace imagomet::session
