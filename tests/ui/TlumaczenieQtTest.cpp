#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's own dialogs speak Polish like the rest of the program (the test main installs what
// main.cpp installs).
TEST(TlumaczenieQt, StandardButtonsAndTheFileDialogArePolish) {
  QMessageBox m;
  m.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(m.button(QMessageBox::Cancel)->text(), QStringLiteral("Anuluj"));

  QFileDialog f(nullptr, QStringLiteral("Wskaż obraz/zdjęcie detalu"));
  f.setOption(QFileDialog::DontUseNativeDialog);
  f.setAcceptMode(QFileDialog::AcceptOpen);
  auto *przyciski = f.findChild<QDialogButtonBox *>();
  ASSERT_NE(przyciski, nullptr);
  EXPECT_EQ(przyciski->button(QDialogButtonBox::Cancel)->text().remove('&'),
            QStringLiteral("Anuluj"));
  EXPECT_EQ(przyciski->button(QDialogButtonBox::Open)->text().remove('&'),
            QStringLiteral("Otwórz"));
  QStringList etykiety;
  for (const auto *l : f.findChildren<QLabel *>())
    etykiety << l->text();
  EXPECT_FALSE(etykiety.join('|').contains(QStringLiteral("Look in")))
      << etykiety.join('|').toStdString();
}
