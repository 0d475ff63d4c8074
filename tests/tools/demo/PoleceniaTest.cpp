// The command lines of imagomet-demo and imagomet-podajnik: arguments that would point them at
// the current folder or the file-system root are refused before anything is written.
#include "Polecenia.h"
#include "TestSupport.h"

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace imagomet;

namespace {

// Runs a tool in an empty current folder and says what it left there.
struct Przebieg {
  int kod;
  QString bledy;
  QStringList pozostawione;
};

template <class F> Przebieg wBiezacym(F uruchom) {
  test::TempFolder biezacy;
  const QString stary = QDir::currentPath();
  QDir::setCurrent(biezacy.path());
  QString out, err;
  QTextStream o(&out), e(&err);
  const int kod = uruchom(o, e);
  QDir::setCurrent(stary);
  return {kod, err, QDir(biezacy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)};
}

} // namespace

TEST(PoleceniaDemo, AnEmptyOrMissingFolderIsRefusedWithUsage) {
  const QList<QStringList> przypadki{{}, {""}, {"  "}, {"a", "b"}, {"-x"}, {"--katalog"}};
  for (const QStringList &a : przypadki) {
    const auto p = wBiezacym([&](QTextStream &, QTextStream &e) {
      return demo::UruchomDemo(QStringList{"imagomet-demo"} + a, e);
    });
    EXPECT_EQ(p.kod, 2) << a.join('|').toStdString();
    EXPECT_TRUE(p.bledy.startsWith("usage: imagomet-demo PROGRAM_DIR")) << p.bledy.toStdString();
    EXPECT_TRUE(p.pozostawione.isEmpty()) << p.pozostawione.join(' ').toStdString();
  }
  EXPECT_FALSE(QFile::exists("/Imagomet.MDB"));
}

// Typed at a tool on the PATH, --help gives the usage and writes nothing.
TEST(PoleceniaDemo, HelpGivesTheUsageOfBothTools) {
  for (const QString &opcja : {QStringLiteral("-h"), QStringLiteral("--help")}) {
    const auto d = wBiezacym([&](QTextStream &, QTextStream &e) {
      return demo::UruchomDemo({"imagomet-demo", opcja}, e);
    });
    EXPECT_EQ(d.kod, 0);
    EXPECT_TRUE(d.bledy.startsWith("usage: imagomet-demo PROGRAM_DIR"));
    EXPECT_TRUE(d.pozostawione.isEmpty()) << d.pozostawione.join(' ').toStdString();
    QString wyjscie;
    const auto p = wBiezacym([&](QTextStream &o, QTextStream &e) {
      const int kod = demo::UruchomPodajnik({"imagomet-podajnik", opcja}, o, e);
      o.flush();
      wyjscie = *o.string();
      return kod;
    });
    EXPECT_EQ(p.kod, 0);
    EXPECT_TRUE(wyjscie.startsWith("usage: imagomet-podajnik")) << wyjscie.toStdString();
  }
}

TEST(PoleceniaDemo, OnATerminalTheMakingIsShownToTheEndWithMessagesOnLinesOfTheirOwn) {
  test::TempFolder program;
  QString err;
  QTextStream e(&err);
  ASSERT_EQ(demo::UruchomDemo({"imagomet-demo", program.path()}, e, true), 0) << err.toStdString();
  // Each part rewrites its own line and ends it at 100 %.
  const QStringList linie = err.split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(linie.isEmpty());
  EXPECT_TRUE(linie.last().endsWith("Zdjęcia części: 100 %")) << err.toStdString();
  for (const QString &l : linie)
    if (l.contains('\r'))
      EXPECT_TRUE(l.endsWith(" %")) << l.toStdString();
  EXPECT_TRUE(err.endsWith('\n'));

  // Not on a terminal: nothing but the messages.
  test::TempFolder drugi;
  QString cicho;
  QTextStream c(&cicho);
  ASSERT_EQ(demo::UruchomDemo({"imagomet-demo", drugi.path()}, c), 0);
  EXPECT_FALSE(cicho.contains('%')) << cicho.toStdString();
}

TEST(PoleceniaPodajnik, EmptyFoldersAreRefusedAndAGoodLineDropsThePhotos) {
  test::TempFolder zdjecia, cel;
  ASSERT_TRUE(test::ZapiszPlik(zdjecia.file("a.jpg"), "A"));
  const QList<QStringList> zle{
      {},
      {zdjecia.path()},
      {"", cel.path()},
      {zdjecia.path(), ""},
      {zdjecia.path(), " "},
      {"-x", cel.path()},
      {zdjecia.path(), "--cel"},
      {zdjecia.path(), cel.path(), "x"},
      {zdjecia.path(), cel.path(), "0", "1", "2"},
  };
  for (const QStringList &a : zle) {
    const auto p = wBiezacym([&](QTextStream &o, QTextStream &e) {
      return demo::UruchomPodajnik(QStringList{"imagomet-podajnik"} + a, o, e);
    });
    EXPECT_EQ(p.kod, 2) << a.join('|').toStdString();
    EXPECT_TRUE(p.bledy.startsWith("usage: imagomet-podajnik")) << p.bledy.toStdString();
    EXPECT_TRUE(p.pozostawione.isEmpty()) << p.pozostawione.join(' ').toStdString();
  }
  EXPECT_TRUE(QDir(cel.path()).isEmpty());

  const auto p = wBiezacym([&](QTextStream &o, QTextStream &e) {
    return demo::UruchomPodajnik({"imagomet-podajnik", zdjecia.path(), cel.path(), "0", "2"}, o, e);
  });
  EXPECT_EQ(p.kod, 0) << p.bledy.toStdString();
  EXPECT_EQ(QDir(cel.path()).entryList(QDir::Files),
            (QStringList{"czesc_0001.jpg", "czesc_0002.jpg"}));
}
