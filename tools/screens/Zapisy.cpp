// The login, settings and quality-record windows on a demo KOVA database, each drawn and saved as
// a PNG (docs/screens). Everything it makes lives in a temporary folder.
#include "DialogiCiche.h"
#include "Ekrany.h"

#include "app/LogikaUstawien.h"
#include "app/Start.h"
#include "devices/KameraGStreamer.h"
#include "devices/SkanerSANE.h"
#include "kova/DemoKova.h"
#include "kova/KovaBaza.h"
#include "ui/Haslo.h"
#include "ui/Niezgodnosc.h"
#include "ui/Notatka.h"
#include "ui/StabProces.h"
#include "ui/Ustawienia.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

namespace imagomet::ekrany {

namespace {

// Unlike a plain grab, this also raises the window and reports each file on stdout or stderr. The
// result lets the caller combine every save.
bool zapisz(QWidget &okno, const QString &plik) {
  okno.show();
  okno.raise();
  QApplication::processEvents();
  const bool ok = okno.grab().save(plik, "PNG");
  QTextStream(ok ? stdout : stderr) << (ok ? "zapisano " : "nie zapisano ") << plik << '\n';
  okno.hide();
  return ok;
}

} // namespace

bool EkranyZapisow(const QString &katalog) {
  QTemporaryDir tymczasowy;
  const QDir wyjscie(katalog);
  QDir().mkpath(wyjscie.path());

  // The KOVA_SPC values are written only after the database exists, so UruchomStart finds the demo
  // database. Either call leaves its reason in blad.
  kova::CelKova cel;
  cel.katalog = tymczasowy.filePath(QStringLiteral("KOVA"));
  QDir().mkpath(cel.katalog);
  kova::OpcjeKova opcje;
  opcje.demo = true;
  QString blad;
  if (!kova::utworzBazeKova(cel, opcje, &blad) || !kova::zapiszRejestrKova(cel, &blad)) {
    QTextStream(stderr) << blad << '\n';
    return false;
  }
  const QString program = tymczasowy.filePath(QStringLiteral("program"));
  QDir().mkpath(program);
  DialogiCiche d(platform::Odpowiedz::Nie);
  app::StanProgramu s;
  // Start-up questions are answered Nie. Anything other than Dalej ends the run.
  if (app::UruchomStart(s, d, program) != app::WynikStartu::Dalej)
    return false;

  // Each picture is combined with &=, so one failure makes the result false while every other
  // picture is still attempted.
  bool ok = true;
  {
    ui::Haslo okno(s, d);
    // This is the demo operator's default password.
    okno.text1()->setText(QStringLiteral("operator"));
    ok &= zapisz(okno, wyjscie.filePath(QStringLiteral("haslo.png")));
  }

  // This is a set with an empty record and a single parameter carrying the demo XR parameter's id.
  // It is just enough for CelZapisuJakosci to find where quality records go.
  sets::WybranyZestaw zestaw;
  zestaw.RekordZestawu = sets::WierszZestawu{};
  sets::WierszParametru p;
  p.IDPP = kova::DemoKova::idParametruXR;
  zestaw.ParametryZestawu.push_back(p);
  auto cel1 = app::CelZapisuJakosci(s, zestaw, d);
  // Both the target and the SPC settings are dereferenced below.
  if (!cel1 || !s.UstawieniaSPC)
    return false;
  {
    app::LogikaNotatki logika(s.BazaSPC, d, *cel1);
    ui::Notatka okno(logika);
    okno.tekst()->setPlainText(
        QStringLiteral("Po wymianie płytki skrawającej średnica wróciła do środka tolerancji."));
    ok &= zapisz(okno, wyjscie.filePath(QStringLiteral("notatka.png")));
  }
  {
    app::LogikaListy logika(s.BazaSPC, d, *s.UstawieniaSPC, app::RodzajListy::Dzialania, *cel1);
    ui::StabProces okno(logika, d);
    ok &= zapisz(okno, wyjscie.filePath(QStringLiteral("stabproces.png")));
  }
  {
    app::LogikaListy logika(s.BazaSPC, d, *s.UstawieniaSPC, app::RodzajListy::Niezgodnosci, *cel1);
    ui::Niezgodnosc okno(logika, d);
    // The second entry of the list is selected, so the picture shows a selection.
    okno.lista()->setCurrentItem(okno.lista()->topLevelItem(1));
    ok &= zapisz(okno, wyjscie.filePath(QStringLiteral("niezgodnosc.png")));
  }
  {
    // The real camera adapter on its built-in test source, and the SANE test scanners.
    qputenv(devices::ZmiennaKameryTestowej, "smpte100");
    devices::KameraGStreamer kamera;
    s.RekordUstawien.LiczbaGlowic = int(kamera.sterowniki().size()) - 1;
    kamera.ustawFormat({320, 240, "BGRA"});
    const QString sane = tymczasowy.filePath(QStringLiteral("sane"));
    QDir().mkpath(sane);
    // A dll.conf that lists only "test" makes SANE load its test backend. SANE_CONFIG_DIR is set
    // before the scanner is constructed, so the scanner reads this file.
    QFile dll(sane + QStringLiteral("/dll.conf"));
    if (dll.open(QIODevice::WriteOnly))
      dll.write("test\n");
    dll.close();
    qputenv("SANE_CONFIG_DIR", sane.toUtf8());
    devices::SkanerSANE skaner;
    app::LogikaUstawien logika(s, d);
    ui::Ustawienia okno(logika, d, &kamera, &skaner);
    const char *nazwy[] = {"ustawienia-program.png", "ustawienia-akwizycja.png",
                           "ustawienia-krawedzie.png", "ustawienia-podglad.png"};
    for (int i = 0; i < 4; ++i) {
      okno.zakladki()->setCurrentIndex(i);
      if (i == 3) {
        // Let the live picture arrive before drawing.
        okno.show();
        // The loop waits for the first frame or for 3000 ms, whichever comes first.
        QEventLoop petla;
        QObject::connect(&kamera, &platform::Kamera::nowaKlatka, &petla, &QEventLoop::quit);
        QTimer::singleShot(3000, &petla, &QEventLoop::quit);
        petla.exec();
        QApplication::processEvents();
      }
      ok &= zapisz(okno, wyjscie.filePath(QString::fromLatin1(nazwy[i])));
    }
    // The settings window is only drawn, so its logic is cancelled before it is finished.
    logika.Anuluj();
    logika.Zakoncz();
  }
  return ok;
}

} // namespace imagomet::ekrany
