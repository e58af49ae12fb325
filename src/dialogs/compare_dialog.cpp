/*
 * Compares speed plans. The first entry is the model's own plan; more entries are read from data
 * files picked in a file panel that overlays the lower table, up to kMaxCompareEntries. The spin
 * button moves the current entry with wrap-around. ShowEntry fills the name, remark, ratio boxes
 * and per-gear rows, then calls DrawChart. DrawChart draws only the current entry, or every entry
 * in its own dash style when Overlay is checked. The constructor must push the plan entry before
 * its first ShowEntry, because ShowEntry and Step index into the entries.
 */
#include "dialogs/compare_dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "calc/caption_text.h"
#include "calc/number_picture.h"
#include "calc/request.h"
#include "calc/speed_table.h"
#include "dialogs/dialog_fonts.h"
#include "formats/file_bytes.h"
#include "formats/number_text.h"
#include "model/gear_names.h"
#include "widgets/dialog_label.h"
#include "widgets/file_browser.h"
#include "widgets/qt_text.h"
#include "widgets/shrink_label.h"
#include "widgets/speed_chart.h"
#include "widgets/spin_button.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// Values share the common dialog value style; kBox is the grey box used for the primary, final and
// plan-code cells.
const QString& kValue = kDialogValueStyle;
const QString kBox =
    QStringLiteral("background: rgb(192,192,192); color: rgb(0,0,128); font: 10pt \"Arial\";");

QLabel* Text(QWidget* parent, const QString& name, const QString& text, QRect r,
             const QString& style, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  return PlacedLabel(parent, name, text, r, style, align);
}

// Gear 6 sits at 2580 twips and each lower gear 420 twips further down, so gear 1 is at 2580 +
// 5*420 = 4680.
int RowTop(int g) { return 2580 + (6 - g) * 420; }

// Entry lines: the entry shown solid, the others dashed and dotted when they are overlaid.
Qt::PenStyle StyleOf(int entry) {
  // Entry 0 is solid, entry 1 dashed, and entries 2 and above dotted. DrawChart's key uses the
  // same order for its glyphs.
  return entry == 0 ? Qt::SolidLine : (entry == 1 ? Qt::DashLine : Qt::DotLine);
}

}  // namespace

