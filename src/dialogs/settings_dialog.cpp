/*
 * Builds a fixed-size settings dialog in three parts: five number boxes with their allowed ranges,
 * five choice boxes, and a folder panel run by two FileBrowser objects. The constructor builds the
 * parts, then ShowSettings fills them from the model. ShowSettings also connects the browsers and
 * file list to listFileName_, listFolder_ and dataFolder_, which hold the names as they are on
 * disk. Save runs Check, which stops at the first bad entry, empties that box and gives it focus.
 * Only when every entry passes does Save write all values to the store in one call and accept the
 * dialog. Messages go through a replaceable sink.
 */
#include "dialogs/settings_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_fonts.h"
#include "formats/number_text.h"
#include "model/value_ranges.h"
#include "shell/registry.h"
#include "shell/settings.h"
#include "widgets/file_browser.h"
#include "widgets/qt_text.h"
#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// The five number boxes: heading, allowed range as shown, range checked by SAVE.
struct NumberRow {
  // Only range is checked; shown is display text and is never parsed.
  TextKey heading;
  const char* shown;
  ValueRange range;
  TextKey role;  // accessible name
};

// The row order here is the index into numbers_ and kNumberHeadings. ShowSettings, Check and Save
// use that same order, so reordering the rows changes which model value each box holds.
constexpr NumberRow kNumberRows[5] = {
    {TextKey::SettingsTyreLength, "1.000 - 3.000", kTyreLengthRange,
     TextKey::SettingsTyreLengthName},
    {TextKey::SettingsCheckNe, "5000  - 24000", kEngineSpeedRange, TextKey::SettingsCheckNeName},
    {TextKey::SettingsShiftNe, "5000  - 24000", kEngineSpeedRange, TextKey::SettingsShiftNeName},
    {TextKey::SettingsMaxSpeed, "100   - 340", kMaxSpeedRange, TextKey::SettingsMaxSpeedName},
    {TextKey::SettingsMaxNe, "5000  - 24000", kEngineSpeedRange, TextKey::SettingsMaxNeName},
};
// Design names of the headings of the number boxes.
constexpr const char* kNumberHeadings[5] = {"Label6_0", "Label7_0", "Label8_0", "Label9_0",
                                            "Label10_0"};

// The history box offers 1..9. ShowSettings adds a stored count outside that range, so it can
// still be shown and saved unchanged.
constexpr int kHistoryChoices = 9;

// The number at the start of a text, as a whole-number box is read: blanks, a sign, digits
// and decimals up to the first other character; 0 when there is none.
double LeadingNumber(const std::string& text, char sep) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Starting after the blanks keeps the sign inside the span handed to ParseDecimal.
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const auto digits = [&] {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  };
  digits();
  // At most one separator is taken. For example, " -12.5x" with '.' reads "-12.5", giving -12.5. A
  // text with no digits gives 0 through value_or.
  if (i < text.size() && text[i] == sep) {
    ++i;
    digits();
  }
  return ParseDecimal(std::string_view(text).substr(start, i - start), sep).value_or(0.0);
}

// A character the number boxes never take: anything that sorts after '9'.
bool HasCharacterAfterNine(const QString& text) {
  for (const QChar c : text) {
    // Compares code units, so letters and ':' fail here. Blank, '+', '-', ',', '.' and '/' all
    // sort below '9' and pass on to the range check.
    if (c.unicode() > u'9') return true;
  }
  return false;
}

QString WithoutTrailingSeparators(QString path) {
  // Strips trailing '/' and '\' but keeps at least one character, so "C:\ZV\\" becomes "C:\ZV"
  // while "/" stays "/".
  while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
    path.chop(1);
  return path;
}

// Returns the same pointer with its own type, so the caller can keep using it as that type.
template <typename T>
T* Place(T* w, const QString& name, QRect r) {
  w->setObjectName(name);
  w->setGeometry(r);
  return w;
}

}  // namespace

