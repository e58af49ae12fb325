/*
 * Builds and drives the request widgets of the main window. These form three panels: the priority
 * gear, the request by road speed with tolerances, and the request by engine speed. All three
 * start hidden. Build creates the widgets and Connect then wires them, so Build must run first.
 * Each edit goes into the shared Model through the calc functions, and the panel tells its owner
 * through the RequestChanged, ReferenceTaken and CalculateClicked signals instead of drawing
 * anything itself. ShowFace decides which panels are visible and enabled.
 */
#include "mainwindow/request_panel.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "calc/plan_search.h"
#include "calc/request.h"
#include "calc/speed_table.h"
#include "model/gear_names.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// A request kept in km/h as its box shows it: a whole number of the unit.
QString Whole(const Model& m, float kmh) { return QString::number(RequestInUnit(kmh, m.Unit)); }

}  // namespace

// QObject(client) makes Qt delete the panel together with client. m_ is a reference, so the Model
// must outlive the panel.
RequestPanel::RequestPanel(Model& model, QWidget* client) : QObject(client), m_(model) {
  Build(client);
  Connect();
}

QString RequestPanel::T(TextKey key) const { return Q(m_.Texts(key)); }

// The gear's own text is passed as the only argument to the key's text.
QString RequestPanel::T(TextKey key, TextKey gear) const {
  return Q(m_.Texts(key, {m_.Texts(gear)}));
}

