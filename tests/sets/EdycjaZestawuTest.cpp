// The set editor's save sequences on a real own database file and real image folders.
#include "sets/EdycjaZestawu.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/SchematMoj.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::sets;
using platform::Odpowiedz;
using test::DialogiSkryptowe;

namespace {

const QString Uwaga = "UWAGA !!!";

// Every file under a folder with its bytes: "byte-identical" is this map being equal.
QMap<QString, QByteArray> zawartosc(const QString &katalog) {
  QMap<QString, QByteArray> m;
  QDirIterator it(katalog, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    m.insert(QDir(katalog).relativeFilePath(p), f.readAll());
  }
  return m;
}

class EdycjaZestawuT : public ::testing::Test {
protected:
  void SetUp() override {
    auto s = db::PrzygotujBazeMoja(program.path(), "edycja", d);
    ASSERT_TRUE(s.polaczenie.isValid());
    m = MagazynZestawow(s.polaczenie);
    QDir(program.path()).mkdir("Obrazy wzorcowe");
    QDir(program.path()).mkdir("Obrazy pomocnicze");
  }
  // A small real picture in the source folder.
  QString obraz(const QString &nazwa, QRgb kolor, const char *format) {
    QImage i(8, 6, QImage::Format_RGB32);
    i.fill(kolor);
    const QString p = zrodla.file(nazwa);
    EXPECT_TRUE(i.save(p, format));
    return p;
  }
  QByteArray bajty(const QString &p) {
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  QString wzorcowe(const QString &n) { return program.file("Obrazy wzorcowe/" + n); }
  QString pomocnicze(const QString &n) { return program.file("Obrazy pomocnicze/" + n); }

  // A committed set with images, parameters, click descriptions and a taught position.
  int zestaw(const QString &nazwa, int obrazy, int parametry, int klikniecia) {
    EdycjaZestawu e(m, d, program.path());
    EXPECT_TRUE(e.Nowy().ok());
    e.Nazwa = nazwa;
    e.LiczbaO = QString::number(obrazy);
    for (int i = 1; i <= obrazy; ++i)
      EXPECT_TRUE(e.DodajObraz({"obraz " + QString::number(i),
                                obraz(nazwa + QString::number(i) + ".bmp", qRgb(i, 2, 3), "BMP"),
                                {}})
                      .ok());
    EXPECT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
    EXPECT_TRUE(e.Zakoncz().ok());
    for (int i = 1; i <= parametry; ++i) {
      WierszParametru p;
      p.IDP = e.IDZestawu();
      p.Lp = i;
      p.Nazwa = "P" + QString::number(i);
      p.Formula = "X" + QString::number(i);
      EXPECT_TRUE(m.Dodaj(p).ok());
    }
    for (int i = 1; i <= klikniecia; ++i) {
      WierszKlikniecia k;
      k.IDP = e.IDZestawu();
      k.Nr = i;
      k.NrObraz = 1;
      EXPECT_TRUE(m.Dodaj(k).ok());
    }
    WierszSekwencji s;
    s.IDP = e.IDZestawu();
    s.Lp = 1;
    EXPECT_TRUE(m.Dodaj(s).ok());
    return e.IDZestawu();
  }

  test::TempFolder program, zrodla;
  DialogiSkryptowe d;
  MagazynZestawow m;
};

} // namespace

// Stored names keep the prefixes and folders, put a separator between set and image, and keep
// the whole extension.
TEST(NazwaPlikuObrazu, UniqueNamesWithWholeExtensions) {
  const struct {
    QChar p;
    int s, i;
    const char *zrodlo, *nazwa;
  } przypadki[] = {
      {'G', 12, 7, "C:\\a\\b.JPG", "G12_7.JPG"},   {'P', 12, 7, "/x/x.bmp", "P12_7.bmp"},
      {'G', 1, 23, "/x/a.bmp", "G1_23.bmp"},       {'G', 12, 3, "/x/a.bmp", "G12_3.bmp"},
      {'G', 4, 5, "/x/zdjęcie.jpeg", "G4_5.jpeg"}, {'P', 4, 5, "/x/bez", "P4_5"},
  };
  for (const auto &c : przypadki)
    EXPECT_EQ(NazwaPlikuObrazu(c.p, c.s, c.i, c.zrodlo), c.nazwa) << c.zrodlo;
}

// Creating: every check of "&Zapisz" in order, with its message and field; then the set row and
// the files under their own names; a ".jpeg" keeps its extension.
TEST_F(EdycjaZestawuT, CreateChecksThenSavesRowsAndFiles) {
  zestaw("Wałek", 1, 0, 0);
  EdycjaZestawu e(m, d, program.path());
  ASSERT_TRUE(e.Nowy().ok());
  EXPECT_EQ(e.Tytul(), "Nowy zestaw");
  EXPECT_EQ(e.EtykietaNazwy(), "Nazwa zestawu:");
  EXPECT_EQ(e.LiczbaP, "5");
  EXPECT_EQ(e.LiczbaO, "1");
  using P = EdycjaZestawu::Pole;
  const struct {
    const char *nazwa, *p, *o;
    P pole;
    const char *tekst, *tytul;
  } przypadki[] = {
      {" ", "5", "2", P::Nazwa, "Nie wprowadzono nazwy zestawu - Popraw !", "UWAGA !!!"},
      {"Tuleja", "", "2", P::LiczbaP,
       "Nieprawidłowa wartość pola: Liczba powtórzeń pomiaru - Popraw !", "UWAGA !!!"},
      {"Tuleja", "x", "2", P::LiczbaP, "Liczba powtórzeń pomiaru nie jest liczbą - Popraw !",
       "UWAGA !!!"},
      {"Tuleja", "5", "", P::LiczbaO,
       "Nieprawidłowa wartość pola: Liczba przetwarzanych obrazów - Popraw !", "UWAGA !!!"},
      {"Tuleja", "5", "dwa", P::LiczbaO, "Liczba przetwarzanych obrazów nie jest liczbą - Popraw !",
       "UWAGA !!!"},
      {"Tuleja", "0", "2", P::LiczbaP, "Wprowadzono wartość z poza zakresu 1 - 40 - Popraw !",
       "UWAGA !!!"},
      {"Tuleja", "41", "2", P::LiczbaP, "Wprowadzono wartość z poza zakresu 1 - 40 - Popraw !",
       "UWAGA !!!"},
      {"Tuleja", "40", "2", P::LiczbaO,
       "Niekompletna lista przetwarzanych obrazów. Dodaj obrazy do listy (przynajmniej nazwę) - "
       "Popraw !",
       "UWAGA !!!"},
  };
  e.DodajObraz({"bok", obraz("bok.jpeg", qRgb(9, 9, 9), "JPEG"), obraz("aux.bmp", 0, "BMP")});
  for (const auto &c : przypadki) {
    e.Nazwa = QString::fromUtf8(c.nazwa);
    e.LiczbaP = c.p;
    e.LiczbaO = c.o;
    EXPECT_EQ(e.Zapisz(), c.pole) << c.tekst;
    const auto w = d.odbierz();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].tekst, QString::fromUtf8(c.tekst));
    EXPECT_EQ(w[0].przyciski, 16);
    EXPECT_EQ(w[0].tytul, c.tytul);
  }
  // Adding stops at "Liczba przetwarzanych obrazów"; a second row lets it save.
  e.LiczbaO = "2";
  ASSERT_TRUE(e.MoznaDodacObraz());
  e.DodajObraz({"góra", {}, {}});
  EXPECT_FALSE(e.MoznaDodacObraz());
  // "+" then says why, with the count, and what to do.
  EXPECT_TRUE(e.PowodBlokadyDodania().contains("lista zawiera już 2 obrazy,"))
      << e.PowodBlokadyDodania().toStdString();
  EXPECT_TRUE(e.PowodBlokadyDodania().contains("zwiększ najpierw tę liczbę"));
  e.LiczbaO = "dwa";
  EXPECT_TRUE(e.PowodBlokadyDodania().contains("nie zawiera liczby"));
  e.LiczbaO = "3";
  EXPECT_TRUE(e.PowodBlokadyDodania().isEmpty());
  e.LiczbaO = "2";
  e.Nazwa = "wałek"; // any letter case is the same name
  EXPECT_EQ(e.Zapisz(), P::Nazwa);
  EXPECT_EQ(d.odbierz().at(0).tytul, "UWAGA!!!");
  e.Nazwa = "Tuleja's";
  e.LiczbaP = "1";
  EXPECT_EQ(e.Zapisz(), P::Brak);
  ASSERT_TRUE(e.Zakoncz().ok());

  const auto z = m.Zestaw(e.IDZestawu());
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Nazwa, "Tuleja's");
  EXPECT_EQ(z->LiczbaP, 1);
  EXPECT_EQ(z->LiczbaO, 2);
  const auto o = *m.WierszeZestawu<WierszObrazu>(e.IDZestawu());
  ASSERT_EQ(o.size(), 2u);
  const QString g = QString("G%1_%2.jpeg").arg(e.IDZestawu()).arg(o[0].ID);
  EXPECT_EQ(o[0].Plik, g);
  EXPECT_EQ(o[0].PlikP, QString("P%1_%2.bmp").arg(e.IDZestawu()).arg(o[0].ID));
  EXPECT_EQ(bajty(wzorcowe(g)), bajty(zrodla.file("bok.jpeg")));
  EXPECT_EQ(o[1].Lp, 2);
  EXPECT_FALSE(o[1].Plik); // an empty box stores null
}

