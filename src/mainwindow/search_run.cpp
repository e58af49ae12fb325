/*
 * Shows the progress label and runs the search. Start sets the "Calculating" text and starts a 10
 * ms single-shot timer. Its timeout emits Due, which gives the window a chance to repaint before
 * the owner calls Run. Run stops the timer and calls SearchPlans with a callback that recolours
 * and repaints the label at most every 15 ms. ShowDone restores magenta and shows the done text.
 * ShowFace shows the label only while searching or selecting.
 */
#include "mainwindow/search_run.h"

#include <QElapsedTimer>

#include "mainwindow/form2_style.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// The 16-colour palette the progress label runs through (entries 0..14 are used).
QColor PaletteColor(int i) {
  static const QColor kPalette[15] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0)};
  // Callers pass f % 15, so the index is already in range. The % here wraps any larger index back
  // into 0–14.
  return kPalette[i % 15];
}

void SetLabelColor(QLabel* label, const QColor& color, const Texts& texts) {
  // If the language gives no font family, Arial is used.
  const QString family = LanguageFontFamily(texts);
  label->setStyleSheet(
      QStringLiteral("color: %1; font: bold 18pt \"%2\"; background: rgb(0,0,128);")
          .arg(color.name(), family.isEmpty() ? QStringLiteral("Arial") : family));
}

}  // namespace

SearchRun::SearchRun(Model& model, QWidget* client) : QObject(client), m_(model) {
  label_ = zv::Label(
      client, QStringLiteral("Label23"), QString(), TwipRect(1200, 2040, 3735, 735),
      QStringLiteral("color: magenta; font: bold 18pt \"Arial\"; background: rgb(0,0,128);"));
  label_->setWordWrap(true);
  label_->hide();
  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  // One tick per Start: the timer fires once and does not repeat.
  timer_->setSingleShot(true);
  timer_->setInterval(10);
  connect(timer_, &QTimer::timeout, this, &SearchRun::Due);
}

void SearchRun::ShowFace(const WindowFace& face) {
  const bool shown = face.face == Face::Searching || face.face == Face::Selecting;
  label_->setVisible(shown);
  if (shown) label_->raise();
}

void SearchRun::Start() {
  label_->setText(Q(m_.Texts(TextKey::Calculating)));
  SetLabelColor(label_, QColor(255, 0, 255), m_.Texts);
  timer_->start();
}

SearchOutcome SearchRun::Run() {
  timer_->stop();
  // The label is restyled and repainted at most every 15 ms, so that the window never costs
  // more than the search itself.
  QElapsedTimer sincePaint;
  sincePaint.start();
  // The first callback argument is ignored, and f alone picks the colour. The callback always
  // returns true. repaint() paints at once, inside the running search, instead of queueing an
  // update.
  return SearchPlans(m_, [&](int, int f) {
    if (sincePaint.elapsed() >= 15) {
      SetLabelColor(label_, PaletteColor(f % 15), m_.Texts);
      label_->repaint();
      sincePaint.restart();
    }
    return true;
  });
}

void SearchRun::ShowDone() {
  SetLabelColor(label_, QColor(255, 0, 255), m_.Texts);
  label_->setText(Q(m_.Texts(TextKey::Done)));
  label_->repaint();
}

}  // namespace zv
