/*
 * Builds the hidden gear-pair table on the client area and fills it from the model and the
 * machine's combination file. The constructor lays out three headings and six rows of gear name,
 * plan option, main wheel and count wheel labels in the design colours, plus white rule widgets.
 * Toggle and Refresh act only in Change mode. Both first rearrange the 3rd/4th main wheel, then
 * Fill reads the file and shows the table only when the read is complete. The event filter hides
 * the table on a double click, and Shown reports the last filled values only while the table is
 * visible.
 */
#include "mainwindow/gear_pair_table.h"

#include "formats/path_text.h"
#include "model/gear_names.h"
#include "widgets/qt_text.h"

#include <QEvent>
#include <QRegularExpression>

#include <algorithm>

#include "formats/combination_file.h"
#include "formats/file_bytes.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {

GearPairTable::GearPairTable(const Texts& texts, QWidget* client) : QObject(client) {
  table_ = Panel(client, "Picture9", 5625, 1125, 3855, 3135, QStringLiteral("background: black;"));
  // The gear names sit on their own 540-twip black strip at the left of the table, separated from
  // the other columns by Line11 at 555.
  auto* names = Panel(table_, "Picture22", 0, 0, 540, 3135, QStringLiteral("background: black;"));
  const QString cell = QStringLiteral("color: %1; font: 11pt \"Arial\";");
  Label(table_, QStringLiteral("Label28"), Q(texts(TextKey::PairsPlanHeading)),
        TwipRect(600, 60, 720, 300), HeadingStyle());
  Label(table_, QStringLiteral("Label29"), Q(texts(TextKey::PairsMainHeading)),
        TwipRect(1560, 60, 1080, 300), HeadingStyle());
  Label(table_, QStringLiteral("Label30"), Q(texts(TextKey::PairsCountHeading)),
        TwipRect(2760, 60, 1000, 300), HeadingStyle());
  for (int g = 1; g <= 6; ++g) {
    // Rows run from gear 6 at 360 to gear 1 at 360 + 5 * 480 = 2760. Each row is 360 high, so the
    // last ends at 3120, inside the table's 3135.
    const int top = 360 + (6 - g) * 480;
    const QString color = QLatin1String(kDesignColors[g]);
    gear_[g] =
        Label(names, ArrayName("Label44", g), Q(texts(GearNameKey(g))), TwipRect(30, top, 480, 360),
              QStringLiteral("background: rgb(128,128,128); color: %1; font: bold 8pt \"Arial\";")
                  .arg(color));
    option_[g] = Label(table_, ArrayName("Label31", g), QString(), TwipRect(600, top, 720, 360),
                       cell.arg(color));
    main_[g] = Label(table_, ArrayName("Label32", g), QString(), TwipRect(1440, top, 1200, 360),
                     cell.arg(color));
    count_[g] = Label(table_, ArrayName("Label33", g), QString(), TwipRect(2760, top, 1000, 360),
                      cell.arg(color));
  }
  // White grid lines: under the headings, between the rows and between the columns. The line
  // between the 4th and 3rd rows (Line9) stops before a main wheel the two gears share.
  const auto line = [this](const char* name, int l, int t, int w, int h) {
    auto* rule = new QWidget(table_);
    rule->setObjectName(QString::fromLatin1(name));
    rule->setAttribute(Qt::WA_StyledBackground);
    // Clicks on a grid line go to the widget beneath it rather than stopping at the line.
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    rule->setStyleSheet(QStringLiteral("background: white;"));
    // The max keeps each 15-twip line at least one pixel thick and wide.
    rule->setGeometry(Px(l), Px(t), std::max(1, Px(w)), std::max(1, Px(h)));
    return rule;
  };
  static const char* const kRowLines[6] = {"Line10", "Line5", "Line6", "Line9", "Line7", "Line8"};
  // Rule k lies 15 twips above row k's cells: k = 0 at 345 under the headings, k = 3 at 1785
  // between gear 4's row (1320) and gear 3's (1800).
  for (int k = 0; k < 6; ++k) {
    QWidget* rule = line(kRowLines[k], 0, 345 + k * 480, 3855, 15);
    if (k == 3) thirdFourth_ = rule;
  }
  line("Line11", 555, 60, 15, 3015);
  line("Line12", 1335, 60, 15, 3015);
  line("Line13", 2625, 60, 15, 3015);
  table_->installEventFilter(this);
  table_->hide();
}