// Geometry is given in twips through TwipRect. Rows are placed with RowTop(g) and the gaps between
// rows with GapTop(k). These loops count to 6, while Connect and the Show methods index up to
// kGearCount, so the two must agree.
void RequestPanel::Build(QWidget* client) {
  // Transparent, so that the gear names stay readable beside the option buttons.
  priority_ =
      Panel(client, "Picture1", 0, 960, 975, 3555, QStringLiteral("background: transparent;"));
  // "Pri" stands over the option buttons, clear of "GEAR" to its left and "ORG" to its right.
  Label(priority_, QStringLiteral("Label4"), T(TextKey::PriorityHeading),
        TwipRect(600, 0, 375, 270),
        QStringLiteral("color: rgb(192,192,192); font: bold 7pt \"Arial\"; padding-right: 2px;"),
        Qt::AlignRight | Qt::AlignVCenter);
  // The gear buttons carry no text, because the gear names sit in the column beside them. Only the
  // accessible name includes the gear's name.
  for (int g = 1; g <= 6; ++g) {
    priorityGear_[g] = new QRadioButton(priority_);
    priorityGear_[g]->setObjectName(ArrayName("Option1", g));
    priorityGear_[g]->setGeometry(TwipRect(750, RowTop(g), 225, 375));
    priorityGear_[g]->setAccessibleName(T(TextKey::PriorityGear, GearRoleKey(g)));
    // A small indicator at the left of the button's field, clear of the reference speeds
    // that the column beside it shows right-aligned.
    priorityGear_[g]->setStyleSheet(
        QStringLiteral("QRadioButton::indicator { width: 7px; height: 7px; }"));
  }
  // Index 0 is the "none" choice and starts checked. The radio buttons share a parent and are
  // exclusive by default, so checking one clears the others.
  priorityGear_[0] = new QRadioButton(T(TextKey::PriorityNone), priority_);
  priorityGear_[0]->setObjectName(ArrayName("Option1", 0));
  priorityGear_[0]->setGeometry(TwipRect(60, 3180, 730, 375));
  priorityGear_[0]->setStyleSheet(
      QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";"));
  priorityGear_[0]->setChecked(true);
  priority_->hide();

  speeds_ = Panel(client, "Picture4", 1320, 960, 3720, 3795);
  auto* boxes = Panel(speeds_, "Picture5", 0, 0, 600, 3150);
  Label(boxes, QStringLiteral("Label16"), T(TextKey::LegendRequest), TwipRect(0, 0, 600, 270),
        HeadingStyle());
  for (int g = 1; g <= 6; ++g) {
    box_[g] = new QLineEdit(boxes);
    box_[g]->setObjectName(ArrayName("Text1", g));
    box_[g]->setAccessibleName(T(TextKey::RequestedSpeed, GearRoleKey(g)));
    box_[g]->setGeometry(TwipRect(60, RowTop(g), 495, 360));
    // A box holds at most three characters, e.g. "250".
    box_[g]->setMaxLength(3);
    box_[g]->setAlignment(Qt::AlignRight);
    box_[g]->setStyleSheet(
        QStringLiteral("background: rgb(0,0,64); color: white; font: 9pt \"Arial\";"));
  }
  auto* steps =
      Panel(speeds_, "Picture27", 660, 0, 375, 3150, QStringLiteral("background: transparent;"));
  // Labels 1 to 5 sit in the gaps between adjacent gear rows, 90 twips below each gap's top.
  for (int k = 1; k <= 5; ++k) {
    step_[k] = FittedLabel(steps, ArrayName("Label25", k), TwipRect(0, GapTop(k) + 90, 375, 195),
                           QStringLiteral("color: white; font: 7pt \"Arial\";"));
  }
  auto* kinds = Panel(speeds_, "Picture6", 1080, 0, 1080, 3795);
  Label(kinds, QStringLiteral("Label3"), T(TextKey::KindHeading), TwipRect(0, 0, 1080, 270),
        HeadingStyle());
  for (int g = 1; g <= 6; ++g) {
    kind_[g] =
        Button(kinds, ArrayName("Command1", g), T(TextKey::KindAuto), 60, RowTop(g), 960, 375);
  }
  kind_[0] =
      Button(kinds, ArrayName("Command1", 0), T(TextKey::FullAutoButton), 0, 3225, 1080, 315);
  auto* belowLabels = Panel(speeds_, "Picture7", 2220, 0, 360, 3150);
  auto* belowSpins = Panel(speeds_, "Picture8", 2580, 0, 300, 3150);
  auto* aboveSpins = Panel(speeds_, "Picture10", 3000, 0, 300, 3150);
  auto* aboveLabels = Panel(speeds_, "Picture11", 3300, 0, 360, 3150);
  // Index 0 of each column is the "-" or "+" heading. The gear rows start disabled and show "--"
  // until a gear is set to MANUAL.
  below_[0] = Label(belowLabels, ArrayName("Label14", 0), QStringLiteral("-"),
                    TwipRect(0, 0, 360, 270), HeadingStyle());
  above_[0] = Label(aboveLabels, ArrayName("Label15", 0), QStringLiteral("+"),
                    TwipRect(0, 0, 360, 270), HeadingStyle());
  for (int g = 1; g <= 6; ++g) {
    below_[g] = Label(belowLabels, ArrayName("Label14", g), QStringLiteral("--"),
                      TwipRect(0, RowTop(g), 360, 375), ValueStyle());
    above_[g] = Label(aboveLabels, ArrayName("Label15", g), QStringLiteral("--"),
                      TwipRect(0, RowTop(g), 360, 375), ValueStyle());
    below_[g]->setEnabled(false);
    above_[g]->setEnabled(false);
    belowSpin_[g] = Spin(belowSpins, ArrayName("Spin1", g), TwipRect(0, RowTop(g), 240, 375));
    aboveSpin_[g] = Spin(aboveSpins, ArrayName("Spin3", g), TwipRect(0, RowTop(g), 240, 375));
    belowSpin_[g]->setEnabled(false);
    aboveSpin_[g]->setEnabled(false);
    belowSpin_[g]->SetRole(T(TextKey::WindowBelow, GearRoleKey(g)), m_.Texts);
    aboveSpin_[g]->SetRole(T(TextKey::WindowAbove, GearRoleKey(g)), m_.Texts);
  }
  takeReference_ = Button(speeds_, QStringLiteral("Command10"), T(TextKey::ReferenceAsRequest), 120,
                          3225, 495, 315);
  takeReference_->setAccessibleName(T(TextKey::ReferenceAsRequestName));
  calculate_ = Button(speeds_, QStringLiteral("Command6"), T(TextKey::CalculateButton), 2220, 3225,
                      1440, 315);
  speeds_->hide();

  engineSpeeds_ = Panel(client, "Picture30", 2400, 960, 2715, 3195);
  Label(engineSpeeds_, QStringLiteral("Label36"), T(TextKey::BaseNeHeading),
        TwipRect(0, 0, 915, 270), HeadingStyle());
  Label(engineSpeeds_, QStringLiteral("Label37"), T(TextKey::ReqNeHeading),
        TwipRect(1500, 0, 915, 270), HeadingStyle());
  const QString blue = QStringLiteral("background: white; color: blue; font: 14pt \"Arial\";");
  for (int g = 1; g <= 6; ++g) {
    baseNe_[g] =
        FittedLabel(engineSpeeds_, ArrayName("Label34", g), TwipRect(0, RowTop(g), 915, 390), blue);
    reqNe_[g] = FittedLabel(engineSpeeds_, ArrayName("Label35", g),
                            TwipRect(1500, RowTop(g), 915, 390), blue);
    baseSpin_[g] =
        Spin(engineSpeeds_, ArrayName("SpinButton1", g), TwipRect(915, RowTop(g), 315, 420));
    reqSpin_[g] =
        Spin(engineSpeeds_, ArrayName("SpinButton2", g), TwipRect(2415, RowTop(g), 315, 420));
    baseSpin_[g]->SetRole(T(TextKey::BaseEngineSpeed, GearRoleKey(g)), m_.Texts);
    reqSpin_[g]->SetRole(T(TextKey::WantedEngineSpeed, GearRoleKey(g)), m_.Texts);
  }
  engineSpeeds_->hide();
}

