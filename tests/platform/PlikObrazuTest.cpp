/*
 * Tests the picture loading and saving functions in imagomet::platform through a mix of Qt-encoded
 * pictures, fixture files and hand-edited headers. The loader is fed files or byte arrays and must
 * return an RGB32 image with an empty description, or a null image with a BladObrazu code and a
 * description that starts with the path and the reason. The save and convert functions must report
 * BladZapisu and similar errors without touching an existing target or leaving extra files behind.
 * Each pixel pattern is a function of (x, y), so the same function builds the picture and checks
 * every decoded pixel.
 */
#include "platform/PlikObrazu.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

using namespace imagomet::platform;
using imagomet::test::TempFolder;

namespace {

QByteArray fixture(const char *name) {
  QFile f(QStringLiteral(IMAGOMET_FIXTURES "/pictures/") + QLatin1String(name));
  // On failure the test is marked failed but still continues with an empty array, so the case
  // shows up as a load error rather than a crash.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

QByteArray encode(const QImage &img, const char *format, int quality = -1) {
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  QImageWriter w(&buf, format);
  // A quality of -1 leaves the writer at its own default; only the JPEG cases pass an explicit
  // value.
  w.setQuality(quality);
  EXPECT_TRUE(w.write(img)) << format;
  return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  // ASSERT_TRUE inside a void helper returns only from this helper; the calling test goes on and
  // fails later when it reads the file.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every column and row differs, so a flipped, mirrored or channel-swapped load shows.
QRgb stripes(int x, int y) {
  // With the default 31 x 17 size, red reaches at most 240 and green at most 240, so no channel
  // wraps; larger sizes rely on qRgb masking each channel to 8 bits.
  return qRgb(8 * x, 15 * y, (x * y) % 256);
}

QImage stripesImage(int w = 31, int h = 17) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.setPixel(x, y, stripes(x, y));
  return img;
}

// The patterns of tests/fixtures/pictures/make_pictures.py.
QRgb palette8(int x, int y) {
  // For the 13 x 7 picture the index runs from 0 to 12 + 13 * 6 = 90, so it never reaches the
  // modulo.
  const int i = (x + 13 * y) % 256;
  return qRgb(i, 255 - i, (7 * i) % 256);
}
QRgb rgb24(int x, int y) {
  return qRgb(19 * x, 36 * y, 200);
}
QRgb mono1(int x, int y) {
  return (x + y) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

QImage palette8Image() {
  QImage img(13, 7, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i)
    table << palette8(i, 0);
  img.setColorTable(table);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x)
      img.setPixel(x, y, uint((x + 13 * y) % 256));
  return img;
}

void expectPixels(const QImage &img, int w, int h, const std::function<QRgb(int, int)> &colour,
                  const char *what) {
  // Every loaded picture must come back as RGB32, whatever the source format or palette depth.
  ASSERT_EQ(img.format(), QImage::Format_RGB32) << what;
  ASSERT_EQ(img.size(), QSize(w, h)) << what;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(img.pixel(x, y), colour(x, y)) << what << " at " << x << "," << y;
}

// Header edits that make a valid file claim another size.
QByteArray bmpWithSize(int w, int h) {
  // A real 4 x 4 BMP keeps the rest of the file valid, so only the size check can reject it; width
  // sits at offset 18 and height at 22 in the BMP info header.
  QByteArray b = encode(stripesImage(4, 4), "bmp");
  qToLittleEndian<qint32>(w, b.data() + 18);
  qToLittleEndian<qint32>(h, b.data() + 22);
  return b;
}

QByteArray jpgWithSize(quint16 w, quint16 h) {
  QByteArray b = encode(stripesImage(), "jpeg", 90);
  // Finds the baseline start-of-frame marker; height is at offset 5 and width at offset 7 after
  // it, both big-endian.
  const int sof = b.indexOf(QByteArray("\xFF\xC0", 2));
  qToBigEndian<quint16>(h, b.data() + sof + 5);
  qToBigEndian<quint16>(w, b.data() + sof + 7);
  return b;
}

QByteArray gifWithSize(quint16 w, quint16 h) {
  QByteArray b = fixture("palette8.gif");
  // The GIF logical screen width and height are the little-endian words at offsets 6 and 8.
  qToLittleEndian<quint16>(w, b.data() + 6);
  qToLittleEndian<quint16>(h, b.data() + 8);
  return b;
}

QByteArray tifWithSize(quint32 w, quint32 h) {
  QByteArray b = encode(stripesImage(), "tiff");
  EXPECT_TRUE(b.startsWith("II"));
  // Offset 4 of a little-endian TIFF holds the position of the first directory, which starts with
  // a two-byte entry count followed by 12-byte entries.
  const quint32 ifd = qFromLittleEndian<quint32>(b.constData() + 4);
  const int count = qFromLittleEndian<quint16>(b.constData() + ifd);
  for (int i = 0; i < count; ++i) {
    char *entry = b.data() + ifd + 2 + 12 * i;
    const quint16 tag = qFromLittleEndian<quint16>(entry);
    const quint16 type = qFromLittleEndian<quint16>(entry + 2);
    // Tag 256 is the image width and tag 257 the image length; other entries are left untouched.
    if (tag != 256 && tag != 257)
      continue;
    const quint32 v = tag == 256 ? w : h;
    // Type 3 stores the value as a 16-bit short in the entry's value field, otherwise it is
    // written as 32 bits, so a size above 65535 only survives in the long form.
    if (type == 3)
      qToLittleEndian<quint16>(quint16(v), entry + 8);
    else
      qToLittleEndian<quint32>(v, entry + 8);
  }
  return b;
}

// Qt writes no run-length BMP, so this one is put together by hand: 4 x 2 pixels, palette red
// and green, bottom row all red, top row green green red red.
QByteArray bmpRle8() {
  const QByteArray runs("\x04\x00\x00\x00\x02\x01\x02\x00\x00\x00\x00\x01", 12);
  const QByteArray palette("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);
  QByteArray b(14 + 40, '\0');
  b[0] = 'B';
  b[1] = 'M';
  // The file size at offset 2 counts both headers, the palette and the run data; offset 10 points
  // to where the run data starts, just after the palette.
  qToLittleEndian<quint32>(quint32(b.size() + palette.size() + runs.size()), b.data() + 2);
  qToLittleEndian<quint32>(quint32(b.size() + palette.size()), b.data() + 10);
  qToLittleEndian<quint32>(40, b.data() + 14);
  qToLittleEndian<qint32>(4, b.data() + 18);
  qToLittleEndian<qint32>(2, b.data() + 22);
  qToLittleEndian<quint16>(1, b.data() + 26);
  qToLittleEndian<quint16>(8, b.data() + 28);
  qToLittleEndian<quint32>(1, b.data() + 30); // run-length, 8 bits
  qToLittleEndian<quint32>(quint32(runs.size()), b.data() + 34);
  // Offset 46 gives the number of palette colours, matching the two four-byte entries.
  qToLittleEndian<quint32>(2, b.data() + 46);
  return b + palette + runs;
}

QRgb rle8(int x, int y) {
  // Row 1 is the top row once the bottom-up BMP is loaded, and the first two pixels of the top row
  // are the only green ones.
  return y == 1 || x >= 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0);
}

QByteArray pcxWithSize(quint16 xmax, quint16 ymax) {
  QByteArray b = fixture("palette8.pcx");
  // The PCX window's xmax and ymax are the words at offsets 8 and 10; with xmin and ymin at 0, the
  // picture is xmax + 1 by ymax + 1 pixels.
  qToLittleEndian<quint16>(xmax, b.data() + 8);
  qToLittleEndian<quint16>(ymax, b.data() + 10);
  return b;
}

QStringList entries(const QString &folder) {
  // Hidden files are listed too, so a leftover temporary file would make the save tests fail.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(PlikObrazu, LosslessFormatsLoadPixelExact) {
  struct Case {
    const char *what;
    QByteArray bytes;
    int w, h;
    std::function<QRgb(int, int)> colour;
  };
  const Case cases[] = {
      {"bmp 24-bit", encode(stripesImage(), "bmp"), 31, 17, stripes},
      {"bmp 8-bit palette", encode(palette8Image(), "bmp"), 13, 7, palette8},
      {"bmp run-length", bmpRle8(), 4, 2, rle8},
      {"tif", encode(stripesImage(), "tiff"), 31, 17, stripes},
      {"png", encode(stripesImage(), "png"), 31, 17, stripes},
      {"ppm, a format only Qt's own reader knows", encode(stripesImage(), "ppm"), 31, 17, stripes},
      {"gif palette", fixture("palette8.gif"), 13, 7, palette8},
      {"pcx palette", fixture("palette8.pcx"), 13, 7, palette8},
      {"pcx three planes", fixture("rgb24.pcx"), 13, 7, rgb24},
      {"pcx one bit", fixture("mono1.pcx"), 17, 5, mono1},
  };
  TempFolder dir;
  for (const Case &c : cases) {
    // Every case reuses one file name with no extension, so only the content can pick the decoder;
    // WriteOnly truncates the previous case's bytes.
    const QString path = dir.file(QStringLiteral("obraz"));
    writeFile(path, c.bytes);
    const WynikObrazu r = WczytajObraz(path);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.opis.toStdString();
    // A successful load leaves the description empty.
    EXPECT_TRUE(r.opis.isEmpty());
    expectPixels(r.obraz, c.w, c.h, c.colour, c.what);
  }
}

TEST(PlikObrazu, JpgLoadsCloseToTheOriginal) {
  QImage smooth(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      smooth.setPixel(x, y, qRgb(2 * x + 40, 3 * y + 30, 120));
  // A smooth gradient is used because JPEG keeps it within a few levels, whereas the sharp stripes
  // would not.
  const WynikObrazu r = WczytajObrazZDanych(encode(smooth, "jpeg", 95));
  ASSERT_TRUE(r.ok()) << r.opis.toStdString();
  ASSERT_EQ(r.obraz.format(), QImage::Format_RGB32);
  ASSERT_EQ(r.obraz.size(), smooth.size());
  // Samples every seventh pixel in both directions and allows a difference of 6 per channel for
  // the lossy round trip.
  for (int y = 0; y < 48; y += 7)
    for (int x = 0; x < 64; x += 7) {
      const QRgb a = r.obraz.pixel(x, y), b = smooth.pixel(x, y);
      EXPECT_NEAR(qRed(a), qRed(b), 6);
      EXPECT_NEAR(qGreen(a), qGreen(b), 6);
      EXPECT_NEAR(qBlue(a), qBlue(b), 6);
    }
}

// The watched camera folder copies any accepted file to the working name "tempN.bmp".
TEST(PlikObrazu, ContentDecidesTheFormatNotTheName) {
  TempFolder dir;
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"temp0.bmp", encode(stripesImage(), "jpeg", 90)},
      {"temp1.bmp", fixture("palette8.pcx")},
      {"obraz.jpg", encode(stripesImage(), "bmp")},
      {"obraz.pcx", fixture("palette8.gif")},
      // A set's PNG copied under the name the set keeps.
      {"G1_1.jpg", encode(stripesImage(), "png")},
  };
  for (const auto &c : cases) {
    writeFile(dir.file(c.name), c.bytes);
    // Each name carries an extension that does not match its bytes, so a loader that chose by
    // extension would fail here.
    EXPECT_TRUE(WczytajObraz(dir.file(c.name)).ok()) << c.name;
  }
}

TEST(PlikObrazu, TransparencyIsLaidOverWhite) {
  QImage img(3, 1, QImage::Format_ARGB32);
  img.setPixel(0, 0, qRgba(10, 20, 30, 0));
  img.setPixel(1, 0, qRgba(10, 20, 30, 255));
  img.setPixel(2, 0, qRgba(0, 0, 0, 0));
  // TIFF is used because it keeps the alpha channel through the writer.
  const WynikObrazu r = WczytajObrazZDanych(encode(img, "tiff"));
  ASSERT_TRUE(r.ok()) << r.opis.toStdString();
  ASSERT_EQ(r.obraz.format(), QImage::Format_RGB32);
  // Fully transparent pixels come out white whatever colour they hold, and the opaque pixel keeps
  // its colour unchanged.
  EXPECT_EQ(r.obraz.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(r.obraz.pixel(1, 0), qRgb(10, 20, 30));
  EXPECT_EQ(r.obraz.pixel(2, 0), qRgb(255, 255, 255));
}

TEST(PlikObrazu, BadFilesGiveAReasonNotAPicture) {
  // Each source is built once and then cut or edited in several ways in the table below.
  const QByteArray bmp = encode(stripesImage(), "bmp");
  const QByteArray rle = bmpRle8();
  const QByteArray jpg = encode(stripesImage(), "jpeg", 90);
  const QByteArray tif = encode(stripesImage(), "tiff");
  const QByteArray gif = fixture("palette8.gif");
  const QByteArray pcx8 = fixture("palette8.pcx");
  const QByteArray pcx24 = fixture("rgb24.pcx");
  const QByteArray png = encode(stripesImage(), "png");

  const struct {
    const char *what;
    QByteArray bytes;
    BladObrazu expected;
  } cases[] = {
      {"empty", QByteArray(), BladObrazu::PustyPlik},
      {"text", QByteArray("Pomiar 1;2;3\r\n"), BladObrazu::NieObraz},
      {"png cut in half", png.left(png.size() / 2), BladObrazu::Uszkodzony},
      {"png without its end chunk", png.left(png.size() - 12), BladObrazu::Uszkodzony},
      {"png signature only", png.left(8), BladObrazu::Uszkodzony},
      {"bmp header only", bmp.left(20), BladObrazu::Uszkodzony},
      {"bmp cut in half", bmp.left(bmp.size() / 2), BladObrazu::Uszkodzony},
      {"bmp one byte short", bmp.left(bmp.size() - 1), BladObrazu::Uszkodzony},
      {"run-length bmp without its last runs", rle.left(rle.size() - 4), BladObrazu::Uszkodzony},
      {"bmp garbage after the signature", QByteArray("BM") + QByteArray(60, '\x7f'),
       BladObrazu::Uszkodzony},
      {"jpg cut in half", jpg.left(jpg.size() / 2), BladObrazu::Uszkodzony},
      {"jpg without its end marker", jpg.left(jpg.size() - 2), BladObrazu::Uszkodzony},
      {"jpg signature only", jpg.left(3), BladObrazu::Uszkodzony},
      {"gif cut in half", gif.left(gif.size() / 2), BladObrazu::Uszkodzony},
      {"gif header only", gif.left(13), BladObrazu::Uszkodzony},
      {"tif cut in half", tif.left(tif.size() / 2), BladObrazu::Uszkodzony},
      {"tif one byte short", tif.left(tif.size() - 1), BladObrazu::Uszkodzony},
      {"pcx header only", pcx8.left(128), BladObrazu::Uszkodzony},
      {"pcx cut in half", pcx8.left(pcx8.size() / 2), BladObrazu::Uszkodzony},
      {"pcx planes cut", pcx24.left(pcx24.size() - 20), BladObrazu::Uszkodzony},
      {"pcx shorter than its header", pcx8.left(60), BladObrazu::Uszkodzony},
      {"pcx window upside down", pcxWithSize(0, 0).replace(4, 2, QByteArray("\x05\x00", 2)),
       BladObrazu::Uszkodzony},
      {"bmp 100000 x 100000", bmpWithSize(100000, 100000), BladObrazu::ZaDuzy},
      {"bmp one side too long", bmpWithSize(MaksBokObrazu + 1, 1), BladObrazu::ZaDuzy},
      {"bmp one pixel too many", bmpWithSize(8192, 8193), BladObrazu::ZaDuzy},
      {"jpg 60000 x 60000", jpgWithSize(60000, 60000), BladObrazu::ZaDuzy},
      {"small jpg claiming 16384 x 4096", jpgWithSize(16384, 4096), BladObrazu::Uszkodzony},
      {"gif 65535 x 65535", gifWithSize(65535, 65535), BladObrazu::ZaDuzy},
      {"tif 60000 x 60000", tifWithSize(60000, 60000), BladObrazu::ZaDuzy},
      {"pcx 65536 x 65536", pcxWithSize(65535, 65535), BladObrazu::ZaDuzy},
  };
  TempFolder dir;
  for (const auto &c : cases) {
    // The .bmp name on every bad file shows that a misleading extension does not change the
    // reported error.
    const QString path = dir.file(QStringLiteral("zly.bmp"));
    writeFile(path, c.bytes);
    const WynikObrazu r = WczytajObraz(path);
    EXPECT_EQ(r.blad, c.expected) << c.what << ": " << r.opis.toStdString();
    EXPECT_FALSE(r.ok()) << c.what;
    // A failed load never hands back a partial picture alongside its error code.
    EXPECT_TRUE(r.obraz.isNull()) << c.what;
    EXPECT_FALSE(r.opis.isEmpty()) << c.what;
  }
}

// The operator reads first why a file gives no picture, in a few words, then which file it was.
TEST(PlikObrazu, TheTextStartsWithTheReason) {
  TempFolder dir;
  const QByteArray png = encode(stripesImage(), "png");
  const struct {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"notatka.png", QByteArray("to nie obraz\n"), "nieobsługiwany format"},
      {"x.png", png.left(png.size() / 2), "plik uszkodzony"},
      {"pusty.bmp", QByteArray(), "plik jest pusty"},
  };
  for (const auto &c : cases) {
    writeFile(dir.file(c.name), c.bytes);
    const WynikObrazu r = WczytajObraz(dir.file(c.name));
    // The full text is the path, a colon and space, and then the same reason PowodBleduObrazu
    // returns for that code.
    EXPECT_TRUE(r.opis.startsWith(dir.file(c.name) + ": " + QString::fromUtf8(c.reason)))
        << r.opis.toStdString();
    EXPECT_EQ(PowodBleduObrazu(r.blad), QString::fromUtf8(c.reason));
  }
  const WynikObrazu brak = WczytajObraz(dir.file("brak.png"));
  EXPECT_EQ(brak.blad, BladObrazu::BrakPliku);
  // A missing file gets an exact text that ends with a full stop.
  EXPECT_EQ(brak.opis, dir.file("brak.png") + ": plik nie istnieje.");
}

// A thumbnail is decoded to fit its box, whatever the format.
TEST(PlikObrazu, ThumbnailFitsItsBox) {
  TempFolder dir;
  for (const char *format : {"jpeg", "png", "bmp"}) {
    const QString path = dir.file(QStringLiteral("duzy.") + format);
    writeFile(path, encode(stripesImage(400, 200), format));
    const WynikObrazu r = WczytajMiniature(path, QSize(100, 100));
    ASSERT_TRUE(r.ok()) << format << ": " << r.opis.toStdString();
    // A 400 x 200 picture scaled into a 100 x 100 box keeps its 2:1 shape, so the width fills the
    // box and the height becomes 50.
    EXPECT_EQ(r.obraz.size(), QSize(100, 50)) << format;
  }
}

// A complete small JPG whose header claims a size its data cannot fill: refused before the
// decoder spends a quarter of a gigabyte on grey, with the claimed size and the file named.
TEST(PlikObrazu, AJpgTooSmallForItsStatedSizeIsRefusedQuickly) {
  TempFolder dir;
  const QString path = dir.file(QStringLiteral("IMG_0001.JPG"));
  const QByteArray klamca = jpgWithSize(16384, 4096);
  // The edited file stays under 6 KiB, but 16384 x 4096 pixels at four bytes each would need 256
  // MiB.
  ASSERT_LT(klamca.size(), 6 * 1024);
  writeFile(path, klamca);
  QElapsedTimer zegar;
  zegar.start();
  const WynikObrazu r = WczytajObraz(path);
  // The refusal must take under half a second, so it has to happen before the pixels are decoded.
  EXPECT_LT(zegar.elapsed(), 500);
  EXPECT_EQ(r.blad, BladObrazu::Uszkodzony);
  EXPECT_TRUE(r.opis.contains("16384 x 4096")) << r.opis.toStdString();
  EXPECT_TRUE(r.opis.contains(path)) << r.opis.toStdString();
  // A real picture of that kind of size still loads: 2048 x 1024 of plain grey is tiny too.
  QImage szary(2048, 1024, QImage::Format_RGB32);
  szary.fill(qRgb(128, 128, 128));
  const WynikObrazu g = WczytajObrazZDanych(encode(szary, "jpeg", 90));
  // This flat grey picture is large in pixels but small in bytes, so the load must still succeed.
  EXPECT_TRUE(g.ok()) << g.opis.toStdString();
}

// A full disk under the working file: the reason and the file are said, not "Unknown error",
// whether the picture fills the write buffer or fails only when flushed; the device stays.
TEST(PlikObrazu, ASaveOntoAFullDiskSaysSo) {
  TempFolder dir;
  const QString path = dir.file(QStringLiteral("temp0.bmp"));
  // The test is skipped when no full device is available to write to.
  if (!imagomet::test::PelnyDysk(path))
    GTEST_SKIP() << "no full device to link to";
  // A small and a larger picture are both saved so that both ways the write can fail are covered.
  for (const QImage &obraz : {stripesImage(), stripesImage(400, 300)}) {
    const WynikPliku w = ZapiszBMP(obraz, path);
    EXPECT_EQ(w.blad, BladObrazu::BladZapisu);
    EXPECT_TRUE(w.opis.contains("brak miejsca na dysku")) << w.opis.toStdString();
    EXPECT_TRUE(w.opis.contains(path)) << w.opis.toStdString();
    EXPECT_FALSE(w.opis.contains("Unknown error")) << w.opis.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile()); // still the device, not a file put in its place
  }
}

