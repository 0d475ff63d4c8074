// The identification window: an empty field is named and the window stays; filled fields
// confirm with their values in order.
#include "DialogiSkryptowe.h"
#include "app/StanProgramu.h"
#include "ui/IDDanych.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace imagomet;

TEST(IDDanychOkno, EmptyFieldIsNamedAndFilledFieldsConfirm) {
  test::DialogiSkryptowe d;
  std::vector<session::PoleIdentyfikacji> pola(2);
  pola[0].nazwa = "Operator";
  pola[0].wartosci = {"Anna Nowak", "Jan Kowalski"};
  pola[1].nazwa = "Zmiana";
  pola[1].lista = true;
  pola[1].wartosci = {"I", "II", "III"};
  ui::IDDanychOkno o(pola, d);
  o.show();
  auto *operatorPole = o.findChild<QComboBox *>("Pole1");
  auto *zmiana = o.findChild<QComboBox *>("Pole2");
  ASSERT_TRUE(operatorPole && zmiana);
  EXPECT_TRUE(operatorPole->isEditable());
  EXPECT_FALSE(zmiana->isEditable());
  EXPECT_EQ(operatorPole->currentText(), ""); // fields start empty

  operatorPole->setEditText("Piotr Wiśniewski"); // typed (QTest types ASCII only)
  o.Zatwierdz();
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Nie wprowadzono ZMIANA - Popraw !"});
  EXPECT_EQ(o.result(), 0);

  zmiana->setCurrentIndex(1);
  o.Zatwierdz();
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_EQ(o.wartosci().wartosci, (QStringList{"Piotr Wiśniewski", "II"}));
}

// A free-text field takes no more than its SPC_Baza column holds (255): typing on, or pasting a
// longer text, leaves the first 255 characters, which the save then stores whole.
TEST(IDDanychOkno, FreeTextStopsAtTheColumnsLength) {
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  spc::WierszOpisuId opis;
  opis.Nazwa = "Operator";
  opis.Pole = false;
  s.OpisId = {opis, opis};
  const sets::WybranyZestaw zestaw; // no linked parameter: no values used before
  const auto pola = session::PolaIdentyfikacji(s, zestaw);
  ASSERT_EQ(pola.size(), 2u);
  EXPECT_EQ(pola[0].maksDlugosc, 255);
  ui::IDDanychOkno o(pola, d);
  o.show();
  auto *pole1 = o.findChild<QComboBox *>("Pole1");
  auto *pole2 = o.findChild<QComboBox *>("Pole2");
  ASSERT_TRUE(pole1 && pole2);
  pole1->setFocus();
  QTest::keyClicks(pole1->lineEdit(), QString(300, QLatin1Char('a')));
  pole2->lineEdit()->setText(QString(256, QLatin1Char('b')) + "c");
  EXPECT_EQ(pole1->currentText().size(), 255);
  o.Zatwierdz();
  ASSERT_EQ(o.result(), QDialog::Accepted) << d.odbierzTeksty().join("|").toStdString();
  EXPECT_EQ(o.wartosci().wartosci,
            (QStringList{QString(255, QLatin1Char('a')), QString(255, QLatin1Char('b'))}));
}