void RequestPanel::Connect() {
  for (int g = 1; g <= kGearCount; ++g) {
    // textChanged fires on programmatic setText too. The take-reference handler and ClearRequests
    // block signals for that reason. The wanted-speed lambda does not, so its setText goes through
    // BoxChanged and ApplyRequestBox.
    connect(box_[g], &QLineEdit::textChanged, this, [this, g] { BoxChanged(g); });
    box_[g]->installEventFilter(this);
    connect(kind_[g], &QPushButton::clicked, this, [this, g] {
      const RequestKind kind =
          m_.GearKind[g] == RequestKind::Auto ? RequestKind::Manual : RequestKind::Auto;
      // SetGearKind reports whether every gear is now AUTO. The priority panel appears only in
      // that case and is hidden as soon as any gear turns MANUAL.
      const bool allAuto = SetGearKind(m_, g, kind);
      ShowKind(g);
      if (kind == RequestKind::Manual) {
        priority_->hide();
      } else if (allAuto) {
        ShowPriority();
      }
    });
    // side 0 is the lower window edge and side 1 the upper. ShowKind then reloads the row's labels
    // from the model.
    const auto tolerance = [this, g](int side, bool down) {
      StepTolerance(m_, g, side, down);
      ShowKind(g);
    };
    connect(belowSpin_[g], &SpinButton::Down, this, [tolerance] { tolerance(0, true); });
    connect(belowSpin_[g], &SpinButton::Up, this, [tolerance] { tolerance(0, false); });
    connect(aboveSpin_[g], &SpinButton::Down, this, [tolerance] { tolerance(1, true); });
    connect(aboveSpin_[g], &SpinButton::Up, this, [tolerance] { tolerance(1, false); });
    connect(baseSpin_[g], &SpinButton::Down, this, [this, g] {
      StepBaseNe(m_, g, false);
      ShowEngineSpeed(g);
    });
    connect(baseSpin_[g], &SpinButton::Up, this, [this, g] {
      StepBaseNe(m_, g, true);
      ShowEngineSpeed(g);
    });
    // The box is rewritten from the ReqSpeed that StepReqNe left. RequestChanged lets the owner
    // redraw the diagram.
    const auto wanted = [this, g](bool up) {
      StepReqNe(m_, g, up);
      ShowEngineSpeed(g);
      box_[g]->setText(Whole(m_, m_.ReqSpeed[g]));
      emit RequestChanged();
    };
    connect(reqSpin_[g], &SpinButton::Down, this, [wanted] { wanted(false); });
    connect(reqSpin_[g], &SpinButton::Up, this, [wanted] { wanted(true); });
    // The filter lets a double click on a base engine speed reset that gear's request.
    baseNe_[g]->installEventFilter(this);
  }
  for (int i = 0; i <= kGearCount; ++i) {
    // The index is passed as it stands, so 0 is passed for the "none" button.
    connect(priorityGear_[i], &QRadioButton::clicked, this, [this, i] { SetPriorityGear(m_, i); });
  }
  connect(kind_[0], &QPushButton::clicked, this, [this] {
    // The model is set first, because ShowAllAuto only reads m_.GearKind.
    SetAllGearsAuto(m_);
    ShowAllAuto();
    ShowPriority();
  });
  connect(takeReference_, &QPushButton::clicked, this, [this] {
    TakeReferenceAsRequest(m_);
    for (int g = 1; g <= kGearCount; ++g) {
      // Blocking signals keeps BoxChanged from applying the text back to the model. The blocker
      // ends with each iteration.
      const QSignalBlocker block(box_[g]);
      box_[g]->setText(Whole(m_, m_.ReqSpeed[g]));
      // Only the wanted engine speeds are rewritten, because the base values are unchanged.
      reqNe_[g]->setText(QString::number(m_.ReqNe[g]));
    }
    // ShowSteps reads the box texts, so it must run after the loop has filled them.
    ShowSteps();
    emit ReferenceTaken();
  });
  connect(calculate_, &QPushButton::clicked, this, &RequestPanel::CalculateClicked);
  // The filter sends the Up key on Calcurate back to gear 1's box.
  calculate_->installEventFilter(this);
}

