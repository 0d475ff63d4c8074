// The watched camera folder, on real folders.

#include "platform/FolderObserwowany.h"
#include "TestSupport.h"
#include "platform/PlikObrazu.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace imagomet::platform;
using imagomet::test::TempFolder;
using Wynik = FolderObserwowany::Wynik;

namespace {

void zapisz(const QString &plik, const QByteArray &dane) {
  ASSERT_TRUE(imagomet::test::ZapiszPlik(plik, dane));
}
const auto czytaj = imagomet::test::CzytajPlik;

QByteArray bmp(int w, int h) {
  QImage obraz(w, h, QImage::Format_RGB32);
  obraz.fill(qRgb(10, 200, 30));
  QByteArray dane;
  QBuffer b(&dane);
  b.open(QIODevice::WriteOnly);
  obraz.save(&b, "BMP");
  return dane;
}

struct Katalogi {
  TempFolder t;
  QString ac = t.path() + "/in/", ack = t.path() + "/out/", roboczy = t.file("temp0.bmp");
  Katalogi() {
    QDir().mkpath(ac);
    QDir().mkpath(ack);
  }
};

} // namespace

TEST(FolderObserwowany, OpeningDeletesOnlyThePicturesAndAnEmptySettingWatchesNothing) {
  Katalogi k;
  zapisz(k.ac + "stare.jpg", "x");
  zapisz(k.ac + "opis.txt", "x");
  FolderObserwowany f;
  EXPECT_EQ(f.uruchom({k.ac, true, {}}, [&] { return k.roboczy; }), "");
  EXPECT_TRUE(f.dziala());
  EXPECT_EQ(QDir(k.ac).entryList(QDir::Files), QStringList{"opis.txt"});
  f.uruchom({}, [&] { return k.roboczy; });
  EXPECT_FALSE(f.dziala());
  // Not set means no folder at all, not the current one.
  const QString cwd = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(k.ac));
  zapisz("notatka.txt", "x");
  EXPECT_EQ(f.krok(), Wynik::Pusto);
  EXPECT_TRUE(QFile::exists("notatka.txt"));
  QDir::setCurrent(cwd);
}

TEST(FolderObserwowany, PicturesByTheirLastThreeLettersOtherFilesLeftAlone) {
  for (const char *n : {"a.bmp", "b.PCX", "c.Jpg", "d.gif", "e.tif", "fTIF"})
    EXPECT_TRUE(FolderObserwowany::JestObrazem(n)) << n;
  for (const char *n : {"a.jpeg", "b.tiff", "c.png", "bmp.txt", "gi"})
    EXPECT_FALSE(FolderObserwowany::JestObrazem(n)) << n;

  Katalogi k;
  FolderObserwowany f;
  f.uruchom({k.ac, true, {}}, [&] { return k.roboczy; });
  QSignalSpy nowy(&f, &FolderObserwowany::nowyObraz);
  zapisz(k.ac + "a.txt", "notatka");
  zapisz(k.ac + "b.JPG", "zdjecie");
  // The note comes first by name but is passed over: the photo behind it is taken.
  EXPECT_EQ(f.krok(), Wynik::Czeka); // first sight of the photo
  EXPECT_EQ(f.krok(), Wynik::Przekazano);
  ASSERT_EQ(nowy.count(), 1);
  EXPECT_EQ(nowy[0][0].toString(), k.roboczy);
  EXPECT_EQ(czytaj(k.roboczy), "zdjecie");
  EXPECT_FALSE(QFile::exists(k.ac + "b.JPG"));
  EXPECT_TRUE(QDir(k.ack).isEmpty()); // "Usuń plik": no copy kept
  EXPECT_EQ(f.krok(), Wynik::Pusto);
  EXPECT_EQ(czytaj(k.ac + "a.txt"), "notatka");
}

