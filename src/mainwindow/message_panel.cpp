/*
 * A framed navy question panel: a red-on-white message over two answer buttons, laid out in twips
 * and hidden until a question is asked. Ask stores the question, fills all three texts from the
 * catalogue through TextsOf and may switch off the first answer. ShowFace shows and raises the
 * panel only while the face is asking; any other face clears the question and hides it. Clicks
 * leave as Answered8 and Answered9, and the receiver decides what they mean from the question.
 */
#include "mainwindow/message_panel.h"

#include "widgets/qt_text.h"
#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {

MessagePanel::MessagePanel(const Texts& texts, QWidget* parent)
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
  command8_->setObjectName(QStringLiteral("Command8"));
  command8_->setGeometry(TwipRect(120, 660, 2535, 435));
  command9_->setObjectName(QStringLiteral("Command9"));
  command9_->setGeometry(TwipRect(2760, 660, 2535, 435));
  connect(command8_, &QPushButton::clicked, this, &MessagePanel::Answered8);
  connect(command9_, &QPushButton::clicked, this, &MessagePanel::Answered9);
  // Its answers carry their names from the start.
  ShowTexts(Question::NoCombination, texts);
  hide();
}

namespace {

struct QuestionTexts {
  TextKey message;
  TextKey answer8;
  TextKey answer9;
};

// ChangedQuit and None both fall out of the switch to the quit texts, so a panel filled for None
// shows the quit wording.
QuestionTexts TextsOf(Question q) {
  switch (q) {
    case Question::DataNotCorrect:
      return {TextKey::DataNotCorrect, TextKey::RecalcBySpeed, TextKey::ReadMissionPlan};
    case Question::NoCombination:
      return {TextKey::NoCombination, TextKey::RecalcFullAuto, TextKey::ReinputRequest};
    case Question::ChangedLoad:
      return {TextKey::ChangedLoad, TextKey::SaveAndLoad, TextKey::NotSaveLoad};
    case Question::ChangedLoad2:
      return {TextKey::ChangedLoad2, TextKey::SaveAndLoad, TextKey::NotSaveLoad};
    case Question::ChangedQuit:
    case Question::None:
      break;
  }
  return {TextKey::ChangedQuit, TextKey::SaveAndQuit, TextKey::NotSaveQuit};
}

}  // namespace

void MessagePanel::Ask(Question question, const Texts& texts, bool fullAutoDone) {
  question_ = question;
  ShowTexts(question, texts);
  // The first answer is off only for NoCombination after a full automatic search; every other
  // question turns it back on, so the disabled state never carries over to a later question.
  command8_->setEnabled(!(question == Question::NoCombination && fullAutoDone));
}

void MessagePanel::ShowTexts(Question question, const Texts& texts) {
  const QuestionTexts t = TextsOf(question);
  message_->setText(QString::fromStdString(texts(t.message)));
  command8_->setText(QString::fromStdString(texts(t.answer8)));
  command9_->setText(QString::fromStdString(texts(t.answer9)));
  // When the language gives a font family, it replaces Arial in the message style and the buttons
  // get 8pt of that family; with an empty family the earlier styles stay as they are.
  if (const QString family = LanguageFontFamily(texts); !family.isEmpty()) {
    message_->setStyleSheet(
        QStringLiteral("color: red; font: 11pt \"%1\"; background: white;").arg(family));
    for (QPushButton* b : {command8_, command9_})
      b->setStyleSheet(QStringLiteral("font: 8pt \"%1\";").arg(family));
  }
}

void MessagePanel::ShowFace(const WindowFace& face) {
  if (!face.Asking()) {
    question_ = Question::None;
    hide();
    return;
  }
  show();
  raise();
  // Only ChangedLoad and ChangedQuit move the focus to Command9; ChangedLoad2 and the other
  // questions leave the focus where it was.
  if (question_ == Question::ChangedLoad || question_ == Question::ChangedQuit)
    command9_->setFocus();
}

}  // namespace zv
