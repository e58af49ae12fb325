/*
 * Builds the frameless about window. It has a grey strip with close and roll boxes and the title,
 * a navy banner with a drawn sprocket and the program's name, captioned system values with two
 * free-share bars, a web link, and a saw-tooth gear chart at the foot. The constructor places
 * child widgets at twip positions and fills them through ShowInfo and ShowResolution. paintEvent
 * draws everything else in DrawFace, reading child geometries so that captions, stripes and frames
 * follow the labels. Roll switches between the full and strip-only heights, and the mouse handlers
 * drag the window by its face because it has no frame.
 */
#include "dialogs/about_dialog.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>

#include "dialogs/dialog_fonts.h"
#include "model/version.h"
#include "shell/settings.h"
#include "shell/sound_player.h"
#include "widgets/progress_bar.h"
#include "widgets/qt_text.h"
#include "widgets/speed_chart.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// The window and its strip, in twips.
constexpr int kWidth = 7170;
constexpr int kHeight = 4830;
constexpr int kRolledHeight = 330;
// The rolled height of 330 and the full height of 4830 lie on either side of 1000, so Unrolled
// tells the state from the height alone.
constexpr int kUnrolledAbove = 1000;  // a taller window is unrolled
constexpr int kStripHeight = 300;

const QColor kStripGrey(0xCC, 0xCE, 0xCC);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDark(0x40, 0x40, 0x40);

// setPointSizeF keeps fractional sizes such as 8.25.
QFont Arial(double points, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QFont TitleFont() { return Arial(9, true); }
QFont CaptionFont() { return Arial(9, false); }

// The close box and the roll box of the strip: 13 x 13 pictures, raised while released,
// sunk and dark while the mouse button is held on them.
class StripBox : public QAbstractButton {
public:
  enum class Kind { Close, Roll };
  // NoFocus keeps the boxes out of the tab order; they act on mouse clicks.
  StripBox(Kind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
  }
  QSize sizeHint() const override { return {13, 13}; }

protected:
  // r is one pixel short at the right and bottom so the drawRect frame stays inside the widget. A
  // released box has a white top-left and a grey bottom-right edge. A held box turns dark with the
  // edges swapped, which makes it look sunk.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const bool pressed = isDown();
    p.fillRect(rect(), pressed ? kDark : QColor(0xEE, 0xEE, 0xEE));
    p.setPen(pressed ? Qt::black : Qt::white);
    p.drawLine(1, 1, r.right() - 1, 1);
    p.drawLine(1, 1, 1, r.bottom() - 1);
    p.setPen(pressed ? QColor(0x60, 0x60, 0x60) : kShadow);
    p.drawLine(2, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, 2, r.right() - 1, r.bottom() - 1);
    p.setPen(Qt::black);
    p.drawRect(r);
    p.setPen(pressed ? Qt::white : Qt::black);
    if (kind_ == Kind::Close) {
      if (pressed) {
        // Held down, the close box shows a small cross.
        p.drawLine(4, 4, r.right() - 4, r.bottom() - 4);
        p.drawLine(4, r.bottom() - 4, r.right() - 4, 4);
      }
    } else {
      // A shade: two bars across the box.
      const int middle = r.height() / 2;
      p.drawLine(3, middle - 1, r.right() - 3, middle - 1);
      p.drawLine(3, middle + 1, r.right() - 3, middle + 1);
    }
  }

private:
  Kind kind_;
};

