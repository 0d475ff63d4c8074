/*
 * Gives tests a serial line. ParaPty runs socat to join two pseudo-terminals linked at the given
 * paths and waits for both links to appear. Rozmowca opens one end and serves it from a thread
 * that reads in 20 ms polls, cuts the input at each CR LF, records every request under the mutex,
 * and then passes it with a writer on the same descriptor to the test's function. Its destructor
 * stops and joins that thread before closing.
 */
#include "Pty.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace imagomet::test {

ParaPty::ParaPty(const QString &port, const QString &drugi) {
  socat_.start("socat", {"pty,raw,echo=0,link=" + port, "pty,raw,echo=0,link=" + drugi});
  if (!socat_.waitForStarted(3000))
    return;
  // 300 tries 10 ms apart give socat about 3 s to create both links; ok_ stays false if it does
  // not.
  for (int i = 0; i < 300 && !ok_; ++i) {
    ok_ = QFileInfo::exists(port) && QFileInfo::exists(drugi);
    if (!ok_)
      QThread::msleep(10);
  }
}

ParaPty::~ParaPty() {
  socat_.terminate();
  if (!socat_.waitForFinished(2000))
    socat_.kill();
  socat_.waitForFinished(2000);
}

Rozmowca::Rozmowca(const QString &sciezka, std::function<void(const QByteArray &, Pisz)> f) {
  fd_ = ::open(QFile::encodeName(sciezka).constData(), O_RDWR | O_NOCTTY);
  const Pisz pisz = [this](const QByteArray &b) {
    if (::write(fd_, b.constData(), size_t(b.size())) < 0)
      return;
  };
  watek_ = std::thread([this, f, pisz] {
    QByteArray bufor;
    while (!koniec_ && fd_ >= 0) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0)
        continue;
      char c[256];
      const ssize_t n = ::read(fd_, c, sizeof c);
      if (n <= 0)
        continue;
      bufor.append(c, n);
      for (qsizetype k; (k = bufor.indexOf("\r\n")) >= 0;) {
        const QByteArray zadanie = bufor.left(k);
        bufor.remove(0, k + 2);
        {
          std::lock_guard l(m_);
          zadania_.push_back(zadanie);
        }
        // The answer is written on the reading thread, so nothing more is read while the function
        // sleeps between pieces.
        f(zadanie, pisz);
      }
    }
  });
}

Rozmowca::~Rozmowca() {
  koniec_ = true;
  watek_.join();
  if (fd_ >= 0)
    ::close(fd_);
}

std::vector<QByteArray> Rozmowca::zadania() const {
  std::lock_guard l(m_);
  return zadania_;
}

} // namespace imagomet::test
