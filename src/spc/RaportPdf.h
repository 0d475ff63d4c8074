#pragma once
// A small PDF writer for the program's reports: A4 portrait pages with headings, lines of text
// and pictures painted by the caller, each started on a new page when it no longer fits. Lays
// out in points (1/72 inch). The parameter report and the gauge study print through it.

#include "platform/Wynik.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace imagomet::spc {

class RaportPdf final {
public:
  // Writes `plik` (replacing it only when `zakoncz` succeeds: until then, and after a failure or
  // `porzuc`, the old file stays as it was and nothing half-written is left); `tytul` is the
  // document's title in its properties.
  RaportPdf(const QString &plik, const QString &tytul);
  ~RaportPdf();
  RaportPdf(const RaportPdf &) = delete;
  RaportPdf &operator=(const RaportPdf &) = delete;

  // False when the file could not be opened for writing (zakoncz() then says why).
  bool otwarty() const;

  void naglowek(const QString &t);  // a bold heading
  void tekst(const QString &linia); // a line, wrapped at the margin; a leading TAB indents it
  void linie(const QStringList &l); // several lines
  void odstep(double punkty);       // vertical space
  // A picture `wysokosc` points high across the text width; the callback paints into the
  // rectangle it is given (points), with the painter saved and restored around it.
  using Rysowanie = std::function<void(QPainter &, const QRectF &)>;
  void rysunek(double wysokosc, const Rysowanie &rysuj);
  void nowaStrona();

  double szerokosc() const; // the text width in points
  int strony() const { return strony_; }

  // Ends the document: success, or the reason the file is unusable.
  platform::Wynik zakoncz();
  // Drops the document (the work was cancelled): no file is written, the old one stays. Gives
  // the failure that says so.
  platform::Wynik porzuc();

private:
  // Starts a new page unless `wysokosc` more points fit on this one.
  void zmiesc(double wysokosc);

  QString plik_;
  std::unique_ptr<QSaveFile> zapis_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::unique_ptr<QPainter> p_;
  double y_ = 0;
  int strony_ = 0;
};

} // namespace imagomet::spc
