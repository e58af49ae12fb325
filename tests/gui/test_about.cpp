// The About window (Form10) and the progress bar it shows its shares with, driven as a user
// drives them: the figures come from /proc-style files in the test's own folder, the web page
// opener is a recorder, and sound players are scripts that write down what they were asked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "dialogs/about_dialog.h"
#include "language_check.h"
#include "model/version.h"
#include "shell/messages.h"
#include "widgets/progress_bar.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// Converted to RGB32 so that grabs compare pixel for pixel and pixel() reads the same way whatever
// format the grab produced.
QImage Pixels(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Two processors. The expected CPU label is the first one's vendor and model name joined by a
// space; the second one shows nowhere.
constexpr const char* kCpuInfo =
    "processor\t: 0\n"
    "vendor_id\t: GenuineTest\n"
    "model name\t: Test CPU 3000 @ 2.40GHz\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: OtherVendor\n"
    "model name\t: Second CPU\n";

// 2 GiB of memory, a quarter available, 2 GiB of swap.
constexpr const char* kMemInfo =
    "MemTotal:        2097152 kB\n"
    "MemFree:          131072 kB\n"
    "MemAvailable:     524288 kB\n"
    "SwapTotal:       2097152 kB\n"
    "SwapFree:        2097152 kB\n";

// PATH pointed at one folder while it lives.
class PathScope {
public:
  // Only scripts written into the folder can be found while the scope lives, and the destructor
  // puts the old PATH back. Copying is deleted so that restore happens once.
  explicit PathScope(const QString& folder) : old_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(folder));
  }
  ~PathScope() { qputenv("PATH", old_); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

private:
  QByteArray old_;
};

// Warnings and errors reported while it lives, but for the off-screen platform's notes on
// what it cannot do for a window (resize hints, raising).
class MessageRecorder {
public:
  MessageRecorder() {
    Current() = this;
    // QtMessageHandler is a plain function pointer, so the lambda captures nothing and reaches the
    // recorder through the static slot. Debug and info output is not recorded.
    old_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& s) {
      if (type == QtDebugMsg || type == QtInfoMsg) return;
      if (s.startsWith(QLatin1String("This plugin does not support"))) return;
      Current()->messages.push_back(s.toStdString());
    });
  }
  ~MessageRecorder() {
    // The old handler goes back before the slot is cleared, so no message can reach the handler
    // while Current() is null.
    qInstallMessageHandler(old_);
    Current() = nullptr;
  }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;
  std::vector<std::string> messages;

private:
  static MessageRecorder*& Current() {
    static MessageRecorder* current = nullptr;
    return current;
  }
  QtMessageHandler old_ = nullptr;
};

