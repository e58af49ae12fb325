#pragma once
// Answers message boxes as they open, as a user clicks them: one button per box, in order,
// noting each box's text and title.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

#include <vector>

namespace zv::test {

class BoxAnswers {
public:
  explicit BoxAnswers(std::vector<QMessageBox::StandardButton> buttons)
      : buttons_(std::move(buttons)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start();
  }
  const QStringList& Texts() const { return texts_; }
  const QStringList& Titles() const { return titles_; }
  // Called with each box before it is answered (to look at it or grab it).
  void BeforeAnswering(std::function<void(QMessageBox&)> look) { look_ = std::move(look); }

private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box == answered_) return;
    if (static_cast<std::size_t>(texts_.size()) >= buttons_.size()) return;
    answered_ = box;
    texts_.push_back(box->text());
    titles_.push_back(box->windowTitle());
    if (look_) look_(*box);
    QTest::mouseClick(box->button(buttons_[static_cast<std::size_t>(texts_.size() - 1)]),
                      Qt::LeftButton);
  }
  std::vector<QMessageBox::StandardButton> buttons_;
  QStringList texts_;
  QStringList titles_;
  std::function<void(QMessageBox&)> look_;
  QTimer timer_;
  QPointer<QMessageBox> answered_;
};

}  // namespace zv::test
