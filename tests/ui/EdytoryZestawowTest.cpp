// The set editors' real dialogs driven with QTest: a set with an image, two parameters and one
// linked to a control program, its click descriptions, verification and reopening; and the
// preview window's closing keys and scaling.
#include "ui/EdytoryZestawow.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"
#include "kova/KovaBaza.h"
#include "ui/KOVA.h"
#include "ui/NowySPC.h"
#include "ui/Podglad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace imagomet;
using test::DialogiSkryptowe;

namespace {

// Looks a child up by type and object name; a missing child records a non-fatal failure that names
// it, and the null pointer is still returned, so the test keeps running.
template <class T = QPushButton> T *element(QWidget &okno, const char *nazwa) {
  T *w = okno.findChild<T *>(QString::fromLatin1(nazwa));
  EXPECT_NE(w, nullptr) << nazwa;
  return w;
}
void kliknij(QWidget &okno, const char *nazwa) {
  QTest::mouseClick(element(okno, nazwa), Qt::LeftButton);
}
void wpisz(QWidget &okno, const char *nazwa, const QString &tekst) {
  auto *t = element<QLineEdit>(okno, nazwa);
  // Cleared first so the typed text replaces what the field held rather than being added to it.
  t->clear();
  // Typed key by key; letters beyond ASCII travel as the text of a key event.
  for (const QChar ch : tekst)
    QTest::sendKeyEvent(QTest::Click, t,
                        ch.unicode() < 128 ? QTest::asciiToKey(char(ch.unicode()))
                                           : Qt::Key_unknown,
                        QString(ch), {});
}
void dwuklik(QTableWidget *t, int wiersz) {
  // The centre of the row's first cell, in viewport coordinates, which is where the viewport's
  // mouse events are aimed.
  const QPoint p = t->visualItemRect(t->item(wiersz, 0)).center();
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);  // the view takes a double click only
  QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p); // on the row it was pressed on
}

// Each test gets three temporary folders: the program folder holding the own database and the two
// image folders, a folder with a demo KOVA database opened as the SPC store, and a folder with a
// 40×30 bitmap that the image picker returns.
class Edytory : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal assertion here ends SetUp, and gtest then skips the test body.
    auto schemat = db::PrzygotujBazeMoja(program.path(), "edytory", d);
    ASSERT_TRUE(schemat.polaczenie.isValid());
    s.BazaMoja = sets::MagazynZestawow(schemat.polaczenie);
    s.KatalogProgramu = program.path();
    QDir(program.path()).mkdir("Obrazy wzorcowe");
    QDir(program.path()).mkdir("Obrazy pomocnicze");
    kova::CelKova cel;
    cel.katalog = spc.path();
    kova::OpcjeKova o;
    o.demo = true;
    QString blad;
    // The demo option fills the KOVA database; the KOVA grids are later double-clicked on row 0,
    // so they need at least one program and one parameter.
    ASSERT_TRUE(kova::utworzBazeKova(cel, o, &blad)) << blad.toStdString();
    auto otwarcie = db::OtworzSQLite(db::PlikBazySPC(spc.path()), "edytory_spc");
    // The description is taken before the result is moved from, so the assertion below can still
    // print it.
    blad = otwarcie.opis;
    QSqlDatabase baza = *std::move(otwarcie);
    ASSERT_TRUE(baza.isOpen()) << blad.toStdString();
    s.BazaSPC = spc::MagazynSPC(baza, 1);
    // Its size sets the KOVA program grid's width: two fixed columns plus one per entry, as
    // checked in the first test.
    s.OpisBaz = s.BazaSPC.OpisBaz().wartosc;
    s.AnalitykaSPC = true;
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::darkCyan);
    ASSERT_TRUE(obraz.save(zrodla.file("widok.bmp")));
  }
  // Re-read from the database after each dialog, so the test sees only what the dialogs saved; an
  // empty store gives an empty WybranyZestaw.
  sets::WybranyZestaw zestaw() {
    const auto z = *s.BazaMoja.Zestawy();
    return z.empty() ? sets::WybranyZestaw{} : s.BazaMoja.Zawartosc(z.front());
  }
  // A measured parameter typed into NowySPC.
  static void parametr(QDialog &okno, const char *nazwa, const char *formula) {
    // Text2 and Text3 get 10 and 10,1, written with a decimal comma.
    wpisz(okno, "Text1", QString::fromUtf8(nazwa));
    wpisz(okno, "Text2", "10");
    wpisz(okno, "Text3", "10,1");
    wpisz(okno, "Text7", formula);
  }

  test::TempFolder program, spc, zrodla;
  // Collects the messages the code under test shows; each odbierzTeksty call returns only those
  // gathered since the previous call.
  DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

