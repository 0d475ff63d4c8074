#pragma once
// Edge search: cut a window around the current point out of a picture, turn it into a
// black-and-white edge picture and move the point to the nearest black (edge) pixel. Run on a
// whole picture without the search, the same chain gives the magnifier's edge view and the
// settings window's preview.

#include "imaging/KontekstObrazu.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace imagomet::imaging {

// The first rows of the operator table, by the value MetodaKrawedzie stores. Any value without
// a row (the settings row stores -1 while edge search is off) runs no operator and leaves the
// edge picture white.
enum MetodaKrawedzi : int { Laplace = 0, Sobel = 1, CzarnoBiale = 2 };

// One edge operator, a row of the table beside the engine (SzukanieKrawedzi.cpp). Its value in
// MetodaKrawedzie is its place in the table, which is also its place in the settings list. A
// value is drawn for columns zasieg .. w - 1 - zasieg - zapasKonca and rows zasieg + 1 .. h -
// zasieg - zapasKonca (buffer addressing), each one column right of its pixel; the rest stays
// white.
struct OperatorKrawedzi {
  const char *nazwa; // as the settings list shows it
  int zasieg;        // rows and columns read on each side of a pixel
  int zapasKonca;    // rows and columns more left undrawn at the top and at the right
  // It draws its own black-and-white picture: the settings show the B&W threshold for it and
  // untick the noise filter.
  bool wlasnyProg;
  // The fast chain's row: rzedy are the grey rows y - zasieg .. y + zasieg, one byte a pixel;
  // wartosci[j] receives the value of column j (already shifted by the caller), sumy is room
  // for w values.
  void (*wiersz)(const std::uint8_t *const *rzedy, std::int16_t *wartosci, int w,
                 std::int16_t *sumy);
  // The plain chain's step: the grey window in a buffer, drawn onto the edge surface.
  void (*krokami)(const BuforPikseli &szary, QImage &krawedzie);
};

const std::vector<OperatorKrawedzi> &OperatoryKrawedzi();
// The row of a MetodaKrawedzie value; nullptr for any value without one.
const OperatorKrawedzi *operatorKrawedzi(int metoda);

// The edge-search settings, a value built from the settings row (app::UstawieniaKrawedziZ).
// The session windows share one; the settings window's preview passes its own.
struct UstawieniaKrawedzi {
  int MetodaKrawedzie = Sobel;
  int ProgBW = 127;
  int ProgFBW = 127;
  bool SzukanieKrawedzi = true; // edge search on (toggled at run time without the row)
  bool FiltrBW = true;          // the B&W filter of the edge picture is applied
  // Sub-pixel edges (CzySubpiksel): a click goes to the nearest edge and to a fraction of a
  // pixel (imaging/Subpiksel.h). Off: the whole-pixel search.
  bool Subpiksel = false;
  bool operator==(const UstawieniaKrawedzi &) const = default;
};

// Where a search put the point. The block rule moves it without finding an edge, so a caller
// that needs an edge looks at znaleziono, one that takes any snap at the point too.
struct WynikSzukania {
  QPointF punkt; // the cursor itself when nothing moved it
  bool znaleziono = false;
};

// The search rectangle in source pixels: the window's search frame, centred on the cursor.
struct ProstokatSzukania {
  double L = 0;
  double T = 0;
  int Sw = 0;
  int Sh = 0;
};

// The three work surfaces of a window (Picture2, Picture3, Picture4): the grey search window,
// the edge picture and the final black-and-white picture on which the search runs. They are
// plain pictures the window may show; each run gives them the work window's size.
struct PowierzchnieRobocze {
  QImage okno;
  QImage krawedzie;
  QImage wynik;
};

// Gives a work surface the size w x h in Format_RGB32, cleared to white (wyczysc false: left
// as it is, for callers that write every row); null when either side is not positive. The old
// block is kept when the size stays.
void przygotujPowierzchnie(QImage &s, int w, int h, bool wyczysc = true);
// Copies pixels (x0 + u, y0 + v) of the buffer's picture to (u, v) of the surface; what falls
// outside the picture leaves the surface as it was.
void wytnijOkno(const BuforPikseli &obraz, int x0, int y0, QImage &cel);

