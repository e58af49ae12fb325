#pragma once
// The gear colour window (Form9, "Color Select"): the gear names in the colours in force
// (NOW) beside the colours being chosen (AFTER), a Change button per gear, and OK, Default
// and Cancel. OK takes the chosen colours, Default the six standard ones; either puts them
// into the model and the settings store, tells the owner through Applied() and closes.
// Cancel, Escape and the close box change nothing.

#include <QColor>
#include <QDialog>
#include <QMessageBox>

#include <functional>
#include <optional>

#include "model/model.h"

class QLabel;
class QPushButton;

namespace zv {

class SettingsStore;

class ColorDialog : public QDialog {
  Q_OBJECT

public:
  // Asks the user for a colour, starting from initial; nothing when the user cancels. By
  // default the standard colour dialog (QColorDialog).
  using ColorPicker = std::function<std::optional<QColor>(QColor initial)>;
  // Where the report of a settings store that could not be written goes; by default a
  // message box.
  using MessageSink =
      std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)>;

  ColorDialog(Model& m, SettingsStore& store, QWidget* parent = nullptr);

  void SetColorPicker(ColorPicker picker) { picker_ = std::move(picker); }
  void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

  // The colour of a gear in the AFTER column.
  QColor After(int gear) const { return after_[gear]; }

signals:
  // The model's colours were replaced (and stored); the owner redraws what shows them.
  void Applied();

private:
  void Change(int gear);
  void Apply();
  void ShowAfter(int gear);

  Model& m_;
  SettingsStore& store_;
  ColorPicker picker_;
  MessageSink message_;
  PerGear<QColor> now_;
  PerGear<QColor> after_;
  PerGear<QLabel*> nowLabel_{};     // Label1_1..Label1_6
  PerGear<QLabel*> afterLabel_{};   // Label1_11..Label1_16
  PerGear<QPushButton*> change_{};  // Command1_1..Command1_6
  QPushButton* ok_;                 // Command2
  QPushButton* default_;            // Command4
  QPushButton* cancel_;             // Command3
};

}  // namespace zv
