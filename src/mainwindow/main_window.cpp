/*
 * Sets up the main window: it creates the panels, the menus and the log, file and extension
 * commands, wires their signals together, and shows one face at a time. ShowFace hands the face to
 * every panel and to the menus; a question lays its panel over the face below and returns to that
 * face when answered. Plan edits come back as PlanEdit values that ShowEdit turns into texts,
 * chart drawing and command states, and every plan drawing also recolours the log dots. Resizing
 * is measured in twips and laid out by ComputeResizeLayout, except during start-up and before work
 * on a fresh machine.
 */
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSessionManager>
#include <QUrl>

#include "calc/request.h"
#include "calc/unsaved_changes.h"
#include "dialogs/about_dialog.h"
#include "dialogs/color_dialog.h"
#include "dialogs/compare_dialog.h"
#include "dialogs/plan_selection_dialog.h"
#include "dialogs/settings_dialog.h"
#include "formats/number_text.h"
#include "formats/regional_settings.h"
#include "mainwindow/chart_panel.h"
#include "mainwindow/extension_menu.h"
#include "mainwindow/gear_pair_table.h"
#include "mainwindow/log_commands.h"
#include "mainwindow/main_menus.h"
#include "mainwindow/message_panel.h"
#include "mainwindow/plan_panel.h"
#include "mainwindow/request_panel.h"
#include "mainwindow/search_run.h"
#include "mainwindow/sheet_export.h"
#include "model/caller_scope.h"
#include "model/text_case.h"
#include "shell/messages.h"
#include "shell/registry.h"
#include "widgets/qt_text.h"
#include "widgets/speed_chart.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"