void RequestPanel::ShowKind(int g) {
  const bool manual = m_.GearKind[g] == RequestKind::Manual;
  kind_[g]->setText(T(manual ? TextKey::KindManual : TextKey::KindAuto));
  below_[g]->setEnabled(manual);
  above_[g]->setEnabled(manual);
  below_[g]->setText(manual ? QString::number(m_.Tolerance[g][0]) : QStringLiteral("--"));
  above_[g]->setText(manual ? QString::number(m_.Tolerance[g][1]) : QStringLiteral("--"));
  belowSpin_[g]->setEnabled(manual);
  aboveSpin_[g]->setEnabled(manual);
}

void RequestPanel::ShowAllAuto() {
  for (int g = 1; g <= kGearCount; ++g) ShowKind(g);
}

void RequestPanel::ShowPriority() {
  priority_->show();
  priority_->raise();
}

// Example: a request by engine speed with every gear AUTO shows speeds_, engineSpeeds_ and the
// priority panel, and hides FULL AUTO and O>R. While face.Asking() holds, all three panels stay
// visible but take no input. engineSpeeds_ is raised after speeds_, so it ends up in front where
// the two overlap.
void RequestPanel::ShowFace(const WindowFace& face) {
  const Face seen = face.Seen();
  const bool request = face.SeesRequest();
  const bool bySpeed = seen == Face::RequestBySpeed;
  speeds_->setVisible(request);
  engineSpeeds_->setVisible(seen == Face::RequestByEngineSpeed);
  // FULL AUTO and O>R belong to the request by road speed.
  kind_[0]->setVisible(bySpeed);
  takeReference_->setVisible(bySpeed);
  for (QWidget* w : std::initializer_list<QWidget*>{speeds_, engineSpeeds_, priority_})
    w->setEnabled(!face.Asking());
  if (request) {
    speeds_->raise();
    engineSpeeds_->raise();
  }
  if (request && AllGearsAuto(m_)) {
    ShowPriority();
  } else {
    priority_->hide();
  }
}

