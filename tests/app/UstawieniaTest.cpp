// The settings logic: loading rules, the checks of "&Zapisz" in their order with their exact
// messages, the save and reload of every column, the restart decision and the edge preview.
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/LogikaUstawien.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace imagomet;
using app::FormularzUstawien;
using app::LogikaUstawien;
using app::SprawdzFormularz;

namespace {

// Fixture for every settings test. Each test gets its own config home, an empty program folder, a
// second folder for KOVA data and photo folders, scripted dialogs and a program state. Members are
// built in the order declared, so the config home exists before any of the others.
class Ustawienia : public ::testing::Test {
protected:
  // Table mode (no KOVA program) unless `zKova`.
  void uruchom(bool zKova = false) {
    // Builds a demo KOVA database under `spc/KOVA` and registers it before the start runs, so that
    // `UruchomStart` finds a KOVA program and no warning is shown.
    if (zKova) {
      kova::CelKova cel;
      cel.katalog = spc.path() + "/KOVA";
      QDir().mkpath(cel.katalog);
      kova::OpcjeKova o;
      o.demo = true;
      ASSERT_TRUE(kova::utworzBazeKova(cel, o, nullptr));
      ASSERT_TRUE(kova::zapiszRejestrKova(cel));
    }
    // The start must return `Dalej`. In table mode its single warning is taken off the dialogs, so
    // later counts of `d.odbierz()` see only what the test itself caused.
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    if (!zKova)
      d.odbierz(); // the one "no KOVA program" warning
  }
  // A form that passes every check.
  FormularzUstawien dobry() {
    FormularzUstawien f;
    f.Combo4 = "DejaVu Sans";
    f.Text1 = "10";
    f.Text5 = "2";
    f.Text4 = "1";
    f.Text6 = "1";
    return f;
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  test::TempFolder spc;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

// Each case starts from `dobry()` and applies one change. An empty control name means the form
// must pass. Otherwise both the exact message and the control that gets the focus are compared.
TEST_F(Ustawienia, ChecksInTheirOrderWithTheirMessages) {
  // An existing folder that holds none of the station's files.
  const QString katalog = spc.path();
  struct Przypadek {
    std::function<void(FormularzUstawien &)> zmiana;
    const char *tekst; // "" when the form passes
    const char *kontrolka;
  };
  // Shared start of the three DMX messages. The axis letter and the ending are added in the loop,
  // because the three messages differ only in that letter.
  const QString dmx = "Numer wejścia multipleksera DMX do którego podłączono liniał pomiarowy osi ";
  const Przypadek przypadki[] = {
      {[](auto &f) { f.Text5 = "dwa"; },
       "Wielkość dodatkowego powiększenia nie jest liczbą - Popraw!", "Text5"},
      {[](auto &f) { f.Text5 = "6"; },
       "Wielkość dodatkowego powiększenia poza zakresem (1-5) - Popraw !", "Text5"},
      {[](auto &f) { f.Text5 = "0,5"; },
       "Wielkość dodatkowego powiększenia poza zakresem (1-5) - Popraw !", "Text5"},
      {[](auto &f) { f.Text5 = "1"; }, "", ""},
      {[](auto &f) { f.Text5 = "5"; }, "", ""},
      {[](auto &f) { f.Text5 = ""; }, "", ""},
      {[](auto &f) { f.Combo4 = ""; },
       "Nie wskazano czcionki wyświetlania pomiarów na obrazie - Popraw !", "Combo4"},
      {[](auto &f) { f.Text1 = ""; },
       "Wielkość czcionki wyświetlania pomiarów na obrazie nie jest liczbą  - Popraw!", "Text1"},
      {[](auto &f) { f.Text7 = "/nie/ma/takiego"; }, "Niepoprawny kataolg źródłowy - Popraw !",
       "Text7"},
      {[&](auto &f) { f.Text7 = katalog; }, "", ""},
      {[](auto &f) { f.Text8 = "/nie/ma"; }, "Niepoprawny kataolg docelowy kopii - Popraw !",
       "Text8"},
      // With "Usuń plik" chosen the copy folder is not looked at.
      {[](auto &f) {
         // With "Usuń plik" chosen, a missing copy folder still passes.
         f.Text8 = "/nie/ma";
         f.SSOption1 = true;
       },
       "", ""},
      {[](auto &f) { f.Text9 = "COM3"; },
       "Numer portu COM liniałów pomiarowych nie jest liczbą - Popraw!", "Text9"},
      {[](auto &f) { f.Text10 = "x"; }, "", "Text10"},
      {[](auto &f) { f.Text11 = "y"; }, "", "Text11"},
      {[](auto &f) { f.Text12 = "z"; }, "", "Text12"},
      {[](auto &f) { f.Text3 = "?"; },
       "Numer portu COM czujnika pomiarów automatycznych nie jest liczbą - Popraw!", "Text3"},
      {[](auto &f) { f.Text4 = "często"; }, "Częstość zapisów nie jest liczbą - Popraw!", "Text4"},
      {[](auto &f) { f.Text4 = "1000"; }, "Częstość zapisów poza zakresem (0-999) - Popraw !",
       "Text4"},
      {[](auto &f) { f.Text4 = ""; }, "", ""},
      {[](auto &f) { f.Text4 = "0"; }, "", ""},
      {[](auto &f) { f.Text6 = "1%"; }, "Procent pixeli nie jest liczbą - Popraw!", "Text6"},
      {[](auto &f) { f.Text6 = "0"; }, "Procent pixeli poza zakresem (1-99) - Popraw !", "Text6"},
      {[](auto &f) { f.Text6 = "99"; }, "", ""},
      {[](auto &f) {
         // Both ports are numbers, but they differ (3 and 4). The fault is reported on the
         // sensor's port, Text3, not on the rulers' port.
         f.Text9 = "3";
         f.Text3 = "4";
       },
       "Aby móc korzystać z liniałów pomiarowych stołu i czujnika startu pomiarów automatycznych, "
       "urządzenia te muszą być podpięte do portu COM o tym samym numerze - Popraw !",
       "Text3"},
      {[](auto &f) {
         // An empty sensor port means no sensor, so the equal-port rule does not apply.
         f.Text9 = "3";
         f.Text3 = "";
       },
       "", ""},
      {[](auto &f) {
         f.Text9 = "3";
         f.Text3 = "3";
       },
       "", ""},
      // The first fault in the order wins.
      {[](auto &f) {
         // Three faults at once. Text5 is reported, which shows that Text5 is checked before
         // Text9, and Text9 before Text6.
         f.Text6 = "x";
         f.Text5 = "9";
         f.Text9 = "a";
       },
       "Wielkość dodatkowego powiększenia poza zakresem (1-5) - Popraw !", "Text5"},
      {[](auto &f) {
         // With Text5 valid, the port fault on Text9 is still reported ahead of the percentage
         // fault on Text6.
         f.Text6 = "x";
         f.Text9 = "a";
       },
       "Numer portu COM liniałów pomiarowych nie jest liczbą - Popraw!", "Text9"},
  };
  for (const auto &p : przypadki) {
    FormularzUstawien f = dobry();
    p.zmiana(f);
    const auto blad = SprawdzFormularz(f, program.path());
    QString oczekiwany = QString::fromUtf8(p.tekst);
    const QString kontrolka = QString::fromLatin1(p.kontrolka);
    // Picks out Text10, Text11 and Text12: they are six characters long, while Text1 is five. The
    // last digit indexes "XYZ", so Text10 gives X, Text11 gives Y and Text12 gives Z. The message
    // is then built from the DMX prefix.
    if (kontrolka.startsWith("Text1") && kontrolka.size() == 6)
      oczekiwany = dmx + QString("XYZ"[kontrolka.right(1).toInt()]) + " nie jest liczbą - Popraw!";
    SCOPED_TRACE(kontrolka.toStdString() + " " + oczekiwany.toStdString());
    // gtest evaluates the streamed message only when the expectation fails, so `blad` is
    // dereferenced only when it holds a fault.
    if (kontrolka.isEmpty()) {
      EXPECT_FALSE(blad) << blad->tekst.toStdString();
      continue;
    }
    ASSERT_TRUE(blad);
    EXPECT_EQ(blad->tekst, oczekiwany);
    EXPECT_EQ(blad->kontrolka, kontrolka);
    // Only the font, the font size and the zoom are on the Program tab. Every other fault opens
    // the Akwizycja tab.
    EXPECT_EQ(blad->zakladka, kontrolka == "Text5" || kontrolka == "Combo4" || kontrolka == "Text1"
                                  ? app::ZakladkaUstawien::Program
                                  : app::ZakladkaUstawien::Akwizycja);
  }
}

// Every kind of folder whose emptying would take the station's own files along is refused for
// the photos, with the reason, on the photo folder's control.
TEST_F(Ustawienia, APhotoFolderHoldingTheStationsFilesIsRefused) {
  const QString p = program.path(), t = spc.path();
  const QString archiwum = t + "/archiwum", kopie = t + "/kopie", aparat = t + "/aparat";
  // Creates the archive, copy and camera folders, and folders inside the program folder, so the
  // path checks meet real directories.
  for (const QString &k : {p + "/Pliki", p + "/Obrazy archiwum", p + "/Obrazy wzorcowe",
                           p + "/Obrazy pomocnicze", archiwum + "/stare", kopie, aparat})
    QDir().mkpath(k);
  // The symbolic link to the program folder must be resolved. The case that uses it expects the
  // same reason as the program folder itself.
  QFile::link(p, t + "/skrot");
  const struct {
    QString foto;
    bool kopiuj;
    const char *powod; // "" when accepted
  } przypadki[] = {
      {p, false, "jest katalogiem programu"},
      {p + "/", false, "jest katalogiem programu"},
      {t + "/skrot", false, "jest katalogiem programu"},
      {p + "/Obrazy wzorcowe/../Pliki/", false, "leży w katalogu programu"},
      {p + "/Obrazy archiwum", false, "leży w katalogu programu"},
      {p + "/Obrazy pomocnicze", false, "leży w katalogu programu"},
      {QFileInfo(p).absolutePath(), false, "zawiera katalog programu"},
      {archiwum, false, "jest katalogiem archiwum obrazów"},
      {archiwum + "/stare", false, "leży w katalogu archiwum obrazów"},
      {kopie, true, "jest zarazem katalogiem kopii"},
      {aparat, true, ""},
  };
  for (const auto &c : przypadki) {
    SCOPED_TRACE(c.foto.toStdString());
    FormularzUstawien f = dobry();
    f.Text2 = archiwum;
    f.Text7 = c.foto;
    // Copying is on when "Usuń plik" is off. Only then is the copy folder compared with the photo
    // folder, which gives the "kopie" refusal.
    f.SSOption1 = !c.kopiuj;
    f.Text8 = kopie;
    const auto blad = SprawdzFormularz(f, p);
    // An empty reason means the folder is accepted. Here only the camera folder, with copying on,
    // is accepted.
    if (*c.powod == 0) {
      EXPECT_FALSE(blad) << blad->tekst.toStdString();
      continue;
    }
    ASSERT_TRUE(blad);
    EXPECT_TRUE(blad->tekst.contains(QString::fromUtf8(c.powod))) << blad->tekst.toStdString();
    EXPECT_TRUE(blad->tekst.endsWith("- Popraw !")) << blad->tekst.toStdString();
    EXPECT_EQ(blad->kontrolka, "Text7");
    EXPECT_EQ(blad->zakladka, app::ZakladkaUstawien::Akwizycja);
  }
}

// `Zapisz` returning true means the window stays open. The mismatched ports 3 and 4 give exactly
// one message, and the state is not marked as confirmed.
TEST_F(Ustawienia, SaveShowsTheFirstFaultAndKeepsTheWindow) {
  uruchom();
  LogikaUstawien l(s, d);
  l.f = dobry();
  l.f.Text9 = "3";
  l.f.Text3 = "4";
  ASSERT_TRUE(l.Zapisz());
  const auto pokazane = d.odbierz();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_TRUE(pokazane[0].tekst.startsWith("Aby móc korzystać"));
  EXPECT_EQ(pokazane[0].przyciski, 16);
  EXPECT_EQ(pokazane[0].tytul, "UWAGA !!!");
  EXPECT_FALSE(s.Zatwierdzono);
  // Clearing the sensor port removes the only fault. The save goes through, so `Zapisz` returns
  // false and `Zatwierdzono` becomes true.
  l.f.Text3 = "";
  EXPECT_FALSE(l.Zapisz());
  EXPECT_TRUE(s.Zatwierdzono);
}

// Runs once without and once with a KOVA program. An untouched form must save with no message, no
// restart and no written dialog record.
TEST_F(Ustawienia, AFreshStationSavesWithoutTouchingAField) {
  for (bool zKova : {false, true}) {
    test::TempFolder folder;
    app::StanProgramu swiezy;
    if (zKova)
      uruchom(true); // writes the KOVA values; this start's own folder is not used further
    ASSERT_EQ(app::UruchomStart(swiezy, d, folder.path()), app::WynikStartu::Dalej);
    // Drops whatever the fresh start showed, so the save's own messages are all that the failure
    // output prints.
    d.odbierz();
    LogikaUstawien l(swiezy, d);
    EXPECT_FALSE(l.Zapisz()) << zKova << " " << d.odbierzTeksty().join("|").toStdString();
    EXPECT_FALSE(l.Zakoncz()) << zKova; // no restart: the link is as it was
    EXPECT_TRUE(d.zapis().empty());
    const auto u = *swiezy.BazaMoja.Ustawienia();
    ASSERT_TRUE(u);
    // The saved row of an untouched fresh station holds font "Sans" at size 8.
    EXPECT_EQ(u->CzcionkaP, "Sans");
    EXPECT_EQ(u->RozmiarP, 8);
  }
}

// Loading a row whose columns are empty fills in the defaults. A method of -1 still selects Sobel
// in the method list.
TEST_F(Ustawienia, LoadingRulesForEmptyColumns) {
  sets::WierszUstawien u;
  u.ProgFBW = 100;
  u.MetodaKrawedzie = -1;
  auto f = app::ZaladujFormularz(u, 0);
  EXPECT_EQ(f.Slider1, 128);
  EXPECT_EQ(f.Text4, "1");
  EXPECT_EQ(f.Text5, "2");
  EXPECT_EQ(f.Text6, "1");
  EXPECT_EQ(f.Text9, "");
  EXPECT_EQ(f.Text7, "");
  EXPECT_TRUE(f.SSCheck3); // the teaching box always opens ticked
  EXPECT_FALSE(f.SSCheck4Wlaczony);
  EXPECT_EQ(f.Combo1, 1); // "-"
  EXPECT_EQ(f.Combo2, imaging::Sobel);
  // A threshold of 128 loads the "+" sign, where 100 loaded "-". With 5 as the second argument,
  // the SPC box is enabled; with 0 it was not.
  u.ProgFBW = 128;
  EXPECT_EQ(app::ZaladujFormularz(u, 5).Combo1, 0); // "+"
  EXPECT_TRUE(app::ZaladujFormularz(u, 5).SSCheck4Wlaczony);
}

// Sets every field to a value that differs from a fresh station's, saves it, then reads the row
// back column by column.
TEST_F(Ustawienia, EveryColumnSurvivesSaveAndReload) {
  uruchom();
  // Photo folders outside the program folder (the one inside it would be emptied).
  const QString foto = spc.path() + "/foto";
  const QString kopie = spc.path() + "/kopie";
  QDir().mkpath(foto);
  QDir().mkpath(kopie);
  {
    LogikaUstawien l(s, d);
    auto &f = l.f;
    f.SSCheck5 = !f.SSCheck5;
    f.SSCheck3 = false;
    f.SSCheck11 = true;
    f.SSCheck12 = true;
    f.SSCheck13 = false;
    f.SSCheck14 = true;
    f.SSCheck15 = false;
    f.SSCheck7 = true;
    f.Combo4 = "DejaVu Serif";
    f.Text1 = "14";
    f.KolorP = 0x00ff00;
    f.SSCheck2 = true;
    f.SSCheck9 = true;
    f.SSCheck10 = true;
    f.Text5 = "4";
    // An archive inside the program folder is allowed. It is stored exactly as typed, trailing
    // slash included.
    f.Text2 = program.path() + "/archiwum/";
    f.Text13 = "ST-01";
    f.Slider2 = 85;
    f.Combo3 = 2;
    f.Text7 = foto;
    f.SSOption1 = false;
    f.Text8 = kopie;
    f.Text9 = "3";
    f.Text10 = "1";
    f.Text11 = "2";
    f.Text12 = "4";
    f.Text3 = "3";
    f.Text4 = "";
    // A comma decimal is accepted and rounded: "12,6" is stored as 13 and reloads as "13".
    f.Text6 = "12,6";
    // Edge options are set through the setters, not the fields. Sign 1 is stored as a filter
    // threshold of 100.
    l.UstawKrawedzie(true);
    l.UstawMetode(imaging::Laplace);
    l.UstawProgBW(77);
    l.UstawFiltrBW(true);
    l.UstawZnakFBW(1);
    EXPECT_TRUE(s.Krawedzie.Subpiksel); // on in a new station
    f.SSCheck16 = false;                // sub-pixel edges
    ASSERT_FALSE(l.Zapisz());
    EXPECT_FALSE(l.Zakoncz()); // table mode: the link box is disabled, no restart
  }
  // Keeps the whole result, not only its value, so the read's own status can also be checked with
  // `ok()`.
  const auto w = s.BazaMoja.Ustawienia();
  const auto &u = *w;
  ASSERT_TRUE(u && w.ok());
  EXPECT_FALSE(u->CzyNauczanie);
  EXPECT_TRUE(u->CzyEditObraz && u->CzyEditKraw && u->CzyEditLinieP && u->CzyPomiarEndKlik);
  EXPECT_FALSE(u->CzyEditOpisP || u->CzyEditPomP);
  EXPECT_EQ(u->CzcionkaP, "DejaVu Serif");
  EXPECT_EQ(u->RozmiarP, 14);
  EXPECT_EQ(u->KolorP, 0x00ff00);
  EXPECT_TRUE(u->CzyEndPom && u->BrakDopasowania && u->CzyAutoLupa);
  EXPECT_EQ(u->LupaZoom, 4);
  EXPECT_EQ(u->ArchiwumP, program.path() + "/archiwum/");
  EXPECT_EQ(u->OznaczenieS, "ST-01");
  EXPECT_EQ(u->KompresjaJPG, 85);
  EXPECT_EQ(u->LiczbaGlowic, 2);
  EXPECT_EQ(u->ZdjeciaAC, foto);
  EXPECT_FALSE(u->CzyZdjeciaAC);
  EXPECT_EQ(u->ZdjeciaACK, kopie);
  EXPECT_EQ(u->NrCom, 3);
  EXPECT_EQ(u->NrDMX1, 1);
  EXPECT_EQ(u->NrDMX2, 2);
  EXPECT_EQ(u->NrDMX3, 4);
  EXPECT_EQ(u->NrComE, 3);
  EXPECT_EQ(u->CzestoscZapisow, 0); // empty is read as 0
  EXPECT_EQ(u->ProcentPix, 13);
  EXPECT_TRUE(u->CzyKrawedzie);
  EXPECT_EQ(u->MetodaKrawedzie, imaging::Laplace);
  EXPECT_EQ(u->ProgBW, 77);
  EXPECT_TRUE(u->CzyFBW);
  EXPECT_EQ(u->ProgFBW, 100);
  EXPECT_TRUE(u->CzyPytac && u->CzyZeroKlaw);
  // The run-time switches follow the saved row.
  EXPECT_EQ(s.Krawedzie, app::UstawieniaKrawedziZ(*u));
  EXPECT_TRUE(s.Krawedzie.SzukanieKrawedzi && s.Krawedzie.FiltrBW);
  EXPECT_EQ(s.LupaZoom, 4);
  EXPECT_FALSE(u->CzySubpiksel || s.Krawedzie.Subpiksel);
  EXPECT_FALSE(app::ZaladujFormularz(*u, 0).SSCheck16);

  // Emptied ports and folders are stored as Null; edge search off stores method -1.
  {
    // A new window reloads the row just saved, which shows the rounding and the stored edge
    // choices.
    LogikaUstawien l(s, d);
    EXPECT_EQ(l.f.Text6, "13");
    EXPECT_EQ(l.f.Combo2, imaging::Laplace);
    EXPECT_EQ(l.f.Combo1, 1);
    l.f.Text9 = l.f.Text10 = l.f.Text11 = l.f.Text12 = l.f.Text3 = "";
    l.f.Text7 = l.f.Text8 = "";
    // Turning edge search off stores method -1, even though Laplace was selected.
    l.UstawKrawedzie(false);
    ASSERT_FALSE(l.Zapisz());
    l.Zakoncz();
  }
  const auto v = *s.BazaMoja.Ustawienia();
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->NrCom || v->NrDMX1 || v->NrDMX2 || v->NrDMX3 || v->NrComE);
  EXPECT_FALSE(v->ZdjeciaAC || v->ZdjeciaACK);
  EXPECT_EQ(v->MetodaKrawedzie, -1);
  EXPECT_FALSE(s.Krawedzie.SzukanieKrawedzi);
}

// Switches tried in the window affect only the preview until a save. Cancel restores them and
// writes no column.
TEST_F(Ustawienia, CancelWritesNothingAndPutsTheSwitchesBack) {
  uruchom();
  const auto przed = s.RekordUstawien;
  {
    LogikaUstawien l(s, d);
    l.UstawKrawedzie(!przed.CzyKrawedzie);
    l.UstawFiltrBW(!przed.CzyFBW);
    // The preview tries them; the shared settings wait for the save.
    EXPECT_EQ(l.UstawieniaPodgladu().SzukanieKrawedzi, !przed.CzyKrawedzie);
    // The shared edge settings still match the record taken before the window opened.
    EXPECT_EQ(s.Krawedzie, app::UstawieniaKrawedziZ(przed));
    l.f.Text5 = "5";
    l.Anuluj();
    EXPECT_FALSE(l.Zakoncz());
  }
  EXPECT_EQ(s.Krawedzie.SzukanieKrawedzi, przed.CzyKrawedzie);
  EXPECT_EQ(s.Krawedzie.FiltrBW, przed.CzyFBW);
  EXPECT_EQ(s.Krawedzie, app::UstawieniaKrawedziZ(przed));
  // The zoom typed as "5" was cancelled, so the stored zoom is unchanged.
  EXPECT_EQ((*s.BazaMoja.Ustawienia())->LupaZoom, przed.LupaZoom);
}

TEST_F(Ustawienia, ChangingTheSpcLinkAsksForARestart) {
  // Starting with KOVA present turns on SPC mode.
  uruchom(true);
  ASSERT_TRUE(s.AnalitykaSPC);
  // Saving without touching the link keeps the program running. (A fresh row has no font
  // and size, which the save needs.)
  {
    LogikaUstawien l(s, d);
    l.f.Combo4 = "DejaVu Sans";
    l.f.Text1 = "10";
    EXPECT_TRUE(l.f.SSCheck4 && l.f.SSCheck4Wlaczony);
    ASSERT_FALSE(l.Zapisz());
    EXPECT_FALSE(l.Zakoncz());
  }
  // Cancelling a change does not restart either.
  {
    LogikaUstawien l(s, d);
    l.f.SSCheck4 = false;
    l.Anuluj();
    EXPECT_FALSE(l.Zakoncz());
  }
  // Switched off in SPC mode: the message, then the program ends.
  {
    // Unticking the SPC link and saving makes `Zakoncz` ask for the program to end. Across all
    // three windows only this one shows a message.
    LogikaUstawien l(s, d);
    l.f.SSCheck4 = false;
    ASSERT_FALSE(l.Zapisz());
    EXPECT_TRUE(l.Zakoncz());
  }
  const auto pokazane = d.odbierz();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].tekst, "Zmieniono ustawienia powiązania z programem KOVA Rudu - SPC.\r"
                               "          Program wymaga ponownego uruchomienia !\r\r"
                               "                      Kończę działanie programu !");
  EXPECT_FALSE((*s.BazaMoja.Ustawienia())->CzyPytanieDyna);

