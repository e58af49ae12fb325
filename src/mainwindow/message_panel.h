#pragma once
// The main window's question panel (Picture20): a message (Label17) and two answers
// (Command8, Command9). Each question it asks has its three texts in the catalogue; what the
// answers do is decided by the one who asked, from the question (never from its text, which a
// caption file may word as it likes).

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "mainwindow/face.h"
#include "model/texts.h"

namespace zv {

// The questions of the panel.
enum class Question {
  None,
  DataNotCorrect,  // a plan file's speeds do not match its pairs: recalculate or keep it
  NoCombination,   // the search found nothing: full auto, or the request anew
  ChangedLoad,     // unsaved changes before a load from the File menu
  ChangedLoad2,    // unsaved changes before a load from the file history
  ChangedQuit,     // unsaved changes before quitting
};

class MessagePanel : public QWidget {
  Q_OBJECT

public:
  MessagePanel(const Texts& texts, QWidget* parent);

  // Puts the question's texts on the panel; the unsaved-change questions give the focus to
  // the answer that keeps the file as it is. fullAutoDone: the search that found nothing was
  // already the full automatic one, so that answer is off.
  void Ask(Question question, const Texts& texts, bool fullAutoDone = false);
  // The question shown; None while none is.
  Question Asked() const { return question_; }
  // The panel is in front in the question face only.
  void ShowFace(const WindowFace& face);
  QPushButton* Answer8() const { return command8_; }
  QPushButton* Answer9() const { return command9_; }

signals:
  void Answered8();
  void Answered9();

private:
  void ShowTexts(Question question, const Texts& texts);

  QLabel* message_;
  Question question_ = Question::None;
  QPushButton* command8_;
  QPushButton* command9_;
};

}  // namespace zv
