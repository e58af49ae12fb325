// The main window's controls at their design positions (twips, 15 per pixel).
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include "mainwindow/form2_controls.h"
#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// Index 0 is the heading of each gear column, and 1 to 6 are the gears, matching the Row7 layout.
const char* const kGearNames[7] = {"GEAR", "1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};
// Design colours of gears 1..6 before the stored colours are applied.
const char* const kDesignColors[7] = {"rgb(192,192,192)", "rgb(0,0,255)", "rgb(0,255,0)",
                                      "rgb(0,255,255)",   "rgb(255,0,0)", "rgb(255,0,255)",
                                      "rgb(255,255,0)"};

const QString kNavy = QStringLiteral("background: rgb(0,0,128);");
const QString kHeading = QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";");
const QString kValue = QStringLiteral("color: white; font: bold 9pt \"Arial\";");
const QString kSilverBox = QStringLiteral(
    "QLabel { background: rgb(192,192,192); color: rgb(0,0,128); font: 15pt \"Arial\"; }"
    "QLabel:disabled { color: rgb(128,128,128); }");

// Top of gear g's field in a column: 6th gear at the top, 1st at the bottom.
int RowTop(int g) { return 300 + (6 - g) * 480; }
// Top of the field between gear k and gear k + 1.
int GapTop(int k) { return RowTop(k) - 150; }

// The style is wrapped in an ID selector on the panel's own name, so the background does not pass
// to the child controls. WA_StyledBackground makes a plain QWidget paint its style-sheet
// background at all.
QWidget* Panel(QWidget* parent, const char* name, int l, int t, int w, int h,
               const QString& style = kNavy) {
  auto* p = new QWidget(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setGeometry(TwipRect(l, t, w, h));
  p->setAttribute(Qt::WA_StyledBackground);
  p->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(p->objectName(), style));
  return p;
}

// Sets name, box, style and alignment in one call, and returns the label so it can be stored in
// the controls struct.
QLabel* Place(QLabel* l, const QString& name, QRect r, const QString& style, Qt::Alignment align) {
  l->setObjectName(name);
  l->setGeometry(r);
  l->setStyleSheet(style);
  l->setAlignment(align);
  return l;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& text, QRect r,
              const QString& style, Qt::Alignment align = Qt::AlignCenter) {
  return Place(new QLabel(text, parent), name, r, style, align);
}

// A label whose text shrinks to fit its box.
QLabel* FittedLabel(QWidget* parent, const QString& name, QRect r, const QString& style) {
  return Place(new ShrinkLabel(parent), name, r, style, Qt::AlignCenter);
}

// Every button gets the same bold 8 pt Arial face. The box is given in twips.
QPushButton* Button(QWidget* parent, const char* name, const char* text, int l, int t, int w,
                    int h) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(TwipRect(l, t, w, h));
  b->setStyleSheet(QStringLiteral("font: bold 8pt \"Arial\";"));
  return b;
}

SpinButton* Spin(QWidget* parent, const QString& name, QRect r) {
  auto* s = new SpinButton(parent);
  s->setObjectName(name);
  s->setGeometry(r);
  return s;
}

// Text boxes align right and have no padding, so numbers fit boxes of about 330 twips height.
QLineEdit* Box(QWidget* parent, const char* name, int l, int t, int w, int h) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setGeometry(TwipRect(l, t, w, h));
  e->setAlignment(Qt::AlignRight);
  e->setStyleSheet(QStringLiteral("font: 9pt \"Arial\"; padding: 0;"));
  return e;
}

// A column of per-gear value labels with its heading.
void ValueColumn(QWidget* column, const char* name, const char* heading, Row7<QLabel>& labels,
                 int width, const QString& style,
                 Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
  labels[0] = Label(column, ArrayName(name, 0), QString::fromLatin1(heading),
                    TwipRect(0, 0, width, 270), kHeading);
  for (int g = 1; g <= 6; ++g) {
    labels[g] = Label(column, ArrayName(name, g), QString(), TwipRect(0, RowTop(g), width, 375),
                      style, align);
  }
}