// A pointing hand, drawn here: black outline, white inside, the tip of the finger is the hot
// spot.
QCursor PointingHand() {
  // The transparent fill means only the hand shows. It is drawn antialiased on a 32 by 32 picture.
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  hand.moveTo(9, 19);
  hand.lineTo(9, 3);  // the index finger, pointing up
  hand.quadTo(9, 1, 11.5, 1);
  hand.quadTo(14, 1, 14, 3);
  hand.lineTo(14, 10);
  hand.quadTo(14, 8.5, 16.25, 8.5);  // the knuckles of the other three fingers
  hand.quadTo(18.5, 8.5, 18.5, 10.5);
  hand.quadTo(18.5, 9.5, 20.75, 9.5);
  hand.quadTo(23, 9.5, 23, 11.5);
  hand.quadTo(23, 11, 25, 11);
  hand.quadTo(27, 11, 27, 13);
  hand.lineTo(27, 21);
  hand.quadTo(27, 27, 22.5, 29);
  hand.lineTo(13, 29);
  hand.quadTo(11, 29, 9.5, 27);
  hand.lineTo(4, 20);  // the thumb
  hand.quadTo(2.5, 18, 4, 16.5);
  hand.quadTo(5.5, 15.5, 7, 17);
  hand.closeSubpath();
  p.setPen(QPen(Qt::black, 1.0));
  p.setBrush(Qt::white);
  p.drawPath(hand);
  // Three short lines running down from the knuckles separate the fingers inside the white fill.
  p.drawLine(QPointF(14, 10), QPointF(14, 14));
  p.drawLine(QPointF(18.5, 10.5), QPointF(18.5, 14));
  p.drawLine(QPointF(23, 11.5), QPointF(23, 14));
  p.end();
  // The hot spot (11, 1) is at the top of the index finger, whose arc peaks at (11.5, 1).
  return QCursor(picture, 11, 1);
}

// The link to the web page: a click opens it.
class LinkLabel : public QLabel {
public:
  LinkLabel(std::function<void()> open, QWidget* parent) : QLabel(parent), open_(std::move(open)) {}

protected:
  // The press is accepted without acting, so the release comes to this label. The link opens on
  // release only if the pointer is still over the label, so moving off cancels it.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      open_();
    }
    event->accept();
  }

private:
  std::function<void()> open_;
};

// Only the position is set here. The size comes later from adjustSize or PlaceRightAligned, once
// the text is known.
QLabel* ValueLabel(QWidget* parent, const char* name, int left, int top, double points) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(Arial(points, true));
  label->move(Px(left), Px(top));
  return label;
}

// A right-aligned text whose right end stays at the right of its box: a longer text grows to
// the left, a higher one stays centred on the box.
void PlaceRightAligned(QLabel* label, const QRect& box) {
  const QSize text = label->sizeHint();
  const int w = std::max(box.width(), text.width());
  const int h = std::max(box.height(), text.height());
  // Example: a box 40 wide and a text 55 wide give w = 55, so the label starts 15 pixels left of
  // the box while its right end stays at box.right().
  label->setGeometry(box.right() + 1 - w, box.center().y() - (h - 1) / 2, w, h);
}

// A one-pixel line across the full width, created hidden; Roll shows it only while the window is
// rolled up.
QWidget* Line(QWidget* parent, const char* name, int top, const QColor& color) {
  auto* line = new QWidget(parent);
  line->setObjectName(QLatin1String(name));
  line->setGeometry(0, Px(top), Px(kWidth), 1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, color);
  line->setPalette(palette);
  line->hide();
  return line;
}

// These are the twip rectangles where ValueLabel placed memoryFree_ and diskFree_. They serve as
// the boxes those labels keep their right ends in.
const QRect kMemoryBox = TwipRect(3060, 2760, 555, 195);
const QRect kDiskBox = TwipRect(3060, 3060, 555, 195);

}  // namespace

