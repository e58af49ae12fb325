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
#include "calc/resize_layout.h"
#include "mainwindow/face.h"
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

  // Shows the panel's part of a face: the table in the plan, the gear names, the reference
  // column and the remark also in the request; input only while no question waits.
  void ShowFace(const WindowFace& face);
  // Restore (Command7) takes a click: the plan differs from the one last loaded or saved.
  void ShowRestore(bool on);
  // The remark box follows the window's height.
  void ApplyLayout(const ResizeLayout& layout);

  // The table's texts: speeds, steps, engine speeds, differences; yellow options where a
  // gear is not faster than its neighbour, red 3rd/4th options for a forbidden pair. One
  // beep per slower pair.
  void ShowTexts(const SpeedTableTexts& texts, bool forbidden);
  // The red of a forbidden 3rd/4th pair (the last texts keep their yellow).
  void ShowForbidden(bool forbidden);
  // The captions of the primary, final and option labels.
  void ShowSelections();
  // The reference column and its steps; the differences to it show from now on.
  void ShowReference();
  // No reference (a machine was just read): the differences do not show.
  void ClearReference();
  // Check Ne, Shift Ne and tyre length as stored.
  void ShowValues();
  void ShowShiftNe(int rpm);
  void ShowCheckNe(int rpm);
  // The remark as stored (reported as no edit).
  void ShowRemark();
  // The gear colours of the gear names and of the reference and speed columns.
  void ApplyGearColors();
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

  // A text of the catalogue; the second with a gear's name in its place.
  QString T(TextKey key) const;
  QString T(TextKey key, TextKey gear) const;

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
  bool hasReference_ = false;
  bool editing_ = false;  // the face takes input on the plan  // a plan was loaded, chosen or taken
                          // as the reference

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
