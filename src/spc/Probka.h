#pragma once
// The SPC_Baza row of one stored sample: its statistics, the limits in force, and the widening
// of the parameter's stored extremes. The measurement and automatic windows read the values and
// write the row; nothing here touches the database.

#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace imagomet::spc {

// Median of the first n values; sorts those n values in place (ascending). 0 when n < 1.
float ObliczMediane(std::vector<float> &wartosci, int n);

struct StatystykiProbki {
  int n = 0;
  float srednia = 0, odchylenie = 0, rozstep = 0, srodek = 0, mediana = 0, mini = 0, maxi = 0;
};
// Statistics of a non-empty set of values; the deviation has the n - 1 divisor and is 0 for a
// single value. `srodek` is the midrange (max + min) / 2.
StatystykiProbki ObliczProbke(std::span<const float> x);

// The refusal shown when a sample cannot fit a row of 40 values, or nothing when it fits.
// typKarty 0: liczbaP values per row; typKarty 1: a moving window of Probka values.
std::optional<QString> SprawdzRozmiarProbki(std::optional<int> typKarty, int liczbaP,
                                            std::optional<int> probka);

// What the window knows about the save besides the values.
struct DaneZapisu {
  Klucz IDProgramu;          // the own parameter's IDPK, written to IDP
  QString data, czas;        // "yyyy-mm-dd", "hh:mm"
  QStringList identyfikacja; // values of ID1.. (at most 5)
  std::optional<int> nrRys;  // 1-based position of the parameter in its set
};

// A row to write, or the message that refuses it.
struct WynikZapisu {
  std::optional<WierszBazySPC> wiersz;
  QString blad;
};

// Means-and-ranges sample: x are the values of parts 1..n.
WynikZapisu WypXR(const WierszSetapSPC &parametr, std::span<const float> x, const DaneZapisu &d);

// Individual-values sample: the new value and the W1 of the parameter's earlier rows, newest
// first (as the unwrapped newest-rows query returns them). The moving window is the new value
// followed by up to Probka - 1 earlier values; a Probka below 1 keeps the new value alone.
WynikZapisu WypX(const WierszSetapSPC &parametr, float nowa, std::span<const float> poprzednieW1,
                 const DaneZapisu &d);

// Limits of the automatic session, from the constants table at row n (parts per sample) and
// sigma = (GLK - DLK) / 3: GR = R1(n) sigma / sqrt(n), DR = GR / 2, GS = S1(n) sigma / sqrt(n),
// DS = GS / 2. All four stay empty without both control limits or a table row.
struct GraniceRS {
  Wartosc GR, DR, GS, DS;
};
GraniceRS GraniceZTablic(const WierszSetapSPC &parametr, int n, const TabliceSPC &tablice);

// Which stored extremes changed and must be written back.
struct ZmianyEkstremow {
  bool MinX = false, MaxX = false, MaxR = false, MaxS = false;
  bool cokolwiek() const { return MinX || MaxX || MaxR || MaxS; }
};
// Widens MinX, MaxX, MaxR, MaxS of the parameter by a stored sample: the candidates are
// min(mean, DLK, min), max(mean, GLK, max), max(range, limitR), max(deviation, limitS), with an
// empty limit left out. An extreme only ever widens. An empty extreme takes its candidate when
// pustePrzyjmuja is true (the measurement window); when false it stays empty (the automatic
// window's single-field updates never compare against an empty field).
ZmianyEkstremow PoszerzEkstrema(WierszSetapSPC &parametr, const StatystykiProbki &s,
                                const Wartosc &limitR, const Wartosc &limitS,
                                bool pustePrzyjmuja = true);

} // namespace imagomet::spc