AboutDialog::AboutDialog(const Model& m, QWidget* parent, AboutOptions options)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_(m),
      openUrl_(std::move(options.openUrl)) {
  setObjectName(QStringLiteral("Form10"));
  const Texts& texts = m_.Texts;
  setWindowTitle(Q(texts(TextKey::AboutTitle)));
  setModal(true);
  setFixedSize(Px(kWidth), Px(kHeight));
  // Callers may pass their own way of opening the link; without one the link goes to
  // QDesktopServices.
  if (!openUrl_) openUrl_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };

  closeBox_ = new StripBox(StripBox::Kind::Close, this);
  closeBox_->setObjectName(QStringLiteral("Picture_Close"));
  closeBox_->setGeometry(TwipRect(75, 60, 195, 195));
  closeBox_->setAccessibleName(Q(texts(TextKey::AboutClose)));
  // The close box ends the dialog through QWidget::close.
  connect(closeBox_, &QAbstractButton::clicked, this, &QWidget::close);

  rollBox_ = new StripBox(StripBox::Kind::Roll, this);
  rollBox_->setObjectName(QStringLiteral("Picture_Roll"));
  rollBox_->setGeometry(TwipRect(6885, 60, 195, 195));
  rollBox_->setAccessibleName(Q(texts(TextKey::AboutRollUp)));
  connect(rollBox_, &QAbstractButton::clicked, this, &AboutDialog::Roll);

  // The title in the middle of the strip, on clear grey between the stripes.
  title_ = new QLabel(Q(texts(TextKey::AboutTitle)), this);
  title_->setObjectName(QStringLiteral("Label41"));
  title_->setFont(LanguageFont(TitleFont(), texts));
  title_->setAlignment(Qt::AlignCenter);
  title_->setAutoFillBackground(true);
  QPalette titlePalette = title_->palette();
  titlePalette.setColor(QPalette::Window, kStripGrey);
  titlePalette.setColor(QPalette::WindowText, Qt::black);
  title_->setPalette(titlePalette);
  {
    // The title is 16 pixels wider than its text, so clear grey margins separate it from the
    // stripes DrawFace draws beside it. The window width then centres it.
    const int w = title_->sizeHint().width() + 16;
    title_->setGeometry((width() - w) / 2, 1, w, Px(kStripHeight) - 2);
  }

  line1_ = Line(this, "Line1", 300, kShadow);
  line2_ = Line(this, "Line2", 310, Qt::black);

  // The version text is fixed, so it is sized once here. The system values get their text and size
  // in ShowInfo.
  version_ = ValueLabel(this, "Label_Version", 5880, 1350, 9);
  version_->setText(QString::fromLatin1(kVersionText));
  version_->adjustSize();
  processor_ = ValueLabel(this, "Label_CPU", 2500, 1680, 9);
  resolution_ = ValueLabel(this, "Label_Res", 2500, 1920, 9);
  ram_ = ValueLabel(this, "Label_Ram", 2500, 2160, 9);
  swap_ = ValueLabel(this, "Label_VirRam", 2500, 2400, 9);
  memoryFree_ = ValueLabel(this, "Label_Free", 3060, 2760, 8.25);
  memoryFree_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  diskFree_ = ValueLabel(this, "Label_HDD", 3060, 3060, 8.25);
  diskFree_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  memoryBar_ = new ProgressBar(this);
  memoryBar_->setObjectName(QStringLiteral("Picture1"));
  memoryBar_->setGeometry(TwipRect(3680, 2760, 3300, 195));
  diskBar_ = new ProgressBar(this);
  diskBar_->setObjectName(QStringLiteral("Picture2"));
  diskBar_->setGeometry(TwipRect(3680, 3060, 3300, 195));
  // The unit is cleared and the value hidden because the shares show in the labels at their left.
  for (ProgressBar* bar : {memoryBar_, diskBar_}) {
    bar->SetUnit(QString());
    bar->SetValueShow(false);
  }

  // The lambda reads openUrl_ at click time; openUrl_ was given its default before this point.
  link_ = new LinkLabel([this] { openUrl_(QUrl(QString::fromLatin1(kWebPage))); }, this);
  link_->setObjectName(QStringLiteral("Label3"));
  link_->setText(QString::fromLatin1(kWebPage));
  link_->setGeometry(TwipRect(3720, 2400, 3285, 225));
  QFont linkFont = Arial(8.25, false);
  linkFont.setUnderline(true);
  link_->setFont(linkFont);
  QPalette linkPalette = link_->palette();
  linkPalette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  link_->setPalette(linkPalette);
  link_->setCursor(PointingHand());
  link_->setAccessibleName(Q(texts(TextKey::AboutWebPage)));

  // ShowResolution gives a first value here; showEvent refreshes it once the window is on its
  // screen.
  ShowInfo(ReadSystemInfo(options.sources, QString::fromStdString(m_.DataPath), m_.DecimalSep,
                          m_.Texts));
  ShowResolution();

  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    // The window is centred on the available area of the parent's screen, or of the primary
    // screen. It is not moved when neither exists.
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void AboutDialog::ShowInfo(const SystemInfo& info) {
  const auto show = [](QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
  };
  show(processor_, info.processor);
  show(ram_, info.ram);
  show(swap_, info.virtualMemory);
  // Without the total there is no share to tell.
  memoryFree_->setText(info.ram.isEmpty() ? QString() : QStringLiteral("%1%").arg(info.memoryFree));
  // Placed after setText, so sizeHint measures the new text.
  PlaceRightAligned(memoryFree_, kMemoryBox);
  memoryBar_->SetValue(info.memoryFree);
  diskFree_->setText(info.diskFree);
  PlaceRightAligned(diskFree_, kDiskBox);
  // The disk bar takes diskFreeShare while its label shows diskFree as given. Memory uses
  // memoryFree for both the label and the bar.
  diskBar_->SetValue(info.diskFreeShare);
  // update repaints the face, since the captions are drawn at the labels' current positions.
  update();
}

