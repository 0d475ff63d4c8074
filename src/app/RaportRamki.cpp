/*
 * Gathers what a chart frame's PDF report and CSV export need. DaneRaportuRamki refuses a frame
 * without a chart or a reversed period. It then copies the frame and replaces the copy's rows with
 * the parameter's samples from the shared database, kept by date. RaportPdfRamki hands that copy
 * to the PDF writer, while the CSV export writes the rows the frame already holds.
 */
#include "app/RaportRamki.h"

#include "spc/EksportCsv.h"

#include <QCoreApplication>
#include <QDateTime>

namespace imagomet::app {

namespace {

QDate DataProbki(const spc::WierszBazySPC &w) {
  // Only the first ten characters are parsed, as an ISO yyyy-MM-dd date, so any time part is
  // ignored. A missing or unreadable text gives an invalid QDate.
  return QDate::fromString(w.Data.value_or(QString()).left(10), Qt::ISODate);
}

} // namespace

bool RamkaZDanymi(const spc::ObrazRamki &r) {
  return spc::MaWykres(r);
}

std::pair<QDate, QDate> OkresRamki(const spc::ObrazRamki &r) {
  const QDate dzis = QDate::currentDate();
  if (r.wiersze.empty())
    return {dzis, dzis};
  const QDate od = DataProbki(r.wiersze.front()), do_ = DataProbki(r.wiersze.back());
  return {od.isValid() ? od : dzis, do_.isValid() ? do_ : dzis};
}

std::vector<spc::WierszBazySPC> ProbkiOkresu(const StanProgramu &s, const spc::ObrazRamki &r,
                                             QDate od, QDate do_, platform::Wynik *wynik) {
  // Filtered here rather than in SQL: the stored date is a text, compared as a date.
  auto czytane = s.BazaSPC.Probki(r.parametr.ID.value_or(0));
  if (wynik)
    *wynik = czytane;
  std::vector<spc::WierszBazySPC> wszystkie = *std::move(czytane);
  std::vector<spc::WierszBazySPC> okres;
  for (auto &w : wszystkie) {
    const QDate d = DataProbki(w);
    // Both bounds are inclusive and compared as whole days. Samples whose date cannot be read are
    // left out of every period.
    if (d.isValid() && d >= od && d <= do_)
      okres.push_back(std::move(w));
  }
  return okres;
}

platform::WynikZ<spc::DaneRaportu> DaneRaportuRamki(const StanProgramu &s, const QString &zestaw,
                                                    const spc::ObrazRamki &r, QDate od, QDate do_) {
  if (!RamkaZDanymi(r))
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportRamki", "Brak danych do przetwarzania"));
  if (od > do_)
    return platform::Wynik::Blad(QCoreApplication::translate(
        "RaportRamki", "Data początkowa okresu jest późniejsza niż data końcowa."));
  spc::DaneRaportu d;
  d.zestaw = zestaw;
  d.ramka = r;
  d.od = od;
  d.do_ = do_;
  d.utworzono = QDateTime::currentDateTime();
  platform::Wynik w;
  d.ramka.wiersze = ProbkiOkresu(s, r, od, do_, &w);
  // A failed read returns its own reason, so it is never reported as an empty period.
  if (!w)
    return w;
  if (d.ramka.wiersze.empty())
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportRamki", "Brak pomiarów parametru w wybranym okresie."));
  return d;
}

platform::Wynik RaportPdfRamki(const StanProgramu &s, const QString &zestaw,
                               const spc::ObrazRamki &r, QDate od, QDate do_, const QString &plik,
                               platform::Postep *postep) {
  const auto d = DaneRaportuRamki(s, zestaw, r, od, do_);
  if (!d)
    return d;
  return spc::ZapiszRaportParametru(plik, *d, postep);
}

platform::Wynik EksportCsvRamki(const StanProgramu &s, const spc::ObrazRamki &r,
                                const QString &plik) {
  if (!RamkaZDanymi(r))
    return platform::Wynik::Blad(
        QCoreApplication::translate("RaportRamki", "Brak danych do przetwarzania"));
  // Exports r.wiersze as the frame holds them, with no date filter and no new read of the
  // database.
  return spc::ZapiszTekst(plik, spc::CsvProbek(r.wiersze, r.parametr, s.OpisId));
}

} // namespace imagomet::app
