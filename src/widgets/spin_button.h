#pragma once
// A spin button: two small arrow buttons stacked, reporting a press of the lower ("down")
// or the upper ("up") one. It has no value of its own.

#include <QWidget>

#include "model/texts.h"

class QToolButton;

namespace zv {

class SpinButton : public QWidget {
  Q_OBJECT

public:
  explicit SpinButton(QWidget* parent = nullptr);
  // Grey arrows while disabled, black while enabled.
  void SetActive(bool active);
  // What the button steps, for screen readers and test tools: the halves are named
  // "<role> up" and "<role> down".
  // What the button steps, for screen readers; its halves say up and down in the language of
  // the texts.
  void SetRole(const QString& role, const Texts& texts);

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
