// The archive folder and the reserved archive names, whatever the folder setting ends with.
#include "TestSupport.h"
#include "app/StanProgramu.h"
#include "session/Zapis.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

using namespace imagomet;

// Each case sets the archive folder setting and expects the reserved name at one path: a setting
// equal to the program folder sends it to its "Obrazy archiwum" subfolder, and a trailing slash
// changes neither result.
TEST(Archiwum, TheFolderSettingIsJoinedWithTheNameAsAPath) {
  test::TempFolder t;
  const QString program = t.path() + "/Imagomet", archiwum = t.path() + "/archx";
  QDir().mkpath(program);
  QDir().mkpath(archiwum);
  app::StanProgramu s;
  s.KatalogProgramu = program;
  // The fixed moment and sequence number 1 make the expected name fully predictable, ending in
  // _001.
  const QDateTime chwila(QDate(2026, 12, 13), QTime(11, 30));
  const struct {
    QString ustawienie;
    QString plik;
  } przypadki[] = {
      {archiwum, archiwum + "/S8_2026_12_13_11_30_001.jpg"},
      {archiwum + "/", archiwum + "/S8_2026_12_13_11_30_001.jpg"},
      {program, program + "/Obrazy archiwum/S8_2026_12_13_11_30_001.jpg"},
      {program + "/", program + "/Obrazy archiwum/S8_2026_12_13_11_30_001.jpg"},
  };
  for (const auto &c : przypadki) {
    SCOPED_TRACE(c.ustawienie.toStdString());
    s.RekordUstawien.ArchiwumP = c.ustawienie;
    const QString jpg =
        session::ZarezerwujNazweArchiwum(session::FolderArchiwum(s), "S8", chwila, 1);
    // cleanPath folds the doubled slash left by joining a setting that ends in "/", so both
    // spellings compare with one path.
    EXPECT_EQ(QDir::cleanPath(jpg), c.plik);
    EXPECT_TRUE(QFile::exists(c.plik));
    // Reserving creates the file, so it is removed to let the next case, which expects the same
    // name, start from an empty folder.
    QFile::remove(c.plik);
  }
  // Nothing landed beside the folders, in their parent.
  EXPECT_EQ(QDir(t.path()).entryList(QDir::Files), QStringList{});
}