TEST(PlikObrazu, AMissingFileOrAFolderIsNoPicture) {
  TempFolder dir;
  // An empty path, a path that does not exist and a folder all count as a missing file.
  for (const QString &path : {QString(), dir.file(QStringLiteral("brak.bmp")), dir.path()}) {
    const WynikObrazu r = WczytajObraz(path);
    EXPECT_EQ(r.blad, BladObrazu::BrakPliku) << path.toStdString();
    EXPECT_TRUE(r.obraz.isNull());
  }
}

TEST(PlikObrazu, SideLimitItselfIsAccepted) {
  // The side exactly at MaksBokObrazu must load; one pixel more is rejected as ZaDuzy in the
  // bad-files test.
  const WynikObrazu r = WczytajObrazZDanych(encode(stripesImage(MaksBokObrazu, 1), "bmp"));
  ASSERT_TRUE(r.ok()) << r.opis.toStdString();
  EXPECT_EQ(r.obraz.size(), QSize(MaksBokObrazu, 1));
}

TEST(PlikObrazu, SavedBmpReloadsWithTheSameColours) {
  TempFolder dir;
  const QString path = dir.file(QStringLiteral("temp0.bmp"));
  // An older file already sits at the target path, so the save has to replace it.
  writeFile(path, QByteArray("an older working file"));

  QImage argb = stripesImage().convertToFormat(QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(10, 20, 30, 0)); // a surface's fourth byte is not transparency
  for (const QImage &surface : {stripesImage(), argb}) {
    const WynikPliku w = ZapiszBMP(surface, path);
    ASSERT_TRUE(w.ok()) << w.opis.toStdString();
    const WynikObrazu r = WczytajObraz(path);
    ASSERT_TRUE(r.ok()) << r.opis.toStdString();
    expectPixels(
        r.obraz, 31, 17,
        [&](int x, int y) {
          return qRgb(qRed(surface.pixel(x, y)), qGreen(surface.pixel(x, y)),
                      qBlue(surface.pixel(x, y)));
        },
        "saved bmp");
  }
  // After both saves only the target file remains in the folder.
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("temp0.bmp")});
}

