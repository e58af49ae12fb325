#pragma once
// A spin button: two small arrow buttons stacked, reporting a press of the lower ("down")
// or the upper ("up") one. It has no value of its own.

#include <QWidget>

class QToolButton;

namespace zv {

class SpinButton : public QWidget {
  Q_OBJECT

public:
  explicit SpinButton(QWidget* parent = nullptr);
  // Light grey arrows while disabled, black while enabled.
  void SetActive(bool active);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

signals:
  void Down();
  void Up();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace zv