CompareDialog::CompareDialog(Model& model, QWidget* parent) : QDialog(parent), m_(model) {
  setObjectName(QStringLiteral("Form5"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#Form5 { background: rgb(0,0,128); }"));
  setWindowTitle(Q(m_.Texts(TextKey::CompareTitle)));
  setFixedSize(Px(7690), Px(7300));
  // The table is built first so that the file panel, created afterwards as a later sibling, stacks
  // above the table rows it covers.
  BuildTable();
  BuildFilePanel();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  // The plan entry is added only after every label exists, because ShowEntry writes into all of
  // them.
  entries_.push_back(EntryOfPlan(m_));
  ShowEntry(0);
}

void CompareDialog::BuildTable() {
  const Texts& texts = m_.Texts;
  const auto text = [&texts](TextKey key) { return Q(texts(key)); };
  // Headings in the Gothic font where the texts are Japanese; a heading longer
  // than its box shrinks.
  const QString headingStyle = LanguageStyle(kDialogHeadingStyle, texts);
  const auto heading = [&](QWidget* parent, const QString& name, TextKey key, QRect r,
                           Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // Headings use ShrinkLabel, which shrinks a heading that is longer than its box.
    return PlaceLabel(new ShrinkLabel(parent), name, text(key), r, headingStyle, align);
  };
  heading(this, QStringLiteral("Label13"), TextKey::CompareFileName, TwipRect(120, 120, 900, 270));
  name_ = Text(this, QStringLiteral("Label2"), QString(), TwipRect(1050, 120, 2400, 270), kValue);
  heading(this, QStringLiteral("Label14"), TextKey::CompareRemark, TwipRect(120, 420, 900, 270));
  title_ = Text(this, QStringLiteral("Label1"), QString(), TwipRect(1050, 420, 2400, 480), kValue,
                Qt::AlignLeft | Qt::AlignTop);
  // The remark box is 480 twips tall, twice the single-line rows, so a long remark wraps onto a
  // second line.
  title_->setWordWrap(true);
  heading(this, QStringLiteral("Label10"), TextKey::CompareSelect, TwipRect(120, 960, 900, 375));
  spin_ = new SpinButton(this);
  spin_->setObjectName(QStringLiteral("Spin1"));
  spin_->setGeometry(TwipRect(1050, 930, 255, 435));
  spin_->SetRole(text(TextKey::CompareSpinName), m_.Texts);
  connect(spin_, &SpinButton::Down, this, [this] { Step(-1); });
  connect(spin_, &SpinButton::Up, this, [this] { Step(+1); });

  auto* pair = new QWidget(this);
  pair->setObjectName(QStringLiteral("Picture13"));
  pair->setGeometry(TwipRect(120, 1440, 3400, 660));
  heading(pair, QStringLiteral("Label4"), TextKey::PrimaryHeading, TwipRect(0, 0, 900, 300));
  primary_ = Text(pair, ArrayName("Label6", 0), QString(), TwipRect(930, 0, 900, 300), kBox,
                  Qt::AlignCenter);
  heading(pair, QStringLiteral("Label5"), TextKey::FinalHeading, TwipRect(0, 360, 900, 300));
  final_ = Text(pair, ArrayName("Label8", 0), QString(), TwipRect(930, 360, 900, 300), kBox,
                Qt::AlignCenter);
  heading(pair, QStringLiteral("Label17"), TextKey::TyreLengthHeading, TwipRect(1920, 0, 780, 300));
  tyre_ = Text(pair, QStringLiteral("Label15"), QString(), TwipRect(2700, 0, 700, 300), kValue,
               Qt::AlignRight | Qt::AlignVCenter);
  heading(pair, QStringLiteral("Label18"), TextKey::ShiftNeHeading, TwipRect(1920, 360, 780, 300));
  shift_ = Text(pair, QStringLiteral("Label16"), QString(), TwipRect(2700, 360, 700, 300), kValue,
                Qt::AlignRight | Qt::AlignVCenter);

  heading(this, ArrayName("Label3", 0), TextKey::GearHeading, TwipRect(120, 2280, 600, 270));
  heading(this, ArrayName("Label9", 0), TextKey::SpeedHeading, TwipRect(720, 2280, 700, 270),
          Qt::AlignRight | Qt::AlignVCenter);
  heading(this, ArrayName("Label11", 0), TextKey::CompareShiftHeading,
          TwipRect(1680, 2280, 700, 270), Qt::AlignRight | Qt::AlignVCenter);
  heading(this, ArrayName("Label12", 0), TextKey::PlanHeading, TwipRect(2520, 2280, 900, 270),
          Qt::AlignCenter);
  for (int g = 1; g <= kGearCount; ++g) {
    const QString color = GearColor(m_.Colors[g]).name();
    gear_[g] = Text(this, ArrayName("Label3", g), Q(m_.Texts(GearNameKey(g))),
                    TwipRect(120, RowTop(g), 600, 330),
                    QStringLiteral("color: %1; font: bold 9pt \"Arial\";").arg(color));
    speed_[g] = Text(this, ArrayName("Label9", g), QString(), TwipRect(720, RowTop(g), 700, 330),
                     QStringLiteral("color: %1; font: bold 9pt \"Arial\";").arg(color),
                     Qt::AlignRight | Qt::AlignVCenter);
    neAfter_[g] =
        Text(this, ArrayName("Label11", g), QString(), TwipRect(1680, RowTop(g), 700, 330), kValue,
             Qt::AlignRight | Qt::AlignVCenter);
    code_[g] = Text(this, ArrayName("Label12", g), QString(), TwipRect(2520, RowTop(g), 900, 330),
                    kBox, Qt::AlignCenter);
  }
  // There is one step label between each pair of neighbouring gears. It sits 210 twips above gear
  // k's row, halfway to gear k+1's row, which lies 420 twips higher.
  for (int k = 1; k < kGearCount; ++k) {
    step_[k] = Text(
        this, ArrayName("Label39", k), QString(), TwipRect(1380, RowTop(k) - 210, 360, 240),
        QStringLiteral("color: white; font: 7pt \"Arial\";"), Qt::AlignRight | Qt::AlignVCenter);
  }

  chart_ = new ChartFrame(this);
  chart_->setGeometry(TwipRect(3600, 120, 3960, 6600));
  // The chart grid takes the model's maximum engine speed, maximum road speed and unit;
  // DrawChart's lines use the same MaxNe and MaxSpeed.
  chart_->SetGrid(m_.MaxNe, m_.MaxSpeed, m_.Unit);
  chart_->Legend()->hide();
  // The overlay key is a child of the chart area, so it is drawn over the plot; DrawChart shows it
  // only when Overlay is on.
  overlayKey_ = Text(chart_->Area(), QStringLiteral("OverlayKey"), QString(), QRect(6, 4, 220, 60),
                     QStringLiteral("color: white; font: 7pt \"Arial\"; background: transparent;"),
                     Qt::AlignLeft | Qt::AlignTop);
  overlayKey_->hide();

  append_ = new QPushButton(text(TextKey::CompareAppend), this);
  append_->setObjectName(QStringLiteral("Command1"));
  append_->setGeometry(TwipRect(120, 5400, 1400, 420));
  exit_ = new QPushButton(text(TextKey::CompareExit), this);
  exit_->setObjectName(QStringLiteral("Command2"));
  exit_->setGeometry(TwipRect(1800, 5400, 1400, 420));
  for (QPushButton* b : {append_, exit_}) b->setFont(LanguageFont(b->font(), texts, true));
  overlay_ = new QCheckBox(text(TextKey::CompareOverlay), this);
  overlay_->setObjectName(QStringLiteral("Overlay"));
  overlay_->setGeometry(TwipRect(120, 6000, 3000, 330));
  overlay_->setStyleSheet(LanguageStyle(
      QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";"), texts, true));
  connect(append_, &QPushButton::clicked, this, &CompareDialog::OpenFilePanel);
  connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
  // Toggling Overlay only redraws the chart; the table keeps showing the current entry.
  connect(overlay_, &QCheckBox::toggled, this, &CompareDialog::DrawChart);
}

void CompareDialog::BuildFilePanel() {
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("Picture3"));
  panel_->setAttribute(Qt::WA_StyledBackground);
  panel_->setStyleSheet(QStringLiteral("#Picture3 { background: rgb(192,192,192); }"));
  // The panel starts at 2200 twips and covers the gear table and the Append and Exit buttons until
  // it is hidden again.
  panel_->setGeometry(TwipRect(60, 2200, 3480, 4900));
  fileName_ = new QComboBox(panel_);
  fileName_->setObjectName(QStringLiteral("Combo1"));
  fileName_->setEditable(true);
  fileName_->setAccessibleName(Q(m_.Texts(TextKey::FileNameBoxName)));
  fileName_->setGeometry(TwipRect(60, 60, 3360, 360));
  files_ = new QListWidget(panel_);
  files_->setObjectName(QStringLiteral("File1"));
  files_->setAccessibleName(Q(m_.Texts(TextKey::FileListName)));
  files_->setGeometry(TwipRect(60, 480, 1620, 2700));
  folders_ = new QListWidget(panel_);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->setAccessibleName(Q(m_.Texts(TextKey::FolderListName)));
  folders_->setGeometry(TwipRect(1740, 480, 1680, 2280));
  drives_ = new QComboBox(panel_);
  drives_->setObjectName(QStringLiteral("Drive1"));
  drives_->setAccessibleName(Q(m_.Texts(TextKey::DriveListName)));
  drives_->setGeometry(TwipRect(1740, 2820, 1680, 360));
  load_ = new QPushButton(Q(m_.Texts(TextKey::CompareLoad)), panel_);
  load_->setObjectName(QStringLiteral("Command4"));
  load_->setGeometry(TwipRect(60, 3300, 1600, 420));
  cancel_ = new QPushButton(Q(m_.Texts(TextKey::CompareCancel)), panel_);
  cancel_->setObjectName(QStringLiteral("Command5"));
  cancel_->setGeometry(TwipRect(1800, 3300, 1600, 420));
  for (QPushButton* b : {load_, cancel_}) b->setFont(LanguageFont(b->font(), m_.Texts, true));
  panelMessage_ = new QLabel(panel_);
  panelMessage_->setObjectName(QStringLiteral("Label19"));
  panelMessage_->setGeometry(TwipRect(60, 3840, 3360, 960));
  panelMessage_->setWordWrap(true);
  panelMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  panelMessage_->setStyleSheet(QStringLiteral("color: red; font: bold 8pt \"Arial\";"));
  // FileBrowser ties the drive, folder and file lists together; the dialog reads its Folder when
  // loading.
  browser_ = new FileBrowser(drives_, folders_, files_, this);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    fileName_->setEditText(item->text());
    load_->setEnabled(true);
  });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    fileName_->setEditText(item->text());
    LoadSelectedFile();
  });
  // A name typed (a file of another machine, say) can be loaded too.
  connect(fileName_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // The pattern that OpenFilePanel puts in the box contains '*', so Load stays disabled until a
    // real name is clicked or typed.
    load_->setEnabled(!text.trimmed().isEmpty() && !text.contains(QLatin1Char('*')));
  });
  connect(fileName_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    // Return is ignored while Load is disabled, so a blank name or a pattern is never read.
    if (load_->isEnabled()) LoadSelectedFile();
  });
  connect(load_, &QPushButton::clicked, this, &CompareDialog::LoadSelectedFile);
  // Cancel only hides the panel; the entries and the current entry are unchanged.
  connect(cancel_, &QPushButton::clicked, panel_, &QWidget::hide);
  panel_->hide();
}