TEST(PlikObrazu, FailedSaveLeavesNothingBehind) {
  TempFolder dir;
  const QString inMissingFolder = dir.file(QStringLiteral("brak/temp0.bmp"));
  WynikPliku w = ZapiszBMP(stripesImage(), inMissingFolder);
  EXPECT_EQ(w.blad, BladObrazu::BladZapisu);
  EXPECT_FALSE(w.opis.isEmpty());

  const QString existing = dir.file(QStringLiteral("temp0.bmp"));
  writeFile(existing, QByteArray("keep me"));
  // A null picture cannot be saved, and the old contents must stay as they were.
  w = ZapiszBMP(QImage(), existing);
  EXPECT_EQ(w.blad, BladObrazu::BladZapisu);
  EXPECT_EQ(readFile(existing), QByteArray("keep me"));
  EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("temp0.bmp")});
}

namespace {

struct JpgMarkers {
  QList<int> markers; // every marker before the scan data
  int firstLuminanceStep = -1;
};

JpgMarkers readJpgMarkers(const QByteArray &b) {
  JpgMarkers m;
  // Scanning starts at offset 2, just after the start-of-image marker; each segment is an FF
  // marker byte followed by a big-endian length that counts itself.
  int i = 2;
  while (i + 4 <= b.size() && uchar(b[i]) == 0xFF) {
    const int marker = uchar(b[i + 1]);
    const int length = qFromBigEndian<quint16>(b.constData() + i + 2);
    m.markers << marker;
    // In a quantisation table segment, the low nibble of the first byte is the table number; table
    // 0 is luminance, and its first step is in the next byte.
    if (marker == 0xDB && m.firstLuminanceStep < 0 && (uchar(b[i + 4]) & 0x0F) == 0)
      m.firstLuminanceStep = uchar(b[i + 5]);
    // Scanning stops at the start of the scan, since the entropy-coded data after it is not split
    // into segments.
    if (marker == 0xDA)
      break;
    i += 2 + length;
  }
  return m;
}

} // namespace

