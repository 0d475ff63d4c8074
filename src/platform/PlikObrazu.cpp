#include "platform/PlikObrazu.h"

#include <Magick++.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

#include <sys/stat.h>

namespace imagomet::platform {

namespace {

// Inny: a format only one of Qt's other readers knows (PNG, WebP, PNM, ...).
enum class Rodzaj { BMP, JPG, GIF, TIF, PCX, Inny };

constexpr int LimitAlokacjiMiB = int(MaksPikseliObrazu * 4 / (1024 * 1024));

// The text starts with the short reason, so the operator reads first why, then the detail.
WynikObrazu blad(BladObrazu rodzaj, const QString &szczegol) {
  WynikObrazu w;
  w.blad = rodzaj;
  w.opis = PowodBleduObrazu(rodzaj) + QStringLiteral(": ") + szczegol;
  return w;
}

WynikObrazu uszkodzony() {
  return blad(BladObrazu::Uszkodzony,
              QCoreApplication::translate("PlikObrazu", "obraz jest niekompletny lub uszkodzony."));
}

WynikObrazu zaDuzy(qint64 szer, qint64 wys) {
  return blad(BladObrazu::ZaDuzy, QCoreApplication::translate(
                                      "PlikObrazu", "%1 x %2 pikseli. Dopuszczalne są obrazy do %3 "
                                                    "pikseli w bok i %4 megapikseli.")
                                      .arg(szer)
                                      .arg(wys)
                                      .arg(MaksBokObrazu)
                                      .arg(MaksPikseliObrazu / (1024 * 1024)));
}

bool wGranicach(qint64 szer, qint64 wys) {
  return szer <= MaksBokObrazu && wys <= MaksBokObrazu && szer * wys <= MaksPikseliObrazu;
}

quint16 slowoLE(const QByteArray &d, int i) {
  return quint16(uchar(d[i]) | (uchar(d[i + 1]) << 8));
}

// The format by the first bytes. PCX has no real signature, so its header fields are checked for
// plausible values as well.
Rodzaj rozpoznaj(const QByteArray &d) {
  if (d.startsWith("BM"))
    return Rodzaj::BMP;
  if (d.size() >= 3 && uchar(d[0]) == 0xFF && uchar(d[1]) == 0xD8 && uchar(d[2]) == 0xFF)
    return Rodzaj::JPG;
  if (d.startsWith("GIF87a") || d.startsWith("GIF89a"))
    return Rodzaj::GIF;
  for (const char *znak : {"II*\0", "MM\0*", "II+\0", "MM\0+"})
    if (d.startsWith(QByteArray(znak, 4)))
      return Rodzaj::TIF;
  if (d.size() >= 4 && uchar(d[0]) == 0x0A) {
    const uchar wersja = uchar(d[1]), kodowanie = uchar(d[2]), bity = uchar(d[3]);
    const bool wersjaZnana = wersja == 0 || (wersja >= 2 && wersja <= 5);
    if (wersjaZnana && kodowanie <= 1 && (bity == 1 || bity == 2 || bity == 4 || bity == 8))
      return Rodzaj::PCX;
  }
  return Rodzaj::Inny;
}

// A view of the file that notes when a decoder asks for more than there is. Qt's JPG, GIF and
// BMP readers fill a cut-off file with grey or black and still report success; the only sign
// of the cut is the read that comes back short.
class UrzadzenieSledzone final : public QIODevice {
public:
  // `zrodlo` is an open, random-access device that outlives this one.
  explicit UrzadzenieSledzone(QIODevice &zrodlo) : zrodlo_(zrodlo) {}

  bool isSequential() const override { return false; }
  qint64 size() const override { return zrodlo_.size(); }