// The printer picture of the top bar.
QPixmap PrinterPicture() {
  // Coordinates on half pixels put the 1-pixel antialiased outlines on whole pixels, so they stay
  // sharp.
  QPixmap pm(28, 30);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7.5, 1.5, 13, 10));  // paper in
  p.setBrush(QColor(192, 192, 192));
  p.drawRoundedRect(QRectF(1.5, 10.5, 25, 11), 2, 2);  // body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 18.5, 15, 10));  // paper out
  p.setPen(QColor(128, 128, 128));
  p.drawLine(QPointF(9, 22), QPointF(19, 22));
  p.drawLine(QPointF(9, 25), QPointF(17, 25));
  return pm;
}

void BuildTopBar(QWidget* client, Form2Controls& c) {
  // Compare and Save start disabled.
  c.Picture13 = Panel(client, "Picture13", 120, 0, 4935, 975);
  QWidget* bar = c.Picture13;
  c.Command2 = Button(bar, "Command2", "Mode", 0, 60, 990, 375);
  c.Command3 = Button(bar, "Command3", "Load", 0, 525, 990, 375);
  c.Command4 = Button(bar, "Command4", "Compare", 1200, 60, 990, 375);
  c.Command5 = Button(bar, "Command5", "Save", 1200, 540, 990, 375);
  c.Command4->setEnabled(false);
  c.Command5->setEnabled(false);
  // The printer is a picture-filled label with a tooltip and no button. Its transparent background
  // lets the navy bar show through.
  c.Picture28 = Label(bar, QStringLiteral("Picture28"), QString(), TwipRect(2280, 180, 480, 600),
                      QStringLiteral("background: transparent;"));
  c.Picture28->setPixmap(PrinterPicture());
  c.Picture28->setToolTip(QStringLiteral("Print"));
  Label(bar, QStringLiteral("Label5"), QStringLiteral("Primary"), TwipRect(2820, 75, 840, 375),
        kHeading, Qt::AlignLeft | Qt::AlignVCenter);
  Label(bar, QStringLiteral("Label7"), QStringLiteral("Final"), TwipRect(2820, 495, 840, 375),
        kHeading, Qt::AlignLeft | Qt::AlignVCenter);
  // The primary and final values use shrinking labels so long values fit their 915-wide boxes.
  // Spin4 and Spin5 sit just right of them.
  c.Label6 = FittedLabel(bar, QStringLiteral("Label6"), TwipRect(3675, 75, 915, 375), kSilverBox);
  c.Label8 = FittedLabel(bar, QStringLiteral("Label8"), TwipRect(3675, 525, 915, 375), kSilverBox);
  c.Spin4 = Spin(bar, QStringLiteral("Spin4"), TwipRect(4575, 75, 255, 375));
  c.Spin5 = Spin(bar, QStringLiteral("Spin5"), TwipRect(4575, 525, 255, 375));
}

void BuildGearColumns(QWidget* client, Form2Controls& c) {
  c.Picture2 = Panel(client, "Picture2", 300, 960, 555, 3195);
  // Row 0 is the 555 × 270 heading in 7 pt at the panel's top. Rows 1 to 6 are 480 wide at x = 60,
  // in 9 pt, left aligned, each in its gear's design colour.
  for (int g = 0; g <= 6; ++g) {
    c.Label1[g] = Label(
        c.Picture2, ArrayName("Label1", g), QString::fromLatin1(kGearNames[g]),
        TwipRect(g == 0 ? 0 : 60, g == 0 ? 0 : RowTop(g), g == 0 ? 555 : 480, g == 0 ? 270 : 375),
        QStringLiteral("color: %1; font: bold %2pt \"Arial\";")
            .arg(QLatin1String(kDesignColors[g]))
            .arg(g == 0 ? 7 : 9),
        g == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  }

  // Transparent, so that the gear names stay readable beside the option buttons.
  c.Picture1 =
      Panel(client, "Picture1", 0, 960, 975, 3555, QStringLiteral("background: transparent;"));
  Label(c.Picture1, QStringLiteral("Label4"), QStringLiteral("Pri"), TwipRect(600, 0, 375, 270),
        kHeading);
  // The six gear option buttons are 225 wide at x = 750, beside the gear names of Picture2 under
  // this transparent panel.
  for (int g = 1; g <= 6; ++g) {
    c.Option1[g] = new QRadioButton(c.Picture1);
    c.Option1[g]->setObjectName(ArrayName("Option1", g));
    c.Option1[g]->setGeometry(TwipRect(750, RowTop(g), 225, 375));
  }
  // Radio buttons in one parent are exclusive. Checking "None" at the bottom therefore starts with
  // no priority gear, and it unchecks whichever gear button was on.
  c.Option1[0] = new QRadioButton(QStringLiteral("None"), c.Picture1);
  c.Option1[0]->setObjectName(ArrayName("Option1", 0));
  c.Option1[0]->setGeometry(TwipRect(60, 3180, 730, 375));
  c.Option1[0]->setStyleSheet(QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";"));
  c.Option1[0]->setChecked(true);
  // The priority column and the loaded-plan column are hidden from the start.
  c.Picture1->hide();

  c.Picture3 = Panel(client, "Picture3", 840, 960, 480, 3615);
  ValueColumn(c.Picture3, "Label2", "ORG", c.Label2, 480, kValue);
  // ValueColumn styled every gear row with kValue. Here each gear row takes its gear's colour
  // instead, while the heading keeps kHeading.
  for (int g = 1; g <= 6; ++g) {
    c.Label2[g]->setStyleSheet(QStringLiteral("color: %1; font: bold 9pt \"Arial\";")
                                   .arg(QLatin1String(kDesignColors[g])));
  }
  c.Command11 = Button(c.Picture3, "Command11", "O<C", 0, 3225, 495, 315);
  c.Picture3->hide();
}