namespace zv {
namespace {

// Design client area and the outer frame around it (title bar, menu bar, borders), twips.
constexpr int kDesignClientW = 9555;
constexpr int kDesignClientH = 6660;
// The frame is the outer design size less the client: 9720 - 9555 = 165 wide and 7400 - 6660 = 740
// high; Relayout adds it back to the measured client to get an outer size.
constexpr int kFrameW = 9720 - kDesignClientW;
constexpr int kFrameH = 7400 - kDesignClientH;

}  // namespace

MainWindow::MainWindow(Model& model, SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), m_(model), store_(store) {
  setObjectName(QStringLiteral("Form2"));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Form2Client"));
  client_->setAutoFillBackground(true);
  QPalette pal = client_->palette();
  // The client area's own palette fills it in dark blue behind the panels.
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  client_->setPalette(pal);
  setCentralWidget(client_);

  // The order of construction matters: the plan panel is placed in menus_->Bar(), so menus_ comes
  // first; LogCommands takes the chart's area, so chart_ precedes it; SheetExport takes the
  // gear-pair table.
  menus_ = new MainMenus(m_.Texts, *this, client_);
  plan_ = new PlanPanel(m_, view_, client_, menus_->Bar(), [this] { Beep(); });
  request_ = new RequestPanel(m_, client_);
  pairs_ = new GearPairTable(m_.Texts, client_);
  chart_ = new ChartPanel(m_, client_);
  search_ = new SearchRun(m_, client_);
  questions_ = new MessagePanel(m_.Texts, client_);
  sheets_ = new SheetExport(m_, *pairs_, *this);
  logs_ = new LogCommands(m_, store_, *this, *chart_->Area());
  view_.title = m_.ProductName;
  // Connect runs before FileCommands exists; its handlers reach files_ through this only when they
  // fire, by which time it is set.
  Connect();
  ConnectLogCommands();
  files_ = new FileCommands(m_, store_, *this);
  extensions_ = new ExtensionMenu(m_, store_, *menus_->ExtensionsMenu(), *this);
  // The Folder command opens the data path as it was at start, even if m_.DataPath changes later.
  startDataPath_ = m_.DataPath;
  ConnectFileCommands();
  // Placement and colours are read before the first face; a machine already known starts in
  // Basing, none in NoMachine.
  LoadSetUp();
  ShowFace(m_.MachineKey.empty() ? Face::NoMachine : Face::Basing);
}

MainWindow::~MainWindow() {
  // The controls lose the focus while they are destroyed; nothing may reach the window then.
  for (QObject* panel : std::initializer_list<QObject*>{plan_, request_, pairs_, chart_, search_,
                                                        questions_, menus_}) {
    panel->blockSignals(true);
  }
}

void MainWindow::LoadSetUp() {
  // Only the first instance offers the options.
  if (m_.FirstInstance == 0) menus_->ShowOptions(false);
  // Design size, centred, then where the window stood last time.
  {
    // While this scope sets the caller to Form2Load, ApplyResize returns at once, so resizing and
    // moving here never lay out the panels.
    const CallerScope laying(m_, Caller::Form2Load);
    // The design size is that of the client; the menu bar's height is added so the client keeps
    // that size.
    resize(Px(kDesignClientW), Px(kDesignClientH) + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect avail = screen->availableGeometry();
      move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    // Both coordinates must parse; if either is missing or not a number, the centred position
    // stays.
    const auto topTw =
        ParseInt32(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Top"));
    const auto leftTw =
        ParseInt32(store_.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Left"));
    if (topTw && leftTw) {
      // The stored corner may be from another monitor set-up, or edited by hand.
      QList<QRect> screens;
      for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
      move(PlaceOnScreens(Px(*leftTw), Px(*topTw), frameGeometry().size(), screens));
    }
  }
  // Tolerances and gear colours.
  ResetTolerances(m_);
  ApplyGearColors();
  // Picture sizes the screen can hold.
  const int w = QGuiApplication::primaryScreen() != nullptr
                    ? QGuiApplication::primaryScreen()->size().width()
                    : 1280;
  // Only the three width bands narrow the choice. Example: w = 800 gives 4, and LimitPictureSizes
  // then disables 1024*768 and 1280*960; w = 1366 keeps 6.
  int largest = 6;
  if (w >= 630 && w <= 650) largest = 3;
  if (w >= 790 && w <= 810) largest = 4;
  if (w >= 1014 && w <= 1034) largest = 5;
  menus_->LimitPictureSizes(largest);
}

void MainWindow::Connect() {
  connect(plan_, &PlanPanel::Edited, this, &MainWindow::ShowEdit);
  // ReferenceTaken goes through a lambda, so ShowEdit runs with its default fromList.
  connect(plan_, &PlanPanel::ReferenceTaken, this, [this](const PlanEdit& e) { ShowEdit(e); });
  connect(plan_, &PlanPanel::EngineSpeedTyped, this, &MainWindow::EngineSpeedTyped);
  connect(plan_, &PlanPanel::RestoreClicked, this, &MainWindow::RestorePlan);
  connect(plan_, &PlanPanel::RemarkEdited, this, &MainWindow::ApplyView);
  connect(menus_->RestoreItem(), &QAction::triggered, this, &MainWindow::RestorePlan);
  connect(chart_, &ChartPanel::ShiftMoved, this, &MainWindow::ShiftSliderMoved);
  connect(chart_, &ChartPanel::CheckMoved, this, &MainWindow::CheckSliderMoved);
  // A right click or a double click on the chart opens the gear-pair table, unless the
  // 3rd/4th pair is one the machine cannot take.
  connect(chart_, &ChartPanel::RightClicked, this, &MainWindow::OpenGearPairTable);
  connect(chart_, &ChartPanel::DoubleClicked, this, &MainWindow::OpenGearPairTable);
  // The Combination item toggles the table without the forbidden-pair check of OpenGearPairTable;
  // the item itself is disabled through ShowFace while the pair is not keepable.
  connect(menus_->CombinationItem(), &QAction::triggered, this, [this] { pairs_->Toggle(m_); });
  // The Mode menu item acts as a left click on the Mode button.
  connect(menus_->ModeItem(), &QAction::triggered, this, [this] { ModeButton(Qt::LeftButton); });
  // The Mode button is watched for mouse releases so the button pressed reaches ModeButton; see
  // eventFilter.
  menus_->ModeButton()->installEventFilter(this);
  // PanelAnswered reads which question is shown to decide what each of the two answers means.
  connect(questions_, &MessagePanel::Answered8, this, [this] { PanelAnswered(true); });
  connect(questions_, &MessagePanel::Answered9, this, [this] { PanelAnswered(false); });
  connect(request_, &RequestPanel::RequestChanged, this, &MainWindow::DrawRequestDiagram);
  connect(request_, &RequestPanel::ReferenceTaken, this, [this] {
    // A reference taken into the request resets the axes before the diagram is redrawn on them.
    ResetChart();
    DrawRequestDiagram();
  });
  connect(request_, &RequestPanel::CalculateClicked, this, &MainWindow::StartCalculation);
  connect(menus_->CalculateItem(), &QAction::triggered, this, &MainWindow::CalculateMenu);
  connect(search_, &SearchRun::Due, this, &MainWindow::RunSearch);
  // The plan on paper and as a picture.
  for (int i = 2; i <= 5; ++i) {
    connect(menus_->ClipItem(i), &QAction::triggered, this,
            [this, i] { sheets_->CopyToClipboard(i); });
    connect(menus_->BmpItem(i), &QAction::triggered, this, [this, i] { sheets_->SaveBmp(i); });
  }
  connect(menus_->PrintItem(), &QAction::triggered, this, [this] { sheets_->Print(); });
  connect(menus_->CompareButton(), &QPushButton::clicked, this, &MainWindow::OpenComparison);
  connect(menus_->CompareItem(), &QAction::triggered, this, &MainWindow::OpenComparison);
  connect(menus_->AboutItem(), &QAction::triggered, this, &MainWindow::OpenAbout);
  connect(menus_->SetUpItem(), &QAction::triggered, this, &MainWindow::OpenSettings);
  connect(menus_->ColorItem(), &QAction::triggered, this, &MainWindow::OpenColors);
  menus_->PrinterPicture()->installEventFilter(this);
}

void MainWindow::ApplyView() {
  setWindowTitle(Q(view_.title));
  plan_->ShowRestore(view_.restoreEnabled);
  menus_->RestoreItem()->setEnabled(view_.restoreMenuEnabled);
}

// --- faces ---

void MainWindow::ShowFace(Face face) {
  // below is only set when a question first appears, so a question asked over another question
  // still returns to the face under both.
  if (face == Face::Question && face_.face != Face::Question) face_.below = face_.face;
  // Read before face_.face changes, to know whether the window must come back into view.
  const bool wasSelecting = face_.face == Face::Selecting;
  face_.face = face;
  plan_->ShowFace(face_);
  request_->ShowFace(face_);
  chart_->ShowFace(face_);
  search_->ShowFace(face_);
  questions_->ShowFace(face_);
  // The gear-pair table belongs to the plan.
  if (face_.Seen() != Face::Plan) pairs_->Close();
  RefreshCommands();
  ApplyView();
  // While the face is Selecting the main window is hidden; the next face shows it again.
  if (face == Face::Selecting) {
    hide();
  } else if (wasSelecting) {
    show();
  }
}

Face MainWindow::RequestFace() const {
  return m_.Mode == Mode::Rpm ? Face::RequestByEngineSpeed : Face::RequestBySpeed;
}

void MainWindow::RefreshCommands() { menus_->ShowFace(face_, !IsForbiddenPair(m_)); }

void MainWindow::Beep() {
  // Each beep is counted in beeps_ as well as sounded.
  ++beeps_;
  QApplication::beep();
}

// --- what a plan action did ---

void MainWindow::ShowEdit(const PlanEdit& edit, bool fromList) {
  plan_->ShowSelections();
  // A recalculated edit brings new texts, and the chart is redrawn only when they hold computed
  // values; an edit without recalculation only updates the forbidden mark.
  if (edit.recalculated) {
    ++recalcs_;
    plan_->ShowTexts(edit.texts, edit.forbidden);
    if (edit.texts.computed) DrawChart();
  } else {
    plan_->ShowForbidden(edit.forbidden);
  }
  // Edits of gear 3 or 4 can change whether the pair is forbidden, so the commands are refreshed;
  // a forbidden pair picked from the gear-pair table closes the table with a beep.
  if (edit.gear == 3 || edit.gear == 4) {
    RefreshCommands();
    if (edit.forbidden && fromList) {
      pairs_->Close();
      Beep();
    }
  }
  if (edit.recalculated && edit.gear != 0) pairs_->Refresh(m_);
  ApplyView();
}

void MainWindow::ShiftSliderMoved(int rpm) {
  // The model takes the value first; the plan's box then shows the slider value and ShowEdit
  // redraws what the edit changed.
  const PlanEdit edit = SetShiftNe(m_, view_, rpm);
  plan_->ShowShiftNe(rpm);
  ShowEdit(edit);
}

void MainWindow::CheckSliderMoved(int rpm) {
  const PlanEdit edit = SetCheckNe(m_, view_, rpm);
  plan_->ShowCheckNe(rpm);
  ShowEdit(edit);
}

void MainWindow::EngineSpeedTyped(bool shift, int rpm) {
  // The slider takes the value and reports it; above its range (MaxNe) it stops at its end.
  const int stopped = chart_->MoveSlider(shift, rpm);
  // If the slider took the value as typed, the box already matches; otherwise the box is set to
  // where the slider stopped, e.g. 9000 typed on a slider ending at 8000 shows 8000.
  if (stopped == rpm) return;
  if (shift) {
    plan_->ShowShiftNe(stopped);
  } else {
    plan_->ShowCheckNe(stopped);
  }
}

void MainWindow::OpenComparison() {
  // One comparison at a time, and only once a machine is loaded; compare_ is cleared when the
  // dialog finishes, and Qt deletes the dialog on close.
  if (compare_ != nullptr || m_.MachineKey.empty()) return;
  compare_ = new CompareDialog(m_, this);
  compare_->setAttribute(Qt::WA_DeleteOnClose);
  compare_->setWindowModality(Qt::ApplicationModal);
  connect(compare_, &QDialog::finished, this, [this] { compare_ = nullptr; });
  compare_->show();
}

void MainWindow::CheckMachineExtension() { extensions_->CheckLoadedMachine(); }

void MainWindow::ApplyGearColors() {
  plan_->ApplyGearColors();
  // Gears are indexed from 1 to kGearCount; each gear's colour goes to its label in the gear-pair
  // table and to its three cells.
  for (int g = 1; g <= kGearCount; ++g) {
    const QString color = GearColor(m_.Colors[g]).name();
    SetTextColor(pairs_->GearLabels()[g], color);
    for (int column = 0; column < 3; ++column) SetTextColor(pairs_->Cells(column)[g], color);
  }
  // The chart takes the new colours, except before work started on a fresh machine.
  if (m_.Mode == Mode::Speed || m_.Mode == Mode::Rpm) {
    DrawRequestDiagram();
  } else if (m_.Mode != Mode::Basing) {
    DrawChart();
  }
}

// The dialogs open one at a time, modal, and are gone when they close.
void MainWindow::OpenAbout() {
  if (open_ != nullptr) return;
  open_ = new AboutDialog(m_, this);
  open_->setAttribute(Qt::WA_DeleteOnClose);
  open_->setWindowModality(Qt::ApplicationModal);
  connect(open_, &QDialog::finished, this, [this] { open_ = nullptr; });
  open_->show();
}

void MainWindow::OpenSettings() {
  if (open_ != nullptr) return;
  // The window rests while the settings are edited; they apply at the next start.
  open_ = new SettingsDialog(m_, store_, this);
  open_->setAttribute(Qt::WA_DeleteOnClose);
  open_->setWindowModality(Qt::ApplicationModal);
  connect(open_, &QDialog::finished, this, [this] {
    open_ = nullptr;
    show();
  });
  // Hidden only after the dialog is made; the finished handler shows the window again.
  hide();
  open_->show();
}

void MainWindow::OpenColors() {
  if (open_ != nullptr) return;
  auto* colors = new ColorDialog(m_, store_, this);
  open_ = colors;
  open_->setAttribute(Qt::WA_DeleteOnClose);
  open_->setWindowModality(Qt::ApplicationModal);
  // Applied recolours the window while the dialog stays open.
  connect(colors, &ColorDialog::Applied, this, &MainWindow::ApplyGearColors);
  connect(open_, &QDialog::finished, this, [this] { open_ = nullptr; });
  open_->show();
}

void MainWindow::OpenGearPairTable() {
  // Unlike the Combination item, chart clicks do nothing while the pair is forbidden.
  if (!IsForbiddenPair(m_)) pairs_->Toggle(m_);
}

// --- chart ---

void MainWindow::ResetChart() {
  // ResetAxes returns the check speed the new axes start with; the model and the plan's box take
  // it, so slider, model and text agree.
  const int check = chart_->ResetAxes(m_);
  SetCheckNe(m_, view_, check, false);
  plan_->ShowCheckNe(check);
}

void MainWindow::DrawChart() {
  chart_->DrawPlan(m_, m_.Mode != Mode::Basing);
  // Every plan drawing also recolours the log's dots and recounts its figures for the gears now
  // shown.
  logs_->PlanChanged();
}

void MainWindow::DrawRequestDiagram() { chart_->DrawRequest(m_, m_.Mode != Mode::Basing); }

// --- machine and plan display ---

void MainWindow::MachineLoaded() {
  // The log follows the new machine before the reference, the requests and the chart are cleared.
  logs_->PlanChanged();
  plan_->ClearReference();
  request_->ClearRequests();
  ResetChart();
  // The title carries the machine name in upper case, e.g. machine "ab1" gives the product name
  // followed by "[AB1]".
  view_.title = m_.ProductName + "[" + UpperAscii(m_.MachineName) + "]";
  plan_->ShowSelections();
  // Nothing calculated yet.
  chart_->Clear();
  plan_->ShowRemark();
  plan_->ShowForbidden(false);
  view_.OfferRestore(false);
  ShowFace(Face::Basing);
}

void MainWindow::PlanShown(const PlanLoad& load) {
  // A load that failed leaves the window as it was.
  if (!load.ok()) return;
  ResetChart();
  plan_->ShowSelections();
  plan_->ShowReference();
  chart_->SetShiftSlider(m_.ShiftNe);
  plan_->ShowRemark();
  plan_->ShowValues();
  pairs_->Close();
  plan_->ShowTexts(load.texts, IsForbiddenPair(m_));
  view_.OfferRestore(false);
  // The face is set before DrawChart and before the question, so a DataNotCorrect question lies
  // over the plan and returns to it.
  ShowFace(Face::Plan);
  DrawChart();
  if (load.inconsistent) Ask(Question::DataNotCorrect);
  // The window's own layout applies from now on, as after Mode.
  Relayout();
}

void MainWindow::RestorePlan() { PlanShown(Restore(m_, view_, LegacyEncodingOf(m_))); }

// --- the question panel ---

void MainWindow::Ask(Question question) {
  questions_->Ask(question, m_.Texts);
  ShowFace(Face::Question);
}

Question MainWindow::Asked() const { return questions_->Asked(); }

void MainWindow::QuestionAnswered() {
  if (face_.Asking()) ShowFace(face_.below);
}

void MainWindow::PanelAnswered(bool left) {
  // The question shown decides what its answers mean.
  const Question question = questions_->Asked();
  if (question == Question::DataNotCorrect) {
    // QuestionAnswered comes first, so the face below is back before ModeButton and
    // StartCalculation act on it.
    QuestionAnswered();
    if (left) {
      // "Recalc by SPEED": the gear rows that reach the stored speeds are searched; every
      // request not set yet takes the stored speed of its gear.
      ModeButton(Qt::LeftButton);
      StartCalculation();
    }
    // "Read Mission Plan": the plan stays as read from the file.
  } else if (question == Question::NoCombination) {
    AnswerNoCombination(left);
  } else {
    // Any other question is answered by FileCommands.
    files_->Answer(left);
  }
}

// --- files and the end of the run ---

void MainWindow::ConnectFileCommands() {
  connect(menus_->ListLoadItem(), &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::List); });
  connect(menus_->DataLoadItem(), &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::Data); });
  connect(menus_->LoadButton(), &QPushButton::clicked, this,
          [this] { files_->ShowLoadDialog(Mode::Data); });
  connect(menus_->QuickRatioItem(), &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::Qr); });
  connect(menus_->ReferenceItem(), &QAction::triggered, this,
          [this] { files_->ShowLoadDialog(Mode::Ref); });
  connect(menus_->SaveButton(), &QPushButton::clicked, this, [this] { files_->ShowSaveDialog(); });
  connect(menus_->SaveItem(), &QAction::triggered, this, [this] { files_->ShowSaveDialog(); });
  connect(menus_->DeleteItem(), &QAction::triggered, this, [this] { files_->ShowDeleteDialog(); });
  connect(menus_->QuitItem(), &QAction::triggered, this, &QWidget::close);
  connect(menus_->HistoryClearItem(), &QAction::triggered, this,
          [this] { files_->ClearHistory(); });
  connect(menus_->FolderItem(), &QAction::triggered, this, [this] {
    // Opens the data folder as it was at start in the desktop's file manager.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(startDataPath_)));
  });
  // A desktop logout waits while the plan has unsaved changes.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    // Without unsaved changes the logout goes on.
    if (!MustAskBeforeLeaving(m_)) return;
    // The message box needs interaction to be allowed; release then hands interaction back while
    // the logout is still cancelled below.
    if (manager.allowsInteraction()) {
      QMessageBox::information(this, windowTitle(), Q(m_.Texts(TextKey::ShutdownStopped)));
      manager.release();
    }
    // The logout is cancelled either way, and the window's own close question runs, as on closing
    // the window.
    manager.cancel();
    files_->CloseRequested();
  });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // CloseRequested false keeps the window open; true unloads the files and lets the close go on.
  if (!files_->CloseRequested()) {
    event->ignore();
    return;
  }
  files_->Unload();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The Mode button's handler gets the mouse button that was released; returning false lets the
  // button handle the release as usual.
  if (watched == menus_->ModeButton() && event->type() == QEvent::MouseButtonRelease) {
    ModeButton(static_cast<QMouseEvent*>(event)->button());
    return false;
  }
  // The printer picture prints while the plan can be printed (its pointer says when not).
  if (watched == menus_->PrinterPicture() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      menus_->PrintItem()->isEnabled()) {
    sheets_->Print();
    // Consumed, so the label does nothing more with the click.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- resizing ---

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Relayout();
}

void MainWindow::Relayout() {
  // The client size in twips; adding the frame gives the outer size the layout was designed
  // against, e.g. a client of 9555 by 6660 twips gives 9720 by 7400.
  const int clientW = Tw(client_->width());
  const int clientH = Tw(client_->height());
  ApplyResize(clientW + kFrameW, clientH + kFrameH, clientW, clientH);
}

void MainWindow::ApplyResize(int outerW, int outerH, int clientW, int clientH) {
  // Start-up lays the window out itself; a fresh machine keeps the design layout.
  if (m_.Caller == Caller::Form1Timer || m_.Caller == Caller::Form2Load ||
      m_.Mode == Mode::Basing) {
    return;
  }
  // The new layout is computed from the sizes and the previous layout_, handed to the plan, chart
  // and gear-pair table, and the chart is redrawn to fit.
  layout_ = ComputeResizeLayout(outerW, outerH, clientW, clientH, layout_);
  plan_->ApplyLayout(layout_);
  chart_->ApplyLayout(layout_);
  pairs_->ApplyLayout(layout_);
  DrawChart();
}

}  // namespace zv