class AboutTest : public ::testing::Test {
protected:
  // AppPath is the test's own folder, so the sound files the sound cases write there are the
  // program folder's. The two fixture files then stand in for the system's.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    m.Language = "ENGLISH";
    m.JapanLocale = 0;
    m.DecimalSep = '.';
    m.AppPath = dir_.path().toStdString();
    m.DataPath = dir_.filePath(QStringLiteral("DAT")).toStdString();
    Write("cpuinfo", kCpuInfo);
    Write("meminfo", kMemInfo);
  }
  // Each test's dialog is destroyed at its end, before the fixture's model and folder go.
  void TearDown() override { dialog.reset(); }

  void Write(const char* name, const QByteArray& text) {
    QFile file(dir_.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void Open() {
    AboutOptions options;
    options.sources.cpuInfo = dir_.filePath(QStringLiteral("cpuinfo"));
    options.sources.memInfo = dir_.filePath(QStringLiteral("meminfo"));
    // Links are recorded in `opened` instead of being opened in a browser.
    options.openUrl = [this](const QUrl& url) { opened.push_back(url); };
    dialog = std::make_unique<AboutDialog>(m, nullptr, std::move(options));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  template <typename T = QWidget>
  T* Find(const char* name) {
    // A missing child fails the test with its name, and nullptr is returned to the caller.
    T* found = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString Text(const char* label) {
    auto* l = Find<QLabel>(label);
    // A missing label reads as empty text, so the test goes on to its other checks.
    return l != nullptr ? l->text() : QString();
  }
  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

  QTemporaryDir dir_;
  Model m;
  std::vector<QUrl> opened;
  std::unique_ptr<AboutDialog> dialog;
};

TEST_F(AboutTest, ShowsTheFiguresOfTheSystemFiles) {
  Open();
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form10"));
  EXPECT_EQ(dialog->size(), QSize(478, 322));
  EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(dialog->isModal());

  EXPECT_EQ(Text("Label_Version").toStdString(), kVersionText);
  EXPECT_EQ(Text("Label_Version"),
            QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch));
  EXPECT_EQ(Text("Label_CPU").toStdString(), "GenuineTest Test CPU 3000 @ 2.40GHz");
  // The swap label, 2048MB, is SwapTotal's 2097152 kB over 1024.
  EXPECT_EQ(Text("Label_Ram").toStdString(), "2049MB");
  EXPECT_EQ(Text("Label_VirRam").toStdString(), "2048MB");
  // 25% is MemAvailable over MemTotal: 524288 of 2097152 kB. The bar below holds the same 25.
  EXPECT_EQ(Text("Label_Free").toStdString(), "25%");
  EXPECT_EQ(Find<ProgressBar>("Picture1")->Value(), 25);
  // The label shows the screen in device pixels: the logical size times the pixel ratio, for
  // example 1280 x 800 at a ratio of 2 reads "2560 x 1600".
  const QSize screen = dialog->screen()->geometry().size() * dialog->screen()->devicePixelRatio();
  EXPECT_EQ(Text("Label_Res"), QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()));

  // The disk of the test's folder: whatever it holds, a size and a share.
  const QString disk = Text("Label_HDD");
  EXPECT_TRUE(disk.endsWith(QStringLiteral("MB")) || disk.endsWith(QStringLiteral("GB")))
      << disk.toStdString();
  // Disk figures differ from machine to machine, so only the unit and the 0 to 100 range are
  // checked.
  const int share = Find<ProgressBar>("Picture2")->Value();
  EXPECT_GE(share, 0);
  EXPECT_LE(share, 100);

  // Values in bold Arial, never cut: each label is as wide as its text at least.
  for (const char* name : {"Label_Version", "Label_CPU", "Label_Res", "Label_Ram", "Label_VirRam",
                           "Label_Free", "Label_HDD"}) {
    auto* label = Find<QLabel>(name);
    EXPECT_TRUE(label->font().bold()) << name;
    EXPECT_EQ(label->font().family(), QStringLiteral("Arial")) << name;
    EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    EXPECT_TRUE(label->isVisible()) << name;
  }
  EXPECT_DOUBLE_EQ(Find<QLabel>("Label_CPU")->font().pointSizeF(), 9.0);
  EXPECT_DOUBLE_EQ(Find<QLabel>("Label_Free")->font().pointSizeF(), 8.25);
  // The shares are right-aligned against the bars.
  EXPECT_EQ(Find("Label_Free")->geometry().right(), TwipRect(3060, 2760, 555, 195).right());
  for (const char* bar : {"Picture1", "Picture2"}) {
    EXPECT_EQ(Find<ProgressBar>(bar)->Text(), QString()) << "no value, no unit on " << bar;
  }
}

TEST_F(AboutTest, VanishedDiskAndMissingFilesLeaveEmptyFigures) {
  // A data folder under a missing parent, and neither system file, make every figure fall back.
  m.DataPath = dir_.filePath(QStringLiteral("gone/DAT")).toStdString();
  QFile::remove(dir_.filePath(QStringLiteral("cpuinfo")));
  QFile::remove(dir_.filePath(QStringLiteral("meminfo")));
  Open();
  EXPECT_EQ(Text("Label_HDD").toStdString(), "");
  EXPECT_EQ(Find<ProgressBar>("Picture2")->Value(), 0);
  // A single space: the vendor and model join with nothing on either side.
  EXPECT_EQ(Text("Label_CPU").toStdString(), " ");
  EXPECT_EQ(Text("Label_Ram").toStdString(), "");
  // With no meminfo there is no swap figure, and the label reads "No Using" instead of a size.
  EXPECT_EQ(Text("Label_VirRam").toStdString(), "No Using");
  EXPECT_EQ(Text("Label_Free").toStdString(), "");
  EXPECT_EQ(Find<ProgressBar>("Picture1")->Value(), 0);
}

TEST_F(AboutTest, RollBoxRollsUpToTheStripAndDownAgain) {
  Open();
  auto* line1 = Find("Line1");
  auto* line2 = Find("Line2");
  EXPECT_FALSE(line1->isVisible());
  EXPECT_FALSE(line2->isVisible());

  Click("Picture_Roll");
  // Rolled up, only the 22 px strip is left, at the full width.
  EXPECT_EQ(dialog->height(), 22);
  EXPECT_EQ(dialog->width(), 478);
  EXPECT_FALSE(dialog->Unrolled());
  EXPECT_TRUE(line1->isVisible());
  EXPECT_TRUE(line2->isVisible());
  // The two lines sit at the foot of the strip, rows 20 and 21, and show only while the window is
  // rolled up.
  EXPECT_EQ(line1->y(), 20);
  EXPECT_EQ(line2->y(), 21);
  EXPECT_TRUE(Find("Picture_Close")->isVisible()) << "the strip stays";

  Click("Picture_Roll");
  EXPECT_EQ(dialog->height(), 322);
  EXPECT_TRUE(dialog->Unrolled());
  EXPECT_FALSE(line1->isVisible());
  EXPECT_FALSE(line2->isVisible());
}

TEST_F(AboutTest, CloseBoxClosesTheWindow) {
  Open();
  Click("Picture_Close");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AboutTest, FaceDragsTheWindow) {
  Open();
  const QPoint before = dialog->pos();
  // The point must hit no child widget, so the press reaches the dialog itself; the window then
  // moves by the 30, 20 the mouse moved.
  const QPoint grip(40, 300);  // the picture at the foot of the face
  ASSERT_EQ(dialog->childAt(grip), nullptr) << "the point is the face itself";
  QTest::mousePress(dialog.get(), Qt::LeftButton, {}, grip);
  QTest::mouseMove(dialog.get(), grip + QPoint(30, 20));
  QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, grip + QPoint(30, 20));
  EXPECT_EQ(dialog->pos(), before + QPoint(30, 20));
}

