// The identification window: an empty field is named and the window stays; filled fields
// confirm with their values in order.
#include "DialogiSkryptowe.h"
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
