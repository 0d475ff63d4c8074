#pragma once
// The watched-folder simulator: drops the demo part photos into a folder one by one, as an
// external camera would, to show the automatic hand-over.

#include "platform/Wynik.h"
#include <QString>
#include <QStringList>

namespace imagomet::demo {

// The photos of a folder the watched folder accepts, by name.
QStringList ZdjeciaDoPodania(const QString &katalog);

// Writes photo `zdjecie` into `cel` under the first free name "czesc_NNNN" + its ending,
// counting from `nr`; gives the number used, or 0 and the reason. The file is written
// in place under its final name: the watched folder takes a file only once it stopped growing,
// and a temporary name would be deleted there as not a picture.
platform::WynikZ<int> PodajZdjecie(const QString &zdjecie, const QString &cel, int nr);

} // namespace imagomet::demo