  // Restarted in table mode with KOVA present: switching it on ends the program again.
  app::StanProgramu drugi;
  // A second start on the same program folder follows the saved row: SPC stays off, but the box is
  // enabled and the saved font comes back.
  ASSERT_EQ(app::UruchomStart(drugi, d, program.path()), app::WynikStartu::Dalej);
  ASSERT_FALSE(drugi.AnalitykaSPC);
  LogikaUstawien l(drugi, d);
  EXPECT_TRUE(l.f.SSCheck4Wlaczony);
  EXPECT_EQ(l.f.Combo4, "DejaVu Sans");
  l.f.SSCheck4 = true;
  ASSERT_FALSE(l.Zapisz());
  EXPECT_TRUE(l.Zakoncz());
  EXPECT_EQ(d.odbierz().size(), 1u);
}

TEST_F(Ustawienia, ControlRules) {
  uruchom();
  LogikaUstawien l(s, d);
  l.f.Text1 = "10";
  // One step up turns 10 into 11. Five steps down go 10, 9, 8, 8, 8, so the size stops at 8.
  l.ZwiekszCzcionke();
  EXPECT_EQ(l.f.Text1, "11");
  for (int i = 0; i < 5; ++i)
    l.ZmniejszCzcionke();
  EXPECT_EQ(l.f.Text1, "8"); // stops at 8
  // The multiplexer fields are enabled only while the rulers' port reads as a number.
  l.f.Text9 = "COM";
  EXPECT_FALSE(l.MultiplekseryWlaczone());
  l.f.Text9 = "2";
  EXPECT_TRUE(l.MultiplekseryWlaczone());
  l.UstawKrawedzie(true);
  l.UstawFiltrBW(true);
  EXPECT_TRUE(l.ZnakFBWWlaczony());
  // Black-and-white mode turns the filter off in both the form and the preview, and shows the
  // threshold slider.
  l.UstawMetode(imaging::CzarnoBiale); // unticks the filter, shows the slider
  EXPECT_FALSE(l.f.SSCheck8);
  EXPECT_FALSE(l.UstawieniaPodgladu().FiltrBW);
  EXPECT_TRUE(l.ProgBWWidoczny());
  l.UstawProgBW(42);
  EXPECT_EQ(l.PodpisProgu(), "Próg B&W: 42");
  EXPECT_EQ(l.UstawieniaPodgladu().ProgBW, 42);
  // Sign 0 gives a preview threshold of 200. Sign 1 gave 100 when saved.
  l.UstawZnakFBW(0);
  EXPECT_EQ(l.UstawieniaPodgladu().ProgFBW, 200);
  EXPECT_EQ(l.KatalogStartowy(""), s.KatalogProgramu);
  EXPECT_EQ(l.KatalogStartowyZdjec(""), QDir::homePath()); // never the program folder
  EXPECT_EQ(l.KatalogStartowyZdjec("/srv/foto/"), "/srv/foto/");
  // Given a path, returns the folder that holds it, with a trailing slash. For a path whose folder
  // does not exist it returns an empty string.
  EXPECT_EQ(app::KatalogZWyboru(program.path() + "/Obrazy foto IN"), program.path() + "/");
  EXPECT_EQ(app::KatalogZWyboru("/nie/ma/plik"), "");
}

