/*
 * Builds a fixed-size top-level window that pages through the model's plans. For each gear it
 * shows the plan's row code, the requested speed, the computed speed and the step to the next
 * gear, with a chart of the plan beside them. The constructor places every label once on a twip
 * grid and ends by showing plan 1. ShowPlan rewrites the labels and redraws the chart for plan n,
 * and Step wraps around the plan count for the spin arrows. OK and Cancel emit Ok or Cancelled and
 * then close; closeEvent emits Closed and schedules deletion. The model is held by reference, so
 * it must outlive the window.
 */
#include "dialogs/plan_selection_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "calc/caption_text.h"
#include "calc/number_picture.h"
#include "calc/plan_search.h"
#include "calc/speed_table.h"
#include "dialogs/dialog_fonts.h"
#include "formats/number_text.h"
#include "model/gear_names.h"
#include "widgets/dialog_label.h"
#include "widgets/gear_rows.h"
#include "widgets/qt_text.h"
#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {
namespace {

const QString& kValue = kDialogValueStyle;
const QString kBox =
    QStringLiteral("background: rgb(192,192,192); color: rgb(0,0,128); font: 11pt \"Arial\";");

// Forwards to PlacedLabel with centred text by default. Every plain label in the window is made
// this way, so each one gets its object name, geometry and style in a single call.
QLabel* Text(QWidget* parent, const QString& name, const QString& text, QRect r,
             const QString& style, Qt::Alignment align = Qt::AlignCenter) {
  return PlacedLabel(parent, name, text, r, style, align);
}

// Rows run from the top gear down, 420 twips apart: gear 6 sits at 1500 and gear 1 at 1500 + 5 *
// 420 = 3600.
int RowTop(int g) { return 1500 + (6 - g) * 420; }

}  // namespace

