#pragma once
// The command lines of imagomet-demo and imagomet-podajnik, kept out of their mains so that
// tests run them with any arguments. Each returns the exit code: 0 done, 1 failed, 2 bad
// arguments (after the usage text).

#include <QStringList>

class QTextStream;

namespace imagomet::demo {

// imagomet-demo PROGRAM_DIR: the start-up on the folder without a window (messages go to
// `bledy`, questions are answered No), then the demo sets when the folder has no set yet. With
// `postep` (stderr is a terminal) the making of the station is shown there as it goes, on one
// line rewritten in place.
int UruchomDemo(const QStringList &argumenty, QTextStream &bledy, bool postep = false);

// imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]].
int UruchomPodajnik(const QStringList &argumenty, QTextStream &wyjscie, QTextStream &bledy);

} // namespace imagomet::demo