// Outer window X0, Y0, Wf, Hf of a run and the work window proper w x h = (Wf - 4) x (Hf - 4).
// dodatek is 4 for the edge search and 6 for the comparison areas.
struct OknoRobocze {
  int X0 = 0;
  int Y0 = 0;
  int Wf = 0;
  int Hf = 0;
  int w() const { return Wf - 4; }
  int h() const { return Hf - 4; }
};
OknoRobocze oknoLokalne(const ProstokatSzukania &r, int dodatek, int wi, int hi);

// The search window of a click at kursor: the frame okno, its corner at the cursor less half
// the frame, cut to whole pixels.
ProstokatSzukania ProstokatKlikniecia(QPointF kursor, QSize okno);

// The whole-pixel search in the rectangle (centred on the cursor, so where a border of the
// picture cuts the window the search still starts from the cursor's place).
WynikSzukania SzukajKrawedziPikselowo(const QImage &zrodlo, QPointF kursor,
                                      const ProstokatSzukania &prostokat,
                                      const UstawieniaKrawedzi &u, PowierzchnieRobocze &robocze,
                                      KontekstObrazu &k);
// The whole picture through the chain without a search: the magnifier's edge view and the
// settings window's preview.
void PodgladKrawedzi(const QImage &zrodlo, const UstawieniaKrawedzi &u,
                     PowierzchnieRobocze &robocze, KontekstObrazu &k);

// The same two runs in their plain form: one whole step after another, each through the
// buffers and surfaces. Slower and hungrier; the runs above must give exactly their bytes, and
// the tests hold them against each other.
WynikSzukania SzukajKrawedziPikselowoKrokami(const QImage &zrodlo, QPointF kursor,
                                             const ProstokatSzukania &prostokat,
                                             const UstawieniaKrawedzi &u,
                                             PowierzchnieRobocze &robocze, KontekstObrazu &k);
void PodgladKrawedziKrokami(const QImage &zrodlo, const UstawieniaKrawedzi &u,
                            PowierzchnieRobocze &robocze, KontekstObrazu &k);

// The steps, each usable alone. The operators read the grey window from the buffer and draw
// into the (white) edge surface, each value one column right of the pixel it belongs to.
// Laplace draws 255 minus its clamped value, so that its edges come out dark like those of the
// other two and the search, which looks for black, snaps to them.
void KrawedzieLaplace(const BuforPikseli &szary, QImage &krawedzie);
void KrawedzieSobel(const BuforPikseli &szary, QImage &krawedzie);
void KrawedzieBW(const BuforPikseli &szary, QImage &krawedzie);
// Mean above t gives white, otherwise black; the right column and top row keep their values.
void ProgujKrawedzie(QImage &krawedzie, BuforPikseli &bufor, int t);
// 2 x 2 filter of the edge picture into the result surface.
void FiltrFBW(const QImage &krawedzie, QImage &wynik, BuforPikseli &bufor, int f);
// Search on the result surface from its centre (a window no border has cut) for the point at
// kursor; marks the hit red.
WynikSzukania ZnajdzKrawedz(QImage &wynik, BuforPikseli &bufor, QPointF kursor);

// The settings window's preview: a whole-picture run of the sample and the caption of its frame
// with the time it took. (The window shows the busy pointer and places the surfaces.)
struct WynikTestuKrawedzi {
  double sekundy = 0;
  QString podpis;
};
WynikTestuKrawedzi SprawdzKrawedzTest(const QImage &probka, const UstawieniaKrawedzi &u,
                                      PowierzchnieRobocze &robocze, KontekstObrazu &k);
QString podpisTestuKrawedzi(int szerokosc, int wysokosc, double sekundy);

} // namespace imagomet::imaging
