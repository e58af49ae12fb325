/*
 * Builds the gear colour window and keeps two sets of colours per gear: now_, read once from the
 * model in the constructor, and after_, which Change replaces through the picker and ShowAfter
 * paints onto the AFTER labels. OK turns the after_ colours into the model's 0x00BBGGRR form;
 * Default takes kDefaultColors; both write m_.Colors and then call Apply. Apply stores Color_1
 * onwards, reports a failed write through the message sink, emits Applied and accepts. The
 * constructor installs a QColorDialog picker and a message-box sink; SetColorPicker and
 * SetMessageSink replace them.
 */
#include "dialogs/color_dialog.h"

#include <QColorDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

#include "dialogs/dialog_fonts.h"
#include "model/gear_names.h"
#include "shell/settings.h"
#include "widgets/qt_text.h"
#include "widgets/speed_chart.h"
#include "widgets/twips.h"

namespace zv {
namespace {

const QString kHeading = QStringLiteral("color: white; font: bold 9pt \"Arial\";");

// The model's form of a colour, 0x00BBGGRR.
std::int32_t BgrOf(const QColor& c) {
  // Red goes in the low byte, green in the next, blue above it. For example, rgb(255,128,0) gives
  // 255 | 128<<8 = 33023, which is 0x000080FF. Alpha is dropped.
  return static_cast<std::int32_t>(c.red()) | static_cast<std::int32_t>(c.green()) << 8 |
         static_cast<std::int32_t>(c.blue()) << 16;
}

// Top of a gear's row, 6th at the top, in twips from the top of a column.
int RowTop(int g) { return 60 + (kGearCount - g) * 420; }

}  // namespace

ColorDialog::ColorDialog(Model& m, SettingsStore& store, QWidget* parent)
    : QDialog(parent), m_(m), store_(store) {
  setObjectName(QStringLiteral("Form9"));
  const Texts& texts = m_.Texts;
  setWindowTitle(Q(texts(TextKey::ColorTitle)));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#Form9 { background: rgb(0,0,128); }"));
  setFixedSize(Px(4320), Px(3840));
  // QColorDialog::getColor returns an invalid colour when the user cancels, and that becomes
  // nullopt.
  picker_ = [this](QColor initial) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(initial, this);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };
  message_ = [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, this);
    box.exec();
  };

  // Two columns of gear names, each on black: NOW at the left, AFTER beside it.
  const auto column = [this, &texts](int index, TextKey heading, int left) {
    auto* title = new QLabel(Q(texts(heading)), this);
    title->setObjectName(ArrayName("Label2", index));
    title->setGeometry(TwipRect(left, 120, 1200, 270));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(LanguageStyle(kHeading, texts));
    auto* picture = new QFrame(this);
    picture->setObjectName(ArrayName("Picture2", index));
    picture->setGeometry(TwipRect(left, 420, 1200, 2640));
    picture->setStyleSheet(QStringLiteral("background: black;"));
    return picture;
  };
  QFrame* nowColumn = column(0, TextKey::ColorNow, 240);
  QFrame* afterColumn = column(1, TextKey::ColorAfter, 1560);
  // AFTER starts as a copy of NOW, so pressing OK without any Change stores the colours already in
  // force.
  for (int g = 1; g <= kGearCount; ++g) {
    now_[g] = GearColor(m_.Colors[g]);
    after_[g] = now_[g];
    const auto name = [&](QFrame* picture, int index) {
      auto* label = new QLabel(Q(texts(GearNameKey(g))), picture);
      label->setObjectName(ArrayName("Label1", index));
      // RowTop puts the highest gear at 60 twips from the column's top and each lower gear 420
      // twips further down. The label sits inside its column frame, not in the dialog.
      label->setGeometry(TwipRect(60, RowTop(g), 1080, 360));
      label->setAlignment(Qt::AlignCenter);
      return label;
    };
    nowLabel_[g] = name(nowColumn, g);
    // Offsetting the AFTER index by 10 keeps the two columns' object names apart: Label1_1 onwards
    // for NOW, Label1_11 onwards for AFTER.
    afterLabel_[g] = name(afterColumn, 10 + g);
    nowLabel_[g]->setStyleSheet(
        QStringLiteral("color: %1; background: black; font: bold 11pt \"Arial\";")
            .arg(now_[g].name()));
    // This has to follow the assignment of afterLabel_[g], because ShowAfter styles that label.
    ShowAfter(g);

    change_[g] = new QPushButton(Q(texts(TextKey::ColorChange)), this);
    change_[g]->setObjectName(ArrayName("Command1", g));
    // The columns start 420 twips down the dialog, so adding 420 to RowTop lines each button up
    // with its gear's labels inside the frames.
    change_[g]->setGeometry(TwipRect(2880, 420 + RowTop(g), 1200, 360));
    change_[g]->setAccessibleName(Q(texts(TextKey::ColorChangeName, {texts(GearNameKey(g))})));
    change_[g]->setFont(LanguageFont(change_[g]->font(), texts));
    connect(change_[g], &QPushButton::clicked, this, [this, g] { Change(g); });
  }
  const auto button = [this, &texts](TextKey text, const char* name, int left) {
    auto* b = new QPushButton(Q(texts(text)), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(TwipRect(left, 3240, 1200, 420));
    b->setFont(LanguageFont(b->font(), texts));
    return b;
  };
  ok_ = button(TextKey::ColorOk, "Command2", 240);
  default_ = button(TextKey::ColorDefault, "Command4", 1560);
  cancel_ = button(TextKey::ColorCancel, "Command3", 2880);
  default_->setAccessibleName(Q(texts(TextKey::ColorDefaultName)));
  connect(ok_, &QPushButton::clicked, this, [this] {
    // Only the AFTER column is stored. The NOW labels keep their colours until the window is built
    // again.
    for (int g = 1; g <= kGearCount; ++g) m_.Colors[g] = BgrOf(after_[g]);
    Apply();
  });
  connect(default_, &QPushButton::clicked, this, [this] {
    // kDefaultColors is already in the model's form, so no conversion is needed here.
    for (int g = 1; g <= kGearCount; ++g) m_.Colors[g] = kDefaultColors[g];
    Apply();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Without a primary screen the dialog stays where Qt puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void ColorDialog::Change(int gear) {
  // Always from the colour in force; a cancelled choice takes that colour back.
  after_[gear] = picker_(now_[gear]).value_or(now_[gear]);
  // The AFTER label is repainted even when the picker was cancelled; in that case it shows the NOW
  // colour again.
  ShowAfter(gear);
}

void ColorDialog::ShowAfter(int gear) {
  afterLabel_[gear]->setStyleSheet(
      QStringLiteral("color: %1; background: black; font: bold 11pt \"Arial\";")
          .arg(after_[gear].name()));
}

void ColorDialog::Apply() {
  std::vector<SettingValue> values;
  for (int g = 1; g <= kGearCount; ++g)
    values.push_back({"Color_" + std::to_string(g), std::to_string(m_.Colors[g])});
  const SettingsWrite written = WriteSettings(store_, values, m_.Texts);
  // A failed write does not stop the close: the model already holds the new colours, Applied is
  // still emitted and the dialog is accepted.
  if (!written.ok) {
    message_(QMessageBox::Warning, windowTitle(),
             Q(m_.Texts(TextKey::ColorsNotKept, {written.reason})));
  }
  emit Applied();
  accept();
}

}  // namespace zv
