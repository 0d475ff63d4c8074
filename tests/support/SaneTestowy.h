#pragma once
// SANE limited to its test backend for one test: a 20 x 10 mm page at 254 dpi, which scans to
// 200 x 100 pixels. The configuration lives in a private folder for the object's lifetime.
#include "TestSupport.h"

#include <QFile>

#include <utility>

namespace imagomet::test {

class SaneTestowy {
public:
  SaneTestowy() {
    for (const auto &[nazwa, tresc] :
         {std::pair{"dll.conf", QByteArray("test\n")},
          std::pair{"test.conf",
                    QByteArray("resolution 254\ntl_x 0\ntl_y 0\nbr_x 20\nbr_y 10\n")}}) {
      QFile f(folder_.file(nazwa));
      if (f.open(QIODevice::WriteOnly))
        f.write(tresc);
    }
    qputenv("SANE_CONFIG_DIR", folder_.path().toUtf8());
  }
  ~SaneTestowy() { qunsetenv("SANE_CONFIG_DIR"); }
  SaneTestowy(const SaneTestowy &) = delete;
  SaneTestowy &operator=(const SaneTestowy &) = delete;

private:
  TempFolder folder_;
};

} // namespace imagomet::test
