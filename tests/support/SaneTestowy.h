#pragma once
// SANE limited to its test backend for one test: a 20 x 10 mm page at 254 dpi, which scans to
// 200 x 100 pixels; `dodatkowe` lines of test.conf change it (later lines win). SANE keeps the
// configuration folder it first saw for the life of the process, so every test of a program
// shares one folder whose files each object rewrites.
#include "TestSupport.h"

#include <QFile>

#include <utility>

namespace imagomet::test {

class SaneTestowy {
public:
  explicit SaneTestowy(const QByteArray &dodatkowe = {}) {
    static TempFolder folder;
    for (const auto &[nazwa, tresc] :
         {std::pair{"dll.conf", QByteArray("test\n")},
          std::pair{"test.conf", QByteArray("resolution 254\ntl_x 0\ntl_y 0\nbr_x 20\nbr_y 10\n") +
                                     dodatkowe}}) {
      QFile f(folder.file(nazwa));
      if (f.open(QIODevice::WriteOnly))
        f.write(tresc);
    }
    qputenv("SANE_CONFIG_DIR", folder.path().toUtf8());
  }
  ~SaneTestowy() { qunsetenv("SANE_CONFIG_DIR"); }
  SaneTestowy(const SaneTestowy &) = delete;
  SaneTestowy &operator=(const SaneTestowy &) = delete;
};

} // namespace imagomet::test
