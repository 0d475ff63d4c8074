// Long work off the window's thread with its progress dialog: it appears only for long work,
// "Anuluj" stops the work, and the window repaints and runs its timers meanwhile but takes no
// clicks.

#include "ui/wspolne/PracaZPostepem.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <chrono>

using namespace imagomet;

namespace {

// Work of `kroki` steps of 20 ms that stops when asked; says how many steps it did.
int Praca(platform::Postep &p, int kroki) {
  for (int i = 0; i < kroki; ++i) {
    if (p.przerwano())
      return i;
    QThread::msleep(20);
    p.ustaw(i + 1, kroki, QStringLiteral("Krok %1").arg(i + 1));
  }
  return kroki;
}

struct OknoPracy {
  QWidget w;
  QPushButton *przycisk = new QPushButton(QStringLiteral("Drugi raz"), &w);
  int klikniecia = 0;
  OknoPracy() {
    w.resize(1280, 800);
    QObject::connect(przycisk, &QPushButton::clicked, [this] { ++klikniecia; });
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  }
};

QProgressDialog *DialogPostepu(QWidget &w) {
  return w.findChild<QProgressDialog *>(QStringLiteral("OknoPostepu"));
}

} // namespace

TEST(PracaZPostepem, ShortWorkShowsNoDialogAndGivesItsValue) {
  OknoPracy o;
  bool widziany = false;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    if (auto *d = DialogPostepu(o.w); d && d->isVisible())
      widziany = true;
  });
  zegar.start(10);
  EXPECT_EQ(ui::ZPostepem(&o.w, "Praca", true, [](platform::Postep &p) { return Praca(p, 5); }), 5);
  EXPECT_FALSE(widziany);
  EXPECT_FALSE(DialogPostepu(o.w)); // gone with the work
}

TEST(PracaZPostepem, LongWorkShowsTheDialogCancelStopsItAndTheWindowKeepsRunning) {
  OknoPracy o;
  int tykniecia = 0;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] { ++tykniecia; });
  zegar.start(10);
  int postepWidziany = 0;
  QString opis;
  bool klikniety = false;
  // Clicks on the window before the dialog shows are not taken; once it shows, "Anuluj".
  QTimer::singleShot(200, [&] {
    QTest::mouseClick(o.przycisk, Qt::LeftButton);
    klikniety = true;
  });
  QTimer::singleShot(900, [&] {
    QProgressDialog *d = DialogPostepu(o.w);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    postepWidziany = d->value();
    opis = d->labelText();
    auto *anuluj = d->findChild<QPushButton *>(QStringLiteral("Anuluj"));
    ASSERT_TRUE(anuluj);
    EXPECT_EQ(anuluj->text(), "Anuluj");
    QTest::mouseClick(anuluj, Qt::LeftButton);
  });
  const auto poczatek = std::chrono::steady_clock::now();
  const int kroki =
      ui::ZPostepem(&o.w, "Praca", true, [](platform::Postep &p) { return Praca(p, 500); });
  const auto trwalo = std::chrono::steady_clock::now() - poczatek;
  EXPECT_TRUE(klikniety);
  EXPECT_EQ(o.klikniecia, 0);
  EXPECT_LT(kroki, 500); // stopped
  EXPECT_LT(trwalo, std::chrono::seconds(3));
  EXPECT_GT(postepWidziany, 0);
  EXPECT_TRUE(opis.startsWith("Krok ")) << opis.toStdString();
  EXPECT_GT(tykniecia, 30); // the window's own timer ran all along
  // The window takes clicks again.
  QTest::mouseClick(o.przycisk, Qt::LeftButton);
  EXPECT_EQ(o.klikniecia, 1);
}

TEST(PracaZPostepem, WorkThatCannotStopHasNoCancelAndIgnoresEscAndClose) {
  OknoPracy o;
  bool sprawdzono = false;
  QTimer::singleShot(700, [&] {
    QProgressDialog *d = DialogPostepu(o.w);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->findChild<QPushButton *>());
    QTest::keyClick(d, Qt::Key_Escape);
    d->close();
    EXPECT_TRUE(d->isVisible());
    sprawdzono = true;
  });
  EXPECT_EQ(ui::ZPostepem(&o.w, "Praca", false, [](platform::Postep &p) { return Praca(p, 50); }),
            50);
  EXPECT_TRUE(sprawdzono);
}

TEST(PracaZPostepem, WorkOnTheWindowsThreadShowsItsDialogOnlyAfterHalfASecond) {
  ui::PostepNaMiejscu widok("Start", "Nie można przerwać.");
  for (int i = 0; i <= 8; ++i) {
    widok.postep().ustaw(i, 8, "Baza");
    if (i < 2)
      EXPECT_FALSE(widok.dialog()) << i;
    QThread::msleep(100);
  }
  ASSERT_TRUE(widok.dialog());
  EXPECT_TRUE(widok.dialog()->isVisible());
  EXPECT_EQ(widok.dialog()->labelText(), "Baza\nNie można przerwać.");
  EXPECT_EQ(widok.dialog()->value(), widok.dialog()->maximum());
  EXPECT_FALSE(widok.dialog()->findChild<QPushButton *>());
}