// Cancel after images (one of them replacing a file left by a deleted set) and rows written
// inside the transaction: the program folder, database file included, is byte-identical.
TEST_F(EdycjaZestawuT, CancelLeavesDatabaseAndImageFoldersByteIdentical) {
  zestaw("Wałek", 1, 1, 1);
  // A leftover of an earlier set under the name the next image will get.
  const int s = m.NowyIDZestawu();
  QFile stary(wzorcowe(QString("G%1_2.BMP").arg(s))); // the first new image will be ID 2
  ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
  stary.write("stary obraz");
  stary.close();
  const auto przed = zawartosc(program.path());
  {
    EdycjaZestawu e(m, d, program.path());
    ASSERT_TRUE(e.Nowy().ok());
    ASSERT_EQ(e.IDZestawu(), s);
    e.LiczbaO = "3";
    e.DodajObraz({"a", obraz("a.bmp", qRgb(1, 1, 1), "BMP"), obraz("a2.jpeg", 0, "JPEG")});
    e.DodajObraz({"b", obraz("b.bmp", qRgb(2, 2, 2), "BMP"), {}});
    ASSERT_EQ(e.obrazy().size(), 2u);
    ASSERT_EQ(e.obrazy()[0].ID, 2);
    // A second choice for the same row replaces this edit's own copy.
    e.ZmienObraz(0, {"a", obraz("c.bmp", qRgb(3, 3, 3), "BMP"), {}});
    WierszParametru p;
    p.IDP = s;
    p.Nazwa = "Średnica";
    ASSERT_TRUE(m.Dodaj(p).ok());
    e.Nazwa = "Tuleja";
    e.LiczbaO = "2";
    ASSERT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
    EXPECT_NE(zawartosc(program.path()), przed);
  } // the dialog closed by its frame: never confirmed
  EXPECT_EQ(zawartosc(program.path()), przed);
}

