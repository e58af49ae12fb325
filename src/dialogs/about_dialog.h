#pragma once
// The About window (Form10, "About This Mr.Zorvanta"): a borderless window with a face of its
// own drawing that shows the program's version and what the computer has: processor, screen
// resolution, memory, swap, the free share of the memory and the free space of the disk that
// holds the data folder, with a link to the program's web page.
//
// The grey strip at the top carries a close box (left) and a roll box (right). The roll box
// rolls the window up to its strip and down again, with a short sound where the desktop has a
// player. The window is dragged by its face.

#include <QDialog>
#include <QUrl>

#include <functional>

#include "model/model.h"
#include "shell/system_info.h"

class QAbstractButton;
class QLabel;

namespace zv {

class ProgressBar;

// The program's web page.
inline constexpr const char* kWebPage = "https://zorvanta.example.org/";

// Where the About window reads and what it starts; tests replace the parts that reach the
// system.
struct AboutOptions {
  SystemSources sources;                     // processor and memory files
  std::function<void(const QUrl&)> openUrl;  // opens the web page; empty: the desktop's browser
};

class AboutDialog : public QDialog {
  Q_OBJECT

public:
  // Reads the figures from options.sources and the disk of m.DataPath; the captions are those
  // of m.Texts; the sounds are m.AppPath's "rollup.wav" and "unroll.wav". Centred on the
  // screen; modal.
  explicit AboutDialog(const Model& m, QWidget* parent = nullptr, AboutOptions options = {});

  // Shows figures gathered elsewhere in place of those read by the constructor.
  void ShowInfo(const SystemInfo& info);
  // Whether the whole face shows (not rolled up to the strip).
  bool Unrolled() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Roll();
  void ShowResolution();
  void DrawFace(QPainter& p) const;

  const Model& m_;
  std::function<void(const QUrl&)> openUrl_;
  QAbstractButton* closeBox_;  // Picture_Close
  QAbstractButton* rollBox_;   // Picture_Roll
  QLabel* title_;              // Label41
  QLabel* version_;            // Label_Version
  QLabel* processor_;          // Label_CPU
  QLabel* resolution_;         // Label_Res
  QLabel* ram_;                // Label_Ram
  QLabel* swap_;               // Label_VirRam
  QLabel* link_;               // Label3
  QLabel* memoryFree_;         // Label_Free
  QLabel* diskFree_;           // Label_HDD
  ProgressBar* memoryBar_;     // Picture1
  ProgressBar* diskBar_;       // Picture2
  QWidget* line1_;             // Line1
  QWidget* line2_;             // Line2
  QPoint dragOffset_;
  bool dragging_ = false;
  bool resolutionFollowsScreen_ = false;
};

}  // namespace zv
