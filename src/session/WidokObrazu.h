#pragma once
// How a window shows its picture: fitted to the visible area or at a zoom of its own. It is for
// the display only: points, search windows and results stay in pixels of the picture, and a
// position on the screen maps back to the picture through it.
#include <QPointF>
#include <QSize>
#include <QString>

namespace imagomet::session {

class WidokObrazu {
public:
  static constexpr double Najmniejsza = 0.02; // 8000 pixels still fit 160
  static constexpr double Najwieksza = 8;
  static constexpr double Krok = 1.25;

  double skala() const { return skala_; }
  // Fitted: a new picture or a resized area is fitted again.
  bool dopasowany() const { return dopasowany_; }

  // The whole picture in the area, as large as it fits.
  void Dopasuj(QSize obraz, QSize pole);
  void Powieksz();
  void Pomniejsz();
  void Skala1();
  bool MoznaPowiekszyc() const { return skala_ < Najwieksza; }
  bool MoznaPomniejszyc() const { return skala_ > Najmniejsza; }

  // Picture pixels <-> positions on the shown picture.
  QPointF NaObraz(QPointF naPolu) const { return naPolu / skala_; }
  QPointF NaPole(QPointF wObrazie) const { return wObrazie * skala_; }
  // The shown picture's size: never larger than the area a fit was made for.
  QSize RozmiarPola(QSize obraz) const;
  QString Opis() const; // " Widok: 25%"

private:
  void ustaw(double s);
  double skala_ = 1;
  bool dopasowany_ = false;
};

} // namespace imagomet::session
