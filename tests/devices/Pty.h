#pragma once
// A serial line for tests: socat joins two pseudo-terminals, one linked where the program
// looks for "COM<n>", the other driven by the test. Pseudo-terminals carry data only (no
// modem lines), like a port with its handshake wires cut.

#include <QProcess>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace imagomet::test {

class ParaPty {
public:
  // Links `port` (the program's side) and `drugi` (the test's side); check ok() after.
  ParaPty(const QString &port, const QString &drugi);
  ~ParaPty();
  bool ok() const { return ok_; }

private:
  QProcess socat_;
  bool ok_ = false;
};

// The far end of the line driven by a function that gets every CR LF-ended request and
// writes its answer through `pisz` (which may sleep between pieces). Runs on its own thread.
class Rozmowca {
public:
  using Pisz = std::function<void(const QByteArray &)>;
  Rozmowca(const QString &sciezka, std::function<void(const QByteArray &zadanie, Pisz pisz)> f);
  ~Rozmowca();
  std::vector<QByteArray> zadania() const;

private:
  int fd_ = -1;
  std::atomic<bool> koniec_{false};
  mutable std::mutex m_;
  std::vector<QByteArray> zadania_;
  std::thread watek_;
};

} // namespace imagomet::test
