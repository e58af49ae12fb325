/*
 * Shows a frameless, always-on-top splash window centred on the primary screen, clipped to an
 * ellipse, with the program's name and subtitle drawn over a blue radial glow. The constructor
 * fixes the size once; resizeEvent keeps the elliptical mask matching that size, and paintEvent
 * scales both fonts from the height.
 */
#include "mainwindow/splash_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>
#include <QScreen>

#include "widgets/qt_text.h"

namespace zv {

SplashWindow::SplashWindow(const Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(Q(texts(TextKey::ProgramName))),
      subtitle_(Q(texts(TextKey::SplashSubtitle))),
      family_(LanguageFontFamily(texts)) {
  if (family_.isEmpty()) family_ = QStringLiteral("Arial");
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(title_);
  // An ellipse of a third of the screen's width, centred.
  const QRect screen = QGuiApplication::primaryScreen() != nullptr
                           ? QGuiApplication::primaryScreen()->availableGeometry()
                           : QRect(0, 0, 1024, 768);
  // At least 360 px wide and 3:5 high: a 1920 px screen gives 640 x 384, and a 900 px one gives
  // 360 x 216.
  const int w = std::max(360, screen.width() / 3);
  const int h = w * 3 / 5;
  setFixedSize(w, h);
  move(screen.center() - QPoint(w / 2, h / 2));
}

void SplashWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Recomputed on each resize so the ellipse always follows the window's current rectangle.
  setMask(QRegion(rect(), QRegion::Ellipse));
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(rect().center(), width() / 2.0);
  glow.setColorAt(0.0, QColor(40, 60, 140));
  glow.setColorAt(1.0, QColor(0, 0, 64));
  p.fillRect(rect(), glow);
  p.setPen(Qt::white);
  QFont title(family_);
  title.setPixelSize(height() / 6);
  title.setBold(true);
  p.setFont(title);
  p.drawText(rect().adjusted(0, -height() / 8, 0, 0), Qt::AlignCenter, title_);
  QFont sub(family_);
  sub.setPixelSize(height() / 14);
  p.setFont(sub);
  p.setPen(QColor(200, 210, 255));
  p.drawText(rect().adjusted(0, height() / 4, 0, 0), Qt::AlignCenter, subtitle_);
}

}  // namespace zv