// Draws a white 120 x 80 picture with a black square covering x 40-79 and y 20-59. The picture is
// saved as BMP for the preview.
TEST_F(Ustawienia, EdgePreviewRunsOnTheSamplePicture) {
  uruchom();
  QImage obraz(120, 80, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  QPainter(&obraz).fillRect(40, 20, 40, 40, Qt::black);
  const QString plik = program.file("probka.bmp");
  ASSERT_TRUE(obraz.save(plik, "BMP"));
  LogikaUstawien l(s, d);
  // A missing sample fails, and the description names the file.
  const auto brak = l.UstawProbke(program.file("brak.bmp"));
  EXPECT_FALSE(brak);
  EXPECT_TRUE(brak.opis.contains("brak.bmp: plik nie istnieje")) << brak.opis.toStdString();
  ASSERT_TRUE(l.UstawProbke(plik));
  l.UstawKrawedzie(true);
  l.UstawMetode(imaging::Sobel);
  const auto w = l.Podglad();
  EXPECT_TRUE(w.podpis.startsWith("Przykad 120 x 80  w czasie ")) << w.podpis.toStdString();
  const QImage &k = l.Powierzchnie().krawedzie;
  ASSERT_FALSE(k.isNull());
  // The square's left edge is dark in the edge picture, its flat inside is not.
  int ciemne = 0;
  for (int x = 30; x < 50; ++x)
    ciemne += qGray(k.pixel(x, 38)) < 128;
  EXPECT_GT(ciemne, 0);
  EXPECT_GT(qGray(k.pixel(58, 38)), 128);
}