void BuildPlanPanel(QWidget* client, Form2Controls& c) {
  c.Picture12 = Panel(client, "Picture12", 1320, 960, 3795, 3795);
  QWidget* plan = c.Picture12;
  // Inside the plan panel, columns sit side by side at these x offsets: CHG 450, Shift 1310,
  // Difference 1965, +/- 2425, PLAN 3055, spins 3545. The two transparent step columns lie either
  // side of CHG.
  c.Picture14 = Panel(plan, "Picture14", 450, 0, 490, 3150);
  ValueColumn(c.Picture14, "Label9", "CHG", c.Label9, 490, kValue);
  // Its left edge lies 60 twips outside the plan panel, so that strip is clipped by the parent.
  c.Picture25 =
      Panel(plan, "Picture25", -60, 0, 375, 3150, QStringLiteral("background: transparent;"));
  c.Picture26 =
      Panel(plan, "Picture26", 940, 0, 375, 3150, QStringLiteral("background: transparent;"));
  const QString small = QStringLiteral("color: white; font: 7pt \"Arial\";");
  // There are five steps for six gears, so only indexes 1 to 5 of the Gap6 arrays are filled, and
  // index 0 stays null.
  for (int k = 1; k <= 5; ++k) {
    c.Label39[k] =
        Label(c.Picture25, ArrayName("Label39", k), QString(),
              TwipRect(45, GapTop(k) + 90, 315, 195), small, Qt::AlignRight | Qt::AlignVCenter);
    c.Label40[k] =
        Label(c.Picture26, ArrayName("Label40", k), QString(),
              TwipRect(0, GapTop(k) + 90, 315, 195), small, Qt::AlignRight | Qt::AlignVCenter);
  }
  c.Picture16 = Panel(plan, "Picture16", 1310, 0, 655, 3150);
  ValueColumn(c.Picture16, "Label11", "Shift", c.Label11, 600, kValue);
  c.Picture32 = Panel(plan, "Picture32", 1965, 0, 460, 3150);
  // The Difference heading has its own navy strip and a shrinking label, in place of a row-0
  // label.
  auto* picture34 = Panel(c.Picture32, "Picture34", 0, 0, 460, 270);
  FittedLabel(picture34, QStringLiteral("Label45"), TwipRect(0, 0, 460, 270), kHeading)
      ->setText(QStringLiteral("Difference"));
  for (int g = 1; g <= 6; ++g) {
    c.LabelDif[g] =
        Label(c.Picture32, ArrayName("Label_Dif", g), QString(), TwipRect(0, RowTop(g), 440, 375),
              QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";"),
              Qt::AlignRight | Qt::AlignVCenter);
  }
  // Index 0 of LabelDif has no label. Code that walks the row from 0 must skip it.
  c.LabelDif[0] = nullptr;
  c.Picture15 = Panel(plan, "Picture15", 2425, 0, 630, 3150);
  ValueColumn(c.Picture15, "Label10", "+/- ", c.Label10, 580,
              QStringLiteral("color: yellow; font: bold 9pt \"Arial\";"));
  c.Picture17 = Panel(plan, "Picture17", 3055, 0, 495, 3150);
  c.Label12[0] = Label(c.Picture17, ArrayName("Label12", 0), QStringLiteral("PLAN"),
                       TwipRect(0, 0, 495, 270), kHeading);
  // The PLAN cells use the silver shrinking-label look of the top bar. A hand cursor shows over
  // each gear cell.
  for (int g = 1; g <= 6; ++g) {
    c.Label12[g] = FittedLabel(c.Picture17, ArrayName("Label12", g),
                               TwipRect(0, RowTop(g), 495, 375), kSilverBox);
    c.Label12[g]->setCursor(Qt::PointingHandCursor);
  }
  c.Picture18 = Panel(plan, "Picture18", 3545, 0, 250, 3150);
  for (int g = 1; g <= 6; ++g)
    c.Spin6[g] = Spin(c.Picture18, ArrayName("Spin6", g), TwipRect(0, RowTop(g), 240, 375));

  // Restore starts disabled. Below the columns, the Shift Ne box sits under Shift, Check under +/-
  // and Tyre L under PLAN, with their captions under the boxes.
  c.Command7 = Button(plan, "Command7", "Restore", 300, 3225, 915, 315);
  c.Command7->setEnabled(false);
  c.Text4 = Box(plan, "Text4", 1310, 3225, 600, 330);
  c.Text2 = Box(plan, "Text2", 2425, 3225, 600, 330);
  c.Text3 = Box(plan, "Text3", 3045, 3225, 600, 330);
  Label(plan, QStringLiteral("Label42"), QStringLiteral("Check"), TwipRect(2425, 3555, 600, 225),
        kHeading);
  Label(plan, QStringLiteral("Label24"), QStringLiteral("Tyre L"), TwipRect(3045, 3555, 600, 225),
        kHeading);
  c.Picture12->hide();
}

