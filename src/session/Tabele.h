#pragma once
// The two tables of a session window: the points the operator clicked (Grid2) and the values of
// every parameter in every part of the sample (Grid1). Plain values; the session owns them and
// the window paints them.

#include "imaging/SubpikselNarzedzia.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace imagomet::session {

// One row of the points table. Positions are display pixels (the image times SkalaD).
struct Punkt {
  std::optional<double> X, Y;
  int obraz = 0;                 // 0-based image index the point was taken on
  double RX = 0, RY = 0, RZ = 0; // rulers at the click
  // What a tool click found besides the point (display pixels): a circle's edge points (its
  // diameter is fitted again through them once they are calibrated) and the circle for the
  // overlay; a corner's two fitted edges or a line's segment.
  imaging::RodzajKlikniecia rodzaj = imaging::RodzajKlikniecia::Krawedz;
  std::vector<QPointF> obwod;
  std::optional<imaging::Okrag> okrag;
  std::vector<std::pair<QPointF, QPointF>> odcinki;
  bool jest() const { return X.has_value(); }
};

// Rows 1..N are points "1".."N", rows N+1..N+M the compare areas "C1".."CM".
class TabelaPunktow {
public:
  void zbuduj(int n, int m);
  int N() const { return n_; }
  int M() const { return m_; }
  int liczbaWierszy() const { return n_ + m_; }
  bool istnieje(int r) const { return r >= 1 && r <= liczbaWierszy(); }
  bool obszar(int r) const { return r > n_; }
  QString etykieta(int r) const;
  Punkt &operator()(int r) { return w_.at(static_cast<std::size_t>(r - 1)); }
  const Punkt &operator()(int r) const { return w_.at(static_cast<std::size_t>(r - 1)); }
  // Empties every row (WyczyscG2).
  void wyczysc();

private:
  int n_ = 0, m_ = 0;
  std::vector<Punkt> w_;
};

enum class Kolor { Bialy, Zolty, Czerwony };

// A results cell: the text the operator sees and the number it stands for. The number is set
// here only, from the text, so what is judged, computed on and stored is exactly the value
// shown (rounded to the parameter's pattern, in whatever locale it was written); nothing for
// an empty cell or a text without a number ("Błąd").
class Komorka {
public:
  const QString &tekst() const { return tekst_; }
  std::optional<double> liczba() const { return liczba_; }
  void ustaw(const QString &tekst);
  void wyczysc() { ustaw(QString()); }
  bool pusta() const { return tekst_.isEmpty(); }

  Kolor kolor = Kolor::Bialy;
  // Many-point fits: which points the fit dropped (the cell's tooltip); empty otherwise.
  QString podpowiedz;

private:
  QString tekst_;
  std::optional<double> liczba_;
};

// Rows are parameters in Lp order (1-based), columns the parts 1..LiczbaP.
class TabelaWynikow {
public:
  void zbuduj(int parametry, int czesci);
  int parametry() const { return p_; }
  int czesci() const { return c_; }
  bool istnieje(int wiersz, int czesc) const {
    return wiersz >= 1 && wiersz <= p_ && czesc >= 1 && czesc <= c_;
  }
  Komorka &operator()(int wiersz, int czesc);
  const Komorka &operator()(int wiersz, int czesc) const;
  // The text of a cell, empty for a cell beyond the table.
  QString tekst(int wiersz, int czesc) const;
  // The number of a cell, nothing for a cell beyond the table.
  std::optional<double> liczba(int wiersz, int czesc) const;
  // Every cell of every part filled (ShowZapisz).
  bool pelna() const;
  // Some cell holds a value: closing now would lose it.
  bool maWartosci() const;
  void wyczysc();

private:
  int p_ = 0, c_ = 0;
  std::vector<Komorka> k_;
};

} // namespace imagomet::session
