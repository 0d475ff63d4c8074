/*
 * Checks the target's point counts and pitch, works out its size in millimetres, and picks the
 * first sheet that holds it with the margins and the text band, trying A4 portrait, A4 landscape,
 * A3 portrait, then A3 landscape. It then paints the target into a PDF at 1200 dots per inch.
 * Every length is worked in millimetres and turned into device dots by kropki just before drawing,
 * because a painter on the PDF writer draws in dots of its resolution. Any failure comes back as
 * the operator's text, and success as an empty string.
 */
#include "imaging/TarczaDoDruku.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <optional>

namespace imagomet::imaging {

namespace {

// The texts' context declared where lupdate reads it.
struct Teksty {
  Q_DECLARE_TR_FUNCTIONS(TarczaDoDruku)
};

// kropki divides by 25.4 mm per inch, so 10 mm gives 10 / 25.4 * 1200 ≈ 472.4 dots.
constexpr int Dpi = 1200;
constexpr double Margines = 12; // mm, inside what every office printer reaches
constexpr double Opis = 30;     // mm below the target for the text and the check bar

double kropki(double mm) {
  return mm / 25.4 * Dpi;
}

} // namespace

QString ZapiszTarczePdf(const QString &plik, const Tarcza &t) {
  // The form !(t.podzialka > 0) also turns away a NaN pitch, which a test of podzialka <= 0 would
  // let through.
  if (t.kolumny < 2 || t.wiersze < 2 || !(t.podzialka > 0))
    return Teksty::tr("Podaj liczbę punktów tarczy (co najmniej 2 x 2) i jej podziałkę w mm.");
  // A chessboard of n inner corners has n + 1 squares; a dot grid keeps half a pitch around.
  const bool szachownica = t.rodzaj == RodzajTarczy::Szachownica;
  // Example: a chessboard of 9 x 6 inner corners at 20 mm has 10 x 7 squares, so 200 x 140 mm; a 9
  // x 6 dot grid at 20 mm takes 180 x 120 mm, each dot in the middle of its cell.
  const double szer = szachownica ? (t.kolumny + 1) * t.podzialka : t.kolumny * t.podzialka;
  const double wys = szachownica ? (t.wiersze + 1) * t.podzialka : t.wiersze * t.podzialka;

  std::optional<QPageLayout> uklad;
  for (const auto arkusz : {QPageSize::A4, QPageSize::A3})
    for (const auto orientacja : {QPageLayout::Portrait, QPageLayout::Landscape}) {
      // This break leaves only the inner loop, so after a fit the later passes of the outer loop
      // test uklad and do nothing.
      if (uklad)
        break;
      const QPageLayout l(QPageSize(arkusz), orientacja, QMarginsF(0, 0, 0, 0),
                          QPageLayout::Millimeter);
      const QSizeF s = l.fullRect(QPageLayout::Millimeter).size();
      // Example: 200 x 140 mm needs 224 x 194 mm; A4 portrait (210 mm wide) is too narrow, but A4
      // landscape (297 x 210) fits.
      if (szer + 2 * Margines <= s.width() && wys + Opis + 2 * Margines <= s.height())
        uklad = l;
    }
  if (!uklad)
    return Teksty::tr("Tarcza %1 x %2 mm nie mieści się na arkuszu A3.")
        .arg(szer, 0, 'f', 0)
        .arg(wys, 0, 'f', 0);

  QPdfWriter pdf(plik);
  pdf.setResolution(Dpi);
  pdf.setPageLayout(*uklad);
  pdf.setTitle(QStringLiteral("Imagomet"));
  QPainter p;
  if (!p.begin(&pdf))
    return Teksty::tr("Nie można zapisać pliku %1.").arg(plik);
  const QSizeF arkusz = uklad->fullRect(QPageLayout::Millimeter).size();
  // Centred across the sheet and one margin from the top, which leaves the text band and the
  // bottom margin below the target.
  const double x0 = (arkusz.width() - szer) / 2, y0 = Margines;
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  if (szachownica) {
    // The bounds use <= because a chessboard has one more square than corners each way; (i + j)
    // even makes the top-left square black.
    for (int i = 0; i <= t.wiersze; ++i)
      for (int j = 0; j <= t.kolumny; ++j)
        if ((i + j) % 2 == 0)
          p.drawRect(QRectF(kropki(x0 + j * t.podzialka), kropki(y0 + i * t.podzialka),
                            kropki(t.podzialka), kropki(t.podzialka)));
  } else {
    // The radius is a quarter of the pitch, so each dot's diameter is half the pitch.
    const double r = t.podzialka / 4;
    for (int i = 0; i < t.wiersze; ++i)
      for (int j = 0; j < t.kolumny; ++j)
        p.drawEllipse(
            QPointF(kropki(x0 + (j + 0.5) * t.podzialka), kropki(y0 + (i + 0.5) * t.podzialka)),
            kropki(r), kropki(r));
  }
  // The check bar: 100 mm (or the target's width when narrower) with 10 mm ticks.
  const double pasek = std::min(100.0, std::floor(szer / 10) * 10);
  const double yp = y0 + wys + 8;
  p.drawRect(QRectF(kropki(x0), kropki(yp), kropki(pasek), kropki(0.4)));
  // Example: a 75 mm target gets a 70 mm bar and ticks k = 0 .. 7; each tick is 0.4 mm wide,
  // centred on its 10 mm mark and rising 2 mm above the bar.
  for (int k = 0; k <= static_cast<int>(pasek / 10); ++k)
    p.drawRect(QRectF(kropki(x0 + k * 10 - 0.2), kropki(yp - 2), kropki(0.4), kropki(2.4)));
  QFont f(QStringLiteral("Sans"));
  f.setPointSizeF(9);
  p.setFont(f);
  p.setPen(Qt::black);
  const QString rodzaj = szachownica ? Teksty::tr("szachownica, %1 x %2 punktów narożnych")
                                     : Teksty::tr("siatka kropek, %1 x %2 kropek");
  const QString tekst =
      Teksty::tr(
          "Tarcza kalibracyjna Imagomet: %1, podziałka %2 mm. Drukuj w skali 100 % (bez "
          "dopasowania do strony); odcinek powyżej ma %3 mm. Naklej płasko na sztywną płytę.")
          .arg(rodzaj.arg(t.kolumny).arg(t.wiersze))
          .arg(t.podzialka, 0, 'g', 6)
          .arg(pasek, 0, 'f', 0);
  // The text box is at least 120 mm wide, so a narrow target's caption does not wrap into a thin
  // column; it starts 3 mm below the bar.
  p.drawText(QRectF(kropki(x0), kropki(yp + 3), kropki(std::max(szer, 120.0)), kropki(Opis - 8)),
             Qt::TextWordWrap, tekst);
  // Ending the painter finishes the PDF file, so a failure to write it can still show up here.
  if (!p.end())
    return Teksty::tr("Nie można zapisać pliku %1.").arg(plik);
  return {};
}

} // namespace imagomet::imaging