bool AboutDialog::Unrolled() const { return Tw(height()) > kUnrolledAbove; }

void AboutDialog::Roll() {
  // This toggles: an unrolled window rolls up to the strip height, and a rolled one returns to the
  // full height.
  const bool rollUp = Unrolled();
  setFixedHeight(Px(rollUp ? kRolledHeight : kHeight));
  // While rolled up, the two lines close off the strip as the window's bottom edge. At full height
  // they are hidden and the banner sits below.
  line1_->setVisible(rollUp);
  line2_->setVisible(rollUp);
  // The accessible name tells what the next click on the roll box will do.
  rollBox_->setAccessibleName(Q(m_.Texts(rollUp ? TextKey::AboutRollDown : TextKey::AboutRollUp)));
  const QString sound = rollUp ? QStringLiteral("rollup.wav") : QStringLiteral("unroll.wav");
  PlayWave(QString::fromStdString(m_.AppPath) + QLatin1Char('/') + sound);
}

void AboutDialog::ShowResolution() {
  const QScreen* where = screen();
  if (where == nullptr) return;
  // Geometry size times devicePixelRatio gives device pixels: a 1280 x 720 screen at ratio 1.5
  // shows 1920 x 1080.
  const QSize size = where->geometry().size() * where->devicePixelRatio();
  resolution_->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
  resolution_->adjustSize();
}

void AboutDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowResolution();
  // windowHandle may be null before the window is shown, so the screenChanged connection is made
  // here. The flag makes sure it is made only once.
  if (!resolutionFollowsScreen_ && windowHandle() != nullptr) {
    resolutionFollowsScreen_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, &AboutDialog::ShowResolution);
  }
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  event->accept();
  // The window manager moves the window where it can; elsewhere the window follows the mouse.
  if (windowHandle() != nullptr && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  // The offset from the window's top-left to the grab point stays constant while moving, so the
  // window keeps its place under the mouse.
  dragOffset_ = event->globalPosition().toPoint() - pos();
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    QDialog::mouseMoveEvent(event);
    return;
  }
  move(event->globalPosition().toPoint() - dragOffset_);
  event->accept();
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event) {
  // A release of any button ends a manual drag.
  dragging_ = false;
  QDialog::mouseReleaseEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter p(this);
  DrawFace(p);
}

