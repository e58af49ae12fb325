#pragma once
// The main window's question panel (Picture20): a message (Label17) and two answers
// (Command8, Command9). Its texts come from the message table; what the answers do is
// decided by the one who asked, from the text shown.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <string>

namespace zv {

class MessagePanel : public QWidget {
  Q_OBJECT

public:
  explicit MessagePanel(QWidget* parent);

  // Shows the panel in front with these texts; "Not save" style answers may take the focus.
  void Ask(const std::string& message, const std::string& answer8, const std::string& answer9);
  const std::string& Message() const { return text_; }
  QPushButton* Answer8() const { return command8_; }
  QPushButton* Answer9() const { return command9_; }

signals:
  void Answered8();
  void Answered9();

private:
  QLabel* message_;
  std::string text_;
  QPushButton* command8_;
  QPushButton* command9_;
};

}  // namespace zv
