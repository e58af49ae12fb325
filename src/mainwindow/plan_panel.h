#pragma once
// The plan panel of the main window: the plan as a table (speeds, steps, engine speed after
// the upshift, differences to the reference, the option of each gear with its spin button),
// the primary and final pair in the top bar, the reference column (ORG, O<C), the typed
// Check Ne, Shift Ne and tyre length, Restore, the pop-up pick lists and the remark.
//
// Every user action here is one core action on the plan (calc/plan_edit.h); the panel shows
// the texts, reports the action with Edited and leaves the rest of the window to its owner.

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "calc/plan_edit.h"
#include "mainwindow/form2_style.h"
#include "model/model.h"
#include "widgets/pick_list.h"
#include "widgets/spin_button.h"

namespace zv {

class PlanPanel : public QObject {
  Q_OBJECT

public:
  // The plan's controls go into the client area; the primary and final pair into the top bar.
  PlanPanel(Model& model, ChangeView& view, QWidget* client, QWidget* topBar,
            std::function<void()> beep);

  QWidget* GearNames() const { return gearNames_; }                // Picture2
  QWidget* ReferenceColumn() const { return reference_; }          // Picture3
  QWidget* Table() const { return table_; }                        // Picture12
  QWidget* Differences() const { return differences_; }            // Picture15
  QPushButton* ReferenceButton() const { return takeReference_; }  // Command11
  QPushButton* RestoreButton() const { return restore_; }          // Command7
  QLineEdit* ShiftBox() const { return shiftNe_; }                 // Text4
  QLineEdit* CheckBox() const { return checkNe_; }                 // Text2
  QLineEdit* TyreBox() const { return tyre_; }                     // Text3
  QPlainTextEdit* RemarkBox() const { return remark_; }            // Text6
  QLabel* RemarkCaption() const { return remarkCaption_; }         // Label13

  // The table's texts: speeds, steps, engine speeds, differences; yellow options where a
  // gear is not faster than its neighbour, red 3rd/4th options for a forbidden pair. One
  // beep per slower pair.
  void ShowTexts(const SpeedTableTexts& texts, bool forbidden);
  // The red of a forbidden 3rd/4th pair (the last texts keep their yellow).
  void ShowForbidden(bool forbidden);
  // The captions of the primary, final and option labels.
  void ShowSelections();
  // The reference column and its steps.
  void ShowReference();
  void ClearReference();
  // Check Ne, Shift Ne and tyre length as stored.
  void ShowValues();
  void ShowShiftNe(int rpm);
  void ShowCheckNe(int rpm);
  // The remark as stored (reported as no edit).
  void ShowRemark();
  // The boxes, options, O<C and the remark take input.
  void SetEditing(bool on);
  // The primary and final pair take input (the primary only with two pairs or more).
  void SetPairEditing(bool on);
  // The gear colours of the gear names and of the reference and speed columns.
  void ApplyGearColors();
  // The font that shows Japanese texts in the remark.
  void SetRemarkFont(const QString& family);
  const SpeedTableTexts& LastTexts() const { return lastTexts_; }

signals:
  // A core action ran; fromList when a row was picked from a pop-up list.
  void Edited(const PlanEdit& edit, bool fromList);
  // A valid engine speed was typed into the Shift Ne (shift) or Check Ne box.
  void EngineSpeedTyped(bool shift, int rpm);
  void RestoreClicked();
  void ReferenceTaken(const PlanEdit& edit);
  void RemarkEdited();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class Shade { Grey, Yellow, Red };

  void BuildPair(QWidget* topBar);
  void BuildColumns(QWidget* client);
  void BuildTable(QWidget* client);
  void BuildListsAndRemark(QWidget* client);
  void Connect();
  void SetShade(int g, Shade shade);
  void OpenGearList(int g);
  void OpenFinalList();
  void EngineSpeedEntered(QLineEdit* box, bool onEnter);
  void TyreEntered(bool onEnter);

  Model& m_;
  ChangeView& view_;
  std::function<void()> beep_;
  QWidget* client_;
  SpeedTableTexts lastTexts_;
  bool forbidden_ = false;

  // Top bar
  QLabel* primary_ = nullptr;          // Label6
  QLabel* final_ = nullptr;            // Label8
  SpinButton* primarySpin_ = nullptr;  // Spin4
  SpinButton* finalSpin_ = nullptr;    // Spin5
  // Gear names and the reference
  QWidget* gearNames_ = nullptr;
  Row7<QLabel> gearName_{};  // Label1
  QWidget* reference_ = nullptr;
  Row7<QLabel> refSpeed_{};  // Label2
  QPushButton* takeReference_ = nullptr;
  // The table
  QWidget* table_ = nullptr;
  QWidget* differences_ = nullptr;
  Row7<QLabel> speed_{};           // Label9
  Row7<QLabel> neAfterShift_{};    // Label11
  Row7<QLabel> dif_{};             // Label_Dif
  Row7<QLabel> neDiff_{};          // Label10
  Row7<QLabel> option_{};          // Label12
  Row7<SpinButton> optionSpin_{};  // Spin6
  Gap6<QLabel> refStep_{};         // Label39
  Gap6<QLabel> step_{};            // Label40
  std::array<Shade, 7> shade_{};
  QLineEdit* checkNe_ = nullptr;
  QLineEdit* tyre_ = nullptr;
  QLineEdit* shiftNe_ = nullptr;
  QPushButton* restore_ = nullptr;
  // Pick lists and the remark
  Row7<PickList> gearList_{};      // Picture23 / Grid2
  PickList* finalList_ = nullptr;  // Picture24 / Grid1
  QLabel* remarkCaption_ = nullptr;
  QPlainTextEdit* remark_ = nullptr;
};

}  // namespace zv
