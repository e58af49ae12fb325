// The set-up window (Form7) driven as a user drives it, each test with its own settings store
// and program folder: the message boxes go to a recorder, the store is read back as the next
// start reads it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../shell/temp_env.h"
#include "dialogs/settings_dialog.h"
#include "language_check.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "unusable_store.h"

namespace zv {
namespace {

// The names SAVE writes, in the order it writes them.
const std::vector<std::string> kSavedNames = {
    "Tyre_L", "Check_Ne", "Shift_Ne",  "List_File", "List_Path", "Data_Path", "Max_Speed",
    "Max_Ne", "His_Num",  "QuickQuit", "Pr_Font",   "Language",  "Unit"};

// One message-box call as the dialog handed it to its sink: icon, caption and text.
struct Message {
  QMessageBox::Icon icon;
  QString caption;
  QString text;
};

// Each test has its own temporary environment, a settings store inside it, and a program folder
// APP holding LIST and DAT trees. SetUp fills the model from that folder, and a test changes the
// model further before calling Open, because the dialog is built from the model as it stands at
// that moment.
class SettingsDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    app_ = env.Root() + "/APP";
    // LIST gets two copied sample machine files, a lowercase .rat, a .txt that the file list must
    // leave out, and a subfolder "older" holding one file. DAT gets the subfolder "track", used
    // for the data-folder change.
    ASSERT_TRUE(QDir().mkpath(app_ + "/LIST/older"));
    ASSERT_TRUE(QDir().mkpath(app_ + "/DAT/track"));
    for (const char* name : {"ZO4.RAT", "ZR5.RAT"}) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_SAMPLE_DIR "/") + name, app_ + "/LIST/" + name));
    }
    Touch(app_ + "/LIST/zx9.rat");
    Touch(app_ + "/LIST/notes.txt");
    Touch(app_ + "/LIST/older/OLD.RAT");
    m.AppPath = app_.toStdString();
    m.ListPath = (app_ + "/LIST").toStdString();
    m.DataPath = (app_ + "/DAT").toStdString();
    m.MachineName = "ZO4";
    m.Language = "ENGLISH";
    m.ProductName = "Mr.Zorvanta";
    m.DecimalSep = '.';
    // The defaults are applied after the paths and language are set and before the three lines
    // below. That order lets HisNum, QuickQuit and PrFont keep the values the tests expect.
    ApplyDefaultSettings(m);
    m.HisNum = 6;
    m.QuickQuit = YesNo::No;
    m.PrFont = "Arial";
  }

  void Open() {
    // Builds the dialog on the current model and store, and routes every message box into messages
    // instead of showing it. It then waits until the window is exposed, so that clicks and keys
    // reach it.
    dialog = std::make_unique<SettingsDialog>(m, store);
    dialog->SetMessageSink(
        [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
          messages.push_back({icon, caption, text});
        });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }

  // An empty file is enough here, so opening it for writing creates it and nothing is written.
  static void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  // A missing child records a failure but does not stop the test, and the caller gets nullptr
  // back.
  template <typename T = QWidget>
  T* Find(const QString& name) {
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QString Shown(const char* label) { return Find<QLabel>(QString::fromLatin1(label))->text(); }

  // Replaces the text of a box (or of an editable combo box) as typed.
  void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Ctrl+A followed by Delete clears the box first. Typing the new text one key at a time then
    // lets the box's key handling see every character.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void Type(const char* name, const QString& text) {
    QWidget* w = Find(QString::fromLatin1(name));
    // An editable combo box is typed into through its line edit. Any other widget is taken to be a
    // line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w)) return Type(combo->lineEdit(), text);
    Type(qobject_cast<QLineEdit*>(w), text);
  }
  void Click(const char* button) {
    QTest::mouseClick(Find<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  void ClickItem(QListWidget* list, QListWidgetItem* item) {
    ASSERT_NE(item, nullptr);
    // Scrolling first puts the item's rectangle inside the viewport, so the click at its centre
    // lands on the item.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  void ClickFile(const QString& name) {
    auto* list = Find<QListWidget>(QStringLiteral("File1"));
    const auto found = list->findItems(name, Qt::MatchExactly);
    // Exactly one matching entry is required, so a name listed twice or not at all fails before
    // any click is made.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    ClickItem(list, found[0]);
  }
  // Opens a subfolder in a folder list: a click on it, then Enter.
  void OpenFolder(const char* list, const QString& folder) {
    auto* dirs = Find<QListWidget>(QString::fromLatin1(list));
    QListWidgetItem* item = nullptr;
    // Folders are matched on the full path stored under Qt::UserRole, not on the shown text. If
    // none matches, item stays null and ClickItem fails.
    for (int i = 0; i < dirs->count(); ++i) {
      if (dirs->item(i)->data(Qt::UserRole).toString() == folder) item = dirs->item(i);
    }
    ClickItem(dirs, item);
    // Return on the selected folder opens it, which the click alone does not do.
    QTest::keyClick(dirs, Qt::Key_Return);
  }

  std::string Stored(const std::string& name) {
    // Reads one name from the program's key under the current-user root. A name that was never
    // written comes back as an empty string, which the tests treat as "not stored".
    return store.RegReadText(RegRoot::CurrentUser, kProgramKey, name);
  }

  test::TempEnvironment env;
  // Members are built in declaration order, so env already exists when the store takes its folder.
  SettingsStore store{env.StoreFolder()};
  QString app_;
  Model m;
  std::unique_ptr<SettingsDialog> dialog;
  std::vector<Message> messages;
};

// Values set before Open show in the boxes. The settings not set here show the defaults: 13000,
// 340 and 15000.
TEST_F(SettingsDialogTest, ShowsTheSettingsInForce) {
  m.TyreL = 1.85f;
  m.CheckNe = 9500.0f;
  m.HisNum = 4;
  m.QuickQuit = YesNo::Yes;
  Open();
  EXPECT_EQ(dialog->objectName(), QStringLiteral("Form7"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Initialize"));
  EXPECT_EQ(Find<QLineEdit>("Text1_0")->text(), QStringLiteral("1.85"));
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QStringLiteral("9500"));
  EXPECT_EQ(Find<QLineEdit>("Text1_2")->text(), QStringLiteral("13000"));
  EXPECT_EQ(Find<QLineEdit>("Text1_3")->text(), QStringLiteral("340"));
  EXPECT_EQ(Find<QLineEdit>("Text1_4")->text(), QStringLiteral("15000"));
  EXPECT_EQ(Find<QComboBox>("Combo1_0")->currentText(), QStringLiteral("ENGLISH"));
  EXPECT_EQ(Find<QComboBox>("Combo1_2")->currentText(), QStringLiteral("YES"));
  EXPECT_EQ(Find<QComboBox>("Combo1_3")->currentText(), QStringLiteral("4"));
  EXPECT_EQ(Find<QComboBox>("Combo1_4")->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(Shown("Label11_1"), QStringLiteral("ZO4.RAT"));
  // The folder labels are upper-cased, while the Dir lists keep the real path under UserRole.
  EXPECT_EQ(Shown("Label12_1"), (app_ + "/LIST").toUpper());
  EXPECT_EQ(Shown("Label13_1"), (app_ + "/DAT").toUpper());
  // The lists stand in the real folders; machine files are listed in any case.
  QStringList files;
  auto* list = Find<QListWidget>("File1");
  for (int i = 0; i < list->count(); ++i) files << list->item(i)->text();
  // Both the upper- and lower-case .rat files are listed. The .txt file and the subfolder's file
  // are not.
  EXPECT_EQ(files, (QStringList{"ZO4.RAT", "ZR5.RAT", "zx9.rat"}));
  EXPECT_EQ(Find<QListWidget>("File1")->currentItem()->text(), QStringLiteral("ZO4.RAT"));
  EXPECT_EQ(Find<QListWidget>("Dir1")->currentItem()->data(Qt::UserRole).toString(),
            app_ + "/LIST");
  EXPECT_EQ(Find<QListWidget>("Dir2")->currentItem()->data(Qt::UserRole).toString(), app_ + "/DAT");
  EXPECT_EQ(Shown("Label15_0"), QStringLiteral("1.000 - 3.000"));
  EXPECT_EQ(Shown("Label15_1"), QStringLiteral("5000  - 24000"));
  EXPECT_EQ(Shown("Label15_3"), QStringLiteral("100   - 340"));
}

TEST_F(SettingsDialogTest, TheDecimalCommaShowsInTheTyreLength) {
  // The tyre length is shown with the model's decimal separator, and all three decimals of 1.875
  // are kept.
  m.DecimalSep = ',';
  m.TyreL = 1.875f;
  Open();
  EXPECT_EQ(Find<QLineEdit>("Text1_0")->text(), QStringLiteral("1,875"));
}

// Every control that takes input can be told apart by a screen reader.
TEST_F(SettingsDialogTest, EveryInputHasAnAccessibleName) {
  Open();
  int inputs = 0;
  // Only visible line edits, combo boxes and lists are counted. A line edit whose parent is a
  // combo box is skipped, because the combo box itself carries the name. Adding or removing an
  // input changes the count of 15.
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const bool input = qobject_cast<QLineEdit*>(w) != nullptr ||
                       qobject_cast<QComboBox*>(w) != nullptr ||
                       qobject_cast<QListWidget*>(w) != nullptr;
    if (!input || qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
    ++inputs;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(inputs, 5 + 5 + 3 + 2);
}

// The language of the window is that of the texts of the run: the Language setting, and for a
// name with no caption file the desktop's.
struct CaptionCase {
  const char* name;
  const char* language;
  bool japaneseDesktop;
  const char* caption;
  const char* tyreHeading;
  const char* fontFamily;
};

// Makes gtest print only the case name when a parameter is reported.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogCaption : public SettingsDialogTest,
                              public ::testing::WithParamInterface<CaptionCase> {};

// The dialog is built from the model, so the language, desktop flag and LoadMessages are all set
// before Open.
TEST_P(SettingsDialogCaption, FollowsTheTextsOfTheRun) {
  m.Language = GetParam().language;
  m.JapanLocale = GetParam().japaneseDesktop ? 1 : 0;
  LoadMessages(m);
  Open();
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(Shown("Label6_0"), QString::fromUtf8(GetParam().tyreHeading));
  EXPECT_EQ(Find<QLineEdit>("Text1_0")->font().family(), QString::fromUtf8(GetParam().fontFamily));
  EXPECT_EQ(Find<QLabel>("Label1_1")->font().family(), QString::fromUtf8(GetParam().fontFamily));
}

// A named language is followed on any desktop. An unknown name such as KLINGON, which has no
// caption file, falls back to Japanese with IPAGothic on a Japanese desktop and to English with
// Arial elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogCaption,
    ::testing::Values(CaptionCase{"EnglishAbroad", "ENGLISH", false, "Initialize",
                                  "Tyre 1round Length(m)", "Arial"},
                      CaptionCase{"JapaneseInJapan", "JP", true, "初期設定",
                                  "タイヤ周長　(メートル）", "IPAGothic"},
                      CaptionCase{"EnglishInJapan", "ENGLISH", true, "Initialize",
                                  "Tyre 1round Length(m)", "Arial"},
                      CaptionCase{"JapaneseAbroad", "JP", false, "初期設定",
                                  "タイヤ周長　(メートル）", "IPAGothic"},
                      CaptionCase{"CaptionFileMissingInJapan", "KLINGON", true, "初期設定",
                                  "タイヤ周長　(メートル）", "IPAGothic"},
                      CaptionCase{"CaptionFileMissingAbroad", "KLINGON", false, "Initialize",
                                  "Tyre 1round Length(m)", "Arial"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// SAVE checks one entry at a time; a refused entry changes its box and nothing is stored.
struct CheckCase {
  const char* name;
  const char* control;  // the box typed into
  const char* typed;
  bool captionFile;   // KLINGON.CAP lies in the program folder
  const char* after;  // the box after SAVE when refused; nullptr when taken
  const char* storedName;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogCheck : public SettingsDialogTest,
                            public ::testing::WithParamInterface<CheckCase> {};

// A refused case must leave the window open, raise no message, emit no finished and store none of
// the names. A taken case stores exactly the typed text under storedName and closes with Accepted.
TEST_P(SettingsDialogCheck, RefusesOrStores) {
  const CheckCase& c = GetParam();
  // The caption file is put in the program folder before the dialog exists.
  if (c.captionFile) Touch(app_ + "/KLINGON.CAP");
  Open();
  // The spy is attached after Open, so it counts only closes caused by SAVE.
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  Type(c.control, QString::fromLatin1(c.typed));
  Click("SAVE");
  QWidget* box = Find(QString::fromLatin1(c.control));
  const QString text = qobject_cast<QComboBox*>(box) != nullptr
                           ? qobject_cast<QComboBox*>(box)->currentText()
                           : qobject_cast<QLineEdit*>(box)->text();
  if (c.after != nullptr) {
    EXPECT_EQ(text, QString::fromLatin1(c.after));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(finished.count(), 0);
    for (const std::string& name : kSavedNames) EXPECT_EQ(Stored(name), "") << name;
  } else {
    EXPECT_EQ(Stored(c.storedName), c.typed);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
  }
}

// Max speed takes 100 to 340: 99 and 341 are refused and empty the box. A stray letter or colon,
// as in 12a00 or 1:9, turns the box into one blank. The tyre length takes 1 to 3 with either
// separator. Max Ne 16000/2 is taken and stored as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogCheck,
    ::testing::Values(
        CheckCase{"MaxSpeed341Refused", "Text1_3", "341", false, "", "Max_Speed"},
        CheckCase{"MaxSpeed340Taken", "Text1_3", "340", false, nullptr, "Max_Speed"},
        CheckCase{"MaxSpeed99Refused", "Text1_3", "99", false, "", "Max_Speed"},
        CheckCase{"LetterInCheckNeBecomesABlank", "Text1_1", "12a00", false, " ", "Check_Ne"},
        CheckCase{"ColonInTyreBecomesABlank", "Text1_0", "1:9", false, " ", "Tyre_L"},
        CheckCase{"EmptyCheckNeRefused", "Text1_1", "", false, "", "Check_Ne"},
        CheckCase{"ShiftNe4999Refused", "Text1_2", "4999", false, "", "Shift_Ne"},
        CheckCase{"ShiftNe24000Taken", "Text1_2", "24000", false, nullptr, "Shift_Ne"},
        CheckCase{"MaxNeCountsItsLeadingNumber", "Text1_4", "16000/2", false, nullptr, "Max_Ne"},
        CheckCase{"MaxNe24001Refused", "Text1_4", "24001", false, "", "Max_Ne"},
        CheckCase{"EmptyTyreRefused", "Text1_0", "", false, "", "Tyre_L"},
        CheckCase{"SeparatorAloneRefused", "Text1_0", ".", false, "", "Tyre_L"},
        CheckCase{"OtherSeparatorAloneRefused", "Text1_0", ",", false, "", "Tyre_L"},
        CheckCase{"Tyre3Point01Refused", "Text1_0", "3.01", false, "", "Tyre_L"},
        CheckCase{"Tyre0Point99Refused", "Text1_0", "0.99", false, "", "Tyre_L"},
        CheckCase{"Tyre3Taken", "Text1_0", "3", false, nullptr, "Tyre_L"},
        CheckCase{"TyreWithTheOtherSeparatorTaken", "Text1_0", "1,85", false, nullptr, "Tyre_L"},
        CheckCase{"LanguageWithoutCaptionFileEmptied", "Combo1_0", "KLINGON", false, "",
                  "Language"},
        CheckCase{"LanguageWithCaptionFileStored", "Combo1_0", "KLINGON", true, nullptr,
                  "Language"},
        CheckCase{"JapaneseTaken", "Combo1_0", "JP", false, nullptr, "Language"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The language is checked before the numbers, the numbers' characters before their ranges.
TEST_F(SettingsDialogTest, TheFirstFailureEndsTheCheck) {
  Open();
  Type("Combo1_0", QStringLiteral("KLINGON"));
  Type("Text1_1", QStringLiteral("x"));
  Type("Text1_3", QStringLiteral("999"));
  // On the first SAVE the unknown language is emptied and the check stops there, so "x" and 999
  // are left alone.
  Click("SAVE");
  EXPECT_EQ(Find<QComboBox>("Combo1_0")->currentText(), QString());
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QStringLiteral("x"));
  Type("Combo1_0", QStringLiteral("ENGLISH"));
  Click("SAVE");
  // Once the language passes, the letter in Text1_1 becomes a blank, and the check again stops
  // before the range of Text1_3.
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QStringLiteral(" "));
  EXPECT_EQ(Find<QLineEdit>("Text1_3")->text(), QStringLiteral("999"));
  Click("SAVE");  // " " is read as 0
  EXPECT_EQ(Find<QLineEdit>("Text1_1")->text(), QString());
  EXPECT_EQ(Find<QLineEdit>("Text1_3")->text(), QStringLiteral("999"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Stored("Language"), "");
}

TEST_F(SettingsDialogTest, SaveStoresInOrderAndTheNextStartReadsThem) {
  // The copy lets the test show that saving leaves the running model as it was.
  const Model before = m;
  Open();
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  Type("Text1_0", QStringLiteral("2.05"));
  Type("Text1_1", QStringLiteral("9500"));
  Type("Text1_2", QStringLiteral("14000"));
  Type("Text1_3", QStringLiteral("300"));
  Type("Text1_4", QStringLiteral("16000"));
  Type("Combo1_0", QStringLiteral("JP"));
  auto* quickQuit = Find<QComboBox>("Combo1_2");
  quickQuit->setFocus();
  // Key Y picks YES, 9 picks a history of 9, End picks the last font, and Down moves the unit from
  // km/h to the next entry.
  QTest::keyClick(quickQuit, Qt::Key_Y);
  auto* history = Find<QComboBox>("Combo1_3");
  history->setFocus();
  QTest::keyClick(history, Qt::Key_9);
  auto* font = Find<QComboBox>("Combo1_4");
  font->setFocus();
  QTest::keyClick(font, Qt::Key_End);
  const QString family = font->currentText();
  auto* unit = Find<QComboBox>("Combo1_5");
  EXPECT_EQ(unit->currentText(), QStringLiteral("km/h"));
  unit->setFocus();
  QTest::keyClick(unit, Qt::Key_Down);
  ClickFile(QStringLiteral("ZR5.RAT"));
  OpenFolder("Dir2", app_ + "/DAT/track");
  // After a change the label shows the path as named, not in the capitals used when the window
  // opens.
  EXPECT_EQ(Shown("Label13_1"), app_ + "/DAT/track");
  Click("SAVE");

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Information);
  // The message is the notice that the settings take effect at the next start.
  EXPECT_EQ(messages[0].text,
            QStringLiteral("This establishment will be valid when re-start Mr.Zorvanta"));
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);

  // The store got the names in their order.
  QFile ini(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini");
  // Reads the ini file the store wrote under XDG_CONFIG_HOME and collects the key names in file
  // order. Lines starting with ';' are skipped, and so are lines with no key before '=', such as
  // section headers.
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  std::vector<std::string> order;
  for (const QByteArray& line : ini.readAll().split('\n')) {
    const auto eq = line.indexOf('=');
    if (eq > 0 && !line.startsWith(';')) order.push_back(line.left(eq).toStdString());
  }
  EXPECT_EQ(order, kSavedNames);

  // The next start reads what was saved; this one goes on as it was.
  Model next;
  // A fresh model with a Japanese region setting stands for the next start, and LoadSettings fills
  // it from the store.
  next.AppPath = m.AppPath;
  RegionalSettings japan;
  japan.country = kCountryJapan;
  LoadSettings(store, next, japan);
  EXPECT_FLOAT_EQ(next.TyreL, 2.05f);
  EXPECT_FLOAT_EQ(next.CheckNe, 9500.0f);
  EXPECT_EQ(next.ShiftNe, 14000);
  EXPECT_EQ(next.MaxSpeed, 300);
  EXPECT_EQ(next.MaxNe, 16000);
  EXPECT_EQ(next.ListFile, "ZR5.RAT");
  EXPECT_EQ(next.ListPath, (app_ + "/LIST").toStdString());
  EXPECT_EQ(next.DataPath, (app_ + "/DAT/track").toStdString());
  EXPECT_EQ(next.HisNum, 9);
  EXPECT_EQ(next.QuickQuit, YesNo::Yes);
  EXPECT_EQ(next.PrFont, family.toStdString());
  EXPECT_EQ(next.Language, "JP");
  // The unit is checked twice: as the text MPH in the store and as loaded into the next model.
  EXPECT_EQ(Stored("Unit"), "MPH");
  EXPECT_EQ(next.Unit, SpeedUnit::Mph);
  EXPECT_EQ(m.Unit, SpeedUnit::Kmh) << "the unit changes at the next start";
  EXPECT_FLOAT_EQ(m.TyreL, before.TyreL);
  EXPECT_EQ(m.ShiftNe, before.ShiftNe);
  EXPECT_EQ(m.Language, before.Language);
  EXPECT_EQ(m.DataPath, before.DataPath);
}

// The labels show the folders in capitals, but the store gets them as they are named on
// disk, so that the next start finds them where names have a case.
TEST_F(SettingsDialogTest, UnchangedFoldersAreStoredAsNamedOnDisk) {
  Open();
  Click("SAVE");
  // Saving without changes stores the paths exactly as the model holds them.
  EXPECT_EQ(Stored("List_Path"), m.ListPath);
  EXPECT_EQ(Stored("Data_Path"), m.DataPath);
  EXPECT_EQ(Stored("List_File"), "ZO4.RAT");
  // The tyre length was never touched here, so 1.9 is what the defaults left.
  EXPECT_EQ(Stored("Tyre_L"), "1.9");
  EXPECT_EQ(Stored("QuickQuit"), "NO");
  EXPECT_EQ(Stored("His_Num"), "6");
  EXPECT_EQ(Stored("Pr_Font"), "Arial");
}

TEST_F(SettingsDialogTest, PickedFileIsShownAndStoredAsListFile) {
  Open();
  // Each click replaces the shown file. Only the last file picked is stored, in its listed case.
  ClickFile(QStringLiteral("ZR5.RAT"));
  EXPECT_EQ(Shown("Label11_1"), QStringLiteral("ZR5.RAT"));
  ClickFile(QStringLiteral("zx9.rat"));
  EXPECT_EQ(Shown("Label11_1"), QStringLiteral("zx9.rat"));
  Click("SAVE");
  EXPECT_EQ(Stored("List_File"), "zx9.rat");
}

TEST_F(SettingsDialogTest, ListFolderChangeShowsItsFilesAndPath) {
  Open();
  // Opening the subfolder relists the files from it, and only OLD.RAT is there.
  OpenFolder("Dir1", app_ + "/LIST/older");
  EXPECT_EQ(Shown("Label12_1"), app_ + "/LIST/older");
  auto* files = Find<QListWidget>("File1");
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), QStringLiteral("OLD.RAT"));
  // The machine file stays as it was until one is picked.
  EXPECT_EQ(Shown("Label11_1"), QStringLiteral("ZO4.RAT"));
  ClickFile(QStringLiteral("OLD.RAT"));
  Click("SAVE");
  EXPECT_EQ(Stored("List_Path"), (app_ + "/LIST/older").toStdString());
  EXPECT_EQ(Stored("List_File"), "OLD.RAT");
  // Changing the list folder leaves the data folder untouched.
  EXPECT_EQ(Stored("Data_Path"), m.DataPath);
}

TEST_F(SettingsDialogTest, PrintFontsAreShownInTheirOwnFace) {
  Open();
  auto* fonts = Find<QComboBox>("Combo1_4");
  ASSERT_GT(fonts->count(), 1);
  for (int i = 0; i < fonts->count(); ++i) {
    // Each font entry carries its own family under Qt::FontRole.
    EXPECT_EQ(fonts->itemData(i, Qt::FontRole).value<QFont>().family().toStdString(),
              fonts->itemText(i).toStdString());
  }
  fonts->setFocus();
  QTest::keyClick(fonts, Qt::Key_End);
  // The combo box's own font follows the current entry as the selection jumps from End to Home.
  EXPECT_EQ(fonts->font().family(), fonts->itemText(fonts->count() - 1));
  QTest::keyClick(fonts, Qt::Key_Home);
  EXPECT_EQ(fonts->font().family(), fonts->itemText(0));
  EXPECT_TRUE(fonts->isEnabled());
}

// CANCEL and Escape close the window without a word to the store.
class SettingsDialogClose : public SettingsDialogTest,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsDialogClose, StoresNothing) {
  // The parameter picks CANCEL when true and Escape on the file list when false. A box and the
  // picked file were both changed first, yet finished carries Rejected, nothing is reported and
  // the ini file is never created.
  Open();
  QSignalSpy finished(dialog.get(), &QDialog::finished);
  Type("Text1_3", QStringLiteral("200"));
  ClickFile(QStringLiteral("ZR5.RAT"));
  if (GetParam()) {
    Click("CANCEL");
  } else {
    QTest::keyClick(Find<QListWidget>("File1"), Qt::Key_Escape);
  }
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini"));
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsDialogClose, ::testing::Bool(),
                         [](const auto& tc) { return tc.param ? "Cancel" : "Escape"; });

// A store that cannot be written is reported with its reason; nothing of it is written and
// the window stays open.
struct StoreCase {
  const char* name;
  test::UnusableStoreFolder::Way way;
  const char* why;  // part of the reason
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogStore : public SettingsDialogTest,
                            public ::testing::WithParamInterface<StoreCase> {};

TEST_P(SettingsDialogStore, FailureIsReportedAndNothingIsWritten) {
  Open();
  Type("Text1_3", QStringLiteral("250"));
  {
    // The store can't be written only while this guard lives inside the braces. Once it is gone,
    // the second SAVE must succeed without the dialog being reopened.
    const test::UnusableStoreFolder unusable(env, GetParam().way);
    Click("SAVE");
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The settings could not be saved")))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(GetParam().why)))
      << messages[0].text.toStdString();
  EXPECT_TRUE(dialog->isVisible());
  // Not one name reached the store, not even those ahead of the failure.
  for (const std::string& name : kSavedNames) EXPECT_EQ(Stored(name), "") << name;
  // Once the store can be written, SAVE goes through.
  Click("SAVE");
  EXPECT_EQ(Stored("Max_Speed"), "250");
  EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsDialogStore,
    ::testing::Values(StoreCase{"ParentIsAFile", test::UnusableStoreFolder::Way::ParentIsAFile,
                                "is not a folder"},
                      StoreCase{"UnderProc", test::UnusableStoreFolder::Way::UnderProc,
                                "cannot be created"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// With Japanese texts the confirmation after a successful SAVE is the Japanese notice.
TEST_F(SettingsDialogTest, JapaneseWindowConfirmsInJapanese) {
  test::UseLanguage(m, "JP");
  Open();
  Click("SAVE");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("この設定は次回「ぞるばんた君」起動時から\n有効となります。"));
}

// The reason given for the failed save is also in Japanese, and it names the XDG_CONFIG_HOME
// folder.
TEST_F(SettingsDialogTest, JapaneseWindowReportsAStoreItCannotWriteInJapanese) {
  test::UseLanguage(m, "JP");
  Open();
  {
    const test::UnusableStoreFolder unusable(env, test::UnusableStoreFolder::Way::ParentIsAFile);
    Click("SAVE");
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("設定を保存できませんでした。\n")))
      << messages[0].text.toStdString();
  // The reason too is the run's language, and names the folder.
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("はフォルダーではありません")))
      << messages[0].text.toStdString();
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("XDG_CONFIG_HOME")))
      << messages[0].text.toStdString();
}

// Every text of the window is in the language of the run; file names, folders, fonts and the
// setting values in the boxes are data.
class SettingsDialogLanguage : public SettingsDialogTest,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(SettingsDialogLanguage, EveryTextIsInTheLanguageOfTheRun) {
  test::UseLanguage(m, GetParam());
  Open();
  // These widgets show data: the machine file, the folders, the language, quick-quit and font
  // choices, and the drive lists. km/h and mph are accepted in any language.
  const QSet<QString> data = {"Label11_1", "Label12_1", "Label13_1", "Combo1_0",
                              "Combo1_2",  "Combo1_4",  "Drive1",    "Drive2"};
  const int checked =
      test::ExpectSpeaks(*dialog, m.Texts, data, {QStringLiteral("km/h"), QStringLiteral("mph")});
  // At least 40 texts must be checked, so the test cannot pass when few labels are found.
  EXPECT_GE(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsDialogLanguage, ::testing::Values("JP", "ENGLISH"));

}  // namespace
}  // namespace zv
