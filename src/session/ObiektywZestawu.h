#pragma once
// A set's stored lens calibration as the camera model the computation maps points through, and
// back.

#include "imaging/KalibracjaObiektywu.h"
#include "imaging/Obiektyw.h"
#include "sets/WierszeMoje.h"

#include <optional>

namespace imagomet::session {

// Nothing when a value the mapping needs is missing (a row an older program left half-written).
std::optional<imaging::ModelObiektywu> ModelZWiersza(const sets::WierszObiektywu &w);

// The row of a fit for set `idZestawu` (no ID, date and time; the caller adds them).
sets::WierszObiektywu WierszZModelu(int idZestawu, const imaging::ModelObiektywu &m,
                                    const imaging::WynikKalibracjiObiektywu &wynik,
                                    const imaging::Tarcza &t, int liczbaObrazow);

} // namespace imagomet::session