void CompareDialog::OpenFilePanel() {
  // Data files of this machine: the extension begins with the first three letters of its key.
  const QString pattern = QStringLiteral("*.") + Q(m_.MachineKey.substr(0, 3)) + QLatin1Char('*');
  browser_->SetPattern(pattern);
  browser_->SetFolder(Q(m_.DataPath));
  // Setting the pattern as the edit text fires editTextChanged, which disables Load.
  fileName_->setEditText(pattern);
  panelMessage_->clear();
  panel_->show();
  panel_->raise();
}

void CompareDialog::LoadSelectedFile() {
  // This guard returns silently once the limit is reached; Append is also disabled at that point.
  if (Count() >= kMaxCompareEntries) return;
  const QString folder = browser_->Folder();
  const QString name = fileName_->currentText();
  // The name is joined to the browser's current folder. QDir::filePath leaves an absolute typed
  // name unchanged.
  const CompareRead read = ReadCompareEntry(
      m_, PathFromUtf8(QDir(folder).filePath(name).toStdString()), LegacyEncodingOf(m_));
  if (!read.ok()) {
    // The entries stay as they were; the panel says why.
    panelMessage_->setText(
        Q(m_.Texts(TextKey::CompareRefused, {ShownDetail(name.toStdString()),
                                             OutcomeTextWithLine(m_.Texts, read.outcome)})));
    return;
  }
  // The folder is the file dialogs' folder from now on.
  m_.DataPath = folder.toStdString();
  entries_.push_back(read.entry);
  if (Count() >= kMaxCompareEntries) append_->setEnabled(false);
  panel_->hide();
  load_->setEnabled(false);
  // A newly loaded file becomes the current entry straight away.
  ShowEntry(Count() - 1);
}

