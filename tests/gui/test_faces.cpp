// The main window's faces as a user meets them: what each face shows and takes input in, and
// that every way of starting the program ends in the face and the layout of the load it
// stands for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <vector>

#include "../shell/temp_env.h"
#include "calc/plan_files.h"
#include "dialogs/file_dialog.h"
#include "dialogs/plan_selection_dialog.h"
#include "formats/machine_file.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/startup.h"
#include "qt_print.h"
#include "shell/registry.h"
#include "widgets/spin_button.h"
#include "window_fixture.h"

namespace zv {

// Lets gtest print Face values by name; kNames is indexed by the enum's integer value, so its
// order must follow Face's declaration and holds eight entries.
void PrintTo(Face f, std::ostream* os) {
  static const char* const kNames[] = {
      "NoMachine", "Basing",    "Plan",    "RequestBySpeed", "RequestByEngineSpeed",
      "Searching", "Selecting", "Question"};
  *os << kNames[static_cast<int>(f)];
}

namespace {

// --- What each face shows ---

// A control of the face table: shown or not, and when shown whether it takes input.
enum class Look { Hidden, Shown, Resting };

// One face and the controls that tell it apart; controls not listed for a face are not checked in
// it.
struct FaceRow {
  Face face;
  // Object name -> how it looks in that face.
  std::vector<std::pair<const char*, Look>> looks;
};

// The controls that tell the faces apart.
const std::vector<FaceRow>& FaceTable() {
  using L = Look;
  // Built once on first use; NoMachine and Selecting have no row, so Expect checks only the face
  // itself for them.
  static const std::vector<FaceRow> kTable{
      {Face::Basing,
       {{"Picture12", L::Hidden},
        {"Picture2", L::Hidden},
        {"Picture4", L::Hidden},
        {"Picture30", L::Hidden},
        {"Text6", L::Hidden},
        {"Picture20", L::Hidden},
        {"Label23", L::Hidden},
        {"Picture31", L::Hidden},
        {"NoMachine", L::Hidden},
        {"Command2", L::Shown},
        {"Command4", L::Resting},
        {"Command5", L::Resting},
        {"Spin5", L::Resting},
        {"HScroll1", L::Resting}}},
      {Face::Plan,
       {{"Picture12", L::Shown},
        {"Picture2", L::Shown},
        {"Picture3", L::Shown},
        {"Picture4", L::Hidden},
        {"Picture30", L::Hidden},
        {"Picture1", L::Hidden},
        {"Text6", L::Shown},
        {"Text4", L::Shown},
        {"Spin6_3", L::Shown},
        {"Spin5", L::Shown},
        {"Command11", L::Shown},
        {"HScroll1", L::Shown},
        {"HScroll2", L::Shown},
        {"Picture20", L::Hidden},
        {"Label23", L::Hidden},
        {"Label38", L::Hidden},
        {"Command4", L::Shown},
        {"Command5", L::Shown},
        {"Command3", L::Shown}}},
      {Face::RequestBySpeed,
       {{"Picture12", L::Hidden},
        {"Picture2", L::Shown},
        {"Picture3", L::Shown},
        {"Picture4", L::Shown},
        {"Picture30", L::Hidden},
        {"Picture1", L::Shown},
        {"Text1_6", L::Shown},
        {"Command1_0", L::Shown},
        {"Command10", L::Shown},
        {"Command6", L::Shown},
        {"Command11", L::Resting},
        {"Spin5", L::Resting},
        {"HScroll1", L::Resting},
        {"Label38", L::Shown},
        {"Command5", L::Resting},
        {"Command4", L::Shown},
        {"Picture20", L::Hidden}}},
      {Face::RequestByEngineSpeed,
       {{"Picture12", L::Hidden},
        {"Picture4", L::Shown},
        {"Picture30", L::Shown},
        {"SpinButton2_4", L::Shown},
        {"Command1_0", L::Hidden},
        {"Command10", L::Hidden},
        {"Command11", L::Hidden},
        {"Command6", L::Shown},
        {"HScroll1", L::Resting},
        {"Label38", L::Shown}}},
      {Face::Searching,
       {{"Label23", L::Shown},
        {"Picture12", L::Hidden},
        {"Picture2", L::Hidden},
        {"Picture3", L::Hidden},
        {"Picture4", L::Hidden},
        {"Picture1", L::Hidden},
        {"Picture20", L::Hidden},
        {"Command2", L::Resting},
        {"Command3", L::Resting},
        {"Command4", L::Resting},
        {"Command5", L::Resting}}},
      // A question in front of the plan: the plan stays in sight but rests.
      {Face::Question,
       {{"Picture20", L::Shown},
        {"Command8", L::Shown},
        {"Command9", L::Shown},
        {"Picture12", L::Shown},
        {"Text4", L::Resting},
        {"Spin6_3", L::Resting},
        {"Spin5", L::Resting},
        {"Command11", L::Resting},
        {"Command7", L::Resting},
        {"HScroll1", L::Resting},
        {"HScroll2", L::Resting},
        {"Text6", L::Resting}}},
  };
  return kTable;
}

class FacesTest : public MainWindowTest {
protected:
  // A control that is missing or not visible relative to the main window counts as Hidden;
  // isVisibleTo is used so the check also holds while the window itself is hidden. A visible but
  // disabled control is Resting.
  Look LookOf(const char* name) {
    auto* widget = Find<QWidget>(name);
    if (widget == nullptr || !widget->isVisibleTo(w.get())) return Look::Hidden;
    return widget->isEnabled() ? Look::Shown : Look::Resting;
  }

