#include "mainwindow/main_window.h"
#include "widgets/qt_text.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSessionManager>
#include <QUrl>

#include "mainwindow/file_commands.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>

#include "calc/caption_text.h"
#include "calc/number_picture.h"
#include "calc/request.h"
#include "formats/number_text.h"
#include "model/text_case.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// Design client area and the outer frame around it (title bar, menu bar, borders), twips.
constexpr int kDesignClientW = 9555;
constexpr int kDesignClientH = 6660;
constexpr int kFrameW = 9720 - kDesignClientW;
constexpr int kFrameH = 7400 - kDesignClientH;

// The family that stands for the Japanese Gothic font of the design.
QString JapaneseFont() { return QStringLiteral("IPAPGothic"); }

}  // namespace

MainWindow::MainWindow(Model& model, QWidget* parent) : QMainWindow(parent), m_(model) {
  setObjectName(QStringLiteral("Form2"));
  BuildForm2(*this, c_);
  shade_.fill(Shade::Grey);
  view_.title = m_.ProductName;
  ConnectPlanEditing();
  ConnectRequestMode();
  files_ = new FileCommands(m_, *this);
  startDataPath_ = m_.DataPath;
  ConnectFileCommands();
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setSingleShot(true);
  timer1_->setInterval(10);
  connect(timer1_, &QTimer::timeout, this, &MainWindow::RunSearch);
  LoadSetUp();
  ApplyView();
}

void MainWindow::LoadSetUp() {
  // 1. Japanese texts need the Japanese font.
  if (m_.JapanLocale == 1) {
    for (QWidget* w : std::initializer_list<QWidget*>{c_.Picture20, c_.Label23, c_.Text6}) {
      QFont f = w->font();
      f.setFamily(JapaneseFont());
      w->setFont(f);
    }
    for (QPushButton* b : {c_.Picture20->Answer8(), c_.Picture20->Answer9()}) {
      b->setStyleSheet(QStringLiteral("font: 8pt \"%1\";").arg(JapaneseFont()));
    }
  }
  // 2. Only the first instance offers the options.
  if (m_.FirstInstance == 0) c_.menu_opt->menuAction()->setVisible(false);
  // 4. Design size, centred, then where the window stood last time.
  m_.Caller = Caller::Form2Load;
  resize(Px(kDesignClientW), Px(kDesignClientH) + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.center() - QPoint(width() / 2, height() / 2));
  }
  const auto top = RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Top");
  const auto left = RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Left");
  const auto topTw = ParseInt32(top);
  const auto leftTw = ParseInt32(left);
  if (topTw && leftTw) move(Px(*leftTw), Px(*topTw));
  m_.Caller = Caller::None;
  // 5. Tolerances and gear colours.
  for (int g = 1; g <= kGearCount; ++g) {
    m_.Tolerance[g] = {1, 1};
    const QString color = GearColor(m_.Colors[g]).name();
    for (QLabel* l : {c_.Label1[g], c_.Label2[g], c_.Label9[g], c_.Label31[g], c_.Label32[g],
                      c_.Label33[g], c_.Label44[g]}) {
      QString style = l->styleSheet();
      style.replace(QRegularExpression(QStringLiteral("(^|;)\\s*color:[^;]*")),
                    QStringLiteral("\\1 color: %1").arg(color));
      l->setStyleSheet(style);
    }
  }
  // 6. Picture sizes the screen can hold.
  const int w = QGuiApplication::primaryScreen() != nullptr
                    ? QGuiApplication::primaryScreen()->size().width()
                    : 1280;
  int largest = 6;
  if (w >= 630 && w <= 650) largest = 3;
  if (w >= 790 && w <= 810) largest = 4;
  if (w >= 1014 && w <= 1034) largest = 5;
  for (int k = largest; k <= 5; ++k) {
    c_.clip[static_cast<std::size_t>(k)]->setEnabled(false);
    c_.bmp[static_cast<std::size_t>(k)]->setEnabled(false);
  }
}