void AboutDialog::DrawFace(QPainter& p) const {
  const int w = Px(kWidth);
  const int h = Px(kHeight);
  const int strip = Px(kStripHeight);

  // Ground and frame.
  p.fillRect(0, 0, w, h, QColor(0xDD, 0xDE, 0xDD));
  p.setPen(Qt::black);
  p.drawRect(0, 0, w - 1, h - 1);

  // The strip: pinstripes on both sides of the title, the boxes on clear ground.
  p.fillRect(1, 1, w - 2, strip - 1, kStripGrey);
  // The stripes run from 5 pixels past the close box to 5 pixels before the roll box, leaving out
  // the title's rectangle.
  const QRect title = title_->geometry();
  const int stripesLeft = closeBox_->geometry().right() + 5;
  const int stripesRight = rollBox_->geometry().left() - 5;
  // Every second row from 5 to strip minus 6 gets a grey line, with a white line one row below and
  // one pixel right, which gives an etched look.
  for (int y = 5; y <= strip - 6; y += 2) {
    p.setPen(kShadow);
    p.drawLine(stripesLeft, y, title.left() - 1, y);
    p.drawLine(title.right() + 1, y, stripesRight, y);
    p.setPen(Qt::white);
    p.drawLine(stripesLeft + 1, y + 1, title.left(), y + 1);
    p.drawLine(title.right() + 2, y + 1, stripesRight + 1, y + 1);
  }

  // The banner: a sprocket, the program's name and what it is for, on navy.
  const QRect banner(1, strip, w - 2, Px(1260) - strip);
  QLinearGradient navy(banner.topLeft(), banner.bottomLeft());
  navy.setColorAt(0.0, QColor(0x10, 0x18, 0xA0));
  navy.setColorAt(1.0, QColor(0x00, 0x00, 0x50));
  p.fillRect(banner, navy);
  // save and restore keep antialiasing, the brush and the banner fonts off the rest of the face.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF hub(banner.left() + 38.0, banner.center().y() + 0.5);
  QPainterPath sprocket;
  constexpr int kTeeth = 14;
  // 28 points alternate between radius 24 and 19, each pi/14 apart, which gives 14 teeth. The
  // ellipse added afterwards leaves a hole at the hub under the path's default odd-even fill.
  for (int i = 0; i < 2 * kTeeth; ++i) {
    const double angle = i * 3.14159265358979 / kTeeth;
    const double radius = i % 2 == 0 ? 24.0 : 19.0;
    const QPointF at(hub.x() + radius * std::cos(angle), hub.y() + radius * std::sin(angle));
    if (i == 0) {
      sprocket.moveTo(at);
    } else {
      sprocket.lineTo(at);
    }
  }
  sprocket.closeSubpath();
  sprocket.addEllipse(hub, 7.0, 7.0);
  p.setPen(QPen(QColor(0xC0, 0xC8, 0xFF), 1.2));
  p.setBrush(QColor(0x30, 0x40, 0xC0));
  p.drawPath(sprocket);
  QFont name = Arial(19, true);
  name.setItalic(true);
  p.setFont(LanguageFont(name, m_.Texts));
  p.setPen(Qt::white);
  const QRect nameBox(banner.left() + 76, banner.top() + 6, banner.width() - 90, 30);
  p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, Q(m_.Texts(TextKey::AboutProgramName)));
  p.setFont(LanguageFont(Arial(8.25, false), m_.Texts));
  p.setPen(QColor(0xC0, 0xC8, 0xFF));
  p.drawText(QRect(nameBox.left() + 2, nameBox.bottom() + 2, nameBox.width(), 16),
             Qt::AlignLeft | Qt::AlignVCenter, Q(m_.Texts(TextKey::AboutSubtitle)));
  p.restore();

  // Captions at the left of their values.
  p.setFont(LanguageFont(CaptionFont(), m_.Texts));
  p.setPen(kNavy);
  // Each caption is right-aligned in a box that ends 6 pixels left of its value, at the value's
  // height.
  const auto caption = [&](TextKey key, int right, const QWidget* value) {
    const QRect box(0, value->y(), right, value->height());
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, Q(m_.Texts(key)));
  };
  caption(TextKey::AboutVersion, version_->x() - 6, version_);
  caption(TextKey::AboutProcessor, processor_->x() - 6, processor_);
  caption(TextKey::AboutResolution, resolution_->x() - 6, resolution_);
  caption(TextKey::AboutRam, ram_->x() - 6, ram_);
  caption(TextKey::AboutVirtualMemory, swap_->x() - 6, swap_);
  // Both share captions end at the same x, left of whichever label starts further left, because
  // those labels grow leftward with their text.
  const int sharesLeft = std::min(memoryFree_->x(), diskFree_->x()) - 6;
  caption(TextKey::AboutMemoryFree, sharesLeft, memoryFree_);
  caption(TextKey::AboutDiskFree, sharesLeft, diskFree_);

  // A groove under the version, sunk frames around the bars.
  const int groove = Px(1590);
  p.setPen(kShadow);
  p.drawLine(12, groove, w - 13, groove);
  p.setPen(Qt::white);
  p.drawLine(12, groove + 1, w - 13, groove + 1);
  for (const ProgressBar* bar : {memoryBar_, diskBar_}) {
    // The frame is one pixel outside the bar at top and left, with grey top and left edges and
    // white bottom and right edges, so it looks sunk.
    const QRect r = bar->geometry().adjusted(-1, -1, 0, 0);
    p.setPen(kShadow);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
    p.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
  }

  // At the foot, the saw-tooth of a six-speed gearbox: engine speed over road speed, each gear
  // a ray in its colour, the engine speed falling at each shift.
  const QRect foot(12, Px(3450), w - 24, h - Px(3450) - 12);
  p.setPen(kShadow);
  p.drawLine(foot.topLeft(), foot.topRight());
  p.drawLine(foot.topLeft(), foot.bottomLeft());
  p.setPen(Qt::white);
  p.drawLine(foot.bottomLeft(), foot.bottomRight());
  p.drawLine(foot.topRight(), foot.bottomRight());
  const QRect chart = foot.adjusted(1, 1, -1, -1);
  p.fillRect(chart, QColor(0x00, 0x00, 0x40));
  p.save();
  p.setClipRect(chart);
  p.setRenderHint(QPainter::Antialiasing);
  constexpr double kLowSpeed = 40;  // km/h at the left edge
  constexpr double kTopSpeed = 225;
  constexpr double kLowNe = 8000;  // rpm at the bottom edge
  constexpr double kTopNe = 14000;
  constexpr double kShiftNe = 13000;
  constexpr std::array<double, 7> kSpeeds = {0, 92, 124, 151, 174, 194, 210};  // at kShiftNe
  // at maps road speed and engine speed linearly into the chart, with margins of 6 pixels at the
  // sides and 4 at top and bottom. A speed of 132.5, midway between 40 and 225, lands at the
  // horizontal centre.
  const auto at = [&chart](double speed, double ne) {
    return QPointF(
        chart.left() + 6 + (speed - kLowSpeed) / (kTopSpeed - kLowSpeed) * (chart.width() - 12),
        chart.bottom() - 4 - (ne - kLowNe) / (kTopNe - kLowNe) * (chart.height() - 8));
  };
  p.setPen(QPen(QColor(0x20, 0x28, 0x70), 1.0));
  for (int speed = 60; speed < kTopSpeed; speed += 20) {
    p.drawLine(at(speed, kLowNe), at(speed, kTopNe));
  }
  for (int g = 1; g <= kGearCount; ++g) {
    QColor ray = GearColor(kDefaultColors[g]);
    ray.setAlpha(170);
    p.setPen(QPen(ray, 1.0));
    // Each ray starts at (0, 0). At kTopSpeed it reaches the engine speed in proportion to that
    // gear's shift speed: for gear 1, 225 * 13000 / 92 ≈ 31793 rpm. That is far above the top, and
    // the clip cuts it off.
    p.drawLine(at(0, 0), at(kTopSpeed, kTopSpeed * kShiftNe / kSpeeds[g]));
  }
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1.0, Qt::DashDotLine));
  p.drawLine(at(kLowSpeed, kShiftNe), at(kTopSpeed, kShiftNe));
  // The saw starts at the left edge on gear 1's ray, at 40 * 13000 / 92 ≈ 5652 rpm. That is below
  // kLowNe, so its start lies under the clipped bottom.
  QPainterPath saw(at(kLowSpeed, kLowSpeed * kShiftNe / kSpeeds[1]));
  for (int g = 1; g <= kGearCount; ++g) {
    saw.lineTo(at(kSpeeds[g], kShiftNe));
    // After each shift the engine drops to the shift Ne times this gear's speed over the next
    // gear's speed. Into gear 2 that is 13000 * 92 / 124 ≈ 9645 rpm.
    if (g < kGearCount) saw.lineTo(at(kSpeeds[g], kShiftNe * kSpeeds[g] / kSpeeds[g + 1]));
  }
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(saw);
  p.restore();
}

}  // namespace zv
