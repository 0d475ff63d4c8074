#pragma once
// The demo station of a program folder, so that a newcomer can measure a part at once: two
// calibrated and taught sets with drawn reference images ("Podkładka": outer and inner diameter
// on a top view, the thickness on a side view; "Wspornik": the hole distance, an angle and a
// comparison area), their parameters linked to chart parameters of the demo control program with
// a month of samples, a results file per parameter for table mode, and a folder of part photos
// (the same parts shifted and noisy) for the file source. The station's camera is the first
// source, the test picture on a machine without a camera.

#include "app/StanProgramu.h"
#include "platform/Postep.h"

#include <QImage>

namespace imagomet::demo {

// The folder of demo part photos inside a program folder.
QString KatalogZdjec(const QString &katalogProgramu);

// The shift of part photo `czesc` (1..4) of image `nrObrazu` against its reference image.
QPoint PrzesuniecieZdjecia(int czesc, int nrObrazu);

// One drawn reference image of a demo set (nrObrazu counts from 1 within the set).
QImage ObrazWzorcowy(int idZestawu, int nrObrazu);

// A part photo: the reference image shifted by (dx, dy) pixels (the edge rows and columns
// repeated) with repeatable noise, in grey levels.
QImage ZdjecieCzesci(const QImage &wzorzec, int dx, int dy, int ziarno);

// Adds the demo station to a started program when its folder has no set yet (otherwise
// nothing, so an existing station is never touched). With SPC analysis on, also adds the linked
// chart parameters with their samples to the shared database when missing. False with the
// reason on error. `postep` hears of each parameter, set and photo made (it never stops the
// work: a half-made station would be taken for a finished one).
bool DodajZestawDemo(app::StanProgramu &s, QString *blad = nullptr,
                     platform::Postep *postep = nullptr);

} // namespace imagomet::demo