// Changing an image row to a new picture replaces its file under the row's own name; the row's
// own file chosen again is not copied; cancelling puts the old picture back.
TEST_F(EdycjaZestawuT, ChangedImageIsReplacedAndRestoredOnCancel) {
  const int s = zestaw("Wałek", 1, 1, 0);
  const auto przed = zawartosc(program.path());
  const auto wiersz = m.WierszeZestawu<WierszObrazu>(s)->at(0);
  {
    EdycjaZestawu e(m, d, program.path());
    ASSERT_TRUE(e.Popraw(*m.Zestaw(s)).ok());
    EXPECT_EQ(e.Tytul(), "Popraw zestaw");
    const PolaObrazu p = e.Pola(0);
    EXPECT_EQ(p.Glowny, wzorcowe(*wiersz.Plik));
    EXPECT_TRUE(p.Pomocniczy.isEmpty());
    EXPECT_TRUE(e.ZmienObraz(0, {"nowa", p.Glowny, {}}).ok()); // same file: nothing copied
    EXPECT_EQ(zawartosc(program.path()).value("Obrazy wzorcowe/" + *wiersz.Plik),
              przed.value("Obrazy wzorcowe/" + *wiersz.Plik));
    EXPECT_TRUE(e.ZmienObraz(0, {"nowa", obraz("n.bmp", qRgb(7, 7, 7), "BMP"), {}}).ok());
    EXPECT_EQ(bajty(wzorcowe(*wiersz.Plik)), bajty(zrodla.file("n.bmp")));
    // Changing without renaming passes the duplicate check.
    EXPECT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
    ASSERT_TRUE(e.Zakoncz().ok());
  }
  EXPECT_EQ(m.WierszeZestawu<WierszObrazu>(s)->at(0).Nazwa, "nowa");
  EXPECT_EQ(bajty(wzorcowe(*wiersz.Plik)), bajty(zrodla.file("n.bmp")));
  EXPECT_EQ(zawartosc(program.path()).size(), przed.size()); // nothing set aside remains

  const auto poZmianie = zawartosc(program.path());
  {
    EdycjaZestawu e(m, d, program.path());
    ASSERT_TRUE(e.Popraw(*m.Zestaw(s)).ok());
    e.ZmienObraz(0, {"inna", obraz("i.bmp", qRgb(8, 8, 8), "BMP"), {}});
    ASSERT_TRUE(e.Zakoncz().ok()); // cancelled
  }
  EXPECT_EQ(zawartosc(program.path()), poZmianie);
}