TEST_F(AboutTest, LinkOpensTheWebPageWithAHandOfItsOwn) {
  Open();
  auto* link = Find<QLabel>("Label3");
  EXPECT_EQ(link->text(), QLatin1String(kWebPage));
  // A bitmap cursor with its own pixmap, not one of the standard shapes.
  EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(link->cursor().pixmap().isNull());
  QTest::mouseClick(link, Qt::LeftButton);
  // The recorder from Open() holds the click: exactly one URL, and the dialog stays open.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl(QLatin1String(kWebPage)));
  EXPECT_TRUE(opened[0].isValid());
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(AboutTest, ControlsThatTakeInputHaveAccessibleNames) {
  Open();
  for (const char* name : {"Picture_Close", "Picture_Roll", "Label3"}) {
    QWidget* w = Find(name);
    EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    // The accessibility interface has to report the same name that the widget holds.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(QAccessible::Name), w->accessibleName()) << name;
  }
}

// --- The boxes' pressed look ---

class AboutBoxes : public AboutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AboutBoxes, LookPressedWhileTheMouseButtonIsHeld) {
  Open();
  QWidget* box = Find(GetParam());
  EXPECT_EQ(box->size(), QSize(13, 13));
  const QImage released = Pixels(box);
  // (6, 6) is the middle of the 13 x 13 box.
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(6, 6));
  const QImage pressed = Pixels(box);
  EXPECT_NE(pressed, released);
  // Darker as a whole: the box is sunk.
  const auto brightness = [](const QImage& img) {
    long sum = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y));
    }
    return sum;
  };
  EXPECT_LT(brightness(pressed), brightness(released));
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(6, 6));
  // After release the box must match its first image pixel for pixel.
  EXPECT_EQ(Pixels(box), released);
}