TEST_F(Edytory, BuildASetThroughTheDialogsVerifyAndReopen) {
  ui::Pokazywanie prowadz;
  QString krok;
  // Each OtworzXxx call shows its dialog through this hook, which drives the dialog by its object
  // name and the current step and returns its result. Dialogs opened from inside another one
  // (OknoP, KOVA, OknoN) come back here nested inside the click that opened them.
  prowadz = [&](QDialog &okno) {
    okno.show();
    const QString n = okno.objectName();
    // Saving with no image is refused; "+" opens OknoP, handled below, which adds one image; a
    // second "+" is refused with a message naming the one-image limit.
    if (n == "Zestaw" && krok == "nowy") {
      EXPECT_EQ(okno.windowTitle(), "Nowy zestaw");
      wpisz(okno, "Text1", "Wałek");
      kliknij(okno, "SSCommand1"); // no image yet
      EXPECT_EQ(d.odbierzTeksty(),
                QStringList{"Niekompletna lista przetwarzanych obrazów. Dodaj obrazy do listy "
                            "(przynajmniej nazwę) - Popraw !"});
      kliknij(okno, "SSCommand3");
      EXPECT_EQ(element<QListWidget>(okno, "List1")->count(), 1);
      kliknij(okno, "SSCommand3"); // the list is full: "+" says why
      const QStringList pelna = d.odbierzTeksty();
      EXPECT_EQ(pelna.size(), 1);
      EXPECT_TRUE(pelna.value(0).startsWith("Nie można dodać obrazu: lista zawiera już 1 obraz,"))
          << pelna.join('|').toStdString();
      element<QComboBox>(okno, "ComboRysunek")->setCurrentIndex(1);
      // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
      // emitted by hand for the dialog's handler to run.
      emit element<QComboBox>(okno, "ComboRysunek")->activated(1);
      // With automatic mode checked, MoznaAutomat is expected to allow it once the set has a
      // scale.
      element<QCheckBox>(okno, "CheckAutomat")->setChecked(true);
      kliknij(okno, "SSCommand1");
    } else if (n == "OknoP") {
      // The picker hook checks the title and returns the prepared bitmap, so no file dialog opens;
      // clicking Image1 below calls it.
      static_cast<ui::OknoP &>(okno).ustawWyborPliku([&](const QString &tytul, const QString &) {
        EXPECT_EQ(tytul, "Wskaż obraz główny");
        return zrodla.file("widok.bmp");
      });
      kliknij(okno, "SSCommand1"); // no name
      EXPECT_EQ(d.odbierzTeksty(), QStringList{"Nie wprowadzono nazwy obrazu - Popraw !"});
      wpisz(okno, "Text1", "Widok z góry");
      kliknij(okno, "Image1");
      kliknij(okno, "SSCommand1");
    } else if (n == "Zestaw" && krok == "ponownie") {
      EXPECT_EQ(okno.windowTitle(), "Popraw zestaw");
      EXPECT_EQ(element<QLineEdit>(okno, "Text1")->text(), "Wałek");
      EXPECT_EQ(element<QListWidget>(okno, "List1")->item(0)->text(), "Widok z góry");
      EXPECT_FALSE(element<QLabel>(okno, "Image1")->pixmap().isNull());
      EXPECT_EQ(element<QComboBox>(okno, "ComboRysunek")->currentIndex(), 1);
      QTest::keyClick(&okno, Qt::Key_Escape);
    } else if (n == "NowySPC" && krok == "p1") {
      parametr(okno, "Średnica", "Abs(X1-X2)");
      // The save button's style carries red while the parameter is unsaved.
      EXPECT_TRUE(element(okno, "SSCommand3")->styleSheet().contains("ff0000"));
      kliknij(okno, "SSCommand3");
    } else if (n == "NowySPC" && krok == "p2") {
      // Same name as p1, which is already stored because zestaw() is re-read after each step, so
      // it is refused as a duplicate before being renamed.
      parametr(okno, "Średnica", "X3-X1");
      kliknij(okno, "SSCommand3");
      EXPECT_EQ(d.odbierzTeksty(),
                QStringList{"Zdefiniowano już parametr o podanej nazwie - Wprowadź inną nazwę!"});
      wpisz(okno, "Text1", "Długość");
      kliknij(okno, "SSCommand3");
    } else if (n == "NowySPC" && krok == "p3") {
      // This click opens the KOVA window, handled below, whose two double-clicks fill the name and
      // Text5 and link the parameter to a program and parameter (IDPP, IDPK).
      kliknij(okno, "SSCommand1"); // "KOVA Rudu - SPC"
      EXPECT_FALSE(element<QLineEdit>(okno, "Text1")->text().isEmpty());
      EXPECT_FALSE(element<QLineEdit>(okno, "Text5")->text().isEmpty());
      wpisz(okno, "Text7", "X4");
      kliknij(okno, "SSCommand3");
    } else if (n == "KOVA") {
      EXPECT_EQ(okno.windowTitle(), "KOVA Rudu - SPC [programy kontroli]");
      auto *grid1 = element<QTableWidget>(okno, "Grid1");
      EXPECT_EQ(grid1->columnCount(), 2 + static_cast<int>(s.OpisBaz.size()));
      // Row 0 of the program grid switches the window to that program's parameters; row 0 of Grid2
      // then picks the parameter and closes the selection.
      dwuklik(grid1, 0);
      EXPECT_EQ(okno.windowTitle(), "KOVA Rudu - SPC [parametry programu kontroli]");
      dwuklik(element<QTableWidget>(okno, "Grid2"), 0);
    } else if (n == "NowySPC" && krok == "popraw") {
      // For a parameter linked to KOVA, Combo1 is disabled and the stored formula is shown; Escape
      // makes OtworzParametr return 0.
      EXPECT_FALSE(element<QComboBox>(okno, "Combo1")->isEnabled());
      EXPECT_EQ(element<QLineEdit>(okno, "Text7")->text(), "X4");
      QTest::keyClick(&okno, Qt::Key_Escape);
    } else if (n == "Klikniecia") {
      auto *grid = element<QTableWidget>(okno, "Grid1");
      // Four rows, matching the points X1 to X4 used by the three formulas; double-clicking row 1
      // opens OknoN, handled below, and its text lands in column 2.
      EXPECT_EQ(grid->rowCount(), 4);
      dwuklik(grid, 1);
      EXPECT_EQ(grid->item(1, 2)->text(), "Prawa krawędź");
      kliknij(okno, "SSCommand1");
    } else if (n == "OknoN") {
      wpisz(okno, "Text1", "Prawa krawędź");
      kliknij(okno, "SSCommand1");
    } else {
      // An unknown dialog, or a known one at the wrong step, fails the test and is rejected so the
      // calling function can return.
      ADD_FAILURE() << "unexpected dialog " << n.toStdString() << " at " << krok.toStdString();
      okno.reject();
    }
    return okno.result();
  };

  krok = "nowy";
  ASSERT_TRUE(ui::OtworzZestaw(s, d, sets::TrybZestawu::Nowy, {}, nullptr, prowadz));
  auto z = zestaw();
  ASSERT_TRUE(z.jest());
  // A copy with K_X set to 1 is checked, so the stored set stays as saved.
  EXPECT_TRUE(sets::MoznaAutomat([&] {
    auto k = z;
    k.RekordZestawu->K_X = 1;
    return k;
  }()));
  for (const char *k : {"p1", "p2", "p3"}) {
    krok = k;
    // In Nowy mode with index -1, each call must return nonzero; zestaw() is re-read so the next
    // step sees the new parameter.
    EXPECT_NE(ui::OtworzParametr(s, d, z, sets::TrybParametru::Nowy, -1, nullptr, prowadz), 0) << k;
    z = zestaw();
  }
  ASSERT_EQ(z.ParametryZestawu.size(), 3u);
  EXPECT_GT(z.ParametryZestawu[2].IDPP.value_or(0), 0);
  EXPECT_GT(z.ParametryZestawu[2].IDPK.value_or(0), 0);
  EXPECT_EQ(z.KliknieciaZestawu.size(), 4u);

  // -1 means the set passed verification; its confirmation is the only message shown.
  EXPECT_EQ(sets::SprawdzZestaw(z, d), -1);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Poprawna definicja zestawu pomiarowego."});

  krok = "klik";
  ui::OtworzKlikniecia(s, d, z, nullptr, prowadz);
  EXPECT_EQ(zestaw().KliknieciaZestawu[1].Opis, "Prawa krawędź");

  krok = "ponownie";
  EXPECT_FALSE(ui::OtworzZestaw(s, d, sets::TrybZestawu::Popraw, z, nullptr, prowadz));
  krok = "popraw";
  // Escape in Popraw mode returns 0 and leaves the parameter count unchanged.
  EXPECT_EQ(ui::OtworzParametr(s, d, z, sets::TrybParametru::Popraw, 2, nullptr, prowadz), 0);
  EXPECT_EQ(zestaw().ParametryZestawu.size(), 3u);
}