// Quality is the encoder's own 0..100 scale: its first luminance step is 16 at 50 and follows
// the usual scaling on either side; outside 10..100 the nearer end is used.
TEST(PlikObrazu, ConvertsToBaselineJpgAtTheGivenQuality) {
  TempFolder dir;
  const QString bmp = dir.file(QStringLiteral("temp0.bmp"));
  ASSERT_TRUE(ZapiszBMP(stripesImage(), bmp).ok());
  const struct {
    int quality;
    int step;
  } cases[] = {{10, 80}, {50, 16}, {75, 8}, {100, 1}, {0, 80}, {-5, 80}, {150, 1}};
  for (const auto &c : cases) {
    const QString jpg = dir.file(QStringLiteral("MP1_2026_12_13_08_30_001.jpg"));
    const WynikPliku w = KonwertujBMPNaJPG(bmp, jpg, c.quality);
    ASSERT_TRUE(w.ok()) << c.quality << ": " << w.opis.toStdString();
    const JpgMarkers m = readJpgMarkers(readFile(jpg));
    // A baseline frame (C0) must be present and a progressive frame (C2) must not.
    EXPECT_TRUE(m.markers.contains(0xC0)) << "baseline frame at " << c.quality;
    EXPECT_FALSE(m.markers.contains(0xC2)) << "progressive frame at " << c.quality;
    EXPECT_EQ(m.firstLuminanceStep, c.step) << c.quality;
    const WynikObrazu back = WczytajObraz(jpg);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.obraz.size(), QSize(31, 17));
  }
  // The folder ends with only the BMP and the one reused JPG name, so each conversion replaces its
  // target without leaving temporary files.
  EXPECT_EQ(entries(dir.path()).size(), 2);
}

