/*
 * A pop-up list that starts hidden and is filled and shown again on each Open. A click or Enter
 * hides it and emits Picked with the row's text; Escape and loss of the focus hide it without
 * emitting.
 */
#include "widgets/pick_list.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace zv {

PickList::PickList(const QString& frameName, const QString& listName, QWidget* parent)
    : QFrame(parent), list_(new QListWidget(this)) {
  setObjectName(frameName);
  list_->setObjectName(listName);
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(list_);
  list_->setStyleSheet(
      QStringLiteral("QListWidget { background: white; color: black; font: 9pt "
                     "\"Arial\"; } QListWidget::item:selected { background: "
                     "rgb(0,0,128); color: white; }"));
  list_->installEventFilter(this);
  // The frame hides before the signal, so slots run with the list already closed.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    hide();
    emit Picked(item->text());
  });
  hide();
}

void PickList::Open(const QStringList& rows, const QString& current) {
  list_->clear();
  list_->addItems(rows);
  // Only an exact, case-sensitive match of the current value is made the current row.
  const auto found = list_->findItems(current, Qt::MatchExactly);
  if (!found.isEmpty()) list_->setCurrentItem(found.first());
  show();
  raise();
  // The focus keeps the list open: once it is lost, the filter hides the frame.
  list_->setFocus();
}

bool PickList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_) {
    // FocusOut is not consumed, so the list still handles it.
    if (event->type() == QEvent::FocusOut) {
      hide();
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Enter with no current row is not consumed and goes on to the list.
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && list_->currentItem()) {
        const QString text = list_->currentItem()->text();
        hide();
        emit Picked(text);
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        hide();
        return true;
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace zv
