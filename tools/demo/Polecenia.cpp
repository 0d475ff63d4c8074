#include "Polecenia.h"

#include "Podajnik.h"
#include "ZestawDemo.h"
#include "app/Start.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <optional>

namespace imagomet::demo {

namespace {

class DialogiKonsoli final : public platform::Dialogi {
public:
  explicit DialogiKonsoli(QTextStream &bledy) : bledy_(bledy) {}
  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &, bool) override {
    bledy_ << QString(tekst).replace(QLatin1Char('\r'), QLatin1Char(' ')) << "\n";
    bledy_.flush();
    return (przyciski & 0x0F) == 4 ? platform::Odpowiedz::Nie : platform::Odpowiedz::OK;
  }

private:
  QTextStream &bledy_;
};

// Progress on one terminal line ("\r" back to its start), written when the percentage changes.
class PostepKonsoli {
public:
  explicit PostepKonsoli(QTextStream &bledy) : bledy_(bledy) {}
  ~PostepKonsoli() {
    if (pisano_) {
      bledy_ << "\n";
      bledy_.flush();
    }
  }
  platform::Postep::Obserwator obserwator() {
    return [this](const platform::Postep::Stan &s) {
      const int procent = s.calosc > 0 ? int(s.czesc * 100 / s.calosc) : 0;
      if (procent == procent_ && s.opis == opis_)
        return;
      procent_ = procent;
      opis_ = s.opis;
      bledy_ << "\r\x1b[K"
             << "imagomet-demo: "
             << QCoreApplication::translate("PoleceniaDemo", "%1: %2 %").arg(s.opis).arg(procent);
      // A finished part keeps its line, so a message that follows starts on a line of its own.
      pisano_ = s.calosc <= 0 || s.czesc < s.calosc;
      if (!pisano_)
        bledy_ << "\n";
      bledy_.flush();
    };
  }

private:
  QTextStream &bledy_;
  int procent_ = -1;
  QString opis_;
  bool pisano_ = false;
};

// An empty folder name would mean the current folder, or the root once a path is joined to it.
bool pustyKatalog(const QString &katalog) {
  return katalog.trimmed().isEmpty();
}

// Tools on the PATH get "--help" typed at them; an option is never taken for a folder to write
// into (a folder of that name is reached as ./-name).
bool prosbaOPomoc(const QStringList &a) {
  return a.size() == 2 && (a[1] == QLatin1String("-h") || a[1] == QLatin1String("--help"));
}
bool jestOpcja(const QStringList &a) {
  return std::any_of(a.begin() + 1, a.end(),
                     [](const QString &s) { return s.startsWith(QLatin1Char('-')); });
}

} // namespace

int UruchomDemo(const QStringList &argumenty, QTextStream &bledy, bool postep) {
  const bool pomoc = prosbaOPomoc(argumenty);
  if (pomoc || argumenty.size() != 2 || pustyKatalog(argumenty[1]) || jestOpcja(argumenty)) {
    bledy << "usage: imagomet-demo PROGRAM_DIR\n";
    bledy.flush();
    return pomoc ? 0 : 2;
  }
  DialogiKonsoli d(bledy);
  app::StanProgramu s;
  std::optional<PostepKonsoli> konsola;
  if (postep)
    konsola.emplace(bledy);
  platform::Postep bazy(konsola ? konsola->obserwator() : platform::Postep::Obserwator());
  if (app::UruchomStart(s, d, argumenty[1], &bazy) != app::WynikStartu::Dalej)
    return 1;
  QString blad;
  platform::Postep zestawu(konsola ? konsola->obserwator() : platform::Postep::Obserwator());
  const bool dodano = DodajZestawDemo(s, &blad, &zestawu);
  konsola.reset(); // ends the progress line before any message
  if (!dodano) {
    bledy << "imagomet-demo: " << blad << "\n";
    bledy.flush();
    return 1;
  }
  return 0;
}

int UruchomPodajnik(const QStringList &a, QTextStream &wyjscie, QTextStream &bledy) {
  if (prosbaOPomoc(a)) {
    wyjscie << "usage: imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]]\n";
    wyjscie.flush();
    return 0;
  }
  bool ok1 = true, ok2 = true;
  const bool foldery =
      a.size() >= 3 && !pustyKatalog(a[1]) && !pustyKatalog(a[2]) && !jestOpcja(a.mid(0, 3));
  const double co = a.size() > 3 ? a[3].toDouble(&ok1) : 3.0;
  const QStringList zdjecia = foldery ? ZdjeciaDoPodania(a[1]) : QStringList();
  const int ile = a.size() > 4 ? a[4].toInt(&ok2) : int(zdjecia.size());
  if (!foldery || a.size() > 5 || !ok1 || !ok2 || co < 0 || ile < 0) {
    bledy << "usage: imagomet-podajnik PHOTOS_DIR WATCHED_DIR [SECONDS [COUNT]]\n";
    bledy.flush();
    return 2;
  }
  if (zdjecia.isEmpty()) {
    bledy << "imagomet-podajnik: no photos in " << a[1] << "\n";
    bledy.flush();
    return 1;
  }
  int nr = 1;
  for (int i = 0; i < ile; ++i) {
    if (i > 0)
      QThread::msleep(static_cast<unsigned long>(co * 1000));
    const auto podane = PodajZdjecie(zdjecia[i % zdjecia.size()], a[2], nr);
    nr = *podane;
    if (!podane) {
      bledy << "imagomet-podajnik: " << podane.opis << "\n";
      bledy.flush();
      return 1;
    }
    wyjscie << zdjecia[i % zdjecia.size()] << " -> " << nr << "\n";
    wyjscie.flush();
    ++nr;
  }
  return 0;
}

} // namespace imagomet::demo