// A picture written straight as a JPG is, byte for byte, the JPG its BMP converts to (the
// archive used to go that way), also where the picture carries an alpha channel.
TEST(PlikObrazu, AJpgWrittenDirectlyIsTheOneItsBmpConvertsTo) {
  TempFolder dir;
  QImage przezroczysty = stripesImage().convertToFormat(QImage::Format_ARGB32);
  // Row 3 is made semi-transparent so the direct JPEG and the converted one must treat alpha the
  // same way.
  for (int x = 0; x < przezroczysty.width(); ++x)
    przezroczysty.setPixelColor(x, 3, QColor(200, 40, 90, 100));
  const QString bmp = dir.file(QStringLiteral("temp0.bmp"));
  const QString przezBMP = dir.file(QStringLiteral("przez.jpg"));
  const QString wprost = dir.file(QStringLiteral("wprost.jpg"));
  for (const QImage &obraz : {stripesImage(), przezroczysty})
    for (int jakosc : {10, 50, 100}) {
      SCOPED_TRACE(jakosc);
      ASSERT_TRUE(ZapiszBMP(obraz, bmp).ok());
      ASSERT_TRUE(KonwertujBMPNaJPG(bmp, przezBMP, jakosc).ok());
      const WynikPliku w = ZapiszJPG(obraz, wprost, jakosc);
      ASSERT_TRUE(w.ok()) << w.opis.toStdString();
      // The bytes must match exactly, not just the pixels, for every picture and every quality.
      EXPECT_EQ(readFile(wprost), readFile(przezBMP));
    }
  const WynikPliku w = ZapiszJPG(stripesImage(), dir.file(QStringLiteral("brak/a.jpg")), 50);
  EXPECT_EQ(w.blad, BladObrazu::BladZapisu);
  // A failed direct write names the target path in its description.
  EXPECT_TRUE(w.opis.contains(QStringLiteral("brak/a.jpg"))) << w.opis.toStdString();
}