void BuildRequestPanels(QWidget* client, Form2Controls& c) {
  // The request panel has the same place and height as the plan panel, and each is shown on its
  // own face.
  c.Picture4 = Panel(client, "Picture4", 1320, 960, 3720, 3795);
  QWidget* req = c.Picture4;
  auto* picture5 = Panel(req, "Picture5", 0, 0, 600, 3150);
  Label(picture5, QStringLiteral("Label16"), QStringLiteral("REQ"), TwipRect(0, 0, 600, 270),
        kHeading);
  for (int g = 1; g <= 6; ++g) {
    c.Text1[g] = new QLineEdit(picture5);
    c.Text1[g]->setObjectName(ArrayName("Text1", g));
    c.Text1[g]->setGeometry(TwipRect(60, RowTop(g), 495, 360));
    // A speed entry holds at most three characters.
    c.Text1[g]->setMaxLength(3);
    c.Text1[g]->setAlignment(Qt::AlignRight);
    c.Text1[g]->setStyleSheet(
        QStringLiteral("background: rgb(0,0,64); color: white; font: 9pt \"Arial\";"));
  }
  auto* picture27 =
      Panel(req, "Picture27", 660, 0, 375, 3150, QStringLiteral("background: transparent;"));
  // Label25 marks the gaps between gears 1 to 5 and the next gear up, like Label39 and Label40 in
  // the plan panel.
  for (int k = 1; k <= 5; ++k) {
    c.Label25[k] =
        Label(picture27, ArrayName("Label25", k), QString(), TwipRect(0, GapTop(k) + 90, 375, 195),
              QStringLiteral("color: white; font: 7pt \"Arial\";"));
  }
  auto* picture6 = Panel(req, "Picture6", 1080, 0, 1080, 3795);
  Label(picture6, QStringLiteral("Label3"), QStringLiteral("MODE"), TwipRect(0, 0, 1080, 270),
        kHeading);
  for (int g = 1; g <= 6; ++g) {
    // Button takes only a Latin-1 C name, so the indexed name is set afterwards.
    c.Command1[g] = Button(picture6, "", "AUTO", 60, RowTop(g), 960, 375);
    c.Command1[g]->setObjectName(ArrayName("Command1", g));
  }
  // Row 0 is the "FULL AUTO" button under the six gear buttons. It is no heading.
  c.Command1[0] = Button(picture6, "", "FULL AUTO", 0, 3225, 1080, 315);
  c.Command1[0]->setObjectName(ArrayName("Command1", 0));
  auto* picture7 = Panel(req, "Picture7", 2220, 0, 360, 3150);
  auto* picture8 = Panel(req, "Picture8", 2580, 0, 300, 3150);
  auto* picture10 = Panel(req, "Picture10", 3000, 0, 300, 3150);
  auto* picture11 = Panel(req, "Picture11", 3300, 0, 360, 3150);
  c.Label14[0] = Label(picture7, ArrayName("Label14", 0), QStringLiteral("-"),
                       TwipRect(0, 0, 360, 270), kHeading);
  c.Label15[0] = Label(picture11, ArrayName("Label15", 0), QStringLiteral("+"),
                       TwipRect(0, 0, 360, 270), kHeading);
  // The minus and plus labels and their spins start disabled with "--".
  for (int g = 1; g <= 6; ++g) {
    c.Label14[g] = Label(picture7, ArrayName("Label14", g), QStringLiteral("--"),
                         TwipRect(0, RowTop(g), 360, 375), kValue);
    c.Label15[g] = Label(picture11, ArrayName("Label15", g), QStringLiteral("--"),
                         TwipRect(0, RowTop(g), 360, 375), kValue);
    c.Label14[g]->setEnabled(false);
    c.Label15[g]->setEnabled(false);
    c.Spin1[g] = Spin(picture8, ArrayName("Spin1", g), TwipRect(0, RowTop(g), 240, 375));
    c.Spin3[g] = Spin(picture10, ArrayName("Spin3", g), TwipRect(0, RowTop(g), 240, 375));
    c.Spin1[g]->setEnabled(false);
    c.Spin3[g]->setEnabled(false);
  }
  c.Command10 = Button(req, "Command10", "O>R", 120, 3225, 495, 315);
  c.Command6 = Button(req, "Command6", "Calcurate", 2220, 3225, 1440, 315);
  c.Picture4->hide();

  // The engine-speed request panel covers the right part of the request panel's area. Being
  // created later, it draws above that panel when both are shown.
  c.Picture30 = Panel(client, "Picture30", 2400, 960, 2715, 3195);
  QWidget* ne = c.Picture30;
  Label(ne, QStringLiteral("Label36"), QStringLiteral("BASE_Ne"), TwipRect(0, 0, 915, 270),
        kHeading);
  Label(ne, QStringLiteral("Label37"), QStringLiteral("REQ_Ne"), TwipRect(1500, 0, 915, 270),
        kHeading);
  const QString blue = QStringLiteral("background: white; color: blue; font: 14pt \"Arial\";");
  // Each row has a base value with its spin at x = 915 and a wanted value with its spin at x =
  // 2415. The spins are 420 high against 390-high labels.
  for (int g = 1; g <= 6; ++g) {
    c.Label34[g] = FittedLabel(ne, ArrayName("Label34", g), TwipRect(0, RowTop(g), 915, 390), blue);
    c.Label35[g] =
        FittedLabel(ne, ArrayName("Label35", g), TwipRect(1500, RowTop(g), 915, 390), blue);
    c.SpinButton1[g] = Spin(ne, ArrayName("SpinButton1", g), TwipRect(915, RowTop(g), 315, 420));
    c.SpinButton2[g] = Spin(ne, ArrayName("SpinButton2", g), TwipRect(2415, RowTop(g), 315, 420));
  }
  c.Picture30->hide();
}

