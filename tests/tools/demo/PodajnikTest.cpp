#include "Podajnik.h"
#include "TestSupport.h"
#include "platform/FolderObserwowany.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

void zapisz(const QString &plik, const QByteArray &dane) {
  ASSERT_TRUE(imagomet::test::ZapiszPlik(plik, dane));
}
const auto czytaj = imagomet::test::CzytajPlik;

TEST(Podajnik, DropsPicturesUnderFreeNamesWithoutOverwritingAWaitingOne) {
  test::TempFolder zrodlo, cel;
  zapisz(zrodlo.file("b.jpg"), "B");
  zapisz(zrodlo.file("a.bmp"), "A");
  zapisz(zrodlo.file("opis.txt"), "-"); // the watched folder would delete it unread
  const QStringList z = demo::ZdjeciaDoPodania(zrodlo.path());
  ASSERT_EQ(z, (QStringList{zrodlo.file("a.bmp"), zrodlo.file("b.jpg")}));

  zapisz(cel.file("czesc_0001.jpg"), "waiting");
  platform::WynikZ<int> podane;
  EXPECT_EQ(*(podane = demo::PodajZdjecie(z[1], cel.path(), 1)), 2) << podane.opis.toStdString();
  EXPECT_EQ(czytaj(cel.file("czesc_0001.jpg")), "waiting");
  EXPECT_EQ(czytaj(cel.file("czesc_0002.jpg")), "B");
  EXPECT_EQ(*(podane = demo::PodajZdjecie(z[0], cel.path(), 3)), 3);
  EXPECT_EQ(czytaj(cel.file("czesc_0003.bmp")), "A");

  // What lands is taken by the watched folder: nothing but pictures.
  for (const QString &n : QDir(cel.path()).entryList(QDir::Files))
    EXPECT_TRUE(platform::FolderObserwowany::JestObrazem(n)) << n.toStdString();
}

TEST(Podajnik, AMissingFolderIsAnErrorWithItsReason) {
  test::TempFolder zrodlo;
  zapisz(zrodlo.file("a.jpg"), "A");
  platform::WynikZ<int> podane;
  EXPECT_EQ(*(podane = demo::PodajZdjecie(zrodlo.file("a.jpg"), zrodlo.file("nie-ma"), 1)), 0);
  EXPECT_TRUE(podane.opis.contains("nie-ma")) << podane.opis.toStdString();
  EXPECT_EQ(*(podane = demo::PodajZdjecie(zrodlo.file("brak.jpg"), zrodlo.path(), 1)), 0);
  EXPECT_TRUE(podane.opis.contains("brak.jpg")) << podane.opis.toStdString();
}

} // namespace

namespace {

// The hand-over the simulator shows: a dropped photo is taken by the watched folder whole.
TEST(Podajnik, ADroppedPhotoIsHandedOverByTheWatchedFolder) {
  test::TempFolder zrodlo, cel, roboczy;
  zapisz(zrodlo.file("a.jpg"), QByteArray(4096, 'x'));
  platform::FolderObserwowany folder;
  folder.uruchom({cel.path(), true, {}}, [&] { return roboczy.file("temp1.jpg"); });
  ASSERT_EQ(*demo::PodajZdjecie(zrodlo.file("a.jpg"), cel.path(), 1), 1);
  platform::FolderObserwowany::Wynik w = folder.krok();
  for (int i = 0; i < 3 && w == platform::FolderObserwowany::Wynik::Czeka; ++i)
    w = folder.krok();
  EXPECT_EQ(w, platform::FolderObserwowany::Wynik::Przekazano);
  EXPECT_EQ(czytaj(roboczy.file("temp1.jpg")).size(), 4096);
  EXPECT_TRUE(QDir(cel.path()).isEmpty());
}

} // namespace
