#pragma once
// A pop-up pick list: a frame holding a single-column list. Picking a row reports its text;
// the frame hides when a row is picked or the list loses the focus.

#include <QFrame>
#include <QStringList>

class QListWidget;

namespace zv {

class PickList : public QFrame {
  Q_OBJECT

public:
  PickList(const QString& frameName, const QString& listName, QWidget* parent);

  // Fills the list, shows the frame in front and gives the list the focus.
  void Open(const QStringList& rows, const QString& current);
  QListWidget* List() const { return list_; }

signals:
  void Picked(const QString& text);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QListWidget* list_;
};

}  // namespace zv
