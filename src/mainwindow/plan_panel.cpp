/*
 * Builds and drives the plan part of the main window as Qt widgets placed in twips, and turns
 * clicks, spins, picks and typed boxes into core plan actions on the shared Model and ChangeView.
 * The constructor builds every widget, then Connect wires the spins, pop-up pick lists, buttons
 * and remark to free functions such as StepGearRow or PickFinal, whose PlanEdit results go out
 * through Edited. An event filter on the option labels, the final label and the three line edits
 * opens the pick lists and handles Enter, focus loss and double clicks. The Show* methods only
 * read the model and the last table texts. ShowFace decides what is visible and what takes input,
 * and ShowRestore depends on the editing state it leaves behind.
 */
#include "mainwindow/plan_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

#include "calc/caption_text.h"
#include "calc/number_picture.h"
#include "formats/number_text.h"
#include "model/gear_names.h"
#include "widgets/qt_text.h"
#include "widgets/speed_chart.h"
#include "widgets/twips.h"

namespace zv {

// The panel is parented to the client widget, so it is destroyed with it; model and view are held
// by reference and must outlive the panel.
PlanPanel::PlanPanel(Model& model, ChangeView& view, QWidget* client, QWidget* topBar,
                     std::function<void()> beep)
    : QObject(client), m_(model), view_(view), beep_(std::move(beep)), client_(client) {
  // Every option starts grey; SetShade later replaces each option's style sheet from this array.
  shade_.fill(Shade::Grey);
  BuildPair(topBar);
  BuildColumns(client);
  BuildTable(client);
  BuildListsAndRemark(client);
  // Connect must run last: it uses the option labels, spins, final label and boxes created by the
  // Build steps, and it creates the pick lists after the table.
  Connect();
}

// --- building ---

QString PlanPanel::T(TextKey key) const { return Q(m_.Texts(key)); }

// The gear's own catalogue text is passed as the single argument of the key's text.
QString PlanPanel::T(TextKey key, TextKey gear) const { return Q(m_.Texts(key, {m_.Texts(gear)})); }

// The primary and final captions sit above one another at the same left edge, each with its spin
// button immediately to the right (3675 + 915 = 4590, near the spin's 4575).
void PlanPanel::BuildPair(QWidget* bar) {
  primary_ =
      FittedLabel(bar, QStringLiteral("Label6"), TwipRect(3675, 75, 915, 375), SilverBoxStyle());
  final_ =
      FittedLabel(bar, QStringLiteral("Label8"), TwipRect(3675, 525, 915, 375), SilverBoxStyle());
  primarySpin_ = Spin(bar, QStringLiteral("Spin4"), TwipRect(4575, 75, 255, 375));
  finalSpin_ = Spin(bar, QStringLiteral("Spin5"), TwipRect(4575, 525, 255, 375));
  primary_->setAccessibleName(T(TextKey::PrimaryPair));
  final_->setAccessibleName(T(TextKey::FinalPair));
  primarySpin_->SetRole(T(TextKey::PrimaryPair), m_.Texts);
  finalSpin_->SetRole(T(TextKey::FinalPair), m_.Texts);
}

void PlanPanel::BuildColumns(QWidget* client) {
  gearNames_ = Panel(client, "Picture2", 300, 960, 555, 3195);
  // Index 0 is the heading and 1 to 6 are the gears, so kDesignColors needs seven entries.
  for (int g = 0; g <= 6; ++g) {
    // The heading row (g = 0) sits at the panel's corner, 555 by 270 twips in 7pt; the gear rows
    // are indented 60 twips, 480 by 375, in 9pt.
    gearName_[g] = Label(
        gearNames_, ArrayName("Label1", g), T(GearNameKey(g)),
        TwipRect(g == 0 ? 0 : 60, g == 0 ? 0 : RowTop(g), g == 0 ? 555 : 480, g == 0 ? 270 : 375),
        QStringLiteral("color: %1; font: bold %2pt \"Arial\";")
            .arg(QLatin1String(kDesignColors[g]))
            .arg(g == 0 ? 7 : 9),
        Qt::AlignLeft | Qt::AlignVCenter);
  }
  // The headings line up with what stands under them: "GEAR" with the gear names (left),
  // "ORG" with the reference speeds (right), so that the priority column's "Pri" fits
  // between them when request mode shows it.
  reference_ = Panel(client, "Picture3", 840, 960, 480, 3615);
  // ValueColumn fills refSpeed_ with the heading at index 0, which is then restyled as a
  // right-aligned grey 7pt caption.
  ValueColumn(reference_, "Label2", T(TextKey::ReferenceHeading), refSpeed_, 480, ValueStyle());
  refSpeed_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  refSpeed_[0]->setStyleSheet(QStringLiteral("color: rgb(192,192,192); font: bold 7pt \"Arial\";"));
  for (int g = 1; g <= 6; ++g) {
    refSpeed_[g]->setStyleSheet(QStringLiteral("color: %1; font: bold 9pt \"Arial\";")
                                    .arg(QLatin1String(kDesignColors[g])));
  }
  takeReference_ = Button(reference_, QStringLiteral("Command11"), T(TextKey::TakeAsReference), 0,
                          3225, 495, 315);
  takeReference_->setAccessibleName(T(TextKey::TakeAsReferenceName));
  // The reference column stays hidden until ShowFace shows it in the plan or the request.
  reference_->hide();
}

void PlanPanel::BuildTable(QWidget* client) {
  table_ = Panel(client, "Picture12", 1320, 960, 3795, 3795);
  auto* speeds = Panel(table_, "Picture14", 450, 0, 490, 3150);
  ValueColumn(speeds, "Label9", T(TextKey::LegendPlan), speed_, 490, ValueStyle());
  auto* refSteps =
      Panel(table_, "Picture25", -60, 0, 375, 3150, QStringLiteral("background: transparent;"));
  auto* steps =
      Panel(table_, "Picture26", 940, 0, 375, 3150, QStringLiteral("background: transparent;"));
  const QString small = QStringLiteral("color: white; font: 7pt \"Arial\";");
  // Five gaps for six gears: step k lies between rows k and k+1, 90 twips below the gap's top.
  for (int k = 1; k <= 5; ++k) {
    // Steps shrink to their field, so a long negative step keeps its sign.
    refStep_[k] =
        FittedLabel(refSteps, ArrayName("Label39", k), TwipRect(45, GapTop(k) + 90, 315, 195),
                    small, Qt::AlignRight | Qt::AlignVCenter);
    step_[k] = FittedLabel(steps, ArrayName("Label40", k), TwipRect(0, GapTop(k) + 90, 315, 195),
                           small, Qt::AlignRight | Qt::AlignVCenter);
  }
  auto* afterShift = Panel(table_, "Picture16", 1310, 0, 655, 3150);
  ValueColumn(afterShift, "Label11", T(TextKey::AfterShiftHeading), neAfterShift_, 600,
              ValueStyle());
  auto* difs = Panel(table_, "Picture32", 1965, 0, 460, 3150);
  auto* difHeading = Panel(difs, "Picture34", 0, 0, 460, 270);
  FittedLabel(difHeading, QStringLiteral("Label45"), TwipRect(0, 0, 460, 270), HeadingStyle())
      ->setText(T(TextKey::DifferenceHeading));
  for (int g = 1; g <= 6; ++g) {
    dif_[g] = Label(difs, ArrayName("Label_Dif", g), QString(), TwipRect(0, RowTop(g), 440, 375),
                    QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";"),
                    Qt::AlignRight | Qt::AlignVCenter);
  }
  differences_ = Panel(table_, "Picture15", 2425, 0, 630, 3150);
  ValueColumn(differences_, "Label10", T(TextKey::NeDifferenceHeading), neDiff_, 580,
              QStringLiteral("color: yellow; font: bold 9pt \"Arial\";"));
  auto* options = Panel(table_, "Picture17", 3055, 0, 495, 3150);
  // Index 0 of option_ is the column heading; only 1 to 6 are clickable options.
  option_[0] = Label(options, ArrayName("Label12", 0), T(TextKey::PlanHeading),
                     TwipRect(0, 0, 495, 270), HeadingStyle());
  for (int g = 1; g <= 6; ++g) {
    // These labels start with the silver box style; the first SetShade call replaces it with the
    // shade's own sheet.
    option_[g] = FittedLabel(options, ArrayName("Label12", g), TwipRect(0, RowTop(g), 495, 375),
                             SilverBoxStyle());
    option_[g]->setCursor(Qt::PointingHandCursor);
    option_[g]->setAccessibleName(T(TextKey::GearOption, GearRoleKey(g)));
  }
  auto* spins = Panel(table_, "Picture18", 3545, 0, 250, 3150);
  for (int g = 1; g <= 6; ++g) {
    optionSpin_[g] = Spin(spins, ArrayName("Spin6", g), TwipRect(0, RowTop(g), 240, 375));
    optionSpin_[g]->SetRole(T(TextKey::GearOption, GearRoleKey(g)), m_.Texts);
  }

