/*
 * Reads the option values the tool defines itself: plain whole numbers in a range, speed units,
 * the six speeds of --speeds, the windows of --manual and the sheet's file kind. Lists are split
 * at every separator with empty parts kept, so a doubled or trailing separator leaves an empty
 * part that the number reader refuses.
 */
#include "cli/cli_options.h"

#include "calc/request.h"
#include "formats/file_bytes.h"
#include "model/model.h"
#include "model/text_case.h"

namespace zv::cli {
namespace {

// The text split at every sep: "a,,b" gives "a", "" and "b"; an empty text one empty part.
std::vector<std::string> SplitOption(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find(sep, start);
    // When no separator is left, at is npos and at - start wraps around, so substr takes the rest
    // of the text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::optional<int> WholeInRange(const std::string& text, int lo, int hi) {
  // At most six digits keep stoi inside int and give it nothing it can throw on; signs, spaces and
  // decimal points are refused here.
  if (text.empty() || text.size() > 6 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int v = std::stoi(text);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<SpeedUnit> UnitOption(const std::string& text) {
  if (text == "km/h" || text == "kmh") return SpeedUnit::Kmh;
  if (text == "mph") return SpeedUnit::Mph;
  return std::nullopt;
}

SpeedsOption ParseSpeedsOption(const std::string& text) {
  const auto parts = SplitOption(text, ',');
  // The count is checked before any number, so "1,2,3" is reported as a wrong count even if its
  // parts are fine.
  if (parts.size() != kGearCount) return {std::nullopt, true};
  PerGear<int> speeds;
  for (int g = 1; g <= kGearCount; ++g) {
    const auto v = WholeInRange(parts[static_cast<std::size_t>(g - 1)], 0, 999);
    if (!v) return {std::nullopt, false};
    speeds[g] = *v;
  }
  return {speeds, false};
}

std::optional<ManualWindow> ParseManualOption(const std::string& text) {
  const auto parts = SplitOption(text, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto gear = WholeInRange(parts[0], 1, kGearCount);
  const auto minus = WholeInRange(parts[1], kMinTolerance, kMaxTolerance);
  const auto plus = WholeInRange(parts[2], kMinTolerance, kMaxTolerance);
  if (!gear || !minus || !plus) return std::nullopt;
  return ManualWindow{*gear, *minus, *plus};
}

std::optional<SheetFile> SheetFileFor(const std::string& path) {
  const auto u8 = PathFromUtf8(path).extension().u8string();
  const std::string ext = LowerAscii(std::string(u8.begin(), u8.end()));
  if (ext == ".png") return SheetFile::Png;
  if (ext == ".bmp") return SheetFile::Bmp;
  if (ext == ".svg") return SheetFile::Svg;
  if (ext == ".pdf") return SheetFile::Pdf;
  return std::nullopt;
}

}  // namespace zv::cli