void BuildGearPairTable(QWidget* client, Form2Controls& c) {
  c.Picture9 =
      Panel(client, "Picture9", 5625, 1125, 3855, 3135, QStringLiteral("background: black;"));
  auto* picture22 =
      Panel(c.Picture9, "Picture22", 0, 0, 540, 3135, QStringLiteral("background: black;"));
  const QString cell = QStringLiteral("color: %1; font: 11pt \"Arial\";");
  Label(c.Picture9, QStringLiteral("Label28"), QStringLiteral("Plan"), TwipRect(600, 60, 720, 300),
        kHeading);
  Label(c.Picture9, QStringLiteral("Label29"), QStringLiteral("Main"),
        TwipRect(1560, 60, 1080, 300), kHeading);
  Label(c.Picture9, QStringLiteral("Label30"), QStringLiteral("Count"),
        TwipRect(2760, 60, 1000, 300), kHeading);
  for (int g = 1; g <= 6; ++g) {
    // Rows start 60 lower than RowTop gives: gear 6 at 360, gear 1 at 360 + 5 × 480 = 2760, each
    // 360 high.
    const int top = 360 + (6 - g) * 480;
    const QString color = QLatin1String(kDesignColors[g]);
    // The gear names sit in the black strip Picture22 on grey. Each row's Plan, Main and Count
    // cells take the gear's design colour.
    c.Label44[g] =
        Label(picture22, ArrayName("Label44", g), QString::fromLatin1(kGearNames[g]),
              TwipRect(30, top, 480, 360),
              QStringLiteral("background: rgb(128,128,128); color: %1; font: bold 8pt \"Arial\";")
                  .arg(color));
    c.Label31[g] = Label(c.Picture9, ArrayName("Label31", g), QString(),
                         TwipRect(600, top, 720, 360), cell.arg(color));
    c.Label32[g] = Label(c.Picture9, ArrayName("Label32", g), QString(),
                         TwipRect(1440, top, 1200, 360), cell.arg(color));
    c.Label33[g] = Label(c.Picture9, ArrayName("Label33", g), QString(),
                         TwipRect(2760, top, 1000, 360), cell.arg(color));
  }
  c.Picture9->hide();
}