  restore_ =
      Button(table_, QStringLiteral("Command7"), T(TextKey::RestoreButton), 300, 3225, 915, 315);
  // Restore stays disabled until ShowRestore enables it in an editing face.
  restore_->setEnabled(false);
  shiftNe_ = Box(table_, "Text4", 1310, 3225, 600, 330);
  checkNe_ = Box(table_, "Text2", 2425, 3225, 600, 330);
  tyre_ = Box(table_, "Text3", 3045, 3225, 600, 330);
  shiftNe_->setAccessibleName(T(TextKey::ShiftNeSlider));
  checkNe_->setAccessibleName(T(TextKey::CheckNeSlider));
  tyre_->setAccessibleName(T(TextKey::TyreBoxName));
  // The captions under the boxes shrink to their width where a language's words are longer.
  FittedLabel(table_, QStringLiteral("Label42"), TwipRect(2425, 3555, 600, 225), HeadingStyle())
      ->setText(T(TextKey::CheckCaption));
  FittedLabel(table_, QStringLiteral("Label24"), TwipRect(3045, 3555, 600, 225), HeadingStyle())
      ->setText(T(TextKey::TyreCaption));
  // The table shows only in the plan face, through ShowFace.
  table_->hide();
}

void PlanPanel::BuildListsAndRemark(QWidget* client) {
  remarkCaption_ =
      Label(client, QStringLiteral("Label13"), T(TextKey::RemarkCaption),
            TwipRect(120, 4680, 900, 195), HeadingStyle(), Qt::AlignLeft | Qt::AlignVCenter);
  remark_ = new QPlainTextEdit(client);
  remark_->setObjectName(QStringLiteral("Text6"));
  remark_->setAccessibleName(T(TextKey::RemarkCaption));
  remark_->setGeometry(TwipRect(75, 4875, 4935, 1665));
  remark_->setLineWrapMode(QPlainTextEdit::NoWrap);
  remark_->setStyleSheet(QStringLiteral("font: 9pt \"Arial\";"));
  // A language with its own font family replaces the family on the remark's font; an empty result
  // leaves the font unchanged.
  if (const QString family = LanguageFontFamily(m_.Texts); !family.isEmpty()) {
    QFont f = remark_->font();
    f.setFamily(family);
    remark_->setFont(f);
  }
}