void CompareDialog::Step(int delta) {
  const int count = Count();
  // The extra + count keeps the result non-negative, because C++ % can return a negative value.
  // With 3 entries, stepping down from 0 gives ((-1) % 3 + 3) % 3 = 2, the last entry.
  ShowEntry(((current_ + delta) % count + count) % count);
}

void CompareDialog::ShowEntry(int i) {
  current_ = i;
  const CompareEntry& e = Entry(i);
  const char sep = m_.DecimalSep;
  title_->setText(Q(e.title));
  name_->setText(Q(e.name));
  primary_->setText(Q(e.primaryLabel));
  final_->setText(Q(e.finalLabel));
  // The leading space pads the value away from the edge of its right-aligned box, like the shift
  // and neAfter values.
  tyre_->setText(QLatin1Char(' ') + Q(SingleText(e.tyreL, sep)));
  shift_->setText(QStringLiteral(" %1").arg(e.shiftNe));
  const auto steps = EntrySteps(e);
  for (int g = 1; g <= kGearCount; ++g) {
    speed_[g]->setText(Q(SpeedText(e.speed[g], m_.Unit, sep)));
    code_[g]->setText(Q(e.code[g]));
    neAfter_[g]->setText(QStringLiteral(" %1").arg(e.neAfter[g]));
  }
  for (int k = 1; k < kGearCount; ++k) {
    step_[k]->setText(Q(StepText(steps[k], m_.Unit, sep)));
  }
  DrawChart();
}