void BuildChartAndRemark(QWidget* client, Form2Controls& c) {
  c.Picture19 = new ChartFrame(client);
  // The chart frame covers the right part of the client, from near the top to the slider area.
  c.Picture19->setGeometry(TwipRect(5025, 75, 4455, 6090));

  // Both sliders run from 5000 to 14200 in steps of 100, and 1000 per page.
  auto slider = [&](const char* name, int top, int value) {
    auto* s = new QScrollBar(Qt::Horizontal, client);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(TwipRect(6300, top, 3135, 195));
    s->setRange(5000, 14200);
    s->setSingleStep(100);
    s->setPageStep(1000);
    s->setValue(value);
    return s;
  };
  // By position, HScroll1 at 6120 is beside "Shift Ne" (6075 + 30) and HScroll2 at 6370 beside
  // "Check Ne" (6075 + 285). They start at 12800 and 10000.
  c.HScroll1 = slider("HScroll1", 6120, 12800);
  c.HScroll2 = slider("HScroll2", 6370, 10000);
  c.Picture29 = Panel(client, "Picture29", 5100, 6075, 1140, 540);
  Label(c.Picture29, QStringLiteral("Label27"), QStringLiteral("Shift Ne"),
        TwipRect(0, 30, 1140, 240), kHeading, Qt::AlignRight | Qt::AlignVCenter);
  Label(c.Picture29, QStringLiteral("Label26"), QStringLiteral("Check Ne"),
        TwipRect(0, 285, 1140, 240), kHeading, Qt::AlignRight | Qt::AlignVCenter);

  c.Label13 = Label(client, QStringLiteral("Label13"), QStringLiteral("Remark"),
                    TwipRect(120, 4680, 900, 195), kHeading, Qt::AlignLeft | Qt::AlignVCenter);
  c.Text6 = new QPlainTextEdit(client);
  c.Text6->setObjectName(QStringLiteral("Text6"));
  c.Text6->setGeometry(TwipRect(75, 4875, 4935, 1665));
  // Remark lines do not wrap, so long lines scroll sideways.
  c.Text6->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.Text6->setStyleSheet(QStringLiteral("font: 9pt \"Arial\";"));

  // A large magenta wrapping label over the middle of the gear area, hidden until shown.
  c.Label23 =
      Label(client, QStringLiteral("Label23"), QString(), TwipRect(1200, 2040, 3735, 735),
            QStringLiteral("color: magenta; font: bold 18pt \"Arial\"; background: rgb(0,0,128);"));
  c.Label23->setWordWrap(true);
  c.Label23->hide();

  // The message panel gets no size or place here.
  c.Picture20 = new MessagePanel(client);
  for (int g = 1; g <= 6; ++g) {
    // Index 0 is unused. Gears 1 to 6 take these tops, from 3660 at the bottom to 1260 at the top,
    // close to 480 apart.
    static const int kTops[7] = {0, 3660, 3180, 2700, 2235, 1740, 1260};
    c.Picture23[g] = new PickList(ArrayName("Picture23", g), ArrayName("Grid2", g), client);
    c.Picture23[g]->setGeometry(TwipRect(4880, kTops[g], 465, 380));
  }
  // The final list is taller than the gear lists and sits left of them.
  c.Picture24 = new PickList(QStringLiteral("Picture24"), QStringLiteral("Grid1"), client);
  c.Picture24->setGeometry(TwipRect(3780, 900, 1155, 3250));
}

