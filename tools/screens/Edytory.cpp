// The set editors' dialogs on a demo set, each drawn and saved as a PNG (docs/ekrany).
#include "DialogiCiche.h"
#include "Ekrany.h"

#include "app/StanProgramu.h"
#include "app/WyborKOVA.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"
#include "kova/KovaBaza.h"
#include "sets/EdycjaKlikniec.h"
#include "sets/EdycjaParametru.h"
#include "sets/EdycjaZestawu.h"
#include "ui/KOVA.h"
#include "ui/Klikniecia.h"
#include "ui/MaleOkna.h"
#include "ui/NowySPC.h"
#include "ui/Okno.h"
#include "ui/Podglad.h"
#include "ui/Zestaw.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

namespace imagomet::ekrany {

namespace {

// A stepped shaft on a light background, as a camera would show the part.
QString rysujWalek(const QString &plik, bool pomocniczy) {
  // The main picture has a light grey background and the helper picture a warmer tint, so the two
  // can be told apart. The three dark steps run from x 80 to 280, 280 to 500 and 500 to 560, with
  // heights 140, 80 and 50, all centred on y 240. The red line at y 120 spans the whole shaft.
  QImage o(640, 480, QImage::Format_RGB32);
  o.fill(pomocniczy ? QColor(235, 235, 220) : QColor(245, 245, 245));
  QPainter p(&o);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(80, 170, 200, 140);
  p.drawRect(280, 200, 220, 80);
  p.drawRect(500, 215, 60, 50);
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(80, 120, 560, 120);
  p.end();
  o.save(plik);
  // The path is returned so that a call can be passed straight into DodajObraz.
  return plik;
}

// The window is drawn into a pixmap by grab rather than photographed from the screen. adjustSize
// and processEvents let its layout settle before it is grabbed.
void zapisz(QWidget &okno, const QString &katalog, const QString &nazwa) {
  okno.show();
  okno.adjustSize();
  QApplication::processEvents();
  okno.grab().save(QDir(katalog).filePath(nazwa + QStringLiteral(".png")));
  okno.hide();
}

} // namespace

bool EkranyEdytorow(const QString &wyjscie) {
  QDir().mkpath(wyjscie);
  // Each temporary folder is removed when the function returns, together with the program
  // database, the KOVA file and the source pictures.
  QTemporaryDir program, spc, zrodla;
  // Any question the editors ask is answered Tak, and every message goes to standard error.
  DialogiCiche d(platform::Odpowiedz::Tak);
  app::StanProgramu s;
  s.KatalogProgramu = program.path();
  s.AnalitykaSPC = true;
  auto schemat = db::PrzygotujBazeMoja(program.path(), QStringLiteral("ekrany"), d);
  s.BazaMoja = sets::MagazynZestawow(schemat.polaczenie);
  QDir(program.path()).mkdir(QStringLiteral("Obrazy wzorcowe"));
  QDir(program.path()).mkdir(QStringLiteral("Obrazy pomocnicze"));
  kova::CelKova cel;
  cel.katalog = spc.path();
  kova::OpcjeKova opcje;
  opcje.demo = true;
  QString blad;
  // The demo KOVA database is created in the spc folder. If that fails, the reason is printed and
  // no screen is drawn.
  if (!kova::utworzBazeKova(cel, opcje, &blad)) {
    QTextStream(stderr) << blad << '\n';
    return false;
  }
  s.BazaSPC = spc::MagazynSPC(
      *db::OtworzSQLite(db::PlikBazySPC(spc.path()), QStringLiteral("ekrany_spc")), 1);
  s.OpisBaz = *s.BazaSPC.OpisBaz();

  // The demo set: two images, three parameters, click descriptions.
  {
    // The new set gets two images: the first with a main and a helper picture, the second with a
    // main picture only, since {} leaves its helper empty.
    sets::EdycjaZestawu e(s.BazaMoja, d, s.KatalogProgramu);
    e.Nowy();
    e.Nazwa = QStringLiteral("Wałek stopniowany");
    e.LiczbaO = QStringLiteral("2");
    e.DodajObraz({QStringLiteral("Widok z boku"), rysujWalek(zrodla.filePath("a.bmp"), false),
                  rysujWalek(zrodla.filePath("b.bmp"), true)});
    e.DodajObraz({QStringLiteral("Widok z góry"), rysujWalek(zrodla.filePath("c.bmp"), false), {}});
    e.WybierzRysunek(0);
    e.Automat = true;
    e.Zapisz();
    e.Zakoncz();
  }
  // This reloads the set just saved. It is the front of Zestawy() because the database was created
  // fresh above.
  auto zestaw = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->front());
  // Each row holds a name, a formula and the image index as text. The third parameter is measured
  // on the second image.
  const char *const parametry[][3] = {{"Średnica czopa", "Abs(Y1-Y2)", "0"},
                                      {"Długość stopnia", "Abs(X3-X1)", "0"},
                                      {"Średnica kołnierza", "ŚREDNICA3(4;5;6)", "1"}};
  for (const auto &p : parametry) {
    sets::EdycjaParametru e(s.BazaMoja, d, zestaw, sets::TrybParametru::Nowy, -1);
    e.pola.Nazwa = QString::fromUtf8(p[0]);
    // The editor's fields take text, so the limits are written with a decimal comma: 25 nominal,
    // 24,95 to 25,05.
    e.pola.WN = QStringLiteral("25");
    e.pola.OG = QStringLiteral("25,05");
    e.pola.OD = QStringLiteral("24,95");
    e.pola.Format = QStringLiteral("0.000");
    e.pola.Formula = QString::fromUtf8(p[1]);
    e.pola.Obraz = QString::fromLatin1(p[2]).toInt();
    e.Zapisz();
    // The set is reloaded after each save, so the next editor and the later windows see the
    // parameters added so far.
    zestaw = s.BazaMoja.Zawartosc(*zestaw.RekordZestawu);
  }
  {
    sets::EdycjaKlikniec k(s.BazaMoja, d, zestaw, s.KatalogProgramu);
    const char *opisy[] = {"Górna krawędź czopa", "Dolna krawędź czopa", "Czoło wałka"};
    for (int i = 0; i < 3; ++i) {
      // The first three clicks get descriptions, and Zakoncz(true) ends the editing of clicks.
      k.Wybierz(i);
      k.Opisz(QString::fromUtf8(opisy[i]));
    }
    k.Zakoncz(true);
    zestaw = s.BazaMoja.Zawartosc(*zestaw.RekordZestawu);
  }

