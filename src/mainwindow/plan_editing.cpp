// The main window's handlers for editing the plan: primary, final and gear-row choices,
// typed engine speeds and tyre length, the sliders, O<C and the remark.
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>

#include "calc/caption_text.h"
#include "calc/number_picture.h"
#include "formats/combination_file.h"
#include "formats/file_bytes.h"
#include "formats/number_text.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "shell/messages.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// A typed number must not hold a character that sorts after "9".
bool HasCharacterAfterNine(const QString& text) {
  // Compares UTF-16 code units with '9', so letters and ':' are refused here ("12a" is true). '-',
  // '.', ',' and spaces sort below '9' and are left to the parser ("-5" is false).
  for (const QChar c : text) {
    if (c.unicode() > u'9') return true;
  }
  return false;
}

}  // namespace

// The gear controls are arrays indexed 1 to kGearCount, so index 0 is never wired. Labels, boxes
// and the mode button get this window as event filter, so their clicks and keys reach eventFilter
// instead of arriving as signals.
void MainWindow::ConnectPlanEditing() {
  connect(c_.Spin4, &SpinButton::Down, this, [this] { StepPrimary(-1); });
  connect(c_.Spin4, &SpinButton::Up, this, [this] { StepPrimary(+1); });
  connect(c_.Spin5, &SpinButton::Down, this, [this] { StepFinal(-1); });
  connect(c_.Spin5, &SpinButton::Up, this, [this] { StepFinal(+1); });
  for (int g = 1; g <= kGearCount; ++g) {
    connect(c_.Spin6[g], &SpinButton::Down, this, [this, g] { StepGearRow(g, -1); });
    connect(c_.Spin6[g], &SpinButton::Up, this, [this, g] { StepGearRow(g, +1); });
    connect(c_.Picture23[g], &PickList::Picked, this,
            [this, g](const QString& t) { PickGearRow(g, t); });
    c_.Label12[g]->installEventFilter(this);
  }
  connect(c_.Picture24, &PickList::Picked, this, &MainWindow::PickFinal);
  c_.Label8->installEventFilter(this);
  for (QLineEdit* box : {c_.Text2, c_.Text3, c_.Text4}) box->installEventFilter(this);
  c_.Picture9->installEventFilter(this);
  connect(c_.HScroll1, &QScrollBar::valueChanged, this, &MainWindow::ShiftSliderMoved);
  connect(c_.HScroll2, &QScrollBar::valueChanged, this, &MainWindow::CheckSliderMoved);
  connect(c_.Command11, &QPushButton::clicked, this, &MainWindow::TakeAsReference);
  connect(c_.Command7, &QPushButton::clicked, this, &MainWindow::RestorePlan);
  connect(c_.f_rest, &QAction::triggered, this, &MainWindow::RestorePlan);
  connect(c_.Text6, &QPlainTextEdit::textChanged, this, &MainWindow::RemarkEdited);
  // The menu entry behaves as a left-button release on the mode button.
  connect(c_.f_mode, &QAction::triggered, this, [this] { ModeButton(Qt::LeftButton); });
  c_.Command2->installEventFilter(this);
  connect(c_.menu_comb, &QAction::triggered, this, &MainWindow::ShowCombinationList);
  // A right click or a double click on the chart opens the table, unless the 3rd/4th pair
  // is one the machine cannot take.
  const auto fromChart = [this] {
    if (shade_[3] != Shade::Red) ShowCombinationList();
  };
  connect(c_.Picture19->Area(), &ChartArea::RightClicked, this, fromChart);
  connect(c_.Picture19->Area(), &ChartArea::DoubleClicked, this, fromChart);
  // Command8 answers as the left answer (true) and Command9 as the right one (false).
  connect(c_.Picture20, &MessagePanel::Answered8, this, [this] { PanelAnswered(true); });
  connect(c_.Picture20, &MessagePanel::Answered9, this, [this] { PanelAnswered(false); });
}