// Spin steps report fromList false; rows picked from a pop-up list report true.
void PlanPanel::Connect() {
  connect(primarySpin_, &SpinButton::Down, this,
          [this] { emit Edited(StepPrimary(m_, view_, -1), false); });
  connect(primarySpin_, &SpinButton::Up, this,
          [this] { emit Edited(StepPrimary(m_, view_, +1), false); });
  connect(finalSpin_, &SpinButton::Down, this,
          [this] { emit Edited(StepFinal(m_, view_, -1), false); });
  connect(finalSpin_, &SpinButton::Up, this,
          [this] { emit Edited(StepFinal(m_, view_, +1), false); });
  // The pick lists lie over the whole client area, created after the table so they stay in
  // front of it.
  for (int g = 1; g <= kGearCount; ++g) {
    // Index 0 is unused; gear 1's list lies lowest (3660) and gear 6's highest (1260), each one
    // beside its option row.
    static const int kTops[7] = {0, 3660, 3180, 2700, 2235, 1740, 1260};
    gearList_[g] = new PickList(ArrayName("Picture23", g), ArrayName("Grid2", g), client_);
    gearList_[g]->setGeometry(TwipRect(4880, kTops[g], 465, 380));
    gearList_[g]->List()->setAccessibleName(T(TextKey::GearOptionList, GearRoleKey(g)));
    connect(optionSpin_[g], &SpinButton::Down, this,
            [this, g] { emit Edited(StepGearRow(m_, view_, g, -1), false); });
    connect(optionSpin_[g], &SpinButton::Up, this,
            [this, g] { emit Edited(StepGearRow(m_, view_, g, +1), false); });
    // The picked row's text goes to the core as a std::string.
    connect(gearList_[g], &PickList::Picked, this, [this, g](const QString& text) {
      emit Edited(PickGearRow(m_, view_, g, text.toStdString()), true);
    });
    // Clicks on the option labels reach eventFilter, which opens this gear's pick list.
    option_[g]->installEventFilter(this);
  }
  finalList_ = new PickList(QStringLiteral("Picture24"), QStringLiteral("Grid1"), client_);
  finalList_->setGeometry(TwipRect(3780, 900, 1155, 3250));
  finalList_->List()->setAccessibleName(T(TextKey::FinalPairList));
  connect(finalList_, &PickList::Picked, this, [this](const QString& text) {
    emit Edited(PickFinal(m_, view_, text.toStdString()), true);
  });
  final_->installEventFilter(this);
  // Enter, focus loss and double clicks on the three boxes are handled in eventFilter.
  for (QLineEdit* box : {checkNe_, tyre_, shiftNe_}) box->installEventFilter(this);
  // The reference column is filled before ReferenceTaken goes out, so receivers see it already
  // shown.
  connect(takeReference_, &QPushButton::clicked, this, [this] {
    const PlanEdit edit = TakeAsReference(m_, view_);
    ShowReference();
    emit ReferenceTaken(edit);
  });
  connect(restore_, &QPushButton::clicked, this, &PlanPanel::RestoreClicked);
  // Every text change is stored in the model at once; ShowRemark blocks this signal so that
  // loading a remark does not count as an edit.
  connect(remark_, &QPlainTextEdit::textChanged, this, [this] {
    EditRemark(m_, view_, remark_->toPlainText().toStdString());
    emit RemarkEdited();
  });
}