  {
    sets::EdycjaZestawu e(s.BazaMoja, d, s.KatalogProgramu);
    // The saved set is opened for correction, and its windows are only drawn. OknoP shows the
    // fields of image 0.
    e.Popraw(*zestaw.RekordZestawu);
    ui::Zestaw okno(e, d);
    zapisz(okno, wyjscie, QStringLiteral("Zestaw"));
    ui::OknoP p(d, e.Pola(0));
    zapisz(p, wyjscie, QStringLiteral("OknoP"));
  } // cancelled: nothing changes
  {
    ui::Okno o(d, QStringLiteral("Kalibracja"), QStringLiteral("Kalibrowany WYMIAR"), 1200, true);
    // The calibration value is filled in beforehand so that the picture shows an entry.
    o.text1()->setText(QStringLiteral("25,000"));
    zapisz(o, wyjscie, QStringLiteral("Okno"));
  }
  {
    sets::EdycjaParametru e(s.BazaMoja, d, zestaw, sets::TrybParametru::Popraw, 0);
    ui::NowySPC okno(e, d, true, s.KatalogProgramu);
    zapisz(okno, wyjscie, QStringLiteral("NowySPC"));
  }
  {
    // Laduj reads the KOVA programs before the window is built. The second picture is taken after
    // the first program is opened.
    app::WyborKOVA w(s, d, 5, 0, 0);
    w.Laduj();
    ui::KOVA okno(w);
    zapisz(okno, wyjscie, QStringLiteral("KOVA"));
    okno.OtworzProgram(0);
    zapisz(okno, wyjscie, QStringLiteral("KOVA_parametry"));
  }
  {
    sets::EdycjaKlikniec k(s.BazaMoja, d, zestaw, s.KatalogProgramu);
    ui::Klikniecia okno(k, d);
    okno.resize(okno.width(), 400);
    zapisz(okno, wyjscie, QStringLiteral("Klikniecia"));
    // This uses the first click's description, or an empty text when it has none.
    ui::OknoN n(d, k.wiersze().front().Opis.value_or(QString()));
    zapisz(n, wyjscie, QStringLiteral("OknoN"));
  }
  {
    // This does not go through zapisz, so the preview keeps its own size and is grabbed showing
    // picture a.bmp.
    ui::Podglad p;
    p.UstawPlik(zrodla.filePath("a.bmp"));
    p.show();
    QApplication::processEvents();
    p.grab().save(QDir(wyjscie).filePath(QStringLiteral("Podglad.png")));
  }
  return true;
}

} // namespace imagomet::ekrany