// Image rows: delete keeps the others' numbers, a new row fills the freed number, and moving
// exchanges numbers with the neighbour even across that gap.
TEST_F(EdycjaZestawuT, ImageRowsDeleteMoveAndRefill) {
  EdycjaZestawu e(m, d, program.path());
  ASSERT_TRUE(e.Nowy().ok());
  e.LiczbaO = "3";
  for (const char *n : {"a", "b", "c"})
    e.DodajObraz({n, {}, {}});
  e.Wybierz(1);
  d.odpowiedz(Odpowiedz::Nie);
  e.UsunObraz();
  EXPECT_EQ(e.obrazy().size(), 3u);
  d.odpowiedz(Odpowiedz::Tak);
  e.UsunObraz();
  EXPECT_EQ(d.odbierzTeksty(), QStringList(2, "Czy usunąć wskazany obraz wzorcowy ?"));
  ASSERT_EQ(e.obrazy().size(), 2u);
  EXPECT_EQ(e.obrazy()[1].Lp, 3);
  e.Wybierz(1);
  e.PrzesunObraz(-1); // "c" up: the two exchange 1 and 3
  EXPECT_EQ(e.obrazy()[0].Nazwa, "c");
  EXPECT_EQ(e.obrazy()[0].Lp, 1);
  EXPECT_EQ(e.wybrany(), 0);
  e.PrzesunObraz(-1); // not on the first row
  EXPECT_EQ(e.obrazy()[0].Nazwa, "c");
  e.DodajObraz({"d", {}, {}});
  ASSERT_EQ(e.obrazy().size(), 3u);
  EXPECT_EQ(e.obrazy()[1].Nazwa, "d");
  EXPECT_EQ(e.obrazy()[1].Lp, 2);
}

// Copy: every row but the taught positions under a new ID, sharing the image files; cancelling
// leaves no trace; a set without parameters is refused.
TEST_F(EdycjaZestawuT, CopyWithImagesAndItsCancel) {
  const int s = zestaw("Wałek", 2, 3, 4);
  auto z = *m.Zestaw(s);
  z.K_X = 0.5f;
  z.K_Y = 0.25f;
  ASSERT_TRUE(m.Zmien(z).ok());
  const auto przed = zawartosc(program.path());
  {
    EdycjaZestawu e(m, d, program.path());
    ASSERT_TRUE(e.Kopiuj(z).ok());
    EXPECT_EQ(e.Tytul(), "Nowy zestaw wg wskazanego (Wałek)");
    EXPECT_EQ(e.EtykietaNazwy(), "Nazwa nowego zestawu:");
    EXPECT_TRUE(e.Nazwa.isEmpty());
    EXPECT_EQ(e.obrazy().size(), 2u);
  }
  EXPECT_EQ(zawartosc(program.path()), przed);

  EdycjaZestawu e(m, d, program.path());
  ASSERT_TRUE(e.Kopiuj(z).ok());
  e.Nazwa = "Wałek 2";
  ASSERT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
  ASSERT_TRUE(e.Zakoncz().ok());
  const auto k = *m.Zestaw(e.IDZestawu());
  EXPECT_NE(k.ID, s);
  EXPECT_EQ(k.Nazwa, "Wałek 2");
  EXPECT_EQ(k.LiczbaP, z.LiczbaP);
  EXPECT_EQ(k.LiczbaO, 2);
  EXPECT_EQ(k.K_X, 0.5f);
  EXPECT_EQ(k.K_Y, 0.25f);
  const auto po = *m.WierszeZestawu<WierszParametru>(k.ID);
  ASSERT_EQ(po.size(), 3u);
  EXPECT_EQ(po[2].Formula, "X3");
  EXPECT_EQ(m.WierszeZestawu<WierszKlikniecia>(k.ID)->size(), 4u);
  EXPECT_TRUE(m.WierszeZestawu<WierszSekwencji>(k.ID)->empty());
  const auto obrazy = *m.WierszeZestawu<WierszObrazu>(k.ID);
  ASSERT_EQ(obrazy.size(), 2u);
  EXPECT_EQ(obrazy[0].Plik, (*m.WierszeZestawu<WierszObrazu>(s))[0].Plik);
  EXPECT_EQ(m.WierszeZestawu<WierszParametru>(s)->size(), 3u);

  const int pusty = zestaw("Pusty", 0, 0, 0);
  EdycjaZestawu bez(m, d, program.path());
  EXPECT_FALSE(bez.Kopiuj(*m.Zestaw(pusty)).ok());
  EXPECT_FALSE(bez.otwarta());
  const auto w = d.odbierz();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tekst, "Wskazany zestaw pomiarowy nie zawiera definicji mierzonych parametrów - "
                        "Przerywam !");
  EXPECT_EQ(w[0].tytul, "UWAGA !!!");
}