PlanSelectionDialog::PlanSelectionDialog(const Model& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
  setObjectName(QStringLiteral("Form4"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#Form4 { background: rgb(0,0,128); }"));
  const Texts& texts = model_.Texts;
  const auto text = [&texts](TextKey key) { return Q(texts(key)); };
  // Headings in the Gothic font where the texts are Japanese; a heading longer
  // than its box shrinks.
  const QString headingStyle = LanguageStyle(kDialogHeadingStyle, texts);
  // Headings use ShrinkLabel in the language style, so a translated heading longer than its box is
  // drawn smaller instead of being cut off.
  const auto heading = [&](const QString& name, TextKey key, QRect r,
                           Qt::Alignment align = Qt::AlignCenter) {
    return PlaceLabel(new ShrinkLabel(this), name, text(key), r, headingStyle, align);
  };
  setWindowTitle(text(TextKey::PlanSelectionTitle));
  setFixedSize(Px(7140), Px(6540));

  heading(QStringLiteral("Label4"), TextKey::PrimaryHeading, TwipRect(120, 120, 840, 300),
          Qt::AlignLeft | Qt::AlignVCenter);
  primary_ = Text(this, QStringLiteral("Label1"), QString(), TwipRect(960, 120, 780, 300), kBox);
  heading(QStringLiteral("Label5"), TextKey::FinalHeading, TwipRect(120, 480, 840, 300),
          Qt::AlignLeft | Qt::AlignVCenter);
  final_ = Text(this, QStringLiteral("Label2"), QString(), TwipRect(960, 480, 780, 300), kBox);
  heading(QStringLiteral("Label7"), TextKey::TyreLengthHeading, TwipRect(1860, 120, 780, 300),
          Qt::AlignLeft | Qt::AlignVCenter);
  Text(this, QStringLiteral("Label8"),
       QString::fromStdString(SingleText(model_.TyreL, model_.DecimalSep)),
       TwipRect(2640, 120, 780, 300), kValue, Qt::AlignRight | Qt::AlignVCenter);
  heading(QStringLiteral("Label9"), TextKey::ShiftNeHeading, TwipRect(1860, 480, 780, 300),
          Qt::AlignLeft | Qt::AlignVCenter);
  Text(this, QStringLiteral("Label10"), QString::number(model_.ShiftNe),
       TwipRect(2640, 480, 780, 300), kValue, Qt::AlignRight | Qt::AlignVCenter);
  heading(QStringLiteral("Label3"), TextKey::PlanSelectionSelect, TwipRect(120, 900, 840, 375),
          Qt::AlignLeft | Qt::AlignVCenter);
  spin_ = new SpinButton(this);
  spin_->setObjectName(QStringLiteral("Spin1"));
  spin_->setGeometry(TwipRect(960, 870, 255, 435));
  spin_->SetRole(text(TextKey::PlanSelectionSpinName), model_.Texts);
  number_ = Text(this, QStringLiteral("Label6"), QString(), TwipRect(1260, 900, 720, 375), kValue,
                 Qt::AlignLeft | Qt::AlignVCenter);

  // The column headings sit at 1200, just above the first gear row.
  heading(ArrayName("Label23", 0), TextKey::GearHeading, TwipRect(120, 1200, 540, 270));
  heading(ArrayName("Label12", 7), TextKey::PlanHeading, TwipRect(690, 1200, 720, 270));
  heading(QStringLiteral("Label16"), TextKey::RequestHeading, TwipRect(1440, 1200, 600, 270));
  heading(ArrayName("Label30", 0), TextKey::SpeedHeading, TwipRect(2070, 1200, 780, 270));
  for (int g = 1; g <= kGearCount; ++g) {
    const QString color = GearColor(model_.Colors[g]).name();
    Text(this, ArrayName("Label17", g), Q(model_.Texts(GearNameKey(g))),
         TwipRect(120, RowTop(g), 540, 330),
         QStringLiteral("color: %1; font: bold 9pt \"Arial\";").arg(color),
         Qt::AlignLeft | Qt::AlignVCenter);
    // The per-gear arrays are indexed by gear number from 1, so slot 0 stays null. ShowPlan relies
    // on the same indexing.
    rowLabel_[static_cast<std::size_t>(g)] =
        Text(this, ArrayName("Label12", g), QString(), TwipRect(690, RowTop(g), 720, 330), kBox);
    request_[static_cast<std::size_t>(g)] =
        Text(this, ArrayName("Label11", g), QString(), TwipRect(1440, RowTop(g), 600, 330), kValue,
             Qt::AlignRight | Qt::AlignVCenter);
    speed_[static_cast<std::size_t>(g)] =
        Text(this, ArrayName("Label24", g), QString(), TwipRect(2070, RowTop(g), 780, 330),
             QStringLiteral("color: %1; font: bold 9pt \"Arial\";").arg(color),
             Qt::AlignRight | Qt::AlignVCenter);
  }
  // There is one step label per pair of neighbouring gears, placed 210 twips above row k, halfway
  // to row k+1. For k = 1 it sits at 3600 - 210 = 3390, between gear 2 at 3180 and gear 1 at 3600.
  for (int k = 1; k < kGearCount; ++k) {
    step_[static_cast<std::size_t>(k)] = Text(
        this, ArrayName("Label39", k), QString(), TwipRect(2880, RowTop(k) - 210, 420, 240),
        QStringLiteral("color: white; font: 7pt \"Arial\";"), Qt::AlignRight | Qt::AlignVCenter);
  }

  // The spin button reaches down into the heading row: it lies on top, so that the whole of
  // its down arrow shows and takes clicks.
  spin_->raise();

  chart_ = new ChartFrame(this);
  chart_->setGeometry(TwipRect(3600, 120, 3420, 6240));
  chart_->Legend()->SetTexts(text(TextKey::RequestHeading), text(TextKey::SpeedHeading));
  chart_->SetGrid(model_.MaxNe, model_.MaxSpeed, model_.Unit);

  ok_ = new QPushButton(text(TextKey::PlanSelectionOk), this);
  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setGeometry(TwipRect(240, 4500, 1200, 420));
  cancel_ = new QPushButton(text(TextKey::PlanSelectionCancel), this);
  cancel_->setObjectName(QStringLiteral("Command2"));
  cancel_->setGeometry(TwipRect(1680, 4500, 1200, 420));
  // In Mode::RefQr Cancel is disabled, so the window can only be left by OK or the title bar.
  cancel_->setEnabled(model_.Mode != Mode::RefQr);
  for (QPushButton* b : {ok_, cancel_}) b->setFont(LanguageFont(b->font(), texts));

  connect(spin_, &SpinButton::Down, this, [this] { Step(-1); });
  connect(spin_, &SpinButton::Up, this, [this] { Step(+1); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    answered_ = true;
    emit Ok(CurrentPlan());
    // close() runs closeEvent, so listeners always get Ok before Closed. The window is deleted
    // afterwards.
    close();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    answered_ = true;
    emit Cancelled();
    close();
  });
  // Enter takes the plan shown, as the dialog's default button.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    // Return and Enter both click ok_, so they go through the same handler as the button and emit
    // Ok with the plan shown.
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, ok_,
            &QPushButton::click);
  }
  // With one plan, Step could only wrap back to the same plan, so the spin button is disabled.
  spin_->setEnabled(model_.PlanCount() > 1);
  // Centres the window on the primary screen's free area when there is a primary screen; otherwise
  // it stays where Qt places it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  ShowPlan(1);
}

