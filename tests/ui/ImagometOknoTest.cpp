/*
 * Drives the main window in table mode, started in a program folder where KOVA is not installed.
 * SetUp runs the startup and drains its warning; dodajZestaw then writes sets straight into
 * Imagomet.MDB, calibrated when K_X and K_Y are set. Each test builds the window after that, calls
 * PoStarcie before show, and checks captions and enabled states, moving through the set list by
 * keys and buttons, the exit question asked by Escape, Koniec and the close box, key clashes and
 * tooltips, and reopening the gauge study through the OknaPodrzedne hook. Answers to questions are
 * queued in the scripted dialogs before the action that asks.
 */
#include "DialogiSkryptowe.h"
#include "KlawiszeOkna.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "ui/Imagomet.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace imagomet;
using platform::Odpowiedz;
using test::DialogiSkryptowe;

namespace {

class Okno : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
    // The startup warning is taken here so each test begins with no pending messages.
    EXPECT_EQ(d.odbierzTeksty(),
              QStringList{"Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !"});
  }
  // Inserts the row directly, bypassing the editors; the set list is read from this table when the
  // window starts.
  void dodajZestaw(int id, const QString &nazwa, bool skalibrowany) {
    QSqlQuery q(test::PolaczenieTestowe(program.file("Imagomet.MDB")));
    q.prepare("Insert into Imagomet_Zestaw (ID, Nazwa, LiczbaP, LiczbaO, K_X, K_Y) "
              "Values (?, ?, 5, 1, ?, ?)");
    q.addBindValue(id);
    q.addBindValue(nazwa);
    // An empty QVariant binds NULL, so the set counts as never calibrated and measuring stays
    // disabled for it.
    q.addBindValue(skalibrowany ? QVariant(0.01) : QVariant());
    q.addBindValue(skalibrowany ? QVariant(0.01) : QVariant());
    ASSERT_TRUE(q.exec());
  }
  QPushButton *przycisk(ui::Imagomet &o, const char *nazwa) {
    return o.findChild<QPushButton *>(nazwa);
  }

  test::ScopedConfigHome home;
  test::TempFolder program;
  DialogiSkryptowe d;
  app::StanProgramu s;
};

} // namespace

TEST_F(Okno, ShellShowsCaptionsAndTableModeStates) {
  ui::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  EXPECT_EQ(o.windowTitle(), "KOVA Rudu - Imagomet");
  // Object name and expected caption, with & marking each button's access key.
  const std::pair<const char *, const char *> podpisy[] = {
      {"Command11", "&Pomiar"},
      {"Command15", "&Automat"},
      {"Command1", "Notatka"},
      {"Command2", "Działania"},
      {"Command3", "Niezgodność"},
      {"Command14", "Ocena"},
      {"Command16", "&Nauczanie"},
      {"Command12", "&Kalibracja"},
      {"Command13", "K&opiuj"},
      {"Command10", "&Usuń pomiar"},
      {"Command9", "&Logowanie"},
      {"Command4", "Koniec"},
      // The top bar's own letters: "&Nowy", "&Popraw", "&Usuń" took the column's N, P, U.
      {"SSCommand1", "Now&y"},
      {"SSCommand9", "Nowy &wg."},
      {"SSCommand2", "Pop&raw"},
      {"SSCommand3", "U&suń"},
      {"SSCommand4", "Edytuj &zawartość zestawu"},
      {"SSCommand8", "Us&tawienia"}};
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
  EXPECT_EQ(o.findChild<QComboBox *>("Combo1")->count(), 0);
}

TEST_F(Okno, KeysAndButtonsReachTheSetList) {
  dodajZestaw(3, "Wałek", true);
  dodajZestaw(7, "Tuleja", false);
  dodajZestaw(9, "Kołnierz", true);
  ui::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  auto *combo = o.findChild<QComboBox *>("Combo1");
  ASSERT_EQ(combo->count(), 3);
  // The entry reads position, name and ID.
  EXPECT_EQ(combo->itemText(0), "1. Wałek/3");
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_TRUE(przycisk(o, "Command11")->isEnabled());

  // PageDown moves to the next set; the uncalibrated one disables measuring.
  QTest::keyClick(&o, Qt::Key_PageDown);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(o.zestaw().id(), 7);
  EXPECT_FALSE(przycisk(o, "Command11")->isEnabled()); // never calibrated
  // Key 9 moves to index 2, the last of the three sets; Command5 then steps back and Command6
  // forward.
  QTest::keyClick(&o, Qt::Key_9);
  EXPECT_EQ(combo->currentIndex(), 2);
  QTest::mouseClick(o.findChild<QPushButton *>("Command5"), Qt::LeftButton);
  EXPECT_EQ(combo->currentIndex(), 1);
  QTest::mouseClick(o.findChild<QPushButton *>("Command6"), Qt::LeftButton);
  EXPECT_EQ(o.zestaw().id(), 9);
  EXPECT_TRUE(przycisk(o, "Command11")->isEnabled());
}

