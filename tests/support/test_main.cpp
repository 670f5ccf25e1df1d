// Test entry point: a GUI application (a widget application for the window's tests) on the
// offscreen platform so fonts and painting work, with the build's program folder and
// command-line program unless the environment names others.
#ifdef TESSELLA_TEST_WIDGETS
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("TESSELLA_HOME", TESSELLA_TEST_HOME, 0);
  // The build's program runs through its fork server, unless the environment names a program.
  if (!getenv("TESSELLA_CLI")) {
    setenv("TESSELLA_CLI", TESSELLA_TEST_CLI, 1);
    setenv("TESSELLA_CLI_SERVER", TESSELLA_TEST_CLI_SERVER, 0);
  }
  TTestApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
