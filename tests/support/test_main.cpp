#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  // Tests never need a display; pictures and fonts work offscreen.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