TEST_F(Okno, EscapeAsksAndOnlyYesEndsTheProgram) {
  ui::Imagomet o(s, d);
  QSignalSpy koniec(&o, &ui::Imagomet::koniecProgramu);
  o.PoStarcie();
  o.show();
  // Queued before the key, so the scripted question returns No; the question is checked for its
  // title and for making no sound.
  d.odpowiedz(Odpowiedz::Nie);
  QTest::keyClick(&o, Qt::Key_Escape);
  auto pokazane = d.odbierz();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].tekst, "Czy zakończyć program ?");
  EXPECT_EQ(pokazane[0].tytul, "UWAGA !!!");
  EXPECT_FALSE(pokazane[0].dzwiek);
  EXPECT_EQ(koniec.count(), 0);
  d.odpowiedz(Odpowiedz::Tak);
  QTest::mouseClick(przycisk(o, "Command4"), Qt::LeftButton);
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Czy zakończyć program ?"});
  EXPECT_EQ(koniec.count(), 1);
}

// The window manager's close asks "Koniec"'s question; only Yes ends the program.
TEST_F(Okno, TheCloseBoxAsksAsKoniecDoes) {
  ui::Imagomet o(s, d);
  QSignalSpy koniec(&o, &ui::Imagomet::koniecProgramu);
  o.PoStarcie();
  o.show();
  d.odpowiedz(Odpowiedz::Nie);
  // With No, the close is refused and the window stays visible.
  o.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Czy zakończyć program ?"});
  EXPECT_TRUE(o.isVisible());
  EXPECT_EQ(koniec.count(), 0);
  d.odpowiedz(Odpowiedz::Tak);
  o.close();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Czy zakończyć program ?"});
  EXPECT_EQ(koniec.count(), 1);
}

// No two visible commands share a key, with the parameter panel shown or not; a greyed command
// says in its tooltip what it needs.
TEST_F(Okno, CommandsShareNoKeyAndGreyedOnesSayWhatTheyNeed) {
  dodajZestaw(3, "Wałek", true);
  ui::Imagomet o(s, d);
  o.PoStarcie();
  o.show();
  EXPECT_EQ(test::WspolneKlawisze(o), QStringList());
  // Toggled twice so the panel is hidden again for the tooltip checks below.
  o.PrzelaczPanelParametrow();
  EXPECT_EQ(test::WspolneKlawisze(o), QStringList());
  o.PrzelaczPanelParametrow();
  auto *automat = przycisk(o, "Command15");
  EXPECT_FALSE(automat->isEnabled());
  EXPECT_TRUE(automat->toolTip().contains("Pomiar automatyczny"))
      << automat->toolTip().toStdString();
  EXPECT_TRUE(automat->toolTip().contains("obrazu wzorcowego"));
  EXPECT_TRUE(przycisk(o, "Command11")->toolTip().isEmpty()); // calibrated: nothing missing
}

// F7 opens the gauge study again after a study closed with Esc.
TEST_F(Okno, F7WorksAgainAfterAStudyClosedWithEsc) {
  dodajZestaw(3, "Wałek", true);
  ui::Imagomet o(s, d);
  int otwarcia = 0;
  ui::OknaPodrzedne okna;
  // Counts each opening and runs a modal dialog that a zero timer closes with Escape, as a real
  // study closed by the user would be.
  okna.BadanieMiernika = [&] {
    ++otwarcia;
    QDialog badanie(&o);
    QTimer::singleShot(0, &badanie, [&] { QTest::keyClick(&badanie, Qt::Key_Escape); });
    badanie.exec();
  };
  o.ustawOkna(okna);
  o.PoStarcie();
  o.show();
  // Waits until the window is on screen, so a focus widget exists to take the key.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
  auto *text1 = o.findChild<QLineEdit *>("Text1");
  for (int i = 1; i <= 3; ++i) {
    // The key goes to the focused widget, falling back to Text1 when nothing has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : text1, Qt::Key_F7);
    // Polls for up to 500 ms, so an opening that happens after the key event returns is still
    // counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return otwarcia == i; }, 500)) << i;
  }
}