void MainWindow::ApplyView() {
  setWindowTitle(Q(view_.title));
  c_.Command7->setEnabled(view_.restoreEnabled);
  c_.f_rest->setEnabled(view_.restoreEnabled);
}

void MainWindow::ShowMachineTitle() {
  view_.title = m_.ProductName + "[" + UpperAscii(m_.MachineName) + "]";
  ApplyView();
}

void MainWindow::Beep() {
  ++beeps_;
  QApplication::beep();
}

// --- files and the end of the run ---

void MainWindow::ConnectFileCommands() {
  connect(c_.menu_list_load, &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::List); });
  connect(c_.menu_data_load, &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::Data); });
  connect(c_.Command3, &QPushButton::clicked, this, [this] { files_->ShowLoadDialog(Mode::Data); });
  connect(c_.menu_qr, &QAction::triggered, this, [this] { files_->ShowLoadDialog(Mode::Qr); });
  connect(c_.menu_data_ref, &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::Ref); });
  connect(c_.Command5, &QPushButton::clicked, this,
          [this] { files_->OpenDialog(DialogMode::Save); });
  connect(c_.menu_save, &QAction::triggered, this, [this] { files_->ShowSaveDialog(); });
  connect(c_.menu_del, &QAction::triggered, this, [this] { files_->ShowDeleteDialog(); });
  connect(c_.menu_quit, &QAction::triggered, this, &QWidget::close);
  connect(c_.menu_his_clear[1], &QAction::triggered, this, [this] { files_->ClearHistory(); });
  connect(c_.menu_folder, &QAction::triggered, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(startDataPath_)));
  });
  // A desktop logout waits while the plan has unsaved changes.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    if (m_.QuickQuit == YesNo::Yes || m_.Changed != Changed::Yes) return;
    if (manager.allowsInteraction()) {
      const QString text = m_.JapanLocale == 1
                               ? QStringLiteral(
                                     "Windowsの終了処理を停止しました\r\n「ぞるばんた君」終了後再度"
                                     "終了処理を実行して下さい")
                               : QStringLiteral(
                                     "Now Stopped Windows Shutdown Proccess\r\nPlease do Shutdown "
                                     "again after Mr.Zorvanta finished !");
      QMessageBox::information(this, windowTitle(), text);
      manager.release();
    }
    manager.cancel();
    files_->CloseRequested();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!files_->CloseRequested()) {
    event->ignore();
    return;
  }
  files_->Unload();
  event->accept();
}

// --- resizing ---

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Relayout();
}

void MainWindow::Relayout() {
  const int clientW = Tw(c_.client->width());
  const int clientH = Tw(c_.client->height());
  ApplyResize(clientW + kFrameW, clientH + kFrameH, clientW, clientH);
}

void MainWindow::ApplyResize(int outerW, int outerH, int clientW, int clientH) {
  if (m_.Caller == Caller::Form1Timer || m_.Caller == Caller::Form2Load ||
      m_.Mode == Mode::Basing) {
    return;
  }
  layout_ = ComputeResizeLayout(outerW, outerH, clientW, clientH, layout_);
  const ResizeLayout& l = layout_;
  c_.Text6->resize(c_.Text6->width(), Px(l.text6Height));
  c_.Picture19->setGeometry(c_.Picture19->x(), c_.Picture19->y(), Px(l.picture19Width),
                            Px(l.picture19Height));
  c_.HScroll1->setGeometry(c_.HScroll1->x(), Px(l.hscroll1Top), Px(l.hscrollWidth),
                           c_.HScroll1->height());
  c_.HScroll2->setGeometry(c_.HScroll2->x(), Px(l.hscroll2Top), Px(l.hscrollWidth),
                           c_.HScroll2->height());
  c_.Picture29->move(c_.Picture29->x(), Px(l.picture29Top));
  c_.Picture9->move(Px(l.picture9Left), Px(l.picture9Top));
  for (QWidget* w :
       std::initializer_list<QWidget*>{c_.HScroll1, c_.HScroll2, c_.Picture29, c_.Picture9}) {
    w->raise();
  }
  DrawChart();
}

