#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "formats/machine_file.h"
#include "mainwindow/main_window.h"

namespace zv {
namespace {

TEST(MainWindow, StartsUntitledAndNamesTheLoadedMachine) {
  Model m;
  m.ProductName = "Mr.Zorvanta";
  ApplyDefaultSettings(m);
  MainWindow w(m);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.objectName(), QStringLiteral("Form2"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mr.Zorvanta"));

  ASSERT_TRUE(
      LoadMachineFile(m, std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT", LegacyEncoding::Windows1252)
          .ok());
  m.MachineName = "zo4";
  w.ShowMachineTitle();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Mr.Zorvanta[ZO4]"));
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  // Widgets are tested on real windows without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