// Wraps at both ends. With 4 plans, Up from plan 4 gives 5, which becomes 1; Down from plan 1
// gives 0, which becomes 4.
void PlanSelectionDialog::Step(int delta) {
  const int count = model_.PlanCount();
  int n = current_ + delta;
  if (n < 1) n = count;
  if (n > count) n = 1;
  ShowPlan(n);
}

void PlanSelectionDialog::ShowPlan(int n) {
  // An n outside 1..PlanCount() is ignored, leaving current_, the labels and the chart as they
  // were.
  if (n < 1 || n > model_.PlanCount()) return;
  current_ = n;
  const PlanRecord& plan = CurrentPlan();
  const char sep = model_.DecimalSep;
  // Shows position and total, e.g. "3/7".
  number_->setText(QStringLiteral("%1/%2").arg(n).arg(model_.PlanCount()));
  primary_->setText(QString::fromStdString(model_.PrimaryTable[plan.primary].Label));
  final_->setText(QString::fromStdString(model_.FinalTable[plan.final].Label));
  const PerGear<float> speed = PlanSpeeds(model_, plan);
  for (int g = 1; g <= kGearCount; ++g) {
    const auto i = static_cast<std::size_t>(g);
    request_[i]->setText(QString::number(RequestInUnit(model_.ReqSpeed[g], model_.Unit)));
    speed_[i]->setText(QString::fromStdString(SpeedText(speed[g], model_.Unit, sep)));
    // The row label is the gear's code at the row the plan picked for that gear.
    rowLabel_[i]->setText(QString::fromStdString(model_.GearCode[g][plan.rows[g]]));
    // Gear g fills the step label of slot g-1 with the speed gap between gear g and gear g-1. Gear
    // 1 has no lower neighbour, so it writes none.
    if (g >= 2) {
      step_[i - 1]->setText(
          QString::fromStdString(StepText(speed[g] - speed[g - 1], model_.Unit, sep)));
    }
  }

  // The plan's rays solid, the requested ones dotted, the shift and check lines and the
  // plan's saw-tooth.
  ChartArea& area = *chart_->Area();
  // Clearing first makes each plan start from an empty chart instead of drawing over the previous
  // plan.
  area.Clear();
  const double maxNe = model_.MaxNe;
  const double shiftNe = model_.ShiftNe;
  // The rays below divide by shiftNe, so a zero shift speed stops here. The labels are already
  // filled, and the chart stays empty.
  if (shiftNe == 0) return;
  for (int g = 1; g <= kGearCount; ++g) {
    const QColor color = GearColor(model_.Colors[g]);
    // Each ray runs from the origin through the speed at the shift Ne, extended to maxNe. For
    // example, maxNe 12000, shiftNe 10000 and speed 150 end at 12000 * 150 / 10000 = 180. The
    // dotted ray does the same for the requested speed.
    area.AddLine({0, 0}, {maxNe, maxNe * speed[g] / shiftNe}, color, Qt::SolidLine);
    area.AddLine({0, 0}, {maxNe, maxNe * model_.ReqSpeed[g] / shiftNe}, color, Qt::DotLine);
  }
  // A vertical line at the shift Ne and another at the check Ne, each from 0 to the chart's
  // maximum speed.
  area.AddLine({shiftNe, 0}, {shiftNe, double(model_.MaxSpeed)}, Qt::white, Qt::DashDotLine);
  area.AddLine({double(model_.CheckNe), 0}, {double(model_.CheckNe), double(model_.MaxSpeed)},
               QColor(192, 192, 192), Qt::DashDotDotLine);
  DrawSawTooth(area, speed, model_.ShiftNe, model_.MaxNe);
}

// Every close ends here, whether it came from OK, Cancel or the title bar. Closed is emitted after
// the base handling. deleteLater frees the window once control returns to the event loop, so
// callers must drop their pointer to it on Closed.
void PlanSelectionDialog::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
  deleteLater();
}

}  // namespace zv