// --- chart ---

void MainWindow::ResetChart() {
  const Caller saved = m_.Caller;
  m_.Caller = Caller::Init;
  c_.Picture19->SetGrid(m_.MaxNe, m_.MaxSpeed);
  c_.HScroll1->setMaximum(m_.MaxNe);
  c_.HScroll2->setMaximum(m_.MaxNe);
  c_.HScroll2->setValue(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  m_.Caller = saved == Caller::Init ? Caller::None : saved;
}

void MainWindow::DrawChart() {
  if (m_.MachineKey.empty()) return;
  DrawSpeedChart(*c_.Picture19->Area(), m_);
}

// --- recalculation ---

void MainWindow::SetShade(int g, Shade shade) {
  shade_[static_cast<std::size_t>(g)] = shade;
  const char* back = shade == Shade::Red      ? "rgb(255,0,0)"
                     : shade == Shade::Yellow ? "rgb(255,255,0)"
                                              : "rgb(192,192,192)";
  c_.Label12[g]->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: rgb(0,0,128); font: 15pt \"Arial\"; }"
                     "QLabel:disabled { color: rgb(128,128,128); }")
          .arg(QLatin1String(back)));
}

void MainWindow::ApplyTexts(const SpeedTableTexts& t) {
  if (!t.computed) return;
  lastTexts_ = t;
  for (int g = 1; g <= kGearCount; ++g) {
    c_.Label9[g]->setText(Q(t.speed[g]));
    c_.Label11[g]->setText(Q(t.neAfterShift[g]));
    c_.Label10[g]->setText(Q(t.neDiff[g]));
    c_.LabelDif[g]->setText(Q(t.dif[g]));
    // Yellow marks a gear not faster than its neighbour below, or one whose neighbour above
    // is not faster; red (a forbidden 3rd/4th pair) stays red.
    if (shade_[static_cast<std::size_t>(g)] != Shade::Red) {
      SetShade(g, t.notFaster[g] ? Shade::Yellow : Shade::Grey);
    }
  }
  for (int k = 1; k < kGearCount; ++k) c_.Label40[k]->setText(Q(t.step[k]));
  for (int i = 0; i < t.slowerPairs; ++i) Beep();
}

void MainWindow::Recalculate() {
  ++recalcs_;
  const SpeedTableTexts texts = RecalcSpeedTable(m_);
  ApplyTexts(texts);
  if (texts.computed) DrawChart();
  TrackChanges(m_, texts.computed ? texts : lastTexts_, view_);
  ApplyView();
}

// --- machine and plan display ---

void MainWindow::MachineLoaded() {
  m_.Caller = Caller::Module1;
  for (int g = 1; g <= kGearCount; ++g) {
    c_.Label2[g]->clear();
    c_.Text1[g]->clear();
  }
  for (int k = 1; k < kGearCount; ++k) {
    c_.Label39[k]->clear();
    c_.Label25[k]->clear();
  }
  ResetChart();
  ShowMachineTitle();
  c_.Label6->setText(Q(m_.PrimaryTable[m_.PrimaryIdx].Label));
  c_.Label8->setText(Q(m_.FinalTable[m_.FinalIdx].Label));
  for (QWidget* w : std::initializer_list<QWidget*>{c_.Label6, c_.Label8, c_.Spin4, c_.Spin5}) {
    w->setEnabled(false);
  }
  // Nothing calculated yet.
  for (QWidget* w :
       std::initializer_list<QWidget*>{c_.Picture1, c_.Picture2, c_.Picture3, c_.Picture4,
                                       c_.Picture9, c_.Picture12, c_.Picture30, c_.Label23}) {
    w->hide();
  }
  c_.Picture20->hide();
  c_.Picture19->Area()->Clear();
  c_.Picture19->Legend()->hide();
  c_.Command4->setEnabled(false);
  c_.Command5->setEnabled(false);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb, c_.f_calc, c_.f_comp})
    a->setEnabled(false);
  c_.menu_edit->menuAction()->setEnabled(false);
  c_.menu_edit->setEnabled(false);
  c_.HScroll1->setEnabled(false);
  c_.HScroll2->setEnabled(false);
  c_.Text6->clear();
  c_.Text6->hide();
  c_.Label13->hide();
  SetShade(3, Shade::Grey);
  SetShade(4, Shade::Grey);
  view_.restoreEnabled = false;
  ApplyView();
  m_.Caller = Caller::None;
}

