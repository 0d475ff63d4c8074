#include "platform/Tlumaczenia.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  // Windows are real but offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Qt's own dialogs speak Polish, as users see them.
  imagomet::platform::ZaladujTlumaczenieQt();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
