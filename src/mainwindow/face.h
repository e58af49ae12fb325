#pragma once
// The faces of the main window: what it shows and takes input in, one at a time. The main
// window switches faces in one place (MainWindow::ShowFace); each panel shows its own part of a
// face (its ShowFace), so no flow hides or shows another panel's controls.
//
//   NoMachine       no machine could be read: the chart says so, there is nothing to edit
//   Basing          a machine was read, nothing is calculated yet: Mode starts the work
//   Plan            the plan table, editable, with the plan's chart
//   RequestBySpeed  the request: the road speed each gear should reach, AUTO/MANUAL per gear
//   RequestByEngineSpeed  the request by engine speed: base and wanted engine speed per gear
//   Searching       the progress label while Calcurate searches
//   Selecting       the plan selection dialog in front of everything, the window hidden
//   Question        the question panel in front of the face below it, which rests meanwhile

namespace zv {

enum class Face {
  NoMachine,
  Basing,
  Plan,
  RequestBySpeed,
  RequestByEngineSpeed,
  Searching,
  Selecting,
  Question,
};

// The face shown, and for a question the face it stands in front of.
struct WindowFace {
  Face face = Face::NoMachine;
  Face below = Face::NoMachine;

  // The face whose controls are on screen: the one below a question.
  Face Seen() const { return face == Face::Question ? below : face; }
  bool Asking() const { return face == Face::Question; }
  // Whether the controls of the seen face take input: not while a question waits.
  bool Taking(Face f) const { return face == f; }
  bool SeesRequest() const {
    return Seen() == Face::RequestBySpeed || Seen() == Face::RequestByEngineSpeed;
  }
};

}  // namespace zv