// --- display ---

void PlanPanel::SetShade(int g, Shade shade) {
  // The stored shade is the one SetShade was last given for this gear.
  shade_[static_cast<std::size_t>(g)] = shade;
  const char* back = shade == Shade::Red      ? "rgb(255,0,0)"
                     : shade == Shade::Yellow ? "rgb(255,255,0)"
                                              : "rgb(192,192,192)";
  // The whole sheet is replaced on each call; disabled options keep their background but grey
  // their text.
  option_[g]->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: rgb(0,0,128); font: 15pt \"Arial\"; }"
                     "QLabel:disabled { color: rgb(128,128,128); }")
          .arg(QLatin1String(back)));
}

void PlanPanel::ShowForbidden(bool forbidden) {
  forbidden_ = forbidden;
  for (int g = 1; g <= kGearCount; ++g) {
    // A forbidden pair colours only the 3rd and 4th options red, overriding their yellow; every
    // other gear is yellow when the last texts mark it not faster.
    const bool red = forbidden && (g == 3 || g == 4);
    SetShade(g, red ? Shade::Red : (lastTexts_.notFaster[g] ? Shade::Yellow : Shade::Grey));
  }
}

void PlanPanel::ShowTexts(const SpeedTableTexts& t, bool forbidden) {
  // Texts that were not computed leave the labels and lastTexts_ as they were, so the shades below
  // come from the previous table.
  if (t.computed) {
    lastTexts_ = t;
    for (int g = 1; g <= kGearCount; ++g) {
      speed_[g]->setText(Q(t.speed[g]));
      neAfterShift_[g]->setText(Q(t.neAfterShift[g]));
      neDiff_[g]->setText(Q(t.neDiff[g]));
      dif_[g]->setText(Q(t.dif[g]));
    }
    // Steps run from 1 to kGearCount - 1, one per pair of neighbouring gears.
    for (int k = 1; k < kGearCount; ++k) step_[k]->setText(Q(t.step[k]));
    // For example, slowerPairs = 2 gives two beeps in a row; zero or a negative count gives none.
    for (int i = 0; i < t.slowerPairs; ++i) beep_();
  }
  // The shades are refreshed even when the texts were not computed.
  ShowForbidden(forbidden);
}

