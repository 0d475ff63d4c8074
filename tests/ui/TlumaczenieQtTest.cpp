#include "platform/Tlumaczenia.h"

#include <QCoreApplication>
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

// The setting wins; without it the system's LANG decides; anything but English is Polish.
TEST(Tlumaczenia, LanguageFromTheSettingElseFromLang) {
  const struct {
    const char *ustawienie, *lang, *jezyk;
  } przypadki[] = {
      {"", "en_US.UTF-8", "en"},   {"", "en_GB", "en"},
      {"", "pl_PL.UTF-8", "pl"},   {"", "", "pl"},
      {"", "C.UTF-8", "pl"},       {"pl", "en_US.UTF-8", "pl"},
      {"en", "pl_PL.UTF-8", "en"}, {"de", "en_US.UTF-8", "en"}, // an unknown setting is none
  };
  for (const auto &p : przypadki)
    EXPECT_EQ(imagomet::platform::JezykProgramu(QString::fromLatin1(p.ustawienie),
                                                QString::fromLatin1(p.lang)),
              QString::fromLatin1(p.jezyk))
        << p.ustawienie << " " << p.lang;
}

// English replaces Polish, the program's texts and Qt's own, and Polish comes back whole.
TEST(Tlumaczenia, EnglishReplacesPolishAndBack) {
  const auto tekstAnuluj = [] {
    QMessageBox m;
    m.setStandardButtons(QMessageBox::Cancel);
    return m.button(QMessageBox::Cancel)->text();
  };
  const auto ustawienia = [] {
    return QCoreApplication::translate("imagomet::ui::Ustawienia", "Ustawienia");
  };
  ASSERT_TRUE(imagomet::platform::ZaladujTlumaczenia(QStringLiteral("en")));
  EXPECT_EQ(ustawienia(), QStringLiteral("Settings"));
  EXPECT_EQ(tekstAnuluj(), QStringLiteral("Cancel"));

  EXPECT_FALSE(imagomet::platform::ZaladujTlumaczenia(QStringLiteral("de")));
  EXPECT_EQ(ustawienia(), QStringLiteral("Ustawienia")); // nothing of English is left

  ASSERT_TRUE(imagomet::platform::ZaladujTlumaczenia(QStringLiteral("pl")));
  EXPECT_EQ(ustawienia(), QStringLiteral("Ustawienia"));
  EXPECT_EQ(tekstAnuluj(), QStringLiteral("Anuluj"));
}
