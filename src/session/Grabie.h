#pragma once
// The rake: one drag along an edge places a row of edge points for a many-point fit. Search
// stations are spread evenly from the drag's start to its end, one for each point row the drag
// fills; at each station the program's edge search runs in the edge-search window centred on
// it (its search across the edge), and the edge point found fills the next free row.

#include "session/Tabele.h"
#include "sets/WierszeMoje.h"

#include <QPointF>

#include <vector>

namespace imagomet::session {

// The point rows one drag fills: the free rows of the list (of a many-point function of the
// set) that holds row `wiersz`, in the list's order; when that list is full, all its rows (a new
// drag measures it again). The selected parameter `wybrany` (1-based, 0: none) is looked at
// first, then the parameters in Lp order. Empty when no many-point function lists the row.
std::vector<int> WierszeGrabi(const std::vector<sets::WierszParametru> &parametry,
                              const TabelaPunktow &punkty, int wiersz, int wybrany);

// n stations evenly spread from a to b, both ends included (one station: the middle).
std::vector<QPointF> StacjeGrabi(QPointF a, QPointF b, int n);

class SesjaPomiarowa;

// The rake over a session: reads its points and current row, runs its edge search at each
// station and hands the points found back to it (the session outlives it).
class GrabieSesji final {
public:
  explicit GrabieSesji(SesjaPomiarowa &sesja);
  // The rows a drag from the current row fills now.
  std::vector<int> Wiersze() const;
  // One drag from a to b (display pixels) fills those rows with edge points; a station whose
  // search finds no edge leaves its row free. Then the same advance and recomputation as a
  // click. Returns the number of points placed.
  int Przeciagnij(QPointF a, QPointF b);

private:
  SesjaPomiarowa &sesja_;
};

} // namespace imagomet::session