void PlanPanel::ShowSelections() {
  // Without a machine the pair and gear tables are not indexed at all.
  if (m_.MachineKey.empty()) return;
  primary_->setText(Q(m_.PrimaryTable[m_.PrimaryIdx].Label));
  final_->setText(Q(m_.FinalTable[m_.FinalIdx].Label));
  for (int g = 1; g <= kGearCount; ++g) option_[g]->setText(Q(m_.GearCode[g][m_.GearSel[g]]));
}

void PlanPanel::ShowReference() {
  // hasReference_ makes ShowFace show the difference column from now on.
  hasReference_ = true;
  differences_->show();
  const char sep = m_.DecimalSep;
  for (int g = 1; g <= kGearCount; ++g) {
    refSpeed_[g]->setText(Q(SpeedText(m_.RefSpeed[g], m_.Unit, sep)));
  }
  for (int k = 1; k < kGearCount; ++k) {
    refStep_[k]->setText(Q(StepText(m_.RefSpeedStep[k], m_.Unit, sep)));
  }
}

void PlanPanel::ClearReference() {
  // ShowFace keeps the difference column hidden until ShowReference runs again.
  hasReference_ = false;
  differences_->hide();
  for (int g = 1; g <= kGearCount; ++g) refSpeed_[g]->clear();
  for (int k = 1; k < kGearCount; ++k) refStep_[k]->clear();
}

void PlanPanel::ShowValues() {
  tyre_->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  ShowShiftNe(m_.ShiftNe);
  // Check Ne is rounded half to even before display, e.g. 2500.5 gives 2500 and 2501.5 gives 2502.
  ShowCheckNe(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
}

void PlanPanel::ShowShiftNe(int rpm) { shiftNe_->setText(QString::number(rpm)); }
void PlanPanel::ShowCheckNe(int rpm) { checkNe_->setText(QString::number(rpm)); }

void PlanPanel::ShowRemark() {
  // The blocker suppresses textChanged for this call only, so EditRemark and RemarkEdited do not
  // run.
  const QSignalBlocker block(remark_);
  remark_->setPlainText(Q(m_.Remark));
}

void PlanPanel::ShowFace(const WindowFace& face) {
  const Face seen = face.Seen();
  const bool plan = seen == Face::Plan;
  const bool request = face.SeesRequest();
  table_->setVisible(plan);
  differences_->setVisible(hasReference_);
  // Gear names and the reference column show in the plan and in both requests; the remark also
  // shows while searching.
  for (QWidget* w : std::initializer_list<QWidget*>{gearNames_, reference_})
    w->setVisible(plan || request);
  for (QWidget* w : std::initializer_list<QWidget*>{remark_, remarkCaption_})
    w->setVisible(plan || request || seen == Face::Searching);
  if (plan) table_->raise();
  // The reference panel is raised after the table, so it ends on top of it in the stacking order.
  reference_->raise();
  // O<C takes the plan as the reference: not in the request by engine speed.
  takeReference_->setVisible(seen != Face::RequestByEngineSpeed);

  // editing_ is kept for ShowRestore, so ShowFace must run before ShowRestore to take effect.
  const bool editing = face.Taking(Face::Plan);
  editing_ = editing;
  for (QWidget* w : std::initializer_list<QWidget*>{takeReference_, checkNe_, tyre_, shiftNe_}) {
    w->setEnabled(editing);
  }
  for (int g = 1; g <= kGearCount; ++g) {
    option_[g]->setEnabled(editing);
    optionSpin_[g]->setEnabled(editing);
  }
  remark_->setEnabled(!face.Asking() && (plan || request));
  // The pair of the top bar: the primary only with two pairs or more.
  for (QWidget* w : std::initializer_list<QWidget*>{primary_, final_, finalSpin_})
    w->setEnabled(editing);
  // With fewer than two primary pairs there is nothing to step to, so only the primary's spin
  // stays disabled.
  primarySpin_->setEnabled(editing && m_.PrimaryCount >= 2);
  // Leaving an editing face always disables Restore; entering one leaves it to the next
  // ShowRestore call.
  if (!editing) restore_->setEnabled(false);
}

// Restore takes a click only when the plan differs and the face takes input on the plan.
void PlanPanel::ShowRestore(bool on) { restore_->setEnabled(on && editing_); }

void PlanPanel::ApplyLayout(const ResizeLayout& layout) {
  // Only the height follows the layout; the width set at build time stays.
  remark_->resize(remark_->width(), Px(layout.text6Height));
}

void PlanPanel::ApplyGearColors() {
  for (int g = 1; g <= kGearCount; ++g) {
    const QString color = GearColor(m_.Colors[g]).name();
    // The model's colours override the design colours set at build time for these three columns
    // only.
    for (QLabel* l : {gearName_[g], refSpeed_[g], speed_[g]}) SetTextColor(l, color);
  }
}

// --- input ---

bool PlanPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only a left-button release on an enabled final or option label opens a list and is consumed;
  // disabled labels fall through to the default handling.
  if (type == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      if (watched == final_ && final_->isEnabled()) {
        OpenFinalList();
        return true;
      }
      for (int g = 1; g <= kGearCount; ++g) {
        if (watched == option_[g] && option_[g]->isEnabled()) {
          OpenGearList(g);
          return true;
        }
      }
    }
  }
  // Anything but the three line edits goes to the base filter.
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return QObject::eventFilter(watched, event);
  // A double click empties the box and is consumed, so the default text selection does not happen.
  if (type == QEvent::MouseButtonDblClick) {
    box->clear();  // to type a new value
    return true;
  }
  const bool enter =
      type == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  if (enter || type == QEvent::FocusOut) {
    if (box == tyre_) {
      TyreEntered(enter);
    } else {
      EngineSpeedEntered(box, enter);
    }
    // Enter is consumed; focus loss is passed on so the box still loses focus normally.
    return enter;
  }
  return QObject::eventFilter(watched, event);
}

