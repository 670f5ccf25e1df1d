// Test entry point: a GUI application on the offscreen platform so fonts and painting work, with
// the build's program folder and command-line program unless the environment names others.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TESSELLA_HOME", TESSELLA_TEST_HOME, 0);
  setenv("TESSELLA_CLI", TESSELLA_TEST_CLI, 0);
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