void MainWindow::PanelAnswered(bool left) {
  // The question shown decides what its answers mean.
  const std::string question = c_.Picture20->Message();
  // The text on the panel is matched against the catalogue messages. Any question other than these
  // two goes to the file commands, which handle the unsaved-change questions.
  if (question == m_.Msg[kMsgDataNotCorrect]) {
    c_.Picture20->hide();
    // Both answers hide the panel and allow plan editing again; only the left one goes on to
    // switch the mode and calculate.
    SetPlanEditing(true);
    if (left) {
      // "Recalc by SPEED": the gear rows that reach the stored speeds are searched; every
      // request not set yet takes the stored speed of its gear.
      ModeButton(Qt::LeftButton);
      StartCalculation();
    }
    // "Read Mission Plan": the plan stays as read from the file.
  } else if (question == m_.Msg[kMsgNoCombination]) {
    AnswerNoCombination(left);
  } else {
    files_->Answer(left);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int g = 1; g <= kGearCount; ++g) {
    // Return, Enter and the arrow keys go to RequestBoxKey and are consumed. Leaving the box runs
    // RequestBoxLeft and still passes the event on. A double click empties the box only in Speed
    // mode, but it is consumed in every mode.
    if (watched == c_.Text1[g]) {
      if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left ||
            key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
          RequestBoxKey(g, key);
          return true;
        }
      } else if (type == QEvent::FocusOut) {
        RequestBoxLeft(g);
      } else if (type == QEvent::MouseButtonDblClick) {
        if (m_.Mode == Mode::Speed) c_.Text1[g]->clear();
        return true;
      }
      return QMainWindow::eventFilter(watched, event);
    }
    if (watched == c_.Label34[g] && type == QEvent::MouseButtonDblClick) {
      // The base and requested engine speeds of gear g both take the check speed rounded half to
      // even: 8500.5 gives 8500 and 8501.5 gives 8502.
      const int checkNe = static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe)));
      m_.BaseNe[g] = checkNe;
      m_.ReqNe[g] = checkNe;
      ShowEngineSpeedRequest(g);
      return true;
    }
  }
  if (type == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == c_.Command2) {
      ModeButton(mouse->button());
      // Returning false lets the button still receive its release.
      return false;
    }
    // The final and gear-row labels open their pick lists only when they are enabled and only on a
    // left-button release.
    if (watched == c_.Label8 && c_.Label8->isEnabled() && mouse->button() == Qt::LeftButton) {
      OpenFinalList();
      return true;
    }
    for (int g = 1; g <= kGearCount; ++g) {
      if (watched == c_.Label12[g] && c_.Label12[g]->isEnabled() &&
          mouse->button() == Qt::LeftButton) {
        OpenGearList(g);
        return true;
      }
    }
  }
  if (type == QEvent::MouseButtonDblClick) {
    if (watched == c_.Picture9) {
      c_.Picture9->hide();
      return true;
    }
    // A double click on Text2, Text3 or Text4 empties the box so a new value can be typed.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      box->clear();  // to type a new value
      return true;
    }
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box != nullptr && (box == c_.Text2 || box == c_.Text3 || box == c_.Text4)) {
    const bool enter =
        type == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                     static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    // Enter and focus-out both validate. Only Enter is consumed (enter is returned), so focus-out
    // still reaches the box.
    if (enter || type == QEvent::FocusOut) {
      if (box == c_.Text3) {
        ValidateTyre(enter);
      } else {
        ValidateEngineSpeed(box, enter);
      }
      return enter;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The label text is what triggers a recalculation: the same text returns at once. During Module1
// calls only the text is set.
void MainWindow::SetPlanLabel(QLabel* label, const std::string& text) {
  const QString caption = Q(text);
  if (label->text() == caption) return;  // no change, no recalculation
  label->setText(caption);
  if (m_.Caller == Caller::Module1) return;
  Recalculate();
  // The search starts at index 1 because Label12 is used from 1 to kGearCount.
  const bool gearRow =
      std::find(c_.Label12.begin() + 1, c_.Label12.end(), label) != c_.Label12.end();
  if (gearRow && c_.Picture9->isVisible()) {
    // Comb makes ShowCombinationList refill the open table instead of closing it; Caller is reset
    // to None afterwards.
    m_.Caller = Caller::Comb;
    ShowCombinationList();
    m_.Caller = Caller::None;
  }
}

void MainWindow::ShowCombinationList() {
  // Only in Change mode. A shared 3rd/4th pair puts the row-3 main label at 1575 twips in white
  // and hides row 4; separate pairs put it at 1800 twips in cyan and show row 4.
  if (m_.Mode != Mode::Change) return;
  const bool shared = !HasSeparateThirdFourth(m_);
  QLabel* main3 = c_.Label32[3];
  const QRect row3 = main3->geometry();
  main3->move(row3.x(), Px(shared ? 1575 : 1800));
  QString style = main3->styleSheet();
  style.replace(QRegularExpression(QStringLiteral("color:[^;]*;")),
                QStringLiteral("color: %1;")
                    .arg(shared ? QStringLiteral("white") : QStringLiteral("rgb(0,255,255)")));
  main3->setStyleSheet(style);
  c_.Label32[4]->setVisible(!shared);
  // Called while the table is visible, except from SetPlanLabel, this acts as a toggle and hides
  // the table.
  if (c_.Picture9->isVisible() && m_.Caller != Caller::Comb) {
    c_.Picture9->hide();
    return;
  }
  for (int g = 1; g <= kGearCount; ++g) c_.Label31[g]->setText(Q(m_.GearCode[g][m_.GearSel[g]]));
  // The list is <ListPath>/<MachineName>.CMB, read as Shift JIS when JapanLocale is 1 and as
  // Windows-1252 otherwise.
  const auto values = ReadCombinationFile(
      m_, PathFromUtf8(m_.ListPath + "/" + m_.MachineName + ".CMB"),
      m_.JapanLocale == 1 ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252);
  for (int g = 1; g <= kGearCount; ++g) {
    // Only values present in the file overwrite the labels; gears without one keep their earlier
    // text.
    if (values.main[g]) c_.Label32[g]->setText(Q(*values.main[g]));
    if (values.count[g]) c_.Label33[g]->setText(Q(*values.count[g]));
  }
  QFont font = main3->font();
  font.setPointSize(values.sharedMainFontSize.value_or(11));
  main3->setFont(font);
  if (!values.complete) return;  // no file, or a record cut short: the table stays hidden
  c_.Picture9->show();
  c_.Picture9->raise();
}

void MainWindow::StepPrimary(int delta) {
  // The index stays within 1..PrimaryCount, and max(1, …) keeps the bound valid for an empty
  // table. At 1, stepping down stays at 1, the label text is unchanged and nothing is
  // recalculated.
  m_.PrimaryIdx = std::clamp(m_.PrimaryIdx + delta, 1, std::max<int>(1, m_.PrimaryCount));
  SetPlanLabel(c_.Label6, m_.PrimaryTable[m_.PrimaryIdx].Label);
}

void MainWindow::StepFinal(int delta) {
  m_.FinalIdx = std::clamp(m_.FinalIdx + delta, 1, std::max(1, m_.FinalCount()));
  SetPlanLabel(c_.Label8, m_.FinalTable[m_.FinalIdx].Label);
}

void MainWindow::StepGearRow(int g, int direction) {
  const int lowest = m_.GearFirst[g];
  // Walks from the current row in the given direction, skipping kNoOption rows and stopping at
  // GearFirst[g] or OptionCount. Example: GearSel 3, rows 4 and 5 empty, OptionCount 6, +1 selects
  // row 6. With no usable row the selection stays.
  for (int r = m_.GearSel[g] + direction; r >= lowest && r <= m_.OptionCount; r += direction) {
    if (m_.GearCode[g][r] == kNoOption) continue;
    m_.GearSel[g] = static_cast<std::int16_t>(r);
    break;
  }
  // Stepping passes false, so a forbidden pair shades and disables but neither beeps nor hides the
  // table, unlike a pick from the list.
  if (g == 3 || g == 4) CheckThirdFourth(false);
  SetPlanLabel(c_.Label12[g], m_.GearCode[g][m_.GearSel[g]]);
}

void MainWindow::OpenFinalList() {
  QStringList rows;
  for (int k = 1; k <= m_.FinalCount(); ++k) rows << Q(m_.FinalTable[k].Label);
  c_.Picture24->Open(rows, c_.Label8->text());
}

void MainWindow::PickFinal(const QString& text) {
  for (int k = 1; k <= m_.FinalCount(); ++k) {
    if (Q(m_.FinalTable[k].Label) == text) {
      m_.FinalIdx = k;
      break;
    }
  }
  // With no matching row, FinalIdx and the label text stay the same, so SetPlanLabel does nothing.
  SetPlanLabel(c_.Label8, m_.FinalTable[m_.FinalIdx].Label);
}

void MainWindow::OpenGearList(int g) {
  QStringList rows;
  for (int r = m_.GearFirst[g]; r <= m_.OptionCount; ++r) {
    if (m_.GearCode[g][r] != kNoOption) rows << Q(m_.GearCode[g][r]);
  }
  if (rows.isEmpty()) return;
  PickList* list = c_.Picture23[g];
  // Rows are at least 16 px and the list is at least 1200 twips wide, plus 6 px for the frame. A
  // font height of 14 gives 18 px rows, so 5 rows make 96 px.
  const int rowHeight = std::max(16, list->List()->fontMetrics().height() + 4);
  list->resize(std::max(list->width(), Px(1200)), rowHeight * static_cast<int>(rows.size()) + 6);
  // Keep the list inside the window.
  const int top = std::min(list->y(), c_.client->height() - list->height());
  list->move(list->x(), std::max(0, top));
  list->Open(rows, c_.Label12[g]->text());
  list->repaint();
}

void MainWindow::PickGearRow(int g, const QString& text) {
  // The first row whose code matches the picked text is taken; with no match the selection stays.
  for (int r = 1; r <= m_.OptionCount; ++r) {
    if (Q(m_.GearCode[g][r]) == text) {
      m_.GearSel[g] = static_cast<std::int16_t>(r);
      break;
    }
  }
  if (g == 3 || g == 4) CheckThirdFourth(true);
  SetPlanLabel(c_.Label12[g], m_.GearCode[g][m_.GearSel[g]]);
}

void MainWindow::CheckThirdFourth(bool fromList) {
  // M34 is indexed by the selected 3rd and 4th rows, and kListEnd marks a pair the machine cannot
  // take. Such a pair turns both rows red and disables save, the list, print, Command5 and the
  // Edit menu.
  const bool forbidden = m_.M34[m_.GearSel[3]][m_.GearSel[4]] == kListEnd;
  SetShade(3, forbidden ? Shade::Red : Shade::Grey);
  SetShade(4, forbidden ? Shade::Red : Shade::Grey);
  for (QAction* a : {c_.menu_save, c_.menu_comb, c_.menu_print}) a->setEnabled(!forbidden);
  c_.Command5->setEnabled(!forbidden);
  c_.menu_edit->setEnabled(!forbidden);
  c_.menu_edit->menuAction()->setEnabled(!forbidden);
  QLabel* printer = c_.Picture28;
  if (forbidden) {
    printer->setCursor(Qt::ForbiddenCursor);
    if (fromList) {
      c_.Picture9->hide();
      Beep();
    }
  } else {
    printer->unsetCursor();
  }
}

bool MainWindow::ValidateEngineSpeed(QLineEdit* box, bool onEnter) {
  const QString text = box->text().trimmed();
  // Text4 goes with HScroll1 and the shift speed; Text2 goes with HScroll2 and the check speed.
  QScrollBar* slider = box == c_.Text4 ? c_.HScroll1 : c_.HScroll2;
  if (text.isEmpty() && !onEnter) {
    // Leaving an emptied box shows the stored value again.
    box->setText(QString::number(box == c_.Text4 ? m_.ShiftNe : slider->value()));
    return false;
  }
  const auto value =
      HasCharacterAfterNine(text) ? std::nullopt : ParseInt32(text.toStdString(), m_.DecimalSep);
  // Only 5000 to 24000 is accepted: "4999" or "12x" beeps and empties the box.
  if (!value || *value > 24000 || *value < 5000) {
    Beep();
    box->clear();
    return false;
  }
  if (box == c_.Text2) {
    m_.CheckNe = static_cast<float>(*value);
  } else {
    m_.ShiftNe = *value;
  }
  // A value above the slider's range (MaxNe) stops at its end.
  if (slider->value() == *value) {
    return true;
  }
  // setValue emits valueChanged only on a change, and that runs the slider handler, which stores
  // the value and recalculates. A value the slider cannot reach is clamped: with a maximum of
  // 20000, typing 22000 leaves the slider, the model and the box at 20000.
  slider->setValue(*value);
  if (slider->value() != *value) box->setText(QString::number(slider->value()));
  return true;
}

bool MainWindow::ValidateTyre(bool onEnter) {
  const QString text = c_.Text3->text().trimmed();
  if (text.isEmpty() && !onEnter) {
    c_.Text3->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
    return false;
  }
  const auto value =
      HasCharacterAfterNine(text)
          ? std::nullopt
          : ParseDecimal(NormalizeDecimal(text.toStdString(), m_.DecimalSep), m_.DecimalSep);
  const float tyre = value ? static_cast<float>(*value) : 0.0f;
  // Tyre lengths from 1.0 to 3.0 are accepted. The box is then rewritten by SingleText in the
  // decimal style of the model before recalculating.
  if (!value || tyre > 3.0f || tyre < 1.0f) {
    Beep();
    c_.Text3->clear();
    return false;
  }
  m_.TyreL = tyre;
  m_.Caller = Caller::None;
  c_.Text3->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  Recalculate();
  return true;
}

void MainWindow::ShiftSliderMoved(int value) {
  // Init and Original moves are ignored entirely. In Quick calls or Basing mode, the model and box
  // follow the slider but nothing is recalculated.
  if (m_.Caller == Caller::Init || m_.Caller == Caller::Original) return;
  m_.ShiftNe = value;
  c_.Text4->setText(QString::number(value));
  if (m_.Caller == Caller::Quick || m_.Mode == Mode::Basing) return;
  m_.Caller = Caller::HScroll;
  Recalculate();
  m_.Caller = Caller::None;
}

void MainWindow::CheckSliderMoved(int value) {
  m_.CheckNe = static_cast<float>(value);
  c_.Text2->setText(QString::number(value));
  // Unlike the shift slider, the check speed is stored even during Init; only the recalculation is
  // skipped.
  if (m_.Caller == Caller::Init) return;
  m_.Caller = Caller::HScroll;
  Recalculate();
  m_.Caller = Caller::None;
}

void MainWindow::TakeAsReference() {
  c_.Picture15->show();
  // Current speeds become the reference, and each step is the difference between neighbouring
  // gears: speeds 100, 130 and 155 give steps 30 and 25.
  for (int g = 1; g <= kGearCount; ++g) m_.RefSpeed[g] = m_.Speed[g];
  for (int g = 2; g <= kGearCount; ++g)
    m_.RefSpeedStep[g - 1] = m_.RefSpeed[g] - m_.RefSpeed[g - 1];
  ShowReferenceColumn();
  if (m_.Changed == Changed::Yes) m_.ExtraChange = YesNo::Yes;
  m_.RefShiftNe = m_.ShiftNe;
  // OLessC marks the recalculation as coming from O<C and is cleared afterwards.
  m_.Caller = Caller::OLessC;
  Recalculate();
  m_.Caller = Caller::None;
}

void MainWindow::RemarkEdited() {
  // The remark is kept with CR LF line ends, as the data file holds it.
  m_.Remark =
      c_.Text6->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
  // During Module1 calls, or once ExtraChange is set, only the remark is stored. The first edit
  // marks the plan changed, enables Restore and adds the changed suffix to the title once.
  if (m_.Caller == Caller::Module1 || m_.ExtraChange == YesNo::Yes) return;
  m_.ExtraChange = YesNo::Yes;
  m_.Changed = Changed::Yes;
  view_.restoreEnabled = true;
  view_.title = WithSuffix(view_.title, m_.ChangedSuffix);
  ApplyView();
}

}  // namespace zv
