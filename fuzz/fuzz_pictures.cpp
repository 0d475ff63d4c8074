// libFuzzer target for the picture-file loaders: whatever the bytes, loading gives a surface
// within the size limit or a reason, never a crash, a hang or undefined behaviour.
//   scripts/fuzz fuzz_pictures 600
// Good seeds: tests/fixtures/pictures/*.pcx, *.gif and small BMP, JPG and TIF files.

#include "platform/PlikObrazu.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace imagomet::platform;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // Qt's image plugins and QPainter want an application object; libFuzzer's own arguments are
  // kept away from it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_pictures";
  static char *argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  const WynikObrazu r = WczytajObrazZDanych(bytes);
  if (r.ok()) {
    const QImage &img = r.obraz;
    if (img.isNull() || img.format() != QImage::Format_RGB32 || img.width() > MaksBokObrazu ||
        img.height() > MaksBokObrazu || qint64(img.width()) * img.height() > MaksPikseliObrazu)
      std::abort();
  } else if (r.opis.isEmpty() || !r.obraz.isNull()) {
    std::abort();
  }
  return 0;
}
