#include "spc/RaportParametru.h"

#include "spc/RaportPdf.h"
#include "spc/RysunekZdolnosci.h"
#include "spc/Stabilnosc.h"
#include "spc/Zdolnosc.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace imagomet::spc {

ObrazRamki RamkaOkresu(const DaneRaportu &d) {
  ObrazRamki o = d.ramka;
  const int n = int(o.wiersze.size());
  o.parametr.Gestosc = std::max(n, 1);
  o.parametr.IleCp = n; // the whole period, also in the panels
  o.cp = {KolorKolumnyPolecen, {}};
  o.cpk = {KolorKolumnyPolecen, QStringLiteral("Cpk")};
  PoliczRamke(o);
  return o;
}

platform::Wynik ZapiszRaportParametru(const QString &plik, const DaneRaportu &d,
                                      platform::Postep *postep) {
  if (!d.ramka.tablice)
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportParametru", "Brak danych do przetwarzania"));
  // The stages take similar times on a long period; each ends at a point where stopping is safe.
  constexpr int Etapy = 5;
  const auto etap = [postep](int nr, const char *opis) {
    platform::Ustaw(postep, nr, Etapy, QCoreApplication::translate("RaportParametru", opis));
    return !platform::Przerwano(postep);
  };
  etap(0, QT_TRANSLATE_NOOP("RaportParametru", "Obliczanie karty kontrolnej"));
  const ObrazRamki o = RamkaOkresu(d);
  const QString tytul =
      QCoreApplication::translate("RaportParametru", "Raport parametru %1").arg(o.podpis);
  RaportPdf r(plik, tytul);
  if (!r.otwarty())
    return r.zakoncz();
  if (!etap(1, QT_TRANSLATE_NOOP("RaportParametru", "Rysowanie karty kontrolnej")))
    return r.porzuc();

  const QString data = QStringLiteral("yyyy-MM-dd");
  // Samples left out of the statistics stay on the chart but not in the capability figures;
  // the header says so, or its count would disagree with the table below.
  const auto wylaczone = std::count_if(o.wiersze.begin(), o.wiersze.end(),
                                       [](const WierszBazySPC &w) { return !Prawda(w.CzyOb); });
  QString liczba =
      QCoreApplication::translate("RaportParametru", "Liczba próbek: %1").arg(o.wiersze.size());
  if (wylaczone > 0) {
    const auto n = wylaczone;
    const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    // Polish needs three forms of the word; each is a whole sentence to translate.
    const QString wzor =
        n == 1  ? QCoreApplication::translate("RaportParametru",
                                              " (%1 wyłączona z obliczeń, zdolność liczona z %2)")
        : kilka ? QCoreApplication::translate("RaportParametru",
                                              " (%1 wyłączone z obliczeń, zdolność liczona z %2)")
                : QCoreApplication::translate(
                      "RaportParametru", " (%1 wyłączonych z obliczeń, zdolność liczona z %2)");
    liczba += wzor.arg(n).arg(qsizetype(o.wiersze.size()) - n);
  }
  r.naglowek(tytul);
  r.linie({QCoreApplication::translate("RaportParametru", "Zestaw pomiarowy: %1").arg(d.zestaw),
           QCoreApplication::translate("RaportParametru", "Okres: od %1 do %2")
               .arg(d.od.toString(data), d.do_.toString(data)),
           liczba,
           QCoreApplication::translate("RaportParametru", "Sporządzono: %1")
               .arg(d.utworzono.toString(QStringLiteral("yyyy-MM-dd hh:mm")))});
  r.odstep(8);
  // The frame is laid out in twips: 20 of them to a point.
  r.rysunek(250, [&](QPainter &p, const QRectF &obszar) {
    p.translate(obszar.topLeft());
    p.scale(1.0 / 20, 1.0 / 20);
    RysujRamke(p, obszar.width() * 20, obszar.height() * 20, o);
  });
  r.odstep(12);

  if (!etap(2, QT_TRANSLATE_NOOP("RaportParametru", "Zdolność procesu")))
    return r.porzuc();
  const ZrodlaStatystyk zrodla{o.parametr, o.program, o.ustawienia, *o.tablice};
  const BadanieZdolnosci b = ZbadajZdolnosc(o.wiersze, o.parametr.IleCp, zrodla);
  r.naglowek(QCoreApplication::translate("RaportParametru", "Zdolność procesu"));
  const auto pozycje = OpisZdolnosci(b);
  r.rysunek(230, [&](QPainter &p, const QRectF &obszar) {
    const QRectF hist(obszar.topLeft(), QSizeF(obszar.width() * 0.52, obszar.height()));
    RysujHistogramZdolnosci(p, hist, b);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    const double lewa = hist.right() + 14, linia = QFontMetricsF(f).lineSpacing() + 2;
    double y = obszar.top() + linia;
    for (const auto &poz : pozycje) {
      p.drawText(QPointF(lewa, y), poz.nazwa);
      p.drawText(QRectF(lewa, y - linia + 2, obszar.right() - lewa, linia),
                 Qt::AlignRight | Qt::AlignBottom, poz.wartosc);
      y += linia;
    }
  });
  if (!b.ostrzezenie.isEmpty())
    r.tekst(QCoreApplication::translate("RaportParametru", "Uwaga: %1").arg(b.ostrzezenie));
  r.odstep(12);

  if (!etap(3, QT_TRANSLATE_NOOP("RaportParametru", "Ocena stabilności")))
    return r.porzuc();
  // The same evaluation "Ocena" runs, over the period's samples of this parameter alone.
  r.naglowek(QCoreApplication::translate("RaportParametru", "Ocena stabilności"));
  ParametrOceny po;
  po.Nazwa = o.podpis;
  po.CzyWysW = false;
  po.setap = o.parametr;
  po.program = o.program;
  po.wiersze = o.wiersze;
  const WynikOceny ocena = OcenaStabilnosci(std::span(&po, 1), o.ustawienia, *o.tablice);
  for (const QString &l : ocena.tekst().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    r.tekst(l);
  if (!etap(4, QT_TRANSLATE_NOOP("RaportParametru", "Zapis pliku")))
    return r.porzuc();
  const platform::Wynik w = r.zakoncz();
  if (w)
    etap(Etapy, QT_TRANSLATE_NOOP("RaportParametru", "Gotowe"));
  return w;
}

} // namespace imagomet::spc