  // Checks the reported face first, then every control in the matching rows.
  void Expect(Face face) {
    EXPECT_EQ(w->CurrentFace().face, face);
    for (const FaceRow& row : FaceTable()) {
      if (row.face != face) continue;
      for (const auto& [name, look] : row.looks) {
        // Compared as ints so that a mismatch prints a number rather than the enum's raw bytes;
        // the message names the control and the face.
        EXPECT_EQ(static_cast<int>(LookOf(name)), static_cast<int>(look))
            << name << " in face " << testing::PrintToString(face);
      }
    }
  }

  // In the user's way below, each right click on Mode toggles between the speed request and the
  // engine-speed request.
  void RightClickMode() { QTest::mouseClick(Find<QPushButton>("Command2"), Qt::RightButton); }
};

TEST_F(FacesTest, EachFaceShowsItsControlsAlongAUsersWay) {
  Expect(Face::Basing);
  ClickMode();
  Expect(Face::Plan);
  ClickMode();
  Expect(Face::RequestBySpeed);
  RightClickMode();
  Expect(Face::RequestByEngineSpeed);
  RightClickMode();
  Expect(Face::RequestBySpeed);
  // Calcurate: the progress label until the search's tick.
  QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
  Expect(Face::Searching);
  // The search runs from a timer, so the test waits up to 5000 ms for the selection dialog; the
  // main window stays hidden while selecting.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->SelectionDialog() != nullptr; }, 5000));
  EXPECT_EQ(w->CurrentFace().face, Face::Selecting);
  EXPECT_FALSE(w->isVisible());
  // O K takes the plan: the plan, with its differences to the request's reference.
  QTest::mouseClick(w->SelectionDialog()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_TRUE(w->isVisible());
  Expect(Face::Plan);
  EXPECT_TRUE(Find<QWidget>("Picture15")->isVisibleTo(w.get()));
  EXPECT_FALSE(Find<QWidget>("Picture4")->isVisibleTo(w.get()))
      << "the request boxes stay away once the plan was taken";
  // Saved, edited, then File > Load: the unsaved-change question in front of the plan.
  ASSERT_TRUE(WritePlan(m, (env.Root() + "/taken.zo4").toStdString(), w->View()).ok());
  // The plan is first saved and then edited with a spin, and Suffixed is asserted so the plan
  // counts as changed before Load raises the unsaved-change question.
  w->RestorePlan();
  Spin("Spin6_3", true);
  ASSERT_TRUE(Suffixed());
  QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
  Expect(Face::Question);
  EXPECT_EQ(w->CurrentFace().below, Face::Plan);
  // "Not save. Load", then the dialog cancelled: back to the plan, taking input again.
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  FileDialog& dialog = w->Files().Dialog();
  ASSERT_TRUE(dialog.isVisible());
  QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
  Expect(Face::Plan);
}

TEST_F(FacesTest, AQuestionFromTheHistoryRestsThePlanToo) {
  m.HisNum = 6;
  StartWorkAndSave();
  Spin("Spin6_2", true);
  ASSERT_TRUE(Suffixed());
  w->Files().AddHistory((env.Root() + "/base.zo4").toStdString());
  Find<QAction>("menu_files_1")->trigger();
  Expect(Face::Question);
}

TEST_F(FacesTest, AQuestionInFrontOfTheRequestGivesTheRequestBack) {
  StartWorkAndSave();
  Spin("Spin6_2", true);
  ClickMode();
  Expect(Face::RequestBySpeed);
  QTest::mouseClick(Find<QPushButton>("Command3"), Qt::LeftButton);
  EXPECT_EQ(w->CurrentFace().face, Face::Question);
  EXPECT_EQ(w->CurrentFace().below, Face::RequestBySpeed);
  EXPECT_EQ(LookOf("Text1_6"), Look::Resting) << "the request rests while the question waits";
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  QTest::mouseClick(w->Files().Dialog().Cancel(), Qt::LeftButton);
  Expect(Face::RequestBySpeed);
}

TEST_F(FacesTest, ASelectionClosedWithoutAnAnswerGoesBackToTheRequest) {
  ClickMode();
  ClickMode();
  QTest::mouseClick(Find<QPushButton>("Command6"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->SelectionDialog() != nullptr; }, 5000));
  w->SelectionDialog()->close();
  EXPECT_TRUE(w->isVisible());
  Expect(Face::RequestBySpeed);
}

// --- Every way of starting against the load it stands for ---

class FakePrompts : public StartupPrompts {
public:
  // Records each warning's text instead of showing a box, so a start-up can run without a user.
  void Warn(const QString&, const QString& text) override { warnings.push_back(text); }
  std::vector<QString> warnings;
};

// How each named control of the window looks: hidden, or where it stands and whether it takes
// input.
std::map<QString, QString> Layout(QWidget& window) {
  // Maps each named control to "hidden", or to its place and size in Form2Client's coordinates,
  // for example "12,40 80x24 resting" for a disabled control; unnamed and qt_ children are
  // skipped. The result is keyed by name, so two layouts can be compared control by control.
  std::map<QString, QString> out;
  auto* client = window.findChild<QWidget*>(QStringLiteral("Form2Client"));
  for (QWidget* c : client->findChildren<QWidget*>()) {
    if (c->objectName().isEmpty() || c->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (!c->isVisibleTo(&window)) {
      out[c->objectName()] = QStringLiteral("hidden");
      continue;
    }
    const QRect r(c->mapTo(client, QPoint(0, 0)), c->size());
    out[c->objectName()] = QStringLiteral("%1,%2 %3x%4%5")
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(c->isEnabled() ? "" : " resting");
  }
  return out;
}

enum class StartWith { DefaultMachine, Machine, Plan, PlanOfAnother };

struct StartCase {
  const char* name;
  StartWith start;
  Face face;
  const char* machine;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartPaths : public ::testing::TestWithParam<StartCase> {
protected:
  // Builds an application folder with LIST and DAT, copies both sample machines into LIST, and
  // saves one plan for each into DAT.
  void SetUp() override {
    app_ = env_.Root() + "/app";
    QDir().mkpath(app_ + "/LIST");
    QDir().mkpath(app_ + "/DAT");
    for (const char* name : {"ZO4.RAT", "ZR5.RAT"})
      QFile::copy(QStringLiteral(ZV_SAMPLE_DIR) + "/" + name, app_ + "/LIST/" + name);
    SavePlan("ZO4.RAT", "track.zo4");
    SavePlan("ZR5.RAT", "five.zr5");
  }

  // Writes a plan of the given machine with default settings, '.' as the decimal separator, a
  // freshly recalculated speed table and a default ChangeView.
  void SavePlan(const char* machine, const QString& name) {
    Model m;
    m.DecimalSep = '.';
    ApplyDefaultSettings(m);
    ASSERT_TRUE(
        LoadMachineFile(m, (app_ + "/LIST/" + machine).toStdString(), LegacyEncoding::Windows1252)
            .ok());
    RecalcSpeedTable(m);
    ChangeView view;
    ASSERT_TRUE(WritePlan(m, (app_ + "/DAT/" + name).toStdString(), view).ok());
  }

  // Starts the program as the desktop does, to the end of its start-up.
  std::unique_ptr<Startup> Start(const QString& commandLine) {
    // A fresh model for each start, so the second start in a test inherits nothing from the first.
    m_ = Model{};
    auto s = std::make_unique<Startup>(m_, store_, prompts_,
                                       StartupOptions{app_, commandLine, RegionalSettings{}});
    EXPECT_TRUE(s->Prepare());
    // The second tick runs only when the first left the start-up timer running.
    s->FirstTick();
    if (s->Timer().isActive()) s->SecondTick();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(s->Window()));
    return s;
  }

  // Picks a file in the open file dialog and presses OK, as the user does.
  void Pick(FileDialog& dialog, const QString& name) {
    ASSERT_TRUE(dialog.isVisible());
    // "*.*" lists files of every extension, so plan files such as .zo4 and .zr5 can be picked.
    dialog.SetPattern(QStringLiteral("*.*"));
    const auto found = dialog.Files()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(dialog.Files()->viewport(), Qt::LeftButton, {},
                      dialog.Files()->visualItemRect(found[0]).center());
    QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
  }

  void LoadMachine(MainWindow& w, const QString& name) {
    w.findChild<QAction*>(QStringLiteral("menu_list_load"))->trigger();
    Pick(w.Files().Dialog(), name);
  }
  void LoadPlan(MainWindow& w, const QString& name) {
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    Pick(w.Files().Dialog(), name);
  }

  test::TempEnvironment env_;
  SettingsStore store_{env_.StoreFolder()};
  QString app_;
  Model m_;
  FakePrompts prompts_;
};

TEST_P(StartPaths, EndInTheFaceAndLayoutOfTheirLoad) {
  const StartCase& c = GetParam();
  // The file each case passes on the command line; DefaultMachine passes none.
  const QString commandLine = c.start == StartWith::Machine         ? app_ + "/LIST/ZR5.RAT"
                              : c.start == StartWith::Plan          ? app_ + "/DAT/track.zo4"
                              : c.start == StartWith::PlanOfAnother ? app_ + "/DAT/five.zr5"
                                                                    : QString();
  std::map<QString, QString> started;
  {
    auto s = Start(commandLine);
    MainWindow& w = *s->Window();
    EXPECT_EQ(w.CurrentFace().face, c.face);
    EXPECT_EQ(m_.MachineName, c.machine);
    started = Layout(w);
    // The option spins stand whole beside the chart: nothing lies over either half.
    for (int g = 1; g <= kGearCount; ++g) {
      auto* spin = w.findChild<SpinButton*>(QStringLiteral("Spin6_%1").arg(g));
      if (!spin->isVisibleTo(&w)) continue;
      for (QWidget* half : {spin->UpButton(), spin->DownButton()}) {
        const QRect seen = half->visibleRegion().boundingRect();
        EXPECT_TRUE(half->visibleRegion() == QRegion(half->rect()))
            << "Spin6_" << g << " shows " << seen.width() << " of " << half->width() << " px";
      }
    }
    // Removes the first start's instance before the window is started a second time.
    s->Instance()->Remove();
  }
  // The same files loaded from a window started without a file.
  auto s = Start({});
  MainWindow& w = *s->Window();
  ASSERT_EQ(w.CurrentFace().face, Face::Basing);
  if (c.start == StartWith::Machine || c.start == StartWith::PlanOfAnother)
    LoadMachine(w, QStringLiteral("ZR5.RAT"));
  if (c.start == StartWith::Plan) LoadPlan(w, QStringLiteral("track.zo4"));
  if (c.start == StartWith::PlanOfAnother) LoadPlan(w, QStringLiteral("five.zr5"));
  EXPECT_EQ(w.CurrentFace().face, c.face);
  EXPECT_EQ(m_.MachineName, c.machine);
  const std::map<QString, QString> loaded = Layout(w);
  // Reading started[name] inserts an empty string for a name it lacks, so a control missing from
  // the first layout fails the comparison instead of being skipped.
  for (const auto& [name, look] : loaded) {
    EXPECT_EQ(started[name].toStdString(), look.toStdString()) << name.toStdString();
  }
  s->Instance()->Remove();
}

// The last argument names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Faces, StartPaths,
    ::testing::Values(StartCase{"DefaultMachine", StartWith::DefaultMachine, Face::Basing, "ZO4"},
                      StartCase{"MachineOnTheCommandLine", StartWith::Machine, Face::Basing, "ZR5"},
                      StartCase{"PlanOnTheCommandLine", StartWith::Plan, Face::Plan, "ZO4"},
                      StartCase{"PlanOfAnotherMachine", StartWith::PlanOfAnother, Face::Plan,
                                "ZR5"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// LIST is left empty, so no machine can load: after only the first tick the window shows the
// NoMachine face behind the open file dialog.
TEST(StartWithoutMachine, ShowsTheNoMachineFaceBehindTheDialog) {
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  const QString app = env.Root() + "/app";
  QDir().mkpath(app + "/LIST");
  Model m;
  FakePrompts prompts;
  Startup s(m, store, prompts, StartupOptions{app, {}, RegionalSettings{}});
  ASSERT_TRUE(s.Prepare());
  s.FirstTick();
  MainWindow& w = *s.Window();
  EXPECT_EQ(w.CurrentFace().face, Face::NoMachine);
  auto* noMachine = w.findChild<QLabel*>(QStringLiteral("NoMachine"));
  EXPECT_TRUE(noMachine->isVisibleTo(&w));
  EXPECT_EQ(noMachine->text(), QStringLiteral("No machine file is loaded"));
  for (const char* name : {"Picture12", "Picture2", "Picture4", "Text6"})
    EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&w)) << name;
  // Cancelled, the dialog leaves the window as it is.
  QTest::mouseClick(w.Files().Dialog().Cancel(), Qt::LeftButton);
  // Cancelling the dialog keeps the NoMachine face.
  EXPECT_EQ(w.CurrentFace().face, Face::NoMachine);
  s.Instance()->Remove();
}

}  // namespace
}  // namespace zv