// The parameter string becomes the test's name.
INSTANTIATE_TEST_SUITE_P(About, AboutBoxes, ::testing::Values("Picture_Close", "Picture_Roll"),
                         [](const auto& tc) { return std::string(tc.param); });

// --- The title ---

struct TitleCase {
  const char* name;
  const char* language;
  int japanLocale;
  const char* title;
  const char* family;
};

// gtest prints the case by its name in test output.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class AboutTitle : public AboutTest, public ::testing::WithParamInterface<TitleCase> {};

// The strip carries the title in the language of the run, the Japanese one in the Gothic font.
TEST_P(AboutTitle, IsInTheLanguageOfTheRun) {
  m.Language = GetParam().language;
  m.JapanLocale = GetParam().japanLocale;
  // The messages are loaded after both language settings, as start-up does, so the dialog gets the
  // matching texts.
  LoadMessages(m);
  Open();
  auto* title = Find<QLabel>("Label41");
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ(title->text(), QString::fromUtf8(GetParam().title));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(GetParam().title));
  EXPECT_EQ(title->font().family(), QString::fromLatin1(GetParam().family));
  EXPECT_GE(title->width(), title->sizeHint().width()) << "the title is not cut";
  // It lies on the strip between the boxes, on the strip's grey.
  EXPECT_LE(title->geometry().bottom(), 19);
  EXPECT_GT(title->x(), Find("Picture_Close")->geometry().right());
  EXPECT_LT(title->geometry().right(), Find("Picture_Roll")->x());
  const QImage face = Pixels(dialog.get());
  // The pixel just inside the title's corner shows the strip's grey, so the label paints no
  // background of its own.
  EXPECT_EQ(QColor(face.pixel(title->x() + 1, title->y() + 1)), QColor(0xCC, 0xCE, 0xCC));
}

