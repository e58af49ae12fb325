#pragma once
// A main window at work on the sample machine ZO4 with the file dialog at hand: its own data
// folder, the sample machine folder, and helpers to save, load and pick files as a user does.

#include <QDir>
#include <QFile>
#include <QTest>

#include "dialogs/file_dialog.h"
#include "mainwindow/file_commands.h"
#include "window_fixture.h"

namespace zv {

class FileDialogTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    data_ = env.Root() + "/DAT";
    QDir().mkpath(data_);
    m.DataPath = data_.toStdString();
    m.ListPath = ZV_SAMPLE_DIR;
    m.HisNum = 6;
    w->ModeButton(Qt::LeftButton);
  }
  FileDialog& Dialog() { return w->Files().Dialog(); }
  QString Read(const QString& name) {
    QFile f(data_ + "/" + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }
  void Write(const QString& name, const QByteArray& text) {
    QFile f(data_ + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Types a name into the save dialog and presses OK.
  void SaveAs(const QString& name) {
    if (!Dialog().isVisible()) QTest::mouseClick(Find<QPushButton>("Command5"), Qt::LeftButton);
    ASSERT_EQ(Dialog().windowTitle(), QStringLiteral("Save File Select"));
    Dialog().SetNameText(name);
    QTest::mouseClick(Dialog().Ok(), Qt::LeftButton);
  }
  void ClickFile(const QString& name) {
    const auto found = Dialog().Files()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(Dialog().Files()->viewport(), Qt::LeftButton, {},
                      Dialog().Files()->visualItemRect(found[0]).center());
  }
  void MarkChanged() {
    StartWorkAndSaveIn();
    Spin("Spin6_2", true);
    ASSERT_EQ(m.Changed, Changed::Yes);
  }
  void StartWorkAndSaveIn() {
    SaveAs(QStringLiteral("base"));
    ASSERT_FALSE(Dialog().isVisible());
  }
  QString data_;
};

}  // namespace zv
