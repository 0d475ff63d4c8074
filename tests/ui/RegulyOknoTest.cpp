// The run rules' boxes in the settings window: one per rule with its description, loaded from
// the row and saved into it.
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "ui/Ustawienia.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace imagomet;

// Rules 1 and 7 start ticked here; the clicks turn rule 1 off and rule 4 on, so the saved row must
// then hold exactly rules 4 and 7.
TEST(RegulyOkno, OneBoxPerRuleLoadedFromTheRowAndSaved) {
  test::ScopedConfigHome home;
  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej);
  d.odbierz(); // the "no KOVA program" warning
  // The record takes the first font family the system lists, or an empty string when there is
  // none, and a size of 10.
  s.RekordUstawien.CzcionkaP = QFontDatabase::families().value(0);
  s.RekordUstawien.RozmiarP = 10;
  // Rule 7 is switched on in a copy that is written against the current record, and the in-memory
  // record then takes the copy so both agree.
  auto u = s.RekordUstawien;
  u.CzyRegula7 = true;
  ASSERT_TRUE(s.BazaMoja.ZapiszUstawienia(u, s.RekordUstawien));
  s.RekordUstawien = u;

  app::LogikaUstawien l(s, d);
  ui::Ustawienia o(l, d, nullptr, nullptr);
  EXPECT_EQ(o.zakladki()->tabText(o.zakladki()->count() - 1), "Karty kontrolne");
  for (int r = 1; r <= spc::LiczbaRegul; ++r) {
    auto *c = o.findChild<QCheckBox *>(QStringLiteral("Regula%1").arg(r));
    ASSERT_TRUE(c) << r;
    EXPECT_EQ(c->text(), spc::OpisReguly(r));
    EXPECT_EQ(c->isChecked(), r == 1 || r == 7) << r;
  }
  o.findChild<QCheckBox *>("Regula1")->click();
  o.findChild<QCheckBox *>("Regula4")->click();
  o.findChild<QPushButton *>("SSCommand1")->click();
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_FALSE(l.Zakoncz());
  // There are eight entries, one per rule from rule 1: index 3 is rule 4 and index 6 is rule 7,
  // the only ones left on.
  const spc::WyborRegul oczekiwane{false, false, false, true, false, false, true, false};
  EXPECT_EQ(app::WybraneReguly(**s.BazaMoja.Ustawienia()), oczekiwane);
}
