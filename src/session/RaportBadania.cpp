#include "session/RaportBadania.h"

#include "formula/LiczbyTekst.h"
#include "session/RysunekBadania.h"
#include "spc/RaportPdf.h"

#include <QCoreApplication>

namespace imagomet::session {

platform::Wynik ZapiszRaportBadania(const QString &plik, const ObrazBadania &o,
                                    platform::Postep *postep) {
  // The figures and the chart count as one part, each value line as another.
  const qint64 calosc = 2 + qint64(o.wartosci.size() + 4) / 5;
  platform::Ustaw(postep, 0, calosc,
                  QCoreApplication::translate("RaportBadania", "Zapis raportu badania"));
  spc::RaportPdf r(
      plik, QCoreApplication::translate("RaportBadania", "Badanie miernika - %1").arg(o.parametr));
  if (!r.otwarty())
    return r.zakoncz();
  r.naglowek(QCoreApplication::translate("RaportBadania", "Badanie miernika (typ 1)"));
  for (const auto &[nazwa, wartosc] : PozycjeBadania(o))
    r.tekst(nazwa + QStringLiteral(": ") + wartosc);
  r.odstep(6);
  // Numbers with the locale's decimal separator, as everything else on the page.
  r.tekst(QCoreApplication::translate("RaportBadania",
                                      "Cg = %1·T / (6·s)    Cgk = (%2·T − |obciążenie|) / (3·s)    "
                                      "zdolny: Cg i Cgk ≥ %3")
              .arg(formula::numberText(0.2), formula::numberText(0.1),
                   formula::numberText(ProgZdolnosci)));
  r.odstep(8);
  r.rysunek(r.szerokosc() * 0.43,
            [&o](QPainter &p, const QRectF &obszar) { RysujWykresBiegu(p, obszar, o); });
  r.odstep(8);
  platform::Ustaw(postep, 1, calosc);
  if (platform::Przerwano(postep))
    return r.porzuc();
  r.naglowek(QCoreApplication::translate("RaportBadania", "Wartości"));
  // Five values to a line, in measuring order.
  QString linia;
  for (std::size_t i = 0; i < o.wartosci.size(); ++i) {
    linia += QString::number(i + 1) + QStringLiteral(". ") +
             TekstWartosci(o.wartosci[i], o.format) + QStringLiteral("    ");
    if (i % 5 == 4 || i + 1 == o.wartosci.size()) {
      r.tekst(linia.trimmed());
      linia.clear();
      platform::Ustaw(postep, 2 + qint64(i / 5), calosc);
      if (platform::Przerwano(postep))
        return r.porzuc();
    }
  }
  const platform::Wynik w = r.zakoncz();
  if (w)
    platform::Ustaw(postep, calosc, calosc);
  return w;
}

} // namespace imagomet::session
