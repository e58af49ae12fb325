/*
 * Shows a log's per-gear figures in a read-only, four-column table, with a label for the row
 * counts and a button whose click becomes the RequestFromLog signal. The constructor builds the
 * label, table and buttons once. Each ShowFigures call rewrites the title, label, headings, rows
 * and button state, so the same window can show a new log without being rebuilt. Close only hides
 * the dialog, so the widget and the last figures shown stay in place.
 */
#include "dialogs/log_figures_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calc/number_picture.h"
#include "dialogs/dialog_fonts.h"
#include "model/gear_names.h"
#include "widgets/qt_text.h"

namespace zv {
namespace {

// Each cell is right-aligned and selectable. Its flags leave out ItemIsEditable, which together
// with NoEditTriggers keeps the figures read-only. The table owns the item once it is passed to
// setItem.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

LogFiguresWindow::LogFiguresWindow(const Texts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("LogFigures"));
  setWindowTitle(Q(texts_(TextKey::LogFiguresTitle)));
  setFont(LanguageFont(font(), texts_));
  rows_ = new QLabel(this);
  rows_->setObjectName(QStringLiteral("LogRows"));
  rows_->setWordWrap(true);
  // The table starts with no rows; ShowFigures sets one row per gear. The four columns match the
  // four header labels set there.
  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("LogTable"));
  table_->setAccessibleName(Q(texts_(TextKey::LogTableName)));
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  request_ = new QPushButton(Q(texts_(TextKey::LogRequest)), this);
  request_->setObjectName(QStringLiteral("LogRequest"));
  request_->setToolTip(Q(texts_(TextKey::LogRequestTip)));
  auto* close = new QPushButton(Q(texts_(TextKey::LogFiguresClose)), this);
  close->setObjectName(QStringLiteral("LogFiguresClose"));
  connect(request_, &QPushButton::clicked, this, &LogFiguresWindow::RequestFromLog);
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(request_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rows_);
  layout->addWidget(table_);
  layout->addLayout(buttons);
  resize(420, 300);
}

void LogFiguresWindow::ShowFigures(const std::string& fileName, long rowsRead, long rowsSkipped,
                                   const LogSummary& summary, SpeedUnit unit, char decimalSep) {
  setWindowTitle(Q(texts_(TextKey::LogFiguresTitleOf, {fileName})));
  std::string rows = texts_(TextKey::LogRowsRead, {fileName, std::to_string(rowsRead)});
  // The skipped-rows sentence is added only when rows were skipped, so a log read in full shows a
  // single sentence.
  if (rowsSkipped > 0) rows += texts_(TextKey::LogRowsSkipped, {std::to_string(rowsSkipped)});
  rows_->setText(Q(rows));
  table_->setHorizontalHeaderLabels(
      {Q(texts_(TextKey::LogGearHeading)),
       Q(texts_(TextKey::LogHighestSpeedHeading, {SpeedUnitText(unit)})),
       Q(texts_(TextKey::LogHighestNeHeading)), Q(texts_(TextKey::LogSamplesHeading))});
  // The top gear first, as the main window lists them.
  table_->setRowCount(summary.gearCount);
  // With gearCount 6, gear 6 goes to row 0 and gear 1 to row 5. summary.gears is indexed by gear
  // number from 1, so this loop never reads index 0.
  for (int g = summary.gearCount; g >= 1; --g) {
    const int row = summary.gearCount - g;
    const GearLogFigures& f = summary.gears[g];
    // A gear with no samples shows "-" in both highest-value columns instead of its stored maxima;
    // its sample column still shows 0.
    const bool seen = f.samples > 0;
    table_->setItem(row, 0, Cell(Q(texts_(GearNameKey(g)))));
    table_->setItem(row, 1,
                    Cell(seen ? Q(FormatPicture(ShownSpeed(f.maxSpeed, unit), "##0.0", decimalSep))
                              : QStringLiteral("-")));
    table_->setItem(
        row, 2,
        Cell(seen ? QString::number(static_cast<long long>(f.maxRpm)) : QStringLiteral("-")));
    table_->setItem(row, 3, Cell(QString::number(f.samples)));
  }
  // Clears the current cell so that no row looks picked after a refill.
  table_->setCurrentCell(-1, -1);
  // The qualified name reaches the free function; inside this member, an unqualified
  // RequestFromLog would name this class's signal. The button is enabled only when that function's
  // result for this summary and unit reports Any().
  request_->setEnabled(zv::RequestFromLog(summary, unit).Any());
}

}  // namespace zv