SettingsDialog::SettingsDialog(const Model& m, SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_(m), store_(store) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(Text(TextKey::SettingsTitle));
  setFixedSize(Px(9240), Px(6660));
  // Every control in Arial; Japanese headings in the fixed-width Gothic font, whose ideographic
  // blanks line their words up.
  setFont(LanguageFont(QFont(QStringLiteral("Arial"), 9), m_.Texts, true));
  // The default sink is a modal box parented to the dialog, so Tell returns only after the user
  // closes it.
  message_ = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.exec();
  };
  // The builders must run before ShowSettings, which writes into the boxes and browsers they
  // create.
  BuildNumberRows();
  BuildChoiceRows();
  BuildFolderPanel();
  save_ = Place(new QPushButton(Text(TextKey::SettingsSave), this), QStringLiteral("SAVE"),
                TwipRect(120, 6060, 1440, 450));
  cancel_ = Place(new QPushButton(Text(TextKey::SettingsCancel), this), QStringLiteral("CANCEL"),
                  TwipRect(1740, 6060, 1440, 450));
  // As default button, SAVE takes Enter from any box.
  save_->setDefault(true);
  connect(save_, &QPushButton::clicked, this, &SettingsDialog::Save);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  ShowSettings();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void SettingsDialog::BuildNumberRows() {
  for (int i = 0; i < 5; ++i) {
    const NumberRow& row = kNumberRows[i];
    // The rows are 420 twips apart from 120, so the fifth sits at 1800 and the choice rows can
    // start at 2340.
    const int top = 120 + i * 420;
    auto* heading = Place(new QLabel(Text(row.heading), this),
                          QString::fromLatin1(kNumberHeadings[i]), TwipRect(120, top, 2340, 330));
    numbers_[i] = Place(new QLineEdit(this), ArrayName("Text1", i), TwipRect(2520, top, 1080, 330));
    numbers_[i]->setAccessibleName(Text(row.role));
    // The buddy link lets the heading's shortcut move focus to its box.
    heading->setBuddy(numbers_[i]);
    Place(new QLabel(QString::fromLatin1(row.shown), this), ArrayName("Label15", i),
          TwipRect(3720, top, 1320, 330));
  }
}

void SettingsDialog::BuildChoiceRows() {
  QFont small = font();
  small.setPointSize(8);
  // Heading, box and the note under them.
  // Heading, box and the note under them; a row without a note has a wider box.
  const auto row = [&](QComboBox* box, const char* name, int index, TextKey heading,
                       const char* headingName, std::optional<TextKey> note, const char* noteName,
                       TextKey role) {
    // Choice rows are 660 apart, leaving room under each 330-twip box for its 270-twip note.
    const int top = 2340 + index * 660;
    auto* label = Place(new QLabel(Text(heading), this), QString::fromLatin1(headingName),
                        TwipRect(120, top, 1680, 330));
    Place(box, QString::fromLatin1(name), TwipRect(1860, top, note ? 1680 : 3180, 330));
    box->setAccessibleName(Text(role));
    label->setBuddy(box);
    if (note) {
      auto* text = Place(new QLabel(Text(*note), this), QString::fromLatin1(noteName),
                         TwipRect(240, top + 330, 4800, 270));
      text->setFont(small);
    }
  };

  language_ = new QComboBox(this);
  // The language can be typed as well as picked. NoInsert keeps typed names out of the list, and
  // Check rejects a typed language without a caption file.
  language_->setEditable(true);
  language_->setInsertPolicy(QComboBox::NoInsert);
  language_->addItems({QStringLiteral("JP"), QStringLiteral("ENGLISH")});
  row(language_, "Combo1_0", 0, TextKey::SettingsLanguage, "Label1_0",
      TextKey::SettingsLanguageNote, "Label1_1", TextKey::SettingsLanguage);

  quickQuit_ = new QComboBox(this);
  quickQuit_->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
  row(quickQuit_, "Combo1_2", 1, TextKey::SettingsNoConfirmation, "Label3_0",
      TextKey::SettingsNoConfirmationNote, "Label3_1", TextKey::SettingsNoConfirmationName);

  history_ = new QComboBox(this);
  for (int n = 1; n <= kHistoryChoices; ++n) history_->addItem(QString::number(n));
  row(history_, "Combo1_3", 2, TextKey::SettingsHistory, "Label4_0", TextKey::SettingsHistoryNote,
      "Label4_1", TextKey::SettingsHistoryName);

  // Each font is listed in its own face; the box takes the face of the chosen one.
  printFont_ = new QComboBox(this);
  for (const QString& family : QFontDatabase::families()) {
    printFont_->addItem(family);
    // FontRole draws each list entry in its own face at the dialog's point size.
    printFont_->setItemData(printFont_->count() - 1, QFont(family, font().pointSize()),
                            Qt::FontRole);
  }
  row(printFont_, "Combo1_4", 3, TextKey::SettingsPrintFont, "Label5_0", std::nullopt, nullptr,
      TextKey::SettingsPrintFontName);
  connect(printFont_, &QComboBox::currentTextChanged, this, [this](const QString& family) {
    printFont_->setFont(QFont(family, font().pointSize()));
  });

  // Speeds are always kept in km/h; the unit only changes what is shown and typed.
  unit_ = new QComboBox(this);
  // Index 0 is km/h and index 1 is mph. ShowSettings and Save both depend on this order.
  unit_->addItems({QString::fromLatin1(SpeedUnitText(SpeedUnit::Kmh)),
                   QString::fromLatin1(SpeedUnitText(SpeedUnit::Mph))});
  row(unit_, "Combo1_5", 4, TextKey::SettingsSpeedUnit, "Label14_0", std::nullopt, nullptr,
      TextKey::SettingsSpeedUnit);
}

