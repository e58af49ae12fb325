// The window in mph: speeds, the reference, the request boxes, the chart's axis and the plan
// selection shown and typed in mph, while the plan keeps km/h.
#include <gtest/gtest.h>

#include <QTest>

#include "calc/plan_search.h"
#include "calc/speed_table.h"
#include "dialogs/plan_selection_dialog.h"
#include "widgets/twips.h"
#include "window_fixture.h"

namespace zv {
namespace {

class MilesWindowTest : public MainWindowTest {
protected:
  void BeforeTheWindow() override { m.Unit = SpeedUnit::Mph; }

  QLabel* Label(const char* name, int g) {
    return Find<QLabel>(ArrayName(name, g).toLatin1().constData());
  }
  QLineEdit* RequestBox(int g) {
    return Find<QLineEdit>(ArrayName("Text1", g).toLatin1().constData());
  }
};

TEST_F(MilesWindowTest, SpeedsAndTheChartAreInMiles) {
  ClickMode();  // the plan, computed and editable
  // 1st gear of the sample's first plan: 63.0 km/h.
  ASSERT_NEAR(m.Speed[1], 63.0f, 0.05f);
  EXPECT_EQ(Label("Label9", 1)->text(), QStringLiteral(" 39.1"));
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(Label("Label9", g)->text().toStdString(), SpeedText(m.Speed[g], SpeedUnit::Mph, '.'));
  }
  // The speed axis has a tick every 20 mph.
  auto* frame = Find<ChartFrame>("Picture19");
  EXPECT_FLOAT_EQ(frame->V(), static_cast<float>(110400.0 * kKmPerMile / m.MaxSpeed));
  QStringList axis;
  for (const auto& label : frame->AxisLabels()) axis << label.text;
  EXPECT_TRUE(axis.contains(QStringLiteral("(mph)"))) << axis.join(' ').toStdString();
  // A step between two gears.
  EXPECT_EQ(Find<QLabel>("Label40_1")->text().toStdString(),
            StepText(m.Speed[2] - m.Speed[1], SpeedUnit::Mph, '.'));
}

TEST_F(MilesWindowTest, RequestIsTypedInMilesAndKeptInKilometres) {
  ClickMode();  // the plan, editable
  ClickMode();  // the request by road speed
  ASSERT_EQ(m.Mode, Mode::Speed);
  // Filled from the reference as whole mph: 63.0 km/h is 39 mph.
  EXPECT_EQ(RequestBox(1)->text(), QStringLiteral("39"));
  EXPECT_FLOAT_EQ(m.ReqSpeed[1], static_cast<float>(39 * kKmPerMile));

  auto* box = RequestBox(6);
  box->setFocus();
  box->clear();
  QTest::keyClicks(box, QStringLiteral("101"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(box->text(), QStringLiteral("101"));
  EXPECT_FLOAT_EQ(m.ReqSpeed[6], static_cast<float>(101 * kKmPerMile));

  // The plans offered show the request and their speeds in mph.
  const int wanted[] = {41, 53, 65, 76, 86, 93};
  for (int g = 1; g <= kGearCount; ++g) {
    auto* b = RequestBox(g);
    b->setFocus();
    b->clear();
    QTest::keyClicks(b, QString::number(wanted[g - 1]));
    QTest::keyClick(b, Qt::Key_Return);
  }
  QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
  QTRY_VERIFY(w->SelectionDialog() != nullptr || Find<MessagePanel>("Picture20")->isVisible());
  PlanSelectionDialog* dialog = w->SelectionDialog();
  ASSERT_NE(dialog, nullptr) << "a plan near the request in mph";
  const PerGear<float> speeds = PlanSpeeds(m, dialog->CurrentPlan());
  for (int g = 1; g <= kGearCount; ++g) {
    auto* request = dialog->findChild<QLabel*>(ArrayName("Label11", g));
    auto* speed = dialog->findChild<QLabel*>(ArrayName("Label24", g));
    ASSERT_TRUE(request && speed);
    EXPECT_EQ(request->text(), QString::number(wanted[g - 1]));
    EXPECT_EQ(speed->text().toStdString(), SpeedText(speeds[g], SpeedUnit::Mph, '.'));
  }
}

}  // namespace
}  // namespace zv