void MainWindow::ShowReferenceColumn() {
  const char sep = m_.DecimalSep;
  for (int g = 1; g <= kGearCount; ++g) {
    c_.Label2[g]->setText(Q(FixCaption(4, FormatPicture(m_.RefSpeed[g], kSpeedPicture, sep))));
  }
  for (int k = 1; k < kGearCount; ++k) {
    c_.Label39[k]->setText(Q(FixCaption(3, FormatPicture(m_.RefSpeedStep[k], kStepPicture, sep))));
  }
}

void MainWindow::SetPlanEditing(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{c_.Command11, c_.Text2, c_.Text3, c_.Text4,
                                                    c_.Text6, c_.HScroll1, c_.HScroll2}) {
    w->setEnabled(enabled);
  }
  for (int g = 1; g <= kGearCount; ++g) {
    c_.Label12[g]->setEnabled(enabled);
    c_.Spin6[g]->setEnabled(enabled);
  }
}

void MainWindow::PlanShown(const PlanLoad& load) {
  if (!load.ok) return;
  m_.Caller = Caller::Module1;
  ResetChart();
  m_.Caller = Caller::Module1;
  c_.Label6->setText(Q(m_.PrimaryTable[m_.PrimaryIdx].Label));
  c_.Label8->setText(Q(m_.FinalTable[m_.FinalIdx].Label));
  for (int g = 1; g <= kGearCount; ++g) c_.Label12[g]->setText(Q(m_.GearCode[g][m_.GearSel[g]]));
  ShowReferenceColumn();
  m_.Caller = Caller::Init;
  c_.HScroll1->setValue(m_.ShiftNe);
  m_.Caller = Caller::Module1;
  c_.Text6->setPlainText(Q(m_.Remark));
  c_.Text3->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  c_.Text4->setText(QString::number(m_.ShiftNe));
  c_.Text2->setText(
      QString::number(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe)))));

  for (QWidget* w : std::initializer_list<QWidget*>{
           c_.Text6, c_.Picture2, c_.Picture12, c_.Picture3, c_.Picture14, c_.Picture15, c_.Label13,
           c_.Picture29, c_.HScroll1, c_.HScroll2}) {
    w->show();
  }
  c_.Picture3->raise();
  for (QWidget* w :
       std::initializer_list<QWidget*>{c_.Picture4, c_.Picture30, c_.Picture9, c_.Picture1}) {
    w->hide();
  }
  c_.Picture19->Legend()->RequestTitle()->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{c_.Label6, c_.Label8, c_.Command5, c_.Spin5}) {
    w->setEnabled(true);
  }
  c_.Spin4->setEnabled(m_.PrimaryCount >= 2);
  SetPlanEditing(true);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(true);
  c_.menu_edit->setEnabled(true);
  c_.menu_edit->menuAction()->setEnabled(true);
  c_.f_calc->setEnabled(false);
  c_.Picture28->unsetCursor();

  SetShade(3, Shade::Grey);
  SetShade(4, Shade::Grey);
  ApplyTexts(load.texts);
  DrawChart();

  if (load.inconsistent) {
    c_.Picture20->Ask(m_.Msg[kMsgDataNotCorrect], m_.Msg[kMsgRecalcBySpeed],
                      m_.Msg[kMsgReadMissionPlan]);
    // Solving from the stored speeds needs the request mode; until then only the stored
    // plan can be taken.
    c_.Picture20->Answer8()->setEnabled(false);
    SetPlanEditing(false);
  }
  c_.Picture19->Legend()->show();
  c_.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("CHG"));
  c_.Command4->setEnabled(true);
  c_.f_comp->setEnabled(true);
  view_.restoreEnabled = false;
  ApplyView();
  m_.Caller = Caller::None;
}

