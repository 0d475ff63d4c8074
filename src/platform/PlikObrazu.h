#pragma once
// Picture files: loading BMP, JPG, GIF, TIF, PCX and any other format Qt's readers know (PNG,
// WebP, PNM, ...) into a picture surface, saving a surface as BMP, and turning a BMP file into a
// baseline JPG for the image archive. Every picture the program reads goes through here.
//
// Every result is a value: the picture (or success) or a reason the caller shows the operator.
// Nothing here throws, and a failed save never leaves a half-written file behind: output goes
// to a temporary file in the target's folder and is renamed over the target only when complete.
//
// The format is decided by the file's content, not by its name: the watched camera folder copies
// whatever arrives ("x.JPG") to the working file "temp0.bmp", and that file must still load; a
// set's picture keeps the extension it was chosen with. Content no reader knows is refused as
// "nieobsługiwany format".
//
// Surfaces come back as QImage::Format_RGB32 (bytes blue, green, red, 0xFF in memory), the
// format the pixel buffers read. A picture with transparency is laid over white first.
//
// Size limit: a picture is refused before it is decoded when a side exceeds `MaksBokObrazu`
// or it has more than `MaksPikseliObrazu` pixels, that is when its surface would take more than
// 256 MiB; files larger than `MaksRozmiarPlikuObrazu` are not read at all. The decoders' own
// allocations are capped to the same 256 MiB, so a header that lies about the size cannot make
// them allocate more. A 4000 x 3000 camera frame needs 46 MiB. A JPG whose file is too small
// to hold the coded data of the size its header states (at least one bit per 8 x 8 block) is
// refused before decoding, as cut off.
//
// The functions may be called from any thread.

#include "platform/TekstStaly.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace imagomet::platform {

inline constexpr int MaksBokObrazu = 16384;
inline constexpr qint64 MaksPikseliObrazu = qint64(64) * 1024 * 1024;
inline constexpr qint64 MaksRozmiarPlikuObrazu = MaksPikseliObrazu * 4 + 1024 * 1024;

// Why a picture file could not be read or written.
enum class BladObrazu {
  Brak,        // success
  BrakPliku,   // no such file (or it is a folder)
  BladOdczytu, // the file exists but cannot be read
  PustyPlik,   // zero bytes
  NieObraz,    // no reader knows the content (a text, a format without a reader)
  Uszkodzony,  // the format is recognised but the file is truncated or corrupt
  ZaDuzy,      // beyond the size limit above
  BladZapisu,  // the output could not be written (nothing was left behind)
};

// Outcome of a save or a conversion: `opis` is the text for the operator, empty on success; it
// starts with the short reason of PowodBleduObrazu.
struct WynikPliku {
  BladObrazu blad = BladObrazu::Brak;
  QString opis;
  bool ok() const { return blad == BladObrazu::Brak; }
};

// Outcome of a load: `obraz` is a Format_RGB32 surface on success and null otherwise.
struct WynikObrazu : WynikPliku {
  QImage obraz;
};

// The short reason for the operator: "plik nie istnieje", "nieobsługiwany format", "plik
// uszkodzony", ...; empty for Brak.
QString PowodBleduObrazu(BladObrazu b);

// The open dialogs' filter for pictures: the formats a station meets, then every file (the
// content decides, so a picture with another name still opens).
inline constexpr TekstStaly FiltrObrazow{
    "PlikObrazu",
    QT_TRANSLATE_NOOP("PlikObrazu", "Pliki graficzne (*.bmp *.jpg *.jpeg *.png *.gif *.tif *.tiff "
                                    "*.pcx);;Wszystkie typy plików (*)")};

// Loads the picture file `plik`; a failure's text names the file.
WynikObrazu WczytajObraz(const QString &plik);

// The same, decoded to fit `rozmiar` (keeping its proportions): thumbnails of large pictures
// without decoding them whole.
WynikObrazu WczytajMiniature(const QString &plik, QSize rozmiar);

// Loads a picture from the bytes of a file (what `WczytajObraz` does after reading the file).
WynikObrazu WczytajObrazZDanych(const QByteArray &dane);

// Writes `obraz` to `plik` as an uncompressed BMP, replacing any file of that name. A failure
// names the file and the system's reason (a full disk as "brak miejsca na dysku").
WynikPliku ZapiszBMP(const QImage &obraz, const QString &plik);

// Writes `obraz` to `plik` as a baseline JPG, replacing any file of that name; `jakosc` as for
// KonwertujBMPNaJPG. The colour bytes only, as ZapiszBMP keeps them: the file is the one the
// picture's BMP would convert to.
WynikPliku ZapiszJPG(const QImage &obraz, const QString &plik, int jakosc);

// Converts the picture file `plikBMP` (normally a BMP; anything `WczytajObraz` reads is taken)
// into the baseline JPG `plikJPG`. `jakosc` is the archive setting, 10 (small file) to 100
// (best picture), handed unchanged to the encoder's 0..100 quality scale; values outside 10..100
// are brought to the nearer end.
WynikPliku KonwertujBMPNaJPG(const QString &plikBMP, const QString &plikJPG, int jakosc);

} // namespace imagomet::platform