Row7<QLabel>& GearPairTable::Cells(int column) {
  // Any column other than 0 or 1 yields the count-wheel cells.
  return column == 0 ? option_ : (column == 1 ? main_ : count_);
}

bool GearPairTable::eventFilter(QObject* watched, QEvent* event) {
  // Only a double click on the table itself is consumed. Every other event goes on to normal
  // handling.
  if (watched == table_ && event->type() == QEvent::MouseButtonDblClick) {
    table_->hide();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

std::optional<CombinationValues> GearPairTable::Shown() const {
  if (!table_->isVisible()) return std::nullopt;
  return shown_;
}

void GearPairTable::Toggle(const Model& m) {
  if (m.Mode != Mode::Change) return;
  // The layout is set even when the call only closes the table, so the next opening starts from
  // the current machine's arrangement.
  LayOutSharedWheel(m);
  if (table_->isVisible()) {
    table_->hide();
    return;
  }
  Fill(m);
}

void GearPairTable::Refresh(const Model& m) {
  if (m.Mode != Mode::Change || !table_->isVisible()) return;
  LayOutSharedWheel(m);
  Fill(m);
}

void GearPairTable::LayOutSharedWheel(const Model& m) {
  // Machines whose 3rd and 4th gears share one main wheel show it once, between them.
  const bool shared = !HasSeparateThirdFourth(m);
  QLabel* main3 = main_[3];
  const QRect row3 = main3->geometry();
  // Shared: the wheel moves from its row top 1800 up to 1575. Its 360-twip label then spans
  // 1575..1935 across rule Line9 at 1785, sitting between the 3rd and 4th rows.
  main3->move(row3.x(), Px(shared ? 1575 : 1800));
  QString style = main3->styleSheet();
  // The pattern needs a trailing semicolon, which the cell style built in the constructor always
  // has. White marks the shared wheel; rgb(0,255,255) is the 3rd gear's design colour,
  // kDesignColors[3].
  style.replace(QRegularExpression(QStringLiteral("color:[^;]*;")),
                QStringLiteral("color: %1;")
                    .arg(shared ? QStringLiteral("white") : QStringLiteral("rgb(0,255,255)")));
  main3->setStyleSheet(style);
  main_[4]->setVisible(!shared);
  // Shared: Line9 ends at 1330, short of the main-wheel column that starts at 1440. Otherwise it
  // runs to 2625, where Line13 begins.
  thirdFourth_->resize(Px(shared ? 1330 : 2625), thirdFourth_->height());
}

void GearPairTable::ApplyLayout(const ResizeLayout& l) {
  table_->move(Px(l.picture9Left), Px(l.picture9Top));
  // Raised after the move so the table stays above the client's other widgets.
  table_->raise();
}

void GearPairTable::Fill(const Model& m) {
  QLabel* main3 = main_[3];
  // Each option cell shows the code of the option the plan selects for that gear.
  for (int g = 1; g <= kGearCount; ++g) option_[g]->setText(Q(m.GearCode[g][m.GearSel[g]]));
  const auto values = ReadCombinationFile(
      m, PathFromUtf8(JoinPath(m.ListPath, m.MachineName + ".CMB")), LegacyEncodingOf(m));
  for (int g = 1; g <= kGearCount; ++g) {
    // A cell is rewritten only when the file gave a value, so a missing value leaves the earlier
    // text in place.
    if (values.main[g]) main_[g]->setText(Q(*values.main[g]));
    if (values.count[g]) count_[g]->setText(Q(*values.count[g]));
  }
  // Stored even when incomplete, but Shown returns it only while the table is visible.
  shown_ = values;
  QFont font = main3->font();
  // The shared wheel's size comes from the file when it gives one, else the 11 pt of the other
  // cells.
  font.setPointSize(values.sharedMainFontSize.value_or(11));
  main3->setFont(font);
  if (!values.complete) return;  // no file, or a record cut short: the table stays hidden
  table_->show();
  table_->raise();
}

}  // namespace zv
