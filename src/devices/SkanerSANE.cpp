#include "devices/SkanerSANE.h"

#include "platform/PlikObrazu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QThread>

#include <mutex>

#include <sane/sane.h>

namespace imagomet::devices {

namespace {

// SANE is not made for concurrent calls; one lock covers them all, and initialisation is counted
// so that the library stays up while anything here uses it.
std::mutex &zamekSANE() {
  static std::mutex m;
  return m;
}

class SesjaSANE {
public:
  SesjaSANE() {
    std::lock_guard l(zamekSANE());
    if (licznik()++ == 0)
      sane_init(nullptr, nullptr);
  }
  ~SesjaSANE() {
    std::lock_guard l(zamekSANE());
    if (--licznik() == 0)
      sane_exit();
  }
  SesjaSANE(const SesjaSANE &) = delete;
  SesjaSANE &operator=(const SesjaSANE &) = delete;

private:
  static int &licznik() {
    static int n = 0;
    return n;
  }
};

std::vector<platform::ZrodloSkanera> szukaj() {
  SesjaSANE sesja;
  std::lock_guard l(zamekSANE());
  std::vector<platform::ZrodloSkanera> wynik;
  const SANE_Device **lista = nullptr;
  if (sane_get_devices(&lista, SANE_FALSE) != SANE_STATUS_GOOD || !lista)
    return wynik;
  for (const SANE_Device **d = lista; *d; ++d)
    wynik.push_back({QString::fromUtf8((*d)->name),
                     QString::fromUtf8((*d)->vendor) + u' ' + QString::fromUtf8((*d)->model)});
  return wynik;
}

struct Ramka {
  SANE_Parameters p;
  QByteArray dane;
};

// Sample `i` of a line as 0..255. Depth 1 in grey means black for a set bit; in colour a set
// bit is a lit channel.
int probka(const uchar *linia, int i, int glebia, bool szarosc) {
  switch (glebia) {
  case 1: {
    const bool bit = linia[i / 8] & (0x80 >> (i % 8));
    return bit != szarosc ? 255 : 0;
  }
  case 16:
    return reinterpret_cast<const quint16 *>(linia)[i] >> 8; // the machine's byte order
  default:
    return linia[i];
  }
}

// Puts the frames of one scan together: one grey or RGB frame, or one frame per colour.
QImage zloz(const std::vector<Ramka> &ramki) {
  if (ramki.empty())
    return {};
  const SANE_Parameters &p0 = ramki[0].p;
  const int szer = p0.pixels_per_line, bpl = p0.bytes_per_line;
  if (szer <= 0 || bpl <= 0 || (p0.depth != 1 && p0.depth != 8 && p0.depth != 16))
    return {};
  // A hand scanner does not know its length in advance (lines -1): the data tells.
  qsizetype linie = ramki[0].dane.size() / bpl;
  for (const Ramka &r : ramki)
    linie = std::min(linie, r.dane.size() / bpl);
  if (linie <= 0 || szer > platform::MaksBokObrazu || linie > platform::MaksBokObrazu)
    return {};
  QImage obraz(szer, int(linie), QImage::Format_RGB32);
  obraz.fill(Qt::black);
  for (const Ramka &r : ramki) {
    for (int y = 0; y < linie; ++y) {
      const auto *linia = reinterpret_cast<const uchar *>(r.dane.constData()) + qsizetype(y) * bpl;
      auto *cel = reinterpret_cast<QRgb *>(obraz.scanLine(y));
      for (int x = 0; x < szer; ++x) {
        const QRgb stary = cel[x];
        switch (r.p.format) {
        case SANE_FRAME_GRAY: {
          const int v = probka(linia, x, r.p.depth, true);
          cel[x] = qRgb(v, v, v);
          break;
        }
        case SANE_FRAME_RGB:
          cel[x] = qRgb(probka(linia, 3 * x, r.p.depth, false),
                        probka(linia, 3 * x + 1, r.p.depth, false),
                        probka(linia, 3 * x + 2, r.p.depth, false));
          break;
        case SANE_FRAME_RED:
          cel[x] = qRgb(probka(linia, x, r.p.depth, false), qGreen(stary), qBlue(stary));
          break;
        case SANE_FRAME_GREEN:
          cel[x] = qRgb(qRed(stary), probka(linia, x, r.p.depth, false), qBlue(stary));
          break;
        case SANE_FRAME_BLUE:
          cel[x] = qRgb(qRed(stary), qGreen(stary), probka(linia, x, r.p.depth, false));
          break;
        default:
          return {};
        }
      }
    }
  }
  return obraz;
}

} // namespace

int SkanujDoPliku(const QString &urzadzenie, const QString &plik, platform::Postep *postep) {
  SesjaSANE sesja;
  std::vector<Ramka> ramki;
  SANE_Status st;
  {
    std::lock_guard l(zamekSANE());
    SANE_Handle h = nullptr;
    st = sane_open(urzadzenie.toUtf8().constData(), &h);
    if (st != SANE_STATUS_GOOD)
      return st;
    // The bytes of one scan; more than the largest picture we accept is not a page.
    const qsizetype limit = platform::MaksRozmiarPlikuObrazu;
    qsizetype razem = 0;
    platform::Ustaw(postep, 0, 0, QCoreApplication::translate("SkanerSANE", "Skanowanie"));
    for (;;) {
      if ((st = sane_start(h)) != SANE_STATUS_GOOD)
        break;
      Ramka r;
      sane_get_parameters(h, &r.p);
      // The whole scan's bytes when the device knows its length (a hand scanner does not):
      // three frames when each colour comes alone.
      const bool kolorOsobno = r.p.format == SANE_FRAME_RED || r.p.format == SANE_FRAME_GREEN ||
                               r.p.format == SANE_FRAME_BLUE;
      const qint64 calosc =
          r.p.lines > 0 ? qint64(r.p.lines) * r.p.bytes_per_line * (kolorOsobno ? 3 : 1) : 0;
      SANE_Byte bufor[64 * 1024];
      SANE_Int n = 0;
      while ((st = sane_read(h, bufor, sizeof bufor, &n)) == SANE_STATUS_GOOD && razem <= limit) {
        r.dane.append(reinterpret_cast<const char *>(bufor), n);
        razem += n;
        platform::Ustaw(postep, std::min<qint64>(razem, calosc), calosc);
        if (platform::Przerwano(postep)) {
          sane_cancel(h); // the scanner stops and returns its head; nothing is kept
          st = SANE_STATUS_CANCELLED;
          break;
        }
      }
      if (st != SANE_STATUS_EOF) {
        if (st == SANE_STATUS_GOOD)
          st = SANE_STATUS_NO_MEM;
        break;
      }
      st = SANE_STATUS_GOOD;
      const bool ostatnia = r.p.last_frame;
      ramki.push_back(std::move(r));
      if (ostatnia)
        break;
    }
    sane_cancel(h);
    sane_close(h);
  }
  if (st != SANE_STATUS_GOOD)
    return st;
  const QImage obraz = zloz(ramki);
  if (obraz.isNull())
    return 1;
  if (platform::Przerwano(postep))
    return SANE_STATUS_CANCELLED;
  return platform::ZapiszBMP(obraz, plik).ok() ? 0 : SANE_STATUS_IO_ERROR;
}

SkanerSANE::SkanerSANE(QObject *parent)
    : platform::Skaner(parent), sesja_(std::make_shared<SesjaSANE>()) {
  odswiezListe();
}

SkanerSANE::~SkanerSANE() {
  if (szukanie_.joinable())
    szukanie_.join();
  for (std::thread &t : porzucone_)
    t.join();
}

void SkanerSANE::odswiezListe() {
  if (szuka_.exchange(true))
    return; // the search under way answers
  if (szukanie_.joinable())
    szukanie_.join();
  const int nr = ++nrSzukania_;
  szukanie_ = std::thread([this, nr] {
    auto lista = szukaj();
    QMetaObject::invokeMethod(
        this,
        [this, nr, lista = std::move(lista)] {
          if (nr != nrSzukania_)
            return; // given up by przerwijSzukanie
          zrodla_ = lista;
          gotowa_ = true;
          szuka_ = false;
          emit listaZmieniona();
        },
        Qt::QueuedConnection);
  });
}

void SkanerSANE::przerwijSzukanie() {
  if (!szuka_)
    return;
  ++nrSzukania_;
  // Joining it would wait for the probe; a new search may start at once beside it.
  porzucone_.push_back(std::move(szukanie_));
  szuka_ = false;
  emit listaZmieniona();
}

int SkanerSANE::TWAIN_AcquireToFilename(const QString &plik, platform::Postep *postep) {
  if (skanuje_)
    return 1; // one scan at a time: a second press while the scanner works is refused
  skanuje_ = true;
  const QString urzadzenie =
      !wybrane_.isEmpty() || zrodla_.empty() ? wybrane_ : zrodla_.front().nazwa;
  int wynik = 1;
  QEventLoop petla;
  QThread *watek = QThread::create([&] { wynik = SkanujDoPliku(urzadzenie, plik, postep); });
  connect(watek, &QThread::finished, &petla, &QEventLoop::quit);
  watek->start();
  petla.exec();
  watek->wait();
  delete watek;
  skanuje_ = false;
  return wynik;
}

} // namespace imagomet::devices