void RequestPanel::ShowRequests() {
  // Signals are not blocked here, so each box runs BoxChanged, which applies the text to the model
  // and refreshes the steps.
  for (int g = 1; g <= kGearCount; ++g) box_[g]->setText(Whole(m_, m_.ReqSpeed[g]));
}

// Signals are blocked so the empty text never reaches ApplyRequestBox. The requests stored in the
// model are left as they were.
void RequestPanel::ClearRequests() {
  for (int g = 1; g <= kGearCount; ++g) {
    const QSignalBlocker block(box_[g]);
    box_[g]->clear();
  }
  for (int k = 1; k < kGearCount; ++k) step_[k]->clear();
}

void RequestPanel::ShowEngineSpeeds() {
  for (int g = 1; g <= kGearCount; ++g) ShowEngineSpeed(g);
}

void RequestPanel::ShowEngineSpeed(int g) {
  baseNe_[g]->setText(QString::number(m_.BaseNe[g]));
  reqNe_[g]->setText(QString::number(m_.ReqNe[g]));
}

void RequestPanel::FocusTopGear() { box_[kGearCount]->setFocus(); }

void RequestPanel::ShowSteps() {
  for (int k = 1; k < kGearCount; ++k) step_[k]->clear();
  for (int k = 1; k < kGearCount; ++k) {
    // Steps come from the box texts. The loop stops at the first pair without a step, and the
    // labels after it stay empty.
    const auto step = RequestStep(box_[k]->text().toStdString(), box_[k + 1]->text().toStdString());
    if (!step) break;
    step_[k]->setText(QString::number(*step));
  }
}

void RequestPanel::BoxChanged(int g) {
  // ApplyRequestBox writes the parsed text into the model for gear g. If it asks for the box to be
  // cleared, the clear re-enters this method with empty text.
  const RequestBoxEdit edit = ApplyRequestBox(m_, g, box_[g]->text().toStdString());
  if (edit.clear) {
    box_[g]->clear();
    return;
  }
  ShowSteps();
}

// Same rules as the main window's key handling. Return, Enter and Down move toward gear 1, Up
// moves toward the top gear, and Left/Right add -1/+1, with non-numeric text read as 0.
// RequestChanged is emitted even when no key matched.
void RequestPanel::BoxKey(int g, int key) {
  QLineEdit* box = box_[g];
  const QString clamped = Q(ClampedRequestText(box->text().toStdString()));
  if (clamped != box->text()) box->setText(clamped);
  if (m_.Mode != Mode::Speed) return;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) && g >= 2) {
    box_[g - 1]->setFocus();
  } else if (key == Qt::Key_Up && g < kGearCount) {
    box_[g + 1]->setFocus();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    const int value = box->text().toInt() + (key == Qt::Key_Right ? 1 : -1);
    box->setText(QString::number(value));
  }
  emit RequestChanged();
}

void RequestPanel::BoxLeft(int g) {
  QLineEdit* box = box_[g];
  const QString clamped = Q(ClampedRequestText(box->text().toStdString()));
  if (clamped != box->text()) box->setText(clamped);
  if (m_.Mode == Mode::Speed) emit RequestChanged();
}

// Keys handled for a box are consumed. A focus-out event is handled and then passed on (false), so
// the line edit still sees it. A double click clears the box only in Speed mode, but it is
// consumed in every mode. Any other event goes to QObject.
bool RequestPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Up on Calcurate goes back to the 1st gear's request.
  if (watched == calculate_ && type == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up) {
    box_[1]->setFocus();
    return true;
  }
  for (int g = 1; g <= kGearCount; ++g) {
    if (watched == box_[g]) {
      if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left ||
            key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
          BoxKey(g, key);
          return true;
        }
      } else if (type == QEvent::FocusOut) {
        BoxLeft(g);
      } else if (type == QEvent::MouseButtonDblClick) {
        if (m_.Mode == Mode::Speed) box_[g]->clear();
        return true;
      }
      return false;
    }
    if (watched == baseNe_[g] && type == QEvent::MouseButtonDblClick) {
      ResetEngineSpeedRequest(m_, g);
      ShowEngineSpeed(g);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zv