void PlanPanel::OpenFinalList() {
  QStringList rows;
  // Final pairs are 1-based, from 1 to FinalCount; the current caption is passed on with the rows.
  for (int k = 1; k <= m_.FinalCount(); ++k) rows << Q(m_.FinalTable[k].Label);
  finalList_->Open(rows, final_->text());
}

void PlanPanel::OpenGearList(int g) {
  QStringList rows;
  for (const std::string& option : GearOptions(m_, g)) rows << Q(option);
  // A gear without options opens no list.
  if (rows.isEmpty()) return;
  PickList* list = gearList_[g];
  // Rows are at least 16 pixels high, e.g. a font height of 13 gives 17, so four rows make a list
  // 17 × 4 + 6 = 74 pixels high.
  const int rowHeight = std::max(16, list->List()->fontMetrics().height() + 4);
  list->resize(std::max(list->width(), Px(1200)), rowHeight * static_cast<int>(rows.size()) + 6);
  // Keep the list inside the window.
  const int top = std::min(list->y(), client_->height() - list->height());
  list->move(list->x(), std::max(0, top));
  list->Open(rows, option_[g]->text());
  list->repaint();
}

void PlanPanel::EngineSpeedEntered(QLineEdit* box, bool onEnter) {
  const bool shift = box == shiftNe_;
  // Only focus loss restores an empty box; on Enter an empty box goes on to parsing.
  if (box->text().trimmed().isEmpty() && !onEnter) {
    // Leaving an emptied box shows the stored value again.
    box->setText(QString::number(
        shift ? m_.ShiftNe : static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe)))));
    return;
  }
  // Parsing uses the model's decimal separator; a rejected text beeps and empties the box.
  const auto value = ParseEngineSpeed(box->text().toStdString(), m_.DecimalSep);
  if (!value) {
    beep_();
    box->clear();
    return;
  }
  // The panel does not store the value itself; the owner acts on EngineSpeedTyped.
  emit EngineSpeedTyped(shift, *value);
}

void PlanPanel::TyreEntered(bool onEnter) {
  if (tyre_->text().trimmed().isEmpty() && !onEnter) {
    tyre_->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
    return;
  }
  const auto value = ParseTyreLength(tyre_->text().toStdString(), m_.DecimalSep);
  if (!value) {
    beep_();
    tyre_->clear();
    return;
  }
  // The core stores the tyre length, and the box is then rewritten from the stored value in the
  // model's format.
  const PlanEdit edit = SetTyreLength(m_, view_, *value);
  tyre_->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  emit Edited(edit, false);
}

}  // namespace zv