// Language and locale are crossed: the title and its font follow the Language setting whatever
// JapanLocale holds.
INSTANTIATE_TEST_SUITE_P(
    About, AboutTitle,
    ::testing::Values(
        TitleCase{"JapaneseDesktop", "JP", 1, "この「ぞるばんた君」について", "IPAPGothic"},
        TitleCase{"JapaneseElsewhere", "JP", 0, "この「ぞるばんた君」について", "IPAPGothic"},
        TitleCase{"EnglishOnJapaneseDesktop", "ENGLISH", 1, "About This Mr.Zorvanta", "Arial"},
        TitleCase{"English", "ENGLISH", 0, "About This Mr.Zorvanta", "Arial"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Every text of the window is in the language of the run; the figures and the address of the
// web page are data.
class AboutLanguage : public AboutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AboutLanguage, EveryTextIsInTheLanguageOfTheRun) {
  test::UseLanguage(m, GetParam());
  Open();
  // Labels whose texts are figures or the web address; their accessible names are still checked.
  const QSet<QString> data = {"Label_Version", "Label_CPU",  "Label_Res", "Label_Ram",
                              "Label_VirRam",  "Label_Free", "Label_HDD", "Label3"};
  // At least five texts are checked both unrolled and rolled up, so an empty or hidden window
  // cannot pass.
  EXPECT_GE(test::ExpectSpeaks(*dialog, m.Texts, data), 5);
  Click("Picture_Roll");
  EXPECT_GE(test::ExpectSpeaks(*dialog, m.Texts, data), 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutLanguage, ::testing::Values("JP", "ENGLISH"));

// The captions drawn on the face change with the language: the Japanese face is not the
// English one, and its captions are drawn where the English ones are.
TEST_F(AboutTest, TheFaceIsDrawnInTheLanguageOfTheRun) {
  Open();
  const QImage english = Pixels(dialog.get());
  // The English dialog is destroyed before the Japanese one is built with the new texts.
  dialog.reset();
  test::UseLanguage(m, "JP");
  Open();
  const QImage japanese = Pixels(dialog.get());
  // The row of the processor's caption, left of its value.
  const QRect caption(0, Find("Label_CPU")->y(), Find("Label_CPU")->x() - 2,
                      Find("Label_CPU")->height());
  EXPECT_NE(english.copy(caption), japanese.copy(caption));
  // Counts bluish pixels, with blue above 100 and red below 80. More than 10 of them in the
  // Japanese caption's row shows it has ink.
  const auto inked = [](const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x)
        n += QColor(image.pixel(x, y)).blue() > 100 && QColor(image.pixel(x, y)).red() < 80;
    }
    return n;
  };
  EXPECT_GT(inked(japanese, caption), 10) << "the Japanese caption is drawn";
}

// --- The roll sounds ---

struct SoundCase {
  const char* name;
  bool player;  // a paplay in PATH
  bool files;   // rollup.wav and unroll.wav in the program folder
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class AboutSounds : public AboutTest, public ::testing::WithParamInterface<SoundCase> {};

// The log's lines once `count` are written, or what is there when the wait ends.
QStringList WaitForLines(const QString& path, int count) {
  QStringList lines;
  // The log is opened again on each poll, because the script appends to it from another process.
  const auto read = [&] {
    QFile log(path);
    lines = log.open(QIODevice::ReadOnly)
                ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                : QStringList();
    return lines.size() >= count;
  };
  // qWaitFor polls for up to 20 s while handling events. On timeout the file is read once more, so
  // the caller's check shows what did arrive.
  if (!QTest::qWaitFor(read, 20000)) read();
  return lines;
}

TEST_P(AboutSounds, PlayWhereTheyCanAndNeverStopTheRoll) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "the player here is a shell script";
#else
  const SoundCase& c = GetParam();
  const QString bin = dir_.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QString log = dir_.filePath(QStringLiteral("played.log"));
  if (c.player) {
    QFile script(bin + QStringLiteral("/paplay"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script appends its arguments as one line per play; the single quotes keep the log's path
    // as one word.
    script.write("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(log) + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  if (c.files) {
    // Only four bytes: the player is a script, so the files need no real sound.
    Write("rollup.wav", "RIFF");
    Write("unroll.wav", "RIFF");
  }
  // PATH is set before the dialog opens and stays set through both rolls.
  PathScope path(bin);
  Open();
  // Made after Open(), so only messages from the two roll clicks count.
  MessageRecorder recorder;
  Click("Picture_Roll");
  EXPECT_EQ(dialog->height(), 22);
  Click("Picture_Roll");
  EXPECT_EQ(dialog->height(), 322);
  // gtest builds the message only when the check fails, so front() is read only when there is a
  // message.
  EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
  // A missing player or missing sound files must not bring up a box of any kind.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    EXPECT_TRUE(top == dialog.get() || !top->isVisible())
        << "no message box: " << top->metaObject()->className();
  }
  if (c.player && c.files) {
    // Rolling up plays rollup.wav and unrolling plays unroll.wav, in the order of the two clicks.
    EXPECT_EQ(WaitForLines(log, 2), QStringList({dir_.filePath(QStringLiteral("rollup.wav")),
                                                 dir_.filePath(QStringLiteral("unroll.wav"))}));
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(About, AboutSounds,
                         ::testing::Values(SoundCase{"PlayerAndFiles", true, true},
                                           SoundCase{"NoPlayer", false, true},
                                           SoundCase{"NoSoundFiles", true, false},
                                           SoundCase{"Neither", false, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// --- The progress bar ---

const QColor kNavy(0x00, 0x00, 0x80);

// How much of a bar 200 x 20 px (or 20 x 200 px upright) is filled, read from its pixels.
enum class Fill { None, Quarter, Half, Full };

struct BarCase {
  const char* name;
  BarStyle style;
  int max;
  int set;
  int value;  // what the bar reads back
  Fill fill;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class ProgressBarValues : public ::testing::TestWithParam<BarCase> {};

// The bar's colour along its middle line, from where it starts: the length of the run of navy.
int NavyRun(const QImage& img, BarStyle style) {
  // An upright bar is read from its bottom row upward (y = height - 1 - i), because it fills from
  // the bottom.
  const int length = style == BarStyle::Horizontal ? img.width() : img.height();
  int run = 0;
  for (int i = 0; i < length; ++i) {
    const QPoint at = style == BarStyle::Horizontal ? QPoint(i, img.height() / 2)
                                                    : QPoint(img.width() / 2, img.height() - 1 - i);
    // The count stops at the first pixel that is not navy, so it measures the filled run from the
    // bar's start.
    if (QColor(img.pixel(at)) != kNavy) break;
    ++run;
  }
  return run;
}

TEST_P(ProgressBarValues, HoldTheValueBetweenZeroAndMaxAndDrawIt) {
  const BarCase& c = GetParam();
  ProgressBar bar;
  bar.SetUnit(QString());
  bar.SetValueShow(false);
  bar.SetStyle(c.style);
  // A length of 200 px makes the four fills come out at 0, 50, 100 and 200 px.
  bar.resize(c.style == BarStyle::Horizontal ? QSize(200, 20) : QSize(20, 200));
  bar.SetMax(c.max);
  bar.SetValue(c.set);
  EXPECT_EQ(bar.Value(), c.value);
  // Indexed by the Fill enum's order: None, Quarter, Half, Full.
  const int lengths[] = {0, 50, 100, 200};
  const QImage img = Pixels(&bar);
  EXPECT_EQ(NavyRun(img, c.style), lengths[static_cast<int>(c.fill)]);
  // What the bar leaves is white.
  if (c.fill != Fill::Full) {
    // The last pixel at the far end: x 199 on the middle row when horizontal, the top row when
    // upright.
    const QPoint end = c.style == BarStyle::Horizontal ? QPoint(199, 10) : QPoint(10, 0);
    EXPECT_EQ(QColor(img.pixel(end)), QColor(Qt::white));
  }
}

// OtherMax sets 2 of 8, a quarter, so 50 px. In LargeMax, 1000000000 times 200 is beyond int, and
// the case checks the fill still comes out at 100 px.
INSTANTIATE_TEST_SUITE_P(
    ProgressBar, ProgressBarValues,
    ::testing::Values(
        BarCase{"Half", BarStyle::Horizontal, 100, 50, 50, Fill::Half},
        BarCase{"AboveMaxIsFull", BarStyle::Horizontal, 100, 150, 100, Fill::Full},
        BarCase{"NegativeIsEmpty", BarStyle::Horizontal, 100, -5, 0, Fill::None},
        BarCase{"ZeroDrawsNoBar", BarStyle::Horizontal, 100, 0, 0, Fill::None},
        BarCase{"OtherMax", BarStyle::Horizontal, 8, 2, 2, Fill::Quarter},
        BarCase{"UprightFromTheBottom", BarStyle::Vertical, 100, 25, 25, Fill::Quarter},
        BarCase{"UprightAboveMax", BarStyle::Vertical, 100, 101, 100, Fill::Full},
        BarCase{"LargeMax", BarStyle::Horizontal, 2000000000, 1000000000, 1000000000, Fill::Half}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ProgressBar, StartsAsTheDesignSays) {
  ProgressBar bar;
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.BarColor(), kNavy);
  EXPECT_EQ(bar.BackColor(), QColor(Qt::white));
  EXPECT_EQ(bar.Unit(), QStringLiteral("%"));
  EXPECT_TRUE(bar.ValueShow());
  EXPECT_EQ(bar.Style(), BarStyle::Horizontal);
  bar.SetValue(42);
  EXPECT_EQ(bar.Text(), QStringLiteral("42%"));
  bar.SetValueShow(false);
  // With ValueShow off the text keeps only the unit.
  EXPECT_EQ(bar.Text(), QStringLiteral("%"));
}

TEST(ProgressBar, NewMaxKeepsTheValueAndRedraws) {
  ProgressBar bar;
  bar.SetUnit(QString());
  bar.SetValueShow(false);
  bar.resize(200, 20);
  bar.SetValue(50);
  // 50 of the default 100 fills 100 px.
  ASSERT_EQ(NavyRun(Pixels(&bar), BarStyle::Horizontal), 100);
  bar.SetMax(200);
  EXPECT_EQ(bar.Value(), 50);
  // Max 200 keeps 50 and redraws it as 50 px. Max 40 then clamps the value to 40, a full 200 px.
  EXPECT_EQ(NavyRun(Pixels(&bar), BarStyle::Horizontal), 50) << "half the former length";
  bar.SetMax(40);
  EXPECT_EQ(bar.Value(), 40) << "a value beyond the new Max becomes Max";
  EXPECT_EQ(NavyRun(Pixels(&bar), BarStyle::Horizontal), 200);
}

TEST(ProgressBar, TextIsWhiteOverTheBarAndInTheBarsColourElsewhere) {
  ProgressBar bar;
  bar.resize(200, 30);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(22);
  font.setBold(true);
  bar.setFont(font);
  bar.SetBackColor(QColor(Qt::yellow));
  // 50 of 100 fills x 0 to 99, and the ASSERTs below confirm that x 100 falls inside the text's
  // box.
  bar.SetValue(50);  // "50%" centred: the bar ends in the middle of it
  const QImage img = Pixels(&bar);
  const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                         QFontMetrics(font).size(0, bar.Text()), bar.rect());
  ASSERT_LT(text.left(), 100);
  ASSERT_GT(text.right(), 100);

  // Away from the text: the bar and the back colour, plain.
  EXPECT_EQ(QColor(img.pixel(2, 2)), kNavy);
  EXPECT_EQ(QColor(img.pixel(197, 2)), QColor(Qt::yellow));
  // Over the bar the text is white, over the rest it is navy; there is no other ink.
  int whiteOverBar = 0;
  int navyOverBack = 0;
  for (int y = text.top(); y <= text.bottom(); ++y) {
    for (int x = text.left(); x <= text.right(); ++x) {
      const QColor px(img.pixel(x, y));
      // White (255,255,255), navy (0,0,128) and yellow (255,255,0) all have equal red and green,
      // and so do anti-aliased blends between navy and either of the others. Any other ink breaks
      // that.
      if (x < 100) {
        if (px == QColor(Qt::white)) ++whiteOverBar;
        EXPECT_EQ(px.red(), px.green()) << "white, navy or between them at " << x << "," << y;
      } else {
        if (px == kNavy) ++navyOverBack;
        EXPECT_EQ(px.red(), px.green()) << "yellow, navy or between them at " << x << "," << y;
        EXPECT_NE(px, QColor(Qt::white)) << "no white beside the bar at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(whiteOverBar, 20);
  EXPECT_GT(navyOverBack, 20);
}

}  // namespace
}  // namespace zv
