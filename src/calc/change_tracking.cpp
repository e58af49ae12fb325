/*
 * Tracks whether the plan still equals the one last loaded or saved by moving Model::Changed
 * through its states, adding or cutting the changed suffix in a title the caller owns. Recalculate
 * runs the speed table first and TrackChanges second, because the return to "NO" depends on the
 * differences the fresh table shows. PlanTitle builds a title from the product, machine and data
 * folder names.
 */
#include "calc/change_tracking.h"

#include "model/text_case.h"

namespace zv {
namespace {

std::string LastComponent(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const auto slash = folder.find_last_of("/\\");
  return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

}  // namespace

std::string WithSuffix(const std::string& title, const std::string& suffix) {
  // Testing for the suffix first keeps repeated edits from stacking it in the title.
  if (!suffix.empty() && title.find(suffix) != std::string::npos) return title;
  return title + suffix;
}

std::string WithoutSuffix(const std::string& title, const std::string& suffix) {
  if (suffix.empty()) return title;
  const auto at = title.find(suffix);
  return at == std::string::npos ? title : title.substr(0, at);
}

std::string PlanTitle(const Model& m, const std::string& fileName) {
  return m.ProductName + "[" + UpperAscii(m.MachineName) + "] - [" +
         UpperAscii(LastComponent(m.DataPath)) + "] - [" + fileName + "]";
}

void TrackChanges(Model& m, const SpeedTableTexts& texts, ChangeView& view, ChangeSource source) {
  // A chosen plan becomes "YES" at once; with tracking on it then reaches the switch as "YES",
  // where it may return to "NO" if every difference is zero.
  if (source == ChangeSource::ChosenPlan) {
    m.Changed = Changed::Yes;
    if (m.NoChangeTrack == 0) view.title = WithSuffix(view.title, m.ChangedSuffix);
  }
  if (source == ChangeSource::Untracked || m.NoChangeTrack != 0) return;
  switch (m.Changed) {
    case Changed::Zero:
      // The first tracked recalculation after "0" only moves to "1" and leaves the title alone.
      m.Changed = Changed::One;
      break;
    case Changed::One:
    case Changed::No:
      m.Changed = Changed::Yes;
      view.title = WithSuffix(view.title, m.ChangedSuffix);
      view.OfferRestore(true);
      break;
    default:
      if (texts.AllDifferencesZero() && m.ExtraChange != YesNo::Yes) {
        m.Changed = Changed::No;
        view.title = WithoutSuffix(view.title, m.ChangedSuffix);
        view.OfferRestore(false);
      }
      break;
  }
}

SpeedTableTexts Recalculate(Model& m, ChangeView& view, ChangeSource source) {
  SpeedTableTexts texts = RecalcSpeedTable(
      m, source == ChangeSource::ChosenPlan ? RecalcKind::KeepSpeeds : RecalcKind::Compute);
  TrackChanges(m, texts, view, source);
  return texts;
}

}  // namespace zv
