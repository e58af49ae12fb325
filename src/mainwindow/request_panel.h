#pragma once
// The request panels of the main window: the speed each gear should reach (Picture4: the
// request boxes, their steps, AUTO/MANUAL per gear with the tolerance window, O>R, FULL AUTO
// and Calcurate), the request by engine speed (Picture30: base and wanted engine speed per
// gear) and the priority gear of the full automatic search (Picture1).

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>

#include "mainwindow/face.h"
#include "mainwindow/form2_style.h"
#include "model/model.h"
#include "widgets/spin_button.h"

namespace zv {

class RequestPanel : public QObject {
  Q_OBJECT

public:
  RequestPanel(Model& model, QWidget* client);

  // Shows the panel's part of a face: the request boxes in both requests, the engine speeds in
  // the request by engine speed, the priority gear while every gear is AUTO; input only while
  // no question waits.
  void ShowFace(const WindowFace& face);

  // The request boxes, steps and engine speeds as stored.
  void ShowRequests();
  void ClearRequests();
  void ShowEngineSpeeds();
  // Every gear shown "AUTO" with its window off.
  void ShowAllAuto();
  void FocusTopGear();

signals:
  // The request changed in a way the request diagram shows.
  void RequestChanged();
  void ReferenceTaken();
  void CalculateClicked();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A text of the catalogue; the second with a gear's name in its place.
  QString T(TextKey key) const;
  QString T(TextKey key, TextKey gear) const;
  void Build(QWidget* client);
  void Connect();
  void ShowKind(int g);
  // The priority panel in front while every gear is AUTO.
  void ShowPriority();
  void ShowSteps();
  void ShowEngineSpeed(int g);
  void BoxChanged(int g);
  void BoxKey(int g, int key);
  void BoxLeft(int g);

  Model& m_;
  QWidget* speeds_ = nullptr;
  QWidget* engineSpeeds_ = nullptr;
  QWidget* priority_ = nullptr;
  Row7<QRadioButton> priorityGear_{};     // Option1
  Row7<QLineEdit> box_{};                 // Text1
  Gap6<QLabel> step_{};                   // Label25
  Row7<QPushButton> kind_{};              // Command1
  Row7<QLabel> below_{};                  // Label14
  Row7<QLabel> above_{};                  // Label15
  Row7<SpinButton> belowSpin_{};          // Spin1
  Row7<SpinButton> aboveSpin_{};          // Spin3
  QPushButton* takeReference_ = nullptr;  // Command10
  QPushButton* calculate_ = nullptr;      // Command6
  Row7<QLabel> baseNe_{};                 // Label34
  Row7<QLabel> reqNe_{};                  // Label35
  Row7<SpinButton> baseSpin_{};           // SpinButton1
  Row7<SpinButton> reqSpin_{};            // SpinButton2
};

}  // namespace zv