void MainWindow::RestorePlan() {
  const PlanLoad load = Restore(
      m_, view_, m_.JapanLocale == 1 ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252);
  PlanShown(load);
}

// --- mode button ---

void MainWindow::ModeButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    if (m_.Mode == Mode::Speed) {
      m_.Mode = Mode::Rpm;
      c_.Picture30->show();
      c_.Picture30->raise();
      for (QWidget* w : std::initializer_list<QWidget*>{c_.Command1[0], c_.Command10, c_.Command11})
        w->hide();
      FillEngineSpeedRequests(m_);
      for (int g = 1; g <= kGearCount; ++g) ShowEngineSpeedRequest(g);
    } else if (m_.Mode == Mode::Rpm) {
      m_.Mode = Mode::Speed;
      c_.Picture30->hide();
      for (QWidget* w : std::initializer_list<QWidget*>{c_.Command1[0], c_.Command10, c_.Command11})
        w->show();
    }
    return;
  }
  if (button != Qt::LeftButton) return;
  if (m_.Mode == Mode::Change) {
    c_.Picture19->Area()->Clear();
    EnterRequestMode();
    return;
  }
  if (m_.Mode == Mode::Speed || m_.Mode == Mode::Rpm) {
    c_.Picture19->Area()->Clear();
    LeaveRequestMode();
    return;
  }
  if (m_.Mode != Mode::Basing) return;
  c_.Picture19->Area()->Clear();
  c_.Command4->setEnabled(true);
  c_.f_comp->setEnabled(true);
  m_.Caller = Caller::Module1;
  c_.Label6->setText(Q(m_.PrimaryTable[m_.PrimaryIdx].Label));
  c_.Label8->setText(Q(m_.FinalTable[m_.FinalIdx].Label));
  c_.Text6->show();
  c_.Label13->show();
  for (int g = 1; g <= kGearCount; ++g) c_.Label12[g]->setText(Q(m_.GearCode[g][m_.GearFirst[g]]));
  c_.Picture2->show();
  c_.Picture3->show();
  c_.Picture12->show();
  c_.Picture12->raise();
  c_.Picture15->hide();
  c_.Label13->show();
  c_.Command11->setEnabled(true);
  c_.Label6->setEnabled(true);
  c_.Label8->setEnabled(true);
  c_.Spin5->setEnabled(true);
  c_.Spin4->setEnabled(m_.PrimaryCount >= 2);
  SetPlanEditing(true);
  c_.Picture29->show();
  for (QScrollBar* s : {c_.HScroll1, c_.HScroll2}) {
    s->show();
    s->setEnabled(true);
  }
  const Caller saved = m_.Caller;
  m_.Caller = Caller::Init;
  c_.HScroll1->setValue(m_.ShiftNe);
  c_.HScroll2->setValue(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  m_.Caller = saved;
  c_.Text2->setText(QString::number(c_.HScroll2->value()));
  c_.Text3->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  c_.Text4->setText(QString::number(m_.ShiftNe));
  Recalculate();
  m_.Caller = Caller::None;
  m_.Mode = Mode::Change;
  m_.NoChangeTrack = -1;
  c_.Picture19->Legend()->show();
  c_.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("CHG"));
  c_.f_calc->setEnabled(false);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(true);
  c_.Command5->setEnabled(true);
  c_.menu_edit->setEnabled(true);
  c_.menu_edit->menuAction()->setEnabled(true);
  c_.Picture28->unsetCursor();
  // The window's own layout applies from now on.
  Relayout();
}

}  // namespace zv
