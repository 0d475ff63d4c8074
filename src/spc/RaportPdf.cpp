#include "spc/RaportPdf.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace imagomet::spc {

namespace {

// Lines and cosmetic pens count in pixels of the writer: at this resolution a 1-pixel line is
// as thick as on a screen, and the pictures keep their proportions at any zoom.
constexpr int Rozdzielczosc = 150;
constexpr double Margines = 42;                                     // points
constexpr double WysokoscStrony = 841.89, SzerokoscStrony = 595.28; // A4 in points
constexpr double RozmiarTekstu = 10, RozmiarNaglowka = 14;

QFont Czcionka(double punkty, bool gruba) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(int(punkty)); // the painter works in points
  f.setBold(gruba);
  return f;
}

} // namespace

RaportPdf::RaportPdf(const QString &plik, const QString &tytul) : plik_(plik) {
  // Written beside the target and renamed over it at the end, so a cancelled or failed report
  // never leaves a broken PDF under the chosen name.
  zapis_ = std::make_unique<QSaveFile>(plik);
  if (!zapis_->open(QIODevice::WriteOnly))
    return;
  pdf_ = std::make_unique<QPdfWriter>(zapis_.get());
  pdf_->setTitle(tytul);
  pdf_->setCreator(QStringLiteral("Imagomet"));
  pdf_->setResolution(Rozdzielczosc);
  pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  p_ = std::make_unique<QPainter>();
  if (!p_->begin(pdf_.get())) {
    p_.reset();
    return;
  }
  p_->scale(Rozdzielczosc / 72.0, Rozdzielczosc / 72.0);
  y_ = Margines;
  strony_ = 1;
}

RaportPdf::~RaportPdf() {
  if (p_ && p_->isActive())
    p_->end();
}

bool RaportPdf::otwarty() const {
  return p_ && p_->isActive();
}

double RaportPdf::szerokosc() const {
  return SzerokoscStrony - 2 * Margines;
}

void RaportPdf::zmiesc(double wysokosc) {
  if (y_ + wysokosc > WysokoscStrony - Margines && y_ > Margines)
    nowaStrona();
}

void RaportPdf::nowaStrona() {
  if (!otwarty())
    return;
  pdf_->newPage();
  y_ = Margines;
  ++strony_;
}

void RaportPdf::odstep(double punkty) {
  y_ += punkty;
}

void RaportPdf::naglowek(const QString &t) {
  if (!otwarty())
    return;
  p_->setFont(Czcionka(RozmiarNaglowka, true));
  const QRectF r = p_->boundingRect(QRectF(Margines, 0, szerokosc(), 1e6), Qt::TextWordWrap, t);
  zmiesc(r.height() + 6);
  p_->setPen(Qt::black);
  p_->drawText(QRectF(Margines, y_, szerokosc(), r.height()), Qt::TextWordWrap, t);
  y_ += r.height() + 6;
}

void RaportPdf::tekst(const QString &linia) {
  if (!otwarty())
    return;
  QString t = linia;
  double wciecie = 0;
  while (t.startsWith(QLatin1Char('\t'))) {
    t.remove(0, 1);
    wciecie += 18;
  }
  p_->setFont(Czcionka(RozmiarTekstu, false));
  const double w = szerokosc() - wciecie;
  const QRectF r = p_->boundingRect(QRectF(0, 0, w, 1e6), Qt::TextWordWrap, t);
  const double h = std::max(r.height(), QFontMetricsF(p_->font()).lineSpacing());
  zmiesc(h);
  p_->setPen(Qt::black);
  p_->drawText(QRectF(Margines + wciecie, y_, w, h), Qt::TextWordWrap, t);
  y_ += h;
}

void RaportPdf::linie(const QStringList &l) {
  for (const QString &t : l)
    tekst(t);
}

void RaportPdf::rysunek(double wysokosc, const Rysowanie &rysuj) {
  if (!otwarty())
    return;
  zmiesc(wysokosc);
  p_->save();
  rysuj(*p_, QRectF(Margines, y_, szerokosc(), wysokosc));
  p_->restore();
  y_ += wysokosc;
}

platform::Wynik RaportPdf::zakoncz() {
  if (!p_)
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportPdf", "%1: nie można zapisać pliku.").arg(plik_));
  const bool ok = p_->end();
  p_.reset();
  pdf_.reset(); // the file is complete only once the writer is gone
  if (!ok || zapis_->size() == 0 || !zapis_->commit())
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportPdf", "%1: nie można zapisać pliku.").arg(plik_));
  return {};
}

platform::Wynik RaportPdf::porzuc() {
  if (p_ && p_->isActive())
    p_->end();
  p_.reset();
  pdf_.reset();
  if (zapis_)
    zapis_->cancelWriting();
  zapis_.reset(); // removes what was written so far
  return platform::Wynik::Blad(
      QCoreApplication::translate("RaportPdf", "Przerwano. Plik %1 nie został zapisany.")
          .arg(plik_));
}

} // namespace imagomet::spc
