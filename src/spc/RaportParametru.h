#pragma once
// The PDF report of one parameter over a period: its control chart (the frame's own painting),
// the capability study's histogram and figures, and the stability findings of "Ocena" for the
// period's newest sample.

#include "platform/Postep.h"
#include "platform/Wynik.h"
#include "spc/RysunekRamki.h"

#include <QDate>
#include <QDateTime>

namespace imagomet::spc {

struct DaneRaportu {
  QString zestaw;   // the measurement set's name
  ObrazRamki ramka; // the frame's rows; `wiersze` holds the samples of the period, oldest first
  QDate od, do_;
  QDateTime utworzono;
};

// The frame as the report draws it: every sample of the period on the chart and in the
// statistics, with the Cp/Cpk panels coloured for them.
ObrazRamki RamkaOkresu(const DaneRaportu &d);

// Writes the report into `plik`. With `postep`, says how far it is and stops when asked to:
// then no file is written (an older one keeps its content) and the failure says so.
platform::Wynik ZapiszRaportParametru(const QString &plik, const DaneRaportu &d,
                                      platform::Postep *postep = nullptr);

} // namespace imagomet::spc
