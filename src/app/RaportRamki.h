#pragma once
// A chart frame's context-menu commands: the PDF report of its parameter over a chosen period
// and the CSV export of the samples it shows. The window asks for the dates and the file name;
// these read the samples and write the file.

#include "app/StanProgramu.h"
#include "platform/Postep.h"
#include "spc/RamkaWykresu.h"
#include "spc/RaportParametru.h"

#include <QDate>

#include <utility>

namespace imagomet::app {

// Whether the frame shows a chart with samples (the only frames these commands act on).
bool RamkaZDanymi(const spc::ObrazRamki &r);

// The period the report dialog proposes: the dates of the oldest and newest sample shown
// (today for a date that cannot be read).
std::pair<QDate, QDate> OkresRamki(const spc::ObrazRamki &r);

// The samples of the frame's parameter stored from `od` to `do_` (both whole days), oldest first.
std::vector<spc::WierszBazySPC> ProbkiOkresu(const StanProgramu &s, const spc::ObrazRamki &r,
                                             QDate od, QDate do_, platform::Wynik *wynik);

// What the report of the period shows, read from the shared database on the calling thread (its
// connection lives there); the reason when there is nothing to report.
platform::WynikZ<spc::DaneRaportu> DaneRaportuRamki(const StanProgramu &s, const QString &zestaw,
                                                    const spc::ObrazRamki &r, QDate od, QDate do_);

// "Raport PDF…": the report of the period into `plik`; the reason when there is nothing to
// report or the file cannot be written. `postep` as for spc::ZapiszRaportParametru.
platform::Wynik RaportPdfRamki(const StanProgramu &s, const QString &zestaw,
                               const spc::ObrazRamki &r, QDate od, QDate do_, const QString &plik,
                               platform::Postep *postep = nullptr);

// "Eksport CSV…": the samples the frame shows, into `plik`.
platform::Wynik EksportCsvRamki(const StanProgramu &s, const spc::ObrazRamki &r,
                                const QString &plik);

} // namespace imagomet::app