// A station laid out as installed: the program folder with its databases and folders, an
// archive elsewhere, a copy folder and a safe camera folder.
struct Stacja {
  TempFolder t;
  QString program = t.path() + "/Imagomet", archiwum = t.path() + "/archiwum",
          kopie = t.path() + "/kopie", aparat = t.path() + "/aparat";
  Stacja() {
    for (const QString &k :
         {program + "/Pliki", program + "/Obrazy archiwum", program + "/Obrazy wzorcowe",
          archiwum + "/2024", kopie, aparat, t.path() + "/Imagomet2"})
      QDir().mkpath(k);
    zapisz(program + "/Imagomet.MDB", "baza");
    zapisz(program + "/KopiaImagomet.MDB", "kopia");
    zapisz(program + "/temp0.bmp", "roboczy");
    zapisz(program + "/Obrazy wzorcowe/w.jpg", "wzorzec");
    zapisz(archiwum + "/S1_001.jpg", "archiwum");
    QFile::link(program, t.path() + "/skrot");
  }
  UstawieniaFolderu ustawienia(const QString &zdjecia, bool kopia = true) const {
    return {zdjecia, !kopia, kopie, program, archiwum};
  }
};

TEST(FolderObserwowany, FoldersHoldingTheStationsOwnFilesAreRefused) {
  Stacja st;
  const QString &p = st.program, &t = st.t.path();
  const struct {
    QString zdjecia;
    bool kopia;
    const char *odmowa; // a piece of the refusal, "" when the folder may be watched
  } przypadki[] = {
      {p, false, "jest katalogiem programu"},
      {p + "/", false, "jest katalogiem programu"},
      {p + "/Pliki/..", false, "jest katalogiem programu"},
      {t + "/skrot/", false, "jest katalogiem programu"}, // a link to it
      {p + "/Pliki", false, "leży w katalogu programu"},
      {p + "/Obrazy archiwum/", false, "leży w katalogu programu"},
      {t + "/skrot/Obrazy wzorcowe", false, "leży w katalogu programu"},
      {t, false, "zawiera katalog programu"},
      {"/", false, "zawiera katalog programu"},
      {st.archiwum + "/", false, "jest katalogiem archiwum obrazów"},
      {st.archiwum + "/2024", false, "leży w katalogu archiwum obrazów"},
      {st.kopie, true, "jest zarazem katalogiem kopii"},
      {st.kopie, false, ""}, // "Usuń plik": the copy folder plays no part
      {st.aparat, true, ""},
      {t + "/Imagomet2", false, ""}, // a name that only begins like the program folder
      {"", false, ""},
  };
  for (const auto &c : przypadki) {
    SCOPED_TRACE(c.zdjecia.toStdString());
    const QString odmowa = OdmowaFolderu(st.ustawienia(c.zdjecia, c.kopia));
    if (*c.odmowa == 0)
      EXPECT_EQ(odmowa, "");
    else
      EXPECT_TRUE(odmowa.contains(QString::fromUtf8(c.odmowa))) << odmowa.toStdString();
  }
}

TEST(FolderObserwowany, AStoredUnsafeFolderIsNeitherEmptiedNorWatched) {
  Stacja st;
  zapisz(st.program + "/zdjecie.jpg", "x");
  FolderObserwowany f;
  const QString odmowa =
      f.uruchom(st.ustawienia(st.program), [&] { return st.program + "/temp0.bmp"; });
  EXPECT_TRUE(odmowa.contains("jest katalogiem programu")) << odmowa.toStdString();
  EXPECT_FALSE(f.dziala());
  EXPECT_EQ(f.krok(), Wynik::Pusto);
  EXPECT_EQ(f.krok(), Wynik::Pusto);
  for (const char *n : {"Imagomet.MDB", "KopiaImagomet.MDB", "temp0.bmp", "zdjecie.jpg"})
    EXPECT_TRUE(QFile::exists(st.program + "/" + n)) << n;
  EXPECT_EQ(czytaj(st.program + "/temp0.bmp"), "roboczy");
}