// Delete the third of five sets: two questions, then its rows of every table; the others and
// the image files stay.
TEST_F(EdycjaZestawuT, DeleteThirdOfFive) {
  std::vector<int> id;
  for (int i = 1; i <= 5; ++i)
    id.push_back(zestaw("Z" + QString::number(i), 1, 2, 2));
  const auto pliki = zawartosc(program.path() + "/Obrazy wzorcowe");
  d.odpowiedz(Odpowiedz::Tak);
  d.odpowiedz(Odpowiedz::Nie);
  EXPECT_FALSE(UsunZestaw(m, d, id[2]));
  EXPECT_TRUE(m.Zestaw(id[2]));
  d.odpowiedz(Odpowiedz::Tak);
  d.odpowiedz(Odpowiedz::Tak);
  EXPECT_TRUE(UsunZestaw(m, d, id[2]));
  const auto w = d.odbierz();
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].tekst, "Czy jesteś pewien, że chcesz usunąć wybrany zestaw pomiarowy ?");
  EXPECT_EQ(w[1].tekst, "Program gotowy do usunięcia zestawu - Usunąć ?");
  EXPECT_EQ(w[3].przyciski, 4 + 16);
  EXPECT_EQ(w[3].tytul, Uwaga);
  EXPECT_FALSE(w[3].dzwiek);
  EXPECT_FALSE(m.Zestaw(id[2]));
  EXPECT_TRUE(m.WierszeZestawu<WierszParametru>(id[2])->empty());
  EXPECT_TRUE(m.WierszeZestawu<WierszObrazu>(id[2])->empty());
  EXPECT_TRUE(m.WierszeZestawu<WierszKlikniecia>(id[2])->empty());
  EXPECT_TRUE(m.WierszeZestawu<WierszSekwencji>(id[2])->empty());
  EXPECT_EQ(m.Zestawy()->size(), 4u);
  EXPECT_EQ(m.WierszeZestawu<WierszParametru>(id[3])->size(), 2u);
  EXPECT_EQ(zawartosc(program.path() + "/Obrazy wzorcowe"), pliki);
}