QAction* Item(QMenu* menu, const char* name, const char* text, const char* shortcut = nullptr) {
  QAction* a = menu->addAction(QString::fromUtf8(text));
  a->setObjectName(QString::fromLatin1(name));
  if (shortcut != nullptr) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return a;
}

// Without an owner, the menu is made with the window as parent and added to the bar by the caller.
// The name goes on both the menu and its action, so either can be found by name.
QMenu* SubMenu(QWidget* parent, QMenu* owner, const char* name, const char* title) {
  QMenu* m = owner != nullptr ? owner->addMenu(QString::fromUtf8(title))
                              : new QMenu(QString::fromUtf8(title), parent);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name));
  return m;
}

void BuildMenus(QMainWindow& window, Form2Controls& c) {
  QMenuBar* bar = window.menuBar();
  c.menu_file = SubMenu(&window, nullptr, "menu_file", "File(&F)");
  bar->addMenu(c.menu_file);
  c.menu_save = Item(c.menu_file, "menu_save", "Save(&S)", "Ctrl+S");
  c.menu_save->setEnabled(false);
  c.menu_load = SubMenu(&window, c.menu_file, "menu_load", "Load(&L)");
  c.menu_list_load = Item(c.menu_load, "menu_list_load", "List File Load(&L)", "Ctrl+L");
  c.menu_data_load = Item(c.menu_load, "menu_data_load", "Data File Load(&D)", "Ctrl+D");
  c.menu_data_ref = Item(c.menu_load, "menu_data_ref", "Date Reference Load(&R)", "Ctrl+F");
  c.menu_qr = Item(c.menu_load, "menu_qr", "Quick Ratio File Exchange(&Q)", "Ctrl+Q");
  c.menu_del = Item(c.menu_file, "menu_del", "Delete File Select(&D)");
  c.menu_folder = Item(c.menu_file, "menu_folder", "Open Explorer or Filemanager");
  c.menu_file->addSeparator()->setObjectName(QStringLiteral("menu_dummy0"));
  c.menu_print = Item(c.menu_file, "menu_print", "Print(&P)", "Ctrl+P");
  c.menu_file->addSeparator()->setObjectName(QStringLiteral("menu_dummy1"));
  c.menu_comb = Item(c.menu_file, "menu_comb", "Combination(&C)", "Ctrl+Z");
  c.menu_comb->setEnabled(false);
  c.menu_file->addSeparator()->setObjectName(QStringLiteral("menu_dummy2"));
  c.menu_quit = Item(c.menu_file, "menu_quit", "Quit(&X)", "Ctrl+X");
  // These separators and "History Clear" start hidden. The File menu ends with them.
  c.menu_files0 = c.menu_file->addSeparator();
  c.menu_files0->setObjectName(QStringLiteral("menu_files_0"));
  c.menu_files0->setVisible(false);
  c.menu_his_clear[0] = c.menu_file->addSeparator();
  c.menu_his_clear[0]->setObjectName(QStringLiteral("menu_his_clear_0"));
  c.menu_his_clear[1] = Item(c.menu_file, "menu_his_clear_1", "History Clear(&H)");
  for (QAction* a : c.menu_his_clear) a->setVisible(false);

  c.menu_edit = SubMenu(&window, nullptr, "menu_edit", "Edit(&E)");
  bar->addMenu(c.menu_edit);
  // Both the Edit menu and its bar entry start disabled.
  c.menu_edit->setEnabled(false);
  c.menu_edit->menuAction()->setEnabled(false);
  c.menu_copy = SubMenu(&window, c.menu_edit, "menu_copy", "Copy(&C)");
  QMenu* clip = SubMenu(&window, c.menu_copy, "menu_print_clip", "Clipboard(&C)");
  QMenu* bmp = SubMenu(&window, c.menu_copy, "menu_print_bmp", "BMP File(&B)");
  // Six picture sizes, each offered for the clipboard and for a BMP file.
  static const char* const kSizes[6] = {" 320 * 240(&3)", " 400 * 300(&4)", " 640 * 480(&6)",
                                        " 800 * 600(&8)", "1024 * 768(&1)", "1280 * 960(&2)"};
  for (int i = 0; i < 6; ++i) {
    c.clip[static_cast<std::size_t>(i)] = clip->addAction(QString::fromLatin1(kSizes[i]));
    c.clip[static_cast<std::size_t>(i)]->setObjectName(ArrayName("clip", i));
    c.bmp[static_cast<std::size_t>(i)] = bmp->addAction(QString::fromLatin1(kSizes[i]));
    c.bmp[static_cast<std::size_t>(i)]->setObjectName(ArrayName("bmp", i));
  }
  // The two smallest sizes are hidden and disabled in both submenus. Only 640 × 480 and larger are
  // offered.
  for (std::size_t i : {0u, 1u}) {
    for (QAction* a : {c.clip[i], c.bmp[i]}) {
      a->setVisible(false);
      a->setEnabled(false);
    }
  }

  c.menu_f = SubMenu(&window, nullptr, "menu_f", "Function(&K)");
  bar->addMenu(c.menu_f);
  c.f_mode = Item(c.menu_f, "f_mode", "Mode Change(&M)", "Ctrl+M");
  // Calcurate and Compare start disabled. Mode Change and Restore are enabled.
  c.f_calc = Item(c.menu_f, "f_calc", "Calcurate(&C)", "Ctrl+C");
  c.f_calc->setEnabled(false);
  c.f_comp = Item(c.menu_f, "f_comp", "Compare(&H)", "Ctrl+H");
  c.f_comp->setEnabled(false);
  c.f_rest = Item(c.menu_f, "f_rest", "Restore(&R)", "Ctrl+R");
  c.menu_f->addSeparator()->setObjectName(QStringLiteral("menu_dummy4"));
  c.menu_font = Item(c.menu_f, "menu_font", "Font Select(&F)");
  // The font item stays hidden and the colour item shown.
  c.menu_font->setVisible(false);
  c.menu_color = Item(c.menu_f, "menu_color", "Color Select(&C)");

  c.menu_opt = SubMenu(&window, nullptr, "menu_opt", "Option(&O)");
  bar->addMenu(c.menu_opt);
  c.menu_about = Item(c.menu_opt, "menu_about", "About Zorvanta(&A)");
  c.menu_set = Item(c.menu_opt, "menu_set", "Set up(&S)");
  c.menu_opt->addSeparator()->setObjectName(QStringLiteral("menu_dummy5"));
  c.menu_reg_title = SubMenu(&window, c.menu_opt, "menu_reg_title", "Regist Extention");
  // The registration submenu starts with one hidden item without text.
  QAction* reg1 = c.menu_reg_title->addAction(QString());
  reg1->setObjectName(QStringLiteral("menu_reg_1"));
  reg1->setVisible(false);
}

}  // namespace

void BuildForm2(QMainWindow& window, Form2Controls& c) {
  // The client is the central widget. Its navy window colour shows wherever no panel covers it.
  c.client = new QWidget(&window);
  c.client->setObjectName(QStringLiteral("Form2Client"));
  c.client->setAutoFillBackground(true);
  QPalette pal = c.client->palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  c.client->setPalette(pal);
  window.setCentralWidget(c.client);
  // Overlapping siblings stack in creation order unless raised later, so this order decides which
  // controls draw on top. Menus come last and do not depend on the panels.
  BuildTopBar(c.client, c);
  BuildGearColumns(c.client, c);
  BuildPlanPanel(c.client, c);
  BuildRequestPanels(c.client, c);
  BuildGearPairTable(c.client, c);
  BuildChartAndRemark(c.client, c);
  BuildMenus(window, c);
}

}  // namespace zv