void SettingsDialog::BuildFolderPanel() {
  constexpr int kLeft = 5220;
  constexpr int kWidth = 3900;
  const auto value = [&](const char* name, int top) {
    return Place(new ShrinkLabel(this), QString::fromLatin1(name),
                 TwipRect(kLeft, top, kWidth, 300));
  };
  const auto heading = [&](TextKey key, const char* name, int top) {
    Place(new QLabel(Text(key), this), QString::fromLatin1(name),
          TwipRect(kLeft, top, kWidth, 270));
  };

  heading(TextKey::SettingsListFile, "Label11_0", 120);
  listFile_ = value("Label11_1", 390);
  files_ =
      Place(new QListWidget(this), QStringLiteral("File1"), TwipRect(kLeft, 750, kWidth, 1200));
  heading(TextKey::SettingsListFolder, "Label12_0", 2040);
  listPath_ = value("Label12_1", 2310);
  auto* dir1 =
      Place(new QListWidget(this), QStringLiteral("Dir1"), TwipRect(kLeft, 2670, kWidth, 1140));
  auto* drive1 =
      Place(new QComboBox(this), QStringLiteral("Drive1"), TwipRect(kLeft, 3870, kWidth, 330));
  heading(TextKey::SettingsDataFolder, "Label13_0", 4320);
  dataPath_ = value("Label13_1", 4590);
  auto* dir2 =
      Place(new QListWidget(this), QStringLiteral("Dir2"), TwipRect(kLeft, 4950, kWidth, 1140));
  auto* drive2 =
      Place(new QComboBox(this), QStringLiteral("Drive2"), TwipRect(kLeft, 6150, kWidth, 330));
  files_->setAccessibleName(Text(TextKey::SettingsListFileName));
  dir1->setAccessibleName(Text(TextKey::SettingsListFolderName));
  drive1->setAccessibleName(Text(TextKey::SettingsListDriveName));
  dir2->setAccessibleName(Text(TextKey::SettingsDataFolderName));
  drive2->setAccessibleName(Text(TextKey::SettingsDataDriveName));

  listBrowser_ = new FileBrowser(drive1, dir1, files_, this);
  listBrowser_->SetPattern(QStringLiteral("*.rat"));
  // The data folder has no file list of its own; the browser fills one nobody sees.
  auto* unseenFiles = new QListWidget(this);
  unseenFiles->hide();
  dataBrowser_ = new FileBrowser(drive2, dir2, unseenFiles, this);
}

void SettingsDialog::ShowSettings() {
  const char sep = m_.DecimalSep;
  numbers_[0]->setText(Q(SingleText(m_.TyreL, sep)));
  numbers_[1]->setText(Q(SingleText(m_.CheckNe, sep)));
  numbers_[2]->setText(QString::number(m_.ShiftNe));
  numbers_[3]->setText(QString::number(m_.MaxSpeed));
  numbers_[4]->setText(QString::number(m_.MaxNe));
  language_->setEditText(Q(m_.Language));
  // A unit other than mph shows as km/h.
  unit_->setCurrentIndex(m_.Unit == SpeedUnit::Mph ? 1 : 0);
  quickQuit_->setCurrentText(m_.QuickQuit == YesNo::Yes ? QStringLiteral("YES")
                                                        : QStringLiteral("NO"));
  const QString history = QString::number(m_.HisNum);
  // A stored count missing from the list, such as 12, is added at the end so it stays selected.
  if (history_->findText(history) < 0) history_->addItem(history);
  history_->setCurrentText(history);
  // A font that is not installed is still the setting; it stays unless another is chosen.
  const QString font = Q(m_.PrFont);
  // The missing font goes to the top of the list with its own face, so it can be chosen back after
  // another font was tried.
  if (printFont_->findText(font) < 0) {
    printFont_->insertItem(0, font);
    printFont_->setItemData(0, QFont(font, this->font().pointSize()), Qt::FontRole);
  }
  printFont_->setCurrentText(font);
  printFont_->setFont(QFont(font, this->font().pointSize()));

  // The labels show the names in capitals; the lists and the store get them as they are on
  // disk, which matters where file names have a case.
  listFolder_ = Q(m_.ListPath);
  dataFolder_ = Q(m_.DataPath);
  listBrowser_->SetFolder(listFolder_);
  dataBrowser_->SetFolder(dataFolder_);
  const QString listFile = Q(m_.MachineName + ".rat").toUpper();
  // The file name is built from the machine name plus ".rat" in capitals. If the browser finds
  // that file, listFileName_ takes the browser's name for it; otherwise it keeps the capitalised
  // text.
  listFileName_ = listBrowser_->SelectFile(listFile) ? listBrowser_->SelectedName() : listFile;
  listFile_->setText(listFile);
  listPath_->setText(listFolder_.toUpper());
  dataPath_->setText(dataFolder_.toUpper());
  listPath_->setToolTip(listFolder_);
  dataPath_->setToolTip(dataFolder_);

  // These connections are made on each ShowSettings call; the constructor is the only caller, so
  // they are made once.
  connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
    const QString name = listBrowser_->SelectedName();
    // An empty selection is ignored, so clearing the list keeps the last file chosen.
    if (name.isEmpty()) return;
    listFileName_ = name;
    listFile_->setText(name);
  });
  // After a folder change the label shows the folder as the browser gives it, not in capitals.
  connect(listBrowser_, &FileBrowser::FolderChanged, this, [this](const QString& folder) {
    listFolder_ = folder;
    listPath_->setText(folder);
    listPath_->setToolTip(folder);
  });
  connect(dataBrowser_, &FileBrowser::FolderChanged, this, [this](const QString& folder) {
    dataFolder_ = folder;
    dataPath_->setText(folder);
    dataPath_->setToolTip(folder);
  });
}

