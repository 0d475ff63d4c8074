#pragma once
// The printable result of a gauge study: a PDF with the figures, the verdict, the run chart and
// the values, written through the charts' report writer.

#include "platform/Postep.h"
#include "platform/Wynik.h"
#include "session/BadanieMiernika.h"

#include <QString>

namespace imagomet::session {

// With `postep`: how far the writing is, and a stop on request that leaves no file (an older one
// keeps its content) and says so.
platform::Wynik ZapiszRaportBadania(const QString &plik, const ObrazBadania &o,
                                    platform::Postep *postep = nullptr);

} // namespace imagomet::session