// Keys that type a character close the preview; arrows and function keys do not. A picture
// larger than the screen is scaled to fit it.
TEST(Podglad, ClosingKeysAndLargePictures) {
  test::TempFolder t;
  const QSize ekran = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Twice the available screen in each direction, so the preview has to scale it down; the aspect
  // ratio check allows 0.05 of slack.
  QImage duzy(ekran.width() * 2, ekran.height() * 2, QImage::Format_RGB32);
  duzy.fill(Qt::gray);
  ASSERT_TRUE(duzy.save(t.file("duzy.bmp")));
  const struct {
    Qt::Key klawisz;
    bool zamyka;
  } klawisze[] = {{Qt::Key_Return, true},
                  {Qt::Key_Escape, true},
                  {Qt::Key_A, true},
                  {Qt::Key_Left, false},
                  {Qt::Key_F5, false}};
  for (const auto &k : klawisze) {
    // A fresh preview for each key, because a closing key hides the window.
    ui::Podglad p;
    p.UstawPlik(t.file("duzy.bmp"));
    EXPECT_LE(p.width(), ekran.width());
    EXPECT_LE(p.height(), ekran.height());
    const auto *obraz = p.findChild<QLabel *>("Image2");
    EXPECT_LE(obraz->pixmap().width(), ekran.width());
    EXPECT_NEAR(double(obraz->pixmap().width()) / obraz->pixmap().height(),
                double(ekran.width()) / ekran.height(), 0.05);
    p.show();
    // A delay of 0 sends the key at once, without QTest's default delay.
    QTest::keyClick(&p, k.klawisz, {}, 0);
    EXPECT_EQ(p.isVisible(), !k.zamyka) << k.klawisz;
  }
  ui::Podglad p;
  p.UstawPlik(t.file("brak.bmp")); // no file: no picture, the reason instead of a blank window
  EXPECT_TRUE(p.findChild<QLabel *>("Image2")->pixmap().isNull());
  EXPECT_TRUE(p.findChild<QLabel *>("Image2")->text().contains("brak.bmp: plik nie istnieje"));
  ASSERT_TRUE(duzy.scaled(40, 30).save(t.file("maly.png")));
  ui::Podglad png;
  // 40×30 fits the screen, so it is shown at its own size without scaling.
  png.UstawPlik(t.file("maly.png"));
  EXPECT_EQ(png.findChild<QLabel *>("Image2")->pixmap().size(), QSize(40, 30));

  // Found-point mode: 100 twips per grid pixel less the border; a calling window too low for
  // that gives its height divided by the grid height.
  QImage wynik(32, 22, QImage::Format_RGB32);
  wynik.fill(Qt::white);
  ui::Podglad z;
  // 6000 exceeds 22 × 100 = 2200, so the full 100 twips per grid pixel applies.
  z.UstawZnalezionyPunkt(wynik, 6000);
  EXPECT_EQ(z.windowTitle(), "Znaleziony punkt");
  EXPECT_EQ(z.findChild<QLabel *>("Image2")->pixmap().size(), QSize(200, 133));
  z.UstawZnalezionyPunkt(wynik, 1100); // s = 1100 / 22 = 50 twips
  EXPECT_EQ(z.findChild<QLabel *>("Image2")->pixmap().size(), QSize(100, 66));
}