  void zacznijSledzenie() { zaKoncem_ = krotki_ = false; }
  // A read started at or after the end.
  bool czytanoZaKoncem() const { return zaKoncem_; }
  // A read got fewer bytes than it asked for.
  bool krotkiOdczyt() const { return krotki_; }

protected:
  qint64 readData(char *cel, qint64 ile) override {
    qint64 jest = 0;
    if (pos() < zrodlo_.size() && zrodlo_.seek(pos()))
      jest = std::max<qint64>(zrodlo_.read(cel, ile), 0);
    if (ile > 0 && jest == 0)
      zaKoncem_ = true;
    if (jest < ile)
      krotki_ = true;
    return jest;
  }
  qint64 writeData(const char *, qint64) override { return -1; }

private:
  QIODevice &zrodlo_;
  bool zaKoncem_ = false;
  bool krotki_ = false;
};

// Transparent parts become white, as they would on a blank sheet.
QImage naPowierzchnie(const QImage &obraz) {
  if (obraz.format() == QImage::Format_RGB32)
    return obraz;
  if (!obraz.hasAlphaChannel())
    return obraz.convertToFormat(QImage::Format_RGB32);
  QImage wynik(obraz.size(), QImage::Format_RGB32);
  if (wynik.isNull())
    return wynik;
  wynik.fill(Qt::white);
  QPainter p(&wynik);
  p.drawImage(0, 0, obraz);
  p.end();
  return wynik;
}

WynikObrazu gotowy(const QImage &obraz) {
  if (obraz.isNull() || !wGranicach(obraz.width(), obraz.height()))
    return uszkodzony();
  WynikObrazu w;
  w.obraz = naPowierzchnie(obraz);
  if (w.obraz.isNull())
    return uszkodzony();
  return w;
}

// The size a BMP or GIF header states, or an invalid size when there is none to read.
QSize rozmiarZNaglowka(const QByteArray &d, Rodzaj rodzaj) {
  if (rodzaj == Rodzaj::GIF && d.size() >= 10)
    return QSize(slowoLE(d, 6), slowoLE(d, 8));
  if (rodzaj != Rodzaj::BMP || d.size() < 26)
    return QSize();
  const quint32 naglowek = qFromLittleEndian<quint32>(d.constData() + 14);
  if (naglowek == 12) // the old short header: unsigned 16-bit sides
    return QSize(slowoLE(d, 18), slowoLE(d, 20));
  const bool znany = naglowek == 40 || naglowek == 52 || naglowek == 56 || naglowek == 64 ||
                     naglowek == 108 || naglowek == 124;
  if (!znany) // not a header Qt reads either: it will call the file corrupt
    return QSize();
  const qint64 szer = qFromLittleEndian<qint32>(d.constData() + 18);
  const qint64 wys = qFromLittleEndian<qint32>(d.constData() + 22); // negative: rows top-down
  const qint64 granica = std::numeric_limits<int>::max();
  return QSize(int(std::min(std::abs(szer), granica)), int(std::min(std::abs(wys), granica)));
}

// `zrodlo` holds the whole file; `poczatek` is its first bytes (at least the headers).
// `miniatura`, when valid, is the box the picture is decoded into (a JPG then decodes at 1/2,
// 1/4 or 1/8 of its size, which a sample's thumbnails need).
WynikObrazu wczytajQt(QIODevice &zrodlo, const QByteArray &poczatek, Rodzaj rodzaj,
                      QSize miniatura) {
  UrzadzenieSledzone urzadzenie(zrodlo);
  // Unbuffered, so the device sees each read at the size the decoder asked for.
  urzadzenie.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  QByteArray format = rodzaj == Rodzaj::BMP   ? "bmp"
                      : rodzaj == Rodzaj::JPG ? "jpeg"
                      : rodzaj == Rodzaj::GIF ? "gif"
                      : rodzaj == Rodzaj::TIF ? "tiff"
                                              : QByteArray();
  // Any other format is asked of Qt's readers by the content alone (a PNG copied as "x.jpg"
  // stays a PNG); none that knows it means the format is not supported.
  if (format.isEmpty()) {
    format = QImageReader::imageFormat(&urzadzenie);
    urzadzenie.seek(0);
    if (format.isEmpty())
      return blad(BladObrazu::NieObraz,
                  QCoreApplication::translate(
                      "PlikObrazu", "to nie jest obraz w formacie, który program odczytuje (BMP, "
                                    "JPG, PNG, GIF, TIF, PCX i inne)."));
  }
  QImageReader czytnik(&urzadzenie, format);
  czytnik.setAutoDetectImageFormat(false);
  czytnik.setAllocationLimit(LimitAlokacjiMiB);

  // Qt's BMP and GIF readers refuse some huge sizes as if the file were corrupt; their headers
  // are read here so that the operator learns the real reason.
  const QSize naglowek = rozmiarZNaglowka(poczatek, rodzaj);
  if (naglowek.isValid() && !wGranicach(naglowek.width(), naglowek.height()))
    return zaDuzy(naglowek.width(), naglowek.height());
  // A reader that cannot tell the size before decoding is held by the allocation limit alone.
  const bool znanyRozmiar = rodzaj != Rodzaj::Inny || czytnik.supportsOption(QImageIOHandler::Size);
  const QSize rozmiar = znanyRozmiar ? czytnik.size() : QSize(1, 1);
  if (!rozmiar.isValid() || rozmiar.isEmpty())
    return uszkodzony();
  if (!wGranicach(rozmiar.width(), rozmiar.height()))
    return zaDuzy(rozmiar.width(), rozmiar.height());
  // Every 8 x 8 block of a JPG costs at least one bit of coded data. A file smaller than that
  // is cut off or lying about its size, and the decoder would fill the missing part with grey
  // (16384 x 4096 pixels from 6 KB), so it is refused before anything is decoded.
  if (rodzaj == Rodzaj::JPG) {
    const qint64 bloki = (qint64(rozmiar.width()) + 7) / 8 * ((qint64(rozmiar.height()) + 7) / 8);
    if (zrodlo.size() < bloki / 8)
      return blad(BladObrazu::Uszkodzony,
                  QCoreApplication::translate(
                      "PlikObrazu", "plik jest za mały na rozmiar podany w jego nagłówku "
                                    "(%1 x %2 pikseli), jest niekompletny lub uszkodzony.")
                      .arg(rozmiar.width())
                      .arg(rozmiar.height()));
  }

  if (miniatura.isValid() && znanyRozmiar)
    czytnik.setScaledSize(rozmiar.scaled(miniatura, Qt::KeepAspectRatio));
  urzadzenie.zacznijSledzenie();
  QImage obraz;
  if (!czytnik.read(&obraz))
    return uszkodzony();
  // A complete JPG or GIF is never read past its end (their last chunk may come back short);
  // a BMP is read row by row, so any short row means the file was cut. TIF readers fail on
  // their own, and so do the others (a PNG's chunks carry their lengths and checksums).
  if ((rodzaj == Rodzaj::BMP || rodzaj == Rodzaj::JPG || rodzaj == Rodzaj::GIF) &&
      urzadzenie.czytanoZaKoncem())
    return uszkodzony();
  if (rodzaj == Rodzaj::BMP && urzadzenie.krotkiOdczyt())
    return uszkodzony();
  return gotowy(obraz);
}

void przygotujMagick() {
  static std::once_flag raz;
  std::call_once(raz, [] {
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::width(MaksBokObrazu);
    Magick::ResourceLimits::height(MaksBokObrazu);
    Magick::ResourceLimits::area(MagickCore::MagickSizeType(MaksPikseliObrazu));
  });
}

WynikObrazu wczytajPCX(const QByteArray &dane) {
  // Header: window xmin, ymin, xmax, ymax at 4; planes at 65; bytes per plane line at 66.
  if (dane.size() < 128)
    return uszkodzony();
  const int xmin = slowoLE(dane, 4), ymin = slowoLE(dane, 6);
  const int xmax = slowoLE(dane, 8), ymax = slowoLE(dane, 10);
  if (xmax < xmin || ymax < ymin)
    return uszkodzony();
  const qint64 szer = qint64(xmax) - xmin + 1, wys = qint64(ymax) - ymin + 1;
  if (!wGranicach(szer, wys))
    return zaDuzy(szer, wys);
  const int bity = uchar(dane[3]), plaszczyzny = uchar(dane[65]), bajtyLinii = slowoLE(dane, 66);
  // A plane line holds at least the row's bits; more than twice that plus slack is not padding
  // but a header that would make the decoder's line buffer absurd.
  const qint64 potrzeba = (szer * bity + 7) / 8;
  if (plaszczyzny < 1 || plaszczyzny > 4 || bajtyLinii < potrzeba || bajtyLinii > 2 * potrzeba + 16)
    return uszkodzony();

  przygotujMagick();
  try {
    const Magick::Blob blob(dane.constData(), size_t(dane.size()));
    // Naming the coder keeps the decoder from guessing another format from the content.
    Magick::Image naglowek;
    naglowek.magick("PCX");
    naglowek.ping(blob);
    if (!wGranicach(naglowek.columns(), naglowek.rows()))
      return zaDuzy(naglowek.columns(), naglowek.rows());

    Magick::Image obraz;
    obraz.magick("PCX");
    obraz.read(blob);
    const int w = int(obraz.columns()), h = int(obraz.rows());
    if (w <= 0 || h <= 0 || !wGranicach(w, h))
      return uszkodzony();
    QImage wynik(w, h, obraz.matte() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (wynik.isNull())
      return uszkodzony();
    // 32-bit rows are exactly w * 4 bytes, so the export fills the surface in one go; without
    // transparency the fourth byte comes out as 0xFF, which Format_RGB32 expects.
    obraz.write(0, 0, size_t(w), size_t(h), "BGRA", Magick::CharPixel, wynik.bits());
    // The decoder shows a set bit of a one-bit picture as black; the usual reading of such
    // files, and their header palette, make it white.
    if (bity == 1 && plaszczyzny == 1)
      wynik.invertPixels();
    return gotowy(wynik);
  } catch (const Magick::Exception &) {
    return uszkodzony();
  } catch (const std::exception &) {
    return uszkodzony();
  }
}

WynikPliku bladZapisu(const QString &plik, const QString &powod) {
  WynikPliku w;
  w.blad = BladObrazu::BladZapisu;
  w.opis = QCoreApplication::translate("PlikObrazu", "Nie można zapisać pliku %1 (%2).")
               .arg(plik, powod);
  return w;
}

// Why a write failed, for the operator: the file's own error (a full disk said in so many
// words) before the writer's, which knows only that its device refused ("Unknown error").
QString powodZapisu(const QFileDevice &f, const QString &pisarza) {
  if (f.error() == QFileDevice::ResourceError)
    return QCoreApplication::translate("PlikObrazu", "brak miejsca na dysku: %1")
        .arg(f.errorString());
  if (f.error() != QFileDevice::NoError)
    return f.errorString();
  return pisarza;
}

// The picture into an open file; the reason on failure, empty on success (flushed).
QString zapiszDo(QFileDevice &f, const QImage &obraz, const char *format, int jakosc) {
  QImageWriter pisarz(&f, format);
  if (jakosc >= 0) {
    pisarz.setQuality(jakosc);
    pisarz.setOptimizedWrite(false);
    pisarz.setProgressiveScanWrite(false);
  }
  if (!pisarz.write(obraz) || !f.flush())
    return powodZapisu(f, pisarz.errorString());
  return {};
}

// Writes through a temporary file in the target's folder that replaces the target only once
// it is complete; on any failure the temporary file is removed and the target left as it was.
// A target that is a character device (through a link, too) is written into as it is: putting
// a file in its place would replace the device. Other special files are refused.
WynikPliku zapisz(const QImage &obraz, const QString &plik, const char *format, int jakosc) {
  if (obraz.isNull())
    return bladZapisu(plik, QCoreApplication::translate("PlikObrazu", "brak obrazu"));
  struct stat st {};
  if (::stat(QFile::encodeName(plik).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (!S_ISCHR(st.st_mode))
      return bladZapisu(plik, QCoreApplication::translate("PlikObrazu", "to nie jest zwykły plik"));
    QFile urzadzenie(plik);
    if (!urzadzenie.open(QIODevice::WriteOnly))
      return bladZapisu(plik, powodZapisu(urzadzenie, QString()));
    if (const QString powod = zapiszDo(urzadzenie, obraz, format, jakosc); !powod.isEmpty())
      return bladZapisu(plik, powod);
    return {};
  }
  QSaveFile plikDocelowy(plik);
  if (!plikDocelowy.open(QIODevice::WriteOnly))
    return bladZapisu(plik, powodZapisu(plikDocelowy, plikDocelowy.errorString()));
  if (const QString powod = zapiszDo(plikDocelowy, obraz, format, jakosc); !powod.isEmpty()) {
    plikDocelowy.cancelWriting();
    return bladZapisu(plik, powod);
  }
  if (!plikDocelowy.commit())
    return bladZapisu(plik, powodZapisu(plikDocelowy, plikDocelowy.errorString()));
  return {};
}

// The first bytes decide the format; only PCX, whose decoder takes a memory block, needs the
// whole file in memory.
constexpr qint64 DlugoscPoczatku = 128;

WynikObrazu wczytaj(QIODevice &zrodlo, const QByteArray *cale, QSize miniatura = QSize()) {
  const qint64 rozmiar = zrodlo.size();
  if (rozmiar == 0)
    return blad(BladObrazu::PustyPlik,
                QCoreApplication::translate("PlikObrazu", "plik ma 0 bajtów."));
  if (rozmiar > MaksRozmiarPlikuObrazu)
    return blad(BladObrazu::ZaDuzy,
                QCoreApplication::translate("PlikObrazu", "plik ma ponad %1 MB.")
                    .arg(MaksRozmiarPlikuObrazu / (1024 * 1024)));
  const QByteArray poczatek = zrodlo.peek(DlugoscPoczatku);
  switch (const Rodzaj rodzaj = rozpoznaj(poczatek)) {
  case Rodzaj::PCX: {
    WynikObrazu w = cale ? wczytajPCX(*cale) : wczytajPCX(zrodlo.readAll());
    if (w.ok() && miniatura.isValid())
      w.obraz = w.obraz.scaled(miniatura, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return w;
  }
  default:
    return wczytajQt(zrodlo, poczatek, rodzaj, miniatura);
  }
}

} // namespace

QString PowodBleduObrazu(BladObrazu b) {
  switch (b) {
  case BladObrazu::Brak:
    return {};
  case BladObrazu::BrakPliku:
    return QCoreApplication::translate("PlikObrazu", "plik nie istnieje");
  case BladObrazu::BladOdczytu:
    return QCoreApplication::translate("PlikObrazu", "brak dostępu do pliku");
  case BladObrazu::PustyPlik:
    return QCoreApplication::translate("PlikObrazu", "plik jest pusty");
  case BladObrazu::NieObraz:
    return QCoreApplication::translate("PlikObrazu", "nieobsługiwany format");
  case BladObrazu::Uszkodzony:
    return QCoreApplication::translate("PlikObrazu", "plik uszkodzony");
  case BladObrazu::ZaDuzy:
    return QCoreApplication::translate("PlikObrazu", "obraz za duży");
  case BladObrazu::BladZapisu:
    return QCoreApplication::translate("PlikObrazu", "błąd zapisu");
  }
  return {};
}

WynikObrazu WczytajObrazZDanych(const QByteArray &dane) {
  QBuffer bufor;
  bufor.setData(dane);
  bufor.open(QIODevice::ReadOnly);
  return wczytaj(bufor, &dane);
}

WynikObrazu WczytajObraz(const QString &plik) {
  return WczytajMiniature(plik, QSize());
}

WynikObrazu WczytajMiniature(const QString &plik, QSize rozmiar) {
  const QFileInfo info(plik);
  // Only regular files: a folder, a pipe or a device is no picture and could block or never end.
  if (plik.isEmpty() || !info.exists() || !info.isFile()) {
    WynikObrazu w;
    w.blad = BladObrazu::BrakPliku;
    w.opis = plik + QStringLiteral(": ") + PowodBleduObrazu(w.blad) + QLatin1Char('.');
    return w;
  }
  QFile f(plik);
  const auto bladOdczytu = [&] {
    WynikObrazu w = blad(BladObrazu::BladOdczytu, f.errorString() + QLatin1Char('.'));
    w.opis = plik + QStringLiteral(": ") + w.opis;
    return w;
  };
  if (!f.open(QIODevice::ReadOnly))
    return bladOdczytu();
  WynikObrazu wynik;
  if (rozmiar.isValid() && f.size() <= MaksRozmiarPlikuObrazu) {
    // A thumbnail's decoder reads the file in small pieces, each a system call through the
    // size-checking view; read whole at once it decodes about a tenth faster.
    const QByteArray dane = f.readAll();
    if (f.error() != QFileDevice::NoError)
      return bladOdczytu();
    QBuffer bufor;
    bufor.setData(dane);
    bufor.open(QIODevice::ReadOnly);
    wynik = wczytaj(bufor, &dane, rozmiar);
  } else {
    wynik = wczytaj(f, nullptr, rozmiar);
  }
  if (f.error() != QFileDevice::NoError && !wynik.ok())
    return bladOdczytu();
  if (!wynik.ok()) // the operator learns which file it was
    wynik.opis = plik + QStringLiteral(": ") + wynik.opis;
  return wynik;
}

namespace {

// The fourth byte of a surface carries nothing a saved picture should keep.
QImage koloryObrazu(const QImage &obraz) {
  return obraz.isNull() || obraz.format() == QImage::Format_RGB32
             ? obraz
             : obraz.convertToFormat(QImage::Format_RGB32);
}

} // namespace

WynikPliku ZapiszBMP(const QImage &obraz, const QString &plik) {
  // The colour bytes are written as they are (Format_RGB32 becomes a 24-bit BMP).
  return zapisz(koloryObrazu(obraz), plik, "bmp", -1);
}

WynikPliku ZapiszJPG(const QImage &obraz, const QString &plik, int jakosc) {
  return zapisz(koloryObrazu(obraz), plik, "jpeg", std::clamp(jakosc, 10, 100));
}

WynikPliku KonwertujBMPNaJPG(const QString &plikBMP, const QString &plikJPG, int jakosc) {
  const WynikObrazu zrodlo = WczytajObraz(plikBMP);
  if (!zrodlo.ok())
    return zrodlo;
  return zapisz(zrodlo.obraz, plikJPG, "jpeg", std::clamp(jakosc, 10, 100));
}

} // namespace imagomet::platform