TEST(FolderObserwowany, CopyKeptWhenAskedAndAFailedCopyNeverLosesThePhoto) {
  Katalogi k;
  FolderObserwowany f;
  QSignalSpy nowy(&f, &FolderObserwowany::nowyObraz);
  QSignalSpy komunikat(&f, &FolderObserwowany::komunikat);

  f.uruchom({k.ac, false, k.ack}, [&] { return k.roboczy; });
  zapisz(k.ack + "1.bmp", "starsza kopia");
  zapisz(k.ac + "1.bmp", "nowe");
  f.krok();
  EXPECT_EQ(f.krok(), Wynik::Przekazano);
  EXPECT_EQ(czytaj(k.ack + "1.bmp"), "nowe"); // replaces a copy of the same name
  EXPECT_EQ(czytaj(k.roboczy), "nowe");

  // The copy folder disappears: the photo stays, the operator hears of it once, and it goes
  // through as soon as the folder is back, ahead of the photo taken after it.
  ASSERT_TRUE(QDir(k.ack).removeRecursively());
  zapisz(k.ac + "2.bmp", "druga");
  zapisz(k.ac + "3.bmp", "trzecia");
  f.krok();
  EXPECT_EQ(f.krok(), Wynik::BladKopii);
  EXPECT_EQ(f.krok(), Wynik::BladKopii);
  EXPECT_EQ(czytaj(k.ac + "2.bmp"), "druga");
  ASSERT_EQ(komunikat.count(), 1);
  EXPECT_TRUE(komunikat[0][0].toString().contains("2.bmp"))
      << komunikat[0][0].toString().toStdString();
  EXPECT_TRUE(komunikat[0][0].toString().contains(QDir::toNativeSeparators(k.ac)));
  EXPECT_EQ(nowy.count(), 1);
  QDir().mkpath(k.ack);
  EXPECT_EQ(f.krok(), Wynik::Przekazano);
  EXPECT_EQ(czytaj(k.ack + "2.bmp"), "druga");
  EXPECT_EQ(czytaj(k.roboczy), "druga");
  EXPECT_TRUE(QFile::exists(k.ac + "3.bmp"));

  // "Kopiuj do:" with no folder given: also kept and reported.
  f.uruchom({k.ac, false, {}}, [&] { return k.roboczy; });
  zapisz(k.ac + "4.bmp", "czwarta");
  f.krok();
  EXPECT_EQ(f.krok(), Wynik::BladKopii);
  EXPECT_TRUE(QFile::exists(k.ac + "4.bmp"));
  EXPECT_EQ(komunikat.count(), 2);
}

TEST(FolderObserwowany, APhotoStillBeingWrittenIsTakenWholeOnceItStopsGrowing) {
  Katalogi k;
  FolderObserwowany f;
  QSignalSpy nowy(&f, &FolderObserwowany::nowyObraz);
  f.uruchom({k.ac, true, {}}, [&] { return k.roboczy; });

  // The camera writes a 640 x 480 picture in twelve pieces, 150 ms apart (1.8 s in all), while
  // the folder is polled every 500 ms.
  const QByteArray calosc = bmp(640, 480);
  std::atomic<bool> skonczyl{false};
  std::thread aparat([&] {
    QFile plik(k.ac + "IMG_0001.BMP");
    if (!plik.open(QIODevice::WriteOnly))
      return;
    const qsizetype kawalek = calosc.size() / 12 + 1;
    for (qsizetype i = 0; i < calosc.size(); i += kawalek) {
      plik.write(calosc.mid(i, kawalek));
      plik.flush();
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    plik.close();
    skonczyl = true;
  });
  const bool przyszedl = nowy.wait(5000);
  const bool poZapisie = skonczyl;
  aparat.join();
  ASSERT_TRUE(przyszedl);
  EXPECT_TRUE(poZapisie) << "taken while the camera was still writing";
  EXPECT_EQ(czytaj(k.roboczy), calosc);
  const WynikObrazu w = WczytajObraz(k.roboczy);
  ASSERT_TRUE(w.ok()) << w.opis.toStdString();
  EXPECT_EQ(w.obraz.size(), QSize(640, 480));
  EXPECT_TRUE(QDir(k.ac).isEmpty());
}