// The main drawing and the automatic-measurement switch: a set made here can reach "&Automat".
TEST_F(EdycjaZestawuT, MainDrawingAndStartXOpenTheAutomaticSession) {
  const int s = zestaw("Wałek", 2, 1, 0);
  auto z = *m.Zestaw(s);
  z.K_X = z.K_Y = 0.01f;
  ASSERT_TRUE(m.Zmien(z).ok());
  EXPECT_FALSE(MoznaAutomat(m.Zawartosc(*m.Zestaw(s))));
  {
    EdycjaZestawu e(m, d, program.path());
    ASSERT_TRUE(e.Popraw(*m.Zestaw(s)).ok());
    EXPECT_EQ(e.rysunek(), -1);
    EXPECT_FALSE(e.Automat);
    e.WybierzRysunek(1);
    e.Automat = true;
    ASSERT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
    ASSERT_TRUE(e.Zakoncz().ok());
  }
  const auto po = *m.Zestaw(s);
  EXPECT_EQ(po.RysunekG, wzorcowe(*(*m.WierszeZestawu<WierszObrazu>(s))[1].Plik));
  EXPECT_EQ(po.StartX, 0.0f);
  EXPECT_TRUE(MoznaAutomat(m.Zawartosc(po)));
  // Reopened, the editor shows the choice; clearing it clears both columns.
  EdycjaZestawu e(m, d, program.path());
  ASSERT_TRUE(e.Popraw(po).ok());
  EXPECT_EQ(e.rysunek(), 1);
  EXPECT_TRUE(e.Automat);
  e.WybierzRysunek(-1);
  e.Automat = false;
  ASSERT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Brak);
  ASSERT_TRUE(e.Zakoncz().ok());
  EXPECT_FALSE(m.Zestaw(s)->RysunekG);
  EXPECT_FALSE(m.Zestaw(s)->StartX);
}

TEST(MaleOkna, ImageNameAndNumberChecks) {
  DialogiSkryptowe d;
  EXPECT_TRUE(SprawdzObraz({"Widok", {}, {}}, d));
  EXPECT_FALSE(SprawdzObraz({"  ", "/a.bmp", {}}, d));
  EXPECT_TRUE(SprawdzLiczbe("-1,5", d));
  EXPECT_FALSE(SprawdzLiczbe("1,5mm", d));
  EXPECT_EQ(d.odbierzTeksty(), (QStringList{"Nie wprowadzono nazwy obrazu - Popraw !",
                                            "Wprowadzona wartość nie jest liczbą - Popraw !"}));
}

// A set row the database refuses is told with the driver's reason and the dialog stays open,
// unconfirmed.
TEST_F(EdycjaZestawuT, RefusedRowIsToldNotConfirmed) {
  {
    QSqlQuery q(test::PolaczenieTestowe(program.file("Imagomet.MDB")));
    ASSERT_TRUE(q.exec("Create Trigger odmowa Before Insert On Imagomet_Zestaw "
                       "Begin Select Raise(Abort, 'odmowa zapisu'); End"));
  }
  EdycjaZestawu e(m, d, program.path());
  ASSERT_TRUE(e.Nowy().ok());
  e.Nazwa = "Tuleja";
  e.LiczbaO = "0";
  EXPECT_EQ(e.Zapisz(), EdycjaZestawu::Pole::Nazwa);
  EXPECT_FALSE(e.Zatwierdzono());
  const auto w = d.odbierzTeksty();
  ASSERT_EQ(w.size(), 1);
  EXPECT_TRUE(w[0].contains("odmowa zapisu")) << w[0].toStdString();
}

// What "&Automat" still needs, one reason a line, in step with MoznaAutomat: the reasons go
// one by one as the set gets its scale, its switch and its reference picture.
TEST(BrakiZestawu, TheAutomaticSessionSaysWhatItNeeds) {
  test::TempFolder program;
  WybranyZestaw z;
  EXPECT_EQ(BrakiAutomatu(z).size(), 1);
  auto &r = z.RekordZestawu.emplace();
  r.ID = 1;
  const auto braki = [&] {
    EXPECT_EQ(BrakiAutomatu(z).isEmpty(), MoznaAutomat(z));
    return BrakiAutomatu(z).join('|');
  };
  EXPECT_TRUE(braki().contains("skalibrowany"));
  EXPECT_TRUE(braki().contains("Pomiar automatyczny"));
  EXPECT_TRUE(braki().contains("obrazu wzorcowego"));
  r.K_X = 0.01f;
  r.StartX = 0;
  EXPECT_EQ(BrakiAutomatu(z).size(), 1);
  r.RysunekG = program.file("brak.bmp");
  EXPECT_TRUE(braki().contains(program.file("brak.bmp"))); // named: the file is gone
  QFile plik(*r.RysunekG);
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  plik.close();
  EXPECT_EQ(braki(), "");
  EXPECT_EQ(BrakiNauczania(z, false).size(), 2); // switched off, and no images
  EXPECT_TRUE(BrakiPomiaru(z).isEmpty());
}