TEST(PlikObrazu, FailedConversionKeepsTheOldTarget) {
  TempFolder dir;
  const QString jpg = dir.file(QStringLiteral("archiwum.jpg"));
  writeFile(jpg, QByteArray("old archive"));

  const QString cut = dir.file(QStringLiteral("temp0.bmp"));
  const QByteArray bmp = encode(stripesImage(), "bmp");
  // Removing the last 40 bytes leaves a valid header but too little pixel data, so the source is
  // corrupt.
  writeFile(cut, bmp.left(bmp.size() - 40));
  WynikPliku w = KonwertujBMPNaJPG(cut, jpg, 50);
  EXPECT_EQ(w.blad, BladObrazu::Uszkodzony);

  w = KonwertujBMPNaJPG(dir.file(QStringLiteral("brak.bmp")), jpg, 50);
  EXPECT_EQ(w.blad, BladObrazu::BrakPliku);
  // Neither failure has touched the old archive file.
  EXPECT_EQ(readFile(jpg), QByteArray("old archive"));

  writeFile(cut, bmp);
  w = KonwertujBMPNaJPG(cut, dir.file(QStringLiteral("brak/archiwum.jpg")), 50);
  EXPECT_EQ(w.blad, BladObrazu::BladZapisu);
  // A target folder that does not exist is a write error, and no file is created anywhere else;
  // only the JPG and the BMP remain.
  EXPECT_EQ(entries(dir.path()).size(), 2);
}
