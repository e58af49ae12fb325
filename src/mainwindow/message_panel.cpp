#include "mainwindow/message_panel.h"

#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {

MessagePanel::MessagePanel(QWidget* parent)
    : QWidget(parent),
      message_(new ShrinkLabel(this)),
      command8_(new QPushButton(this)),
      command9_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Picture20"));
  // A solid panel: nothing under it shows through.
  setAttribute(Qt::WA_StyledBackground);
  setAutoFillBackground(true);
  setStyleSheet(QStringLiteral(
      "#Picture20 { background: rgb(0,0,128); border: 2px solid rgb(192,192,192); }"));
  setGeometry(TwipRect(0, 0, 5415, 1215));
  message_->setObjectName(QStringLiteral("Label17"));
  message_->setGeometry(TwipRect(120, 90, 5175, 450));
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: red; font: 11pt \"Arial\"; background: white;"));
  message_->setText(QStringLiteral("Can't found the gear-ratio combination for your request"));
  command8_->setObjectName(QStringLiteral("Command8"));
  command8_->setGeometry(TwipRect(120, 660, 2535, 435));
  command8_->setText(QStringLiteral("Recalcurate by FULL AUTO"));
  command9_->setObjectName(QStringLiteral("Command9"));
  command9_->setGeometry(TwipRect(2760, 660, 2535, 435));
  command9_->setText(QStringLiteral("Re-Input request speed"));
  connect(command8_, &QPushButton::clicked, this, &MessagePanel::Answered8);
  connect(command9_, &QPushButton::clicked, this, &MessagePanel::Answered9);
  hide();
}

void MessagePanel::Ask(const std::string& message, const std::string& answer8,
                       const std::string& answer9) {
  text_ = message;
  message_->setText(QString::fromStdString(message));
  command8_->setText(QString::fromStdString(answer8));
  command9_->setText(QString::fromStdString(answer9));
  command8_->setEnabled(true);
  show();
  raise();
}

}  // namespace zv