// NowySPC: the comparison type is offered only with a main drawing and hides the measured-only
// rows; KOVA: typing into a search box selects the first program that begins with the text.
TEST_F(Edytory, TypeSwitchingAndSearchBoxWiring) {
  sets::WierszZestawu w;
  w.ID = 1;
  w.Nazwa = "Tuleja";
  w.LiczbaP = 5;
  w.LiczbaO = 1;
  ASSERT_TRUE(s.BazaMoja.DodajZestaw(w).ok());
  {
    // No main drawing yet and SPC analysis off: one type offered and Text5 hidden. The block
    // destroys the dialog and its editor before the set is changed.
    sets::EdycjaParametru e(s.BazaMoja, d, zestaw(), sets::TrybParametru::Nowy, -1);
    ui::NowySPC okno(e, d, false, s.KatalogProgramu);
    EXPECT_EQ(element<QComboBox>(okno, "Combo1")->count(), 1);
    EXPECT_FALSE(element<QLineEdit>(okno, "Text5")->isVisibleTo(&okno)); // no SPC analysis
  }
  // With a main drawing set, the comparison type becomes the second Combo1 entry.
  w.RysunekG = "/rysunek.bmp";
  ASSERT_TRUE(s.BazaMoja.Zmien(w).ok());
  const auto z = zestaw();
  sets::EdycjaParametru e(s.BazaMoja, d, z, sets::TrybParametru::Nowy, -1);
  ui::NowySPC okno(e, d, true, s.KatalogProgramu);
  okno.show();
  auto *typ = element<QComboBox>(okno, "Combo1");
  ASSERT_EQ(typ->count(), 2);
  EXPECT_TRUE(element<QLineEdit>(okno, "Text2")->isVisible());
  typ->setCurrentIndex(1);
  for (const char *n : {"Text2", "Text3", "Text4", "Text8", "Text6", "Text7", "Text5"})
    EXPECT_FALSE(element<QLineEdit>(okno, n)->isVisible()) << n;
  EXPECT_TRUE(element<QLineEdit>(okno, "Text1")->isVisible());
  EXPECT_TRUE(element<QComboBox>(okno, "Combo2")->isVisible());
  // The red mark stays until the save button is clicked; the stored formula for the comparison
  // type is COMPARE1.
  EXPECT_TRUE(okno.czerwony());
  wpisz(okno, "Text1", "Zgodność z wzorcem");
  kliknij(okno, "SSCommand3");
  EXPECT_FALSE(okno.czerwony());
  EXPECT_EQ(zestaw().ParametryZestawu.at(0).Formula, "COMPARE1");

  app::WyborKOVA wybor(s, d, 5, 0, 0);
  ASSERT_TRUE(wybor.Laduj());
  ui::KOVA k(wybor);
  k.show();
  auto *grid = element<QTableWidget>(k, "Grid1");
  // Each typed key moves the selection to the first program whose text begins with what has been
  // typed so far.
  QTest::keyClicks(element<QLineEdit>(k, "Text1_1"), "RW-12");
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(wybor.wybranyProgram(), 0);
  EXPECT_EQ(k.findChild<QLineEdit *>("Text1_2"), nullptr); // two described columns, two boxes
}