bool SettingsDialog::Check() {
  // A language other than the two built in needs its caption file in the program folder.
  const QString language = language_->currentText();
  if (language != QStringLiteral("ENGLISH") && language != QStringLiteral("JP")) {
    // Joins the program folder and the language name with '/', e.g. an AppPath of "C:\ZV\" and the
    // language "FR" give "C:\ZV/FR.CAP".
    const QString captions =
        WithoutTrailingSeparators(Q(m_.AppPath)) + QLatin1Char('/') + language + ".CAP";
    if (!FileExists(captions.toStdString())) {
      // When the caption file is missing, the language box is emptied and focused, and no number
      // box is checked.
      language_->setEditText(QString());
      language_->setFocus();
      return false;
    }
  }
  // All five boxes are scanned for characters after '9' before any range check. The first bad box
  // is set to a single blank and focused.
  for (QLineEdit* box : numbers_) {
    if (HasCharacterAfterNine(box->text())) {
      box->setText(QStringLiteral(" "));
      box->setFocus();
      return false;
    }
  }
  const char sep = m_.DecimalSep;
  for (int i = 0; i < 5; ++i) {
    const std::string text = NormalizeDecimal(numbers_[i]->text().toStdString(), sep);
    // The tyre length must be a number; the other boxes count what they start with.
    const double value = i == 0 ? ParseDecimal(text, sep).value_or(0.0) : LeadingNumber(text, sep);
    // A value out of range empties its box, gives it focus and ends the checks with false.
    if (!kNumberRows[i].range.Holds(value)) {
      numbers_[i]->clear();
      numbers_[i]->setFocus();
      return false;
    }
  }
  return true;
}

void SettingsDialog::Save() {
  if (!Check()) return;
  const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  // The raw box texts are saved, not the parsed numbers. A box holding "8000 5" passes Check and
  // is written as "8000 5".
  const std::vector<SettingValue> values{
      {"Tyre_L", text(numbers_[0])},
      {"Check_Ne", text(numbers_[1])},
      {"Shift_Ne", text(numbers_[2])},
      {"List_File", listFileName_.toStdString()},
      {"List_Path", listFolder_.toStdString()},
      {"Data_Path", dataFolder_.toStdString()},
      {"Max_Speed", text(numbers_[3])},
      {"Max_Ne", text(numbers_[4])},
      {"His_Num", history_->currentText().toStdString()},
      {"QuickQuit", quickQuit_->currentText().toStdString()},
      {"Pr_Font", printFont_->currentText().toStdString()},
      {"Language", language_->currentText().toStdString()},
      {"Unit", SpeedUnitKey(unit_->currentIndex() == 1 ? SpeedUnit::Mph : SpeedUnit::Kmh)},
  };
  // All values go to the store in one call. On failure the reason is shown in a warning and the
  // dialog stays open with the entries as typed.
  const SettingsWrite written = WriteSettings(store_, values, m_.Texts);
  if (!written.ok) {
    Tell(QMessageBox::Warning, Q(m_.Texts(TextKey::SettingsNotSaved, {written.reason})));
    return;
  }
  Tell(QMessageBox::Information, Text(TextKey::SettingsSaved));
  // With the default sink, accept runs only after the confirmation box is dismissed.
  accept();
}

QString SettingsDialog::Text(TextKey key) const { return Q(m_.Texts(key)); }

void SettingsDialog::Tell(QMessageBox::Icon icon, const QString& text) {
  // The caption is the product name, or the window title when the product name is empty.
  message_(icon, m_.ProductName.empty() ? windowTitle() : Q(m_.ProductName), text);
}

}  // namespace zv
