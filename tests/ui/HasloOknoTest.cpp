// The login window wired to its logic: typing, Enter, the attempts, Escape, hints and link.
#include "KovaNaZaplecze.h"
#include "ui/Haslo.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace imagomet;

namespace {

// s and d come from the base fixture, made ready by uruchom() before each test.
class HasloOkno : public test::KovaNaZaplecze {
protected:
  void SetUp() override { uruchom(); }
  // Real key events followed by Return, so the window's own Enter handling checks the password.
  void wpisz(ui::Haslo &o, const QString &haslo) {
    o.text1()->clear();
    QTest::keyClicks(o.text1(), haslo);
    QTest::keyClick(o.text1(), Qt::Key_Return);
  }
};

} // namespace

// A wrong password shows its message and keeps the window open; "operator" then accepts it, marks
// the login as confirmed and sets the user, without asking the program to end.
TEST_P(HasloOkno, EnterLogsInAfterAWrongPassword) {
  ui::Haslo o(*s, d);
  QSignalSpy koniec(&o, &ui::Haslo::koniecProgramu);
  o.show();
  EXPECT_EQ(o.text1()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(o.findChild<QPushButton *>("Command1")->isDefault());
  EXPECT_EQ(o.windowTitle(), "Logowanie — Kova.MDB");
  wpisz(o, "zle");
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Niepoprawne hasło - wprowadź ponownie !"});
  EXPECT_TRUE(o.isVisible());
  wpisz(o, "operator");
  EXPECT_FALSE(o.isVisible());
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_TRUE(s->Zatwierdzono);
  EXPECT_EQ(s->Prawa.Uzytkownik, "Operator");
  EXPECT_EQ(koniec.count(), 0);
}

TEST_P(HasloOkno, EscapeAndTheThirdWrongPasswordEndTheProgram) {
  {
    ui::Haslo o(*s, d);
    QSignalSpy koniec(&o, &ui::Haslo::koniecProgramu);
    o.show();
    QTest::keyClick(o.text1(), Qt::Key_Escape);
    EXPECT_EQ(koniec.count(), 1);
    EXPECT_FALSE(s->Zatwierdzono);
  }
  ui::Haslo o(*s, d);
  QSignalSpy koniec(&o, &ui::Haslo::koniecProgramu);
  o.show();
  // Each wrong password shows a message; the third also hides the window and asks once for the
  // program to end.
  for (const char *h : {"a", "b", "c"})
    wpisz(o, h);
  EXPECT_EQ(d.odbierzTeksty().size(), 3);
  EXPECT_EQ(koniec.count(), 1);
  EXPECT_FALSE(o.isVisible());
  EXPECT_FALSE(s->Zatwierdzono);
}

TEST_P(HasloOkno, HintsAndContactLink) {
  ui::Haslo o(*s, d);
  QSignalSpy podpowiedzi(&o, &ui::Haslo::podpowiedz);
  o.show();
  // Enter events are sent straight to the widget, so each hint fires without moving a real cursor.
  auto najedz = [](QWidget *w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &e);
  };
  najedz(o.findChild<QPushButton *>("Command1"));
  najedz(o.text1());
  auto *link = o.findChild<QLabel *>("Label1_11");
  ASSERT_TRUE(link);
  najedz(link);
  // The bottom panel's hint is empty, which clears the status text.
  najedz(o.findChild<QWidget *>("PanelDolny"));
  QStringList teksty;
  for (const auto &a : podpowiedzi)
    teksty << a.at(0).toString();
  EXPECT_EQ(teksty,
            (QStringList{" Uruchom program (możliwość obsługi opcji wynika z podanego hasła).",
                         " Wprowadź hasło dostępu do programu.",
                         "Wyślij wiadomość (e`mail) do autorów programu.", ""}));

  // The link's caption is the address; it opens the mailto text with the desktop's handler.
  EXPECT_TRUE(link->text().contains(">" + app::Logowanie::AdresKontaktu() + "<"));
  EXPECT_TRUE(link->text().contains(app::Logowanie::LinkKontaktu().toHtmlEscaped()));

  // Cleared so that only hints sent while closing are counted; the last of them must be empty.
  podpowiedzi.clear();
  o.close();
  ASSERT_GE(podpowiedzi.count(), 1);
  EXPECT_EQ(podpowiedzi.last().at(0).toString(), "");
}

// The entry point the main window calls: true after a login, false when the window was left.
TEST_P(HasloOkno, OtworzHasloSaysWhetherTheProgramGoesOn) {
  auto wpiszWOknie = [](const QString &haslo, bool escape) {
    // The zero timer fires once OtworzHaslo's modal loop is running, so the active modal widget is
    // the login window.
    QTimer::singleShot(0, [=] {
      auto *o = qobject_cast<ui::Haslo *>(QApplication::activeModalWidget());
      ASSERT_TRUE(o);
      if (escape) {
        QTest::keyClick(o->text1(), Qt::Key_Escape);
        return;
      }
      o->text1()->setText(haslo);
      QTest::keyClick(o->text1(), Qt::Key_Return);
    });
  };
  QStringList podpowiedzi;
  wpiszWOknie("kierownik", false);
  EXPECT_TRUE(ui::OtworzHaslo(*s, d, nullptr, [&](const QString &t) { podpowiedzi << t; }));
  EXPECT_TRUE(s->Prawa.ZarzadzanieZestawami());
  ASSERT_FALSE(podpowiedzi.isEmpty());
  EXPECT_EQ(podpowiedzi.last(), ""); // closing clears the status bar
  wpiszWOknie("", true);
  EXPECT_FALSE(ui::OtworzHaslo(*s, d, nullptr));
}

// One parameter, the SQLite backend; NazwaZaplecza names each instance.
INSTANTIATE_TEST_SUITE_P(Bazy, HasloOkno, ::testing::Values(test::BazaSQLite), test::NazwaZaplecza);