void CompareDialog::DrawChart() {
  ChartArea& area = *chart_->Area();
  // The area is cleared on every call, because both ShowEntry and the Overlay toggle redraw from
  // scratch.
  area.Clear();
  const bool overlay = overlay_->isChecked();
  QStringList key;
  for (int i = 0; i < Count(); ++i) {
    if (!overlay && i != current_) continue;
    const CompareEntry& e = Entry(i);
    // An entry with a zero shift speed is skipped before the division below and gets no key line.
    if (e.shiftNe == 0) continue;
    const Qt::PenStyle style = overlay ? StyleOf(i) : Qt::SolidLine;
    const double maxNe = m_.MaxNe;
    for (int g = 1; g <= kGearCount; ++g) {
      if (e.speed[g] == 0.0f) continue;
      // Each gear line runs from the origin to the speed at MaxNe, scaled from the speed at the
      // shift point. For example, with speed 100 at shift 8000 and MaxNe 10000, the end point is
      // (10000, 125).
      area.AddLine({0, 0}, {maxNe, maxNe * e.speed[g] / e.shiftNe}, GearColor(m_.Colors[g]), style);
    }
    // The vertical dash-dot line at the shift speed is drawn only in the single-entry view, where
    // there is just one shift speed.
    if (!overlay) {
      area.AddLine({double(e.shiftNe), 0}, {double(e.shiftNe), double(m_.MaxSpeed)}, Qt::white,
                   Qt::DashDotLine);
    }
    PerGear<float> speeds;
    bool complete = true;
    for (int g = 1; g <= kGearCount; ++g) {
      speeds[g] = e.speed[g];
      complete = complete && e.speed[g] != 0.0f;
    }
    // The saw-tooth is drawn only when every gear has a non-zero speed, so an incomplete plan
    // shows its gear lines alone.
    if (complete) {
      const auto points = SawTooth(speeds, e.shiftNe, m_.MaxNe);
      for (std::size_t p = 1; p < points.size(); ++p) {
        area.AddLine({points[p - 1].first, points[p - 1].second},
                     {points[p].first, points[p].second}, Qt::white, style);
      }
    }
    // Each drawn entry adds a key line with its dash glyph and file name. The glyphs are chosen by
    // entry index, matching StyleOf.
    key << QStringLiteral("%1 %2").arg(
        i == 0 ? QStringLiteral("—") : (i == 1 ? QStringLiteral("- -") : QStringLiteral("···")),
        Q(e.name));
  }
  overlayKey_->setText(key.join(QLatin1Char('\n')));
  // The key text is built in both views but shown only when Overlay is checked.
  overlayKey_->setVisible(overlay);
  overlayKey_->adjustSize();
}

void CompareDialog::closeEvent(QCloseEvent* event) {
  // Closing through the window's close box drops every entry, including the plan entry that the
  // constructor added.
  entries_.clear();
  QDialog::closeEvent(event);
}

}  // namespace zv
