/*
 * Tests the main window on a program freshly started in a temporary folder: its button captions
 * and enabled states in table mode, the set list and its keyboard steps, and the confirmation
 * asked before ending. Each test starts from its own StanProgramu and scripted dialogs. The
 * scripted dialogs record every message box and answer the questions from a queue the test fills
 * beforehand.
 */
#include "TestSupport.h"
#include "app/Imagomet.h"
#include "app/Start.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace imagomet;
using platform::DialogiSkryptowe;
using platform::Odpowiedz;

namespace {

// Members are built in declaration order: config home, program folder, dialogs, state. SetUp runs
// only after all of them exist.
class Okno : public ::testing::Test {
protected:
  void SetUp() override {
    // A start that does not return Dalej stops the test. The start's own messages are then
    // cleared, so each test sees only the boxes its own actions cause.
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    d.wyczysc();
  }
  // Writes through the program's own connection, `s.PolaczenieMoje`, so the window reads the row
  // without reopening anything. LiczbaP and LiczbaO are fixed at 5 and 1.
  void dodajZestaw(int id, const QString &nazwa, bool skalibrowany) {
    QSqlQuery q(s.PolaczenieMoje);
    q.prepare("Insert into Imagomet_Zestaw (ID, Nazwa, LiczbaP, LiczbaO, K_X, K_Y) "
              "Values (?, ?, 5, 1, ?, ?)");
    q.addBindValue(id);
    q.addBindValue(nazwa);
    // An empty QVariant binds Null, which makes the set uncalibrated; in SetListEntriesAndKeys
    // such a set disables Command11.
    q.addBindValue(skalibrowany ? QVariant(0.01) : QVariant());
    q.addBindValue(skalibrowany ? QVariant(0.01) : QVariant());
    ASSERT_TRUE(q.exec());
  }
  // Returns null when no button has that object name; the caption loop asserts on that before
  // using the button.
  QPushButton *przycisk(app::Imagomet &o, const char *nazwa) {
    return o.findChild<QPushButton *>(nazwa);
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

TEST_F(Okno, ShellShowsCaptionsAndTableModeStates) {
  app::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  EXPECT_EQ(o.windowTitle(), "KOVA Rudu - Imagomet");
  // The "&" marking a shortcut letter is part of `text()`, so the captions are compared with it.
  const std::pair<const char *, const char *> podpisy[] = {
      {"Command11", "&Pomiar"},     {"Command15", "&Automat"},   {"Command1", "Notatka"},
      {"Command2", "Działania"},    {"Command3", "Niezgodność"}, {"Command14", "Ocena"},
      {"Command16", "&Nauczanie"},  {"Command12", "&Kalibracja"}, {"Command13", "K&opiuj"},
      {"Command10", "&Usuń pomiar"}, {"Command9", "&Logowanie"}, {"Command4", "Koniec"},
      {"SSCommand1", "&Nowy"},      {"SSCommand9", "Nowy &wg."}, {"SSCommand2", "&Popraw"},
      {"SSCommand3", "&Usuń"},      {"SSCommand4", "Edytuj &zawartość zestawu"},
      {"SSCommand8", "U&stawienia"}};
  for (const auto &[nazwa, tekst] : podpisy) {
    auto *b = przycisk(o, nazwa);
    ASSERT_NE(b, nullptr) << nazwa;
    EXPECT_EQ(b->text(), QString::fromUtf8(tekst)) << nazwa;
  }
  // Table mode: no login, no evaluation, no quality records; copy visible.
  EXPECT_FALSE(przycisk(o, "Command9")->isEnabled());
  EXPECT_FALSE(przycisk(o, "Command14")->isEnabled());
  EXPECT_FALSE(przycisk(o, "Command1")->isEnabled());
  EXPECT_TRUE(przycisk(o, "Command13")->isVisible());
  EXPECT_TRUE(przycisk(o, "Command12")->isEnabled());
  EXPECT_TRUE(przycisk(o, "SSCommand1")->isEnabled());
  EXPECT_FALSE(przycisk(o, "Command10")->isEnabled());
  // No sets were inserted, so the list is empty.
  EXPECT_EQ(o.findChild<QComboBox *>("Combo1")->count(), 0);
}

// Three sets in ID order; only ID 7 has Null scales.
TEST_F(Okno, SetListEntriesAndKeys) {
  dodajZestaw(3, "Wałek", true);
  dodajZestaw(7, "Tuleja", false);
  dodajZestaw(9, "Kołnierz", true);
  app::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  auto *combo = o.findChild<QComboBox *>("Combo1");
  ASSERT_EQ(combo->count(), 3);
  // Each entry reads "position. name/ID", for example "1. Wałek/3".
  EXPECT_EQ(combo->itemText(0), "1. Wałek/3");
  EXPECT_EQ(combo->itemText(2), "3. Kołnierz/9");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(o.zestaw().id(), 3);
  EXPECT_TRUE(przycisk(o, "Command11")->isEnabled());

  // PageDown and PageUp step by one entry; a digit key picks an entry by its 1-based position.
  QTest::keyClick(&o, Qt::Key_PageDown);
  EXPECT_EQ(o.zestaw().id(), 7);
  EXPECT_FALSE(przycisk(o, "Command11")->isEnabled()); // never calibrated
  QTest::keyClick(&o, Qt::Key_9);                       // past the end: the last set
  EXPECT_EQ(o.zestaw().id(), 9);
  QTest::keyClick(&o, Qt::Key_PageDown); // nothing after the last
  EXPECT_EQ(combo->currentIndex(), 2);
  QTest::keyClick(&o, Qt::Key_1);
  EXPECT_EQ(o.zestaw().id(), 3);
  QTest::keyClick(&o, Qt::Key_PageUp); // nothing before the first
  EXPECT_EQ(combo->currentIndex(), 0);

  // The remembered entry survives a rebuild; a shorter list selects its last entry.
  QTest::keyClick(&o, Qt::Key_3);
  QSqlQuery q(s.PolaczenieMoje);
  // The third entry was selected; the rebuilt list has only two entries, so index 1 (ID 7) is
  // chosen.
  ASSERT_TRUE(q.exec("Delete from Imagomet_Zestaw Where ID=9"));
  o.LadujZestawy();
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(o.zestaw().id(), 7);
}

TEST_F(Okno, EscapeAsksBeforeEnding) {
  app::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  // The answer is queued before the key, because the question is asked while the key is being
  // handled.
  d.dodajOdpowiedz(Odpowiedz::Nie);
  QTest::keyClick(&o, Qt::Key_Escape);
  ASSERT_EQ(d.zapis().size(), 1u);
  EXPECT_EQ(d.zapis()[0].tekst, "Czy zakończyć program ?");
  EXPECT_EQ(d.zapis()[0].tytul, "UWAGA !!!");
  EXPECT_FALSE(d.zapis()[0].dzwiek);
  // Answering Nie keeps the window open.
  EXPECT_TRUE(o.isVisible());
  d.dodajOdpowiedz(Odpowiedz::Nie);
  // The Koniec button asks the same question, which adds the second record.
  QTest::mouseClick(przycisk(o, "Command4"), Qt::LeftButton);
  EXPECT_EQ(d.zapis().size(), 2u);
}
