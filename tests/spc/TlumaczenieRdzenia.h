#pragma once
// The core's English translation (translations/imagomet_rdzen_en.ts, compiled by the build)
// installed for the life of the object, as an English station has it; removed again after.

#include <QCoreApplication>
#include <QTranslator>

namespace imagomet::test {

class AngielskiRdzen {
public:
  AngielskiRdzen() {
    zaladowano_ =
        t_.load(QStringLiteral(IMAGOMET_RDZEN_QM)) && QCoreApplication::installTranslator(&t_);
  }
  ~AngielskiRdzen() { QCoreApplication::removeTranslator(&t_); }
  AngielskiRdzen(const AngielskiRdzen &) = delete;
  AngielskiRdzen &operator=(const AngielskiRdzen &) = delete;
  bool zaladowano() const { return zaladowano_; }

private:
  QTranslator t_;
  bool zaladowano_ = false;
};

} // namespace imagomet::test
