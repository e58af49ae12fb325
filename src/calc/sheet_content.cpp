/*
 * Builds the contents of the plan's sheet as positioned texts, chart strokes and chart texts
 * without painting anything. GatherSheet recalculates the speed table on a copy of the model to
 * get the main window's captions. It then appends the header, the gear table, the gear pairs when
 * they are given and the chart into one Sheet. The printed page and the picture differ in font
 * sizes, line widths and chart height. The painter later places the remark itself with
 * LayOutRemark, using its own character widths.
 */
#include "calc/sheet_content.h"

#include <algorithm>
#include <cmath>

#include "calc/number_picture.h"
#include "calc/speed_table.h"
#include "model/gear_names.h"
#include "model/text_case.h"

namespace zv {
namespace {

constexpr double kNameX = 4860.0;
constexpr double kValueX = 7100.0;
constexpr double kRemarkTop = 4700.0;
constexpr double kLineStep = 250.0;
constexpr double kWrapAt = 11200.0;

// Length in characters of a UTF-8 text.
int Characters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), i.e. one per character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Tick numbers are printed as whole numbers after the blank a sign would take.
std::string TickNumber(int value) { return " " + std::to_string(value); }

std::string Label(const IndexedArray<RatioEntry, 1, kPrimaryTableSize>& table, int idx) {
  // An index outside the table gives an empty label instead of a lookup.
  return table.contains(idx) ? table[idx].Label : std::string();
}

std::string FinalLabel(const Model& m) {
  return m.FinalTable.contains(m.FinalIdx) ? m.FinalTable[m.FinalIdx].Label : std::string();
}

void AddHeader(const Model& m, bool printed, double points, Sheet& s) {
  const char sep = m.DecimalSep;
  std::string plan;
  for (int g = 1; g <= kGearCount; ++g) {
    if (g > 1) plan += "-";
    // Without a machine no codes are added and the plan reads "-----".
    if (!m.MachineKey.empty()) plan += m.GearCode[g][m.GearSel[g]];
  }
  const Texts& t = m.Texts;
  const std::pair<std::string, std::string> rows[] = {
      {t(TextKey::SheetMachine), ":" + UpperAscii(m.MachineName)},
      {t(printed ? TextKey::SheetTyrePrinted : TextKey::SheetTyre),
       ":" + FormatPicture(m.TyreL, "#.###", sep) + "m"},
      {t(printed ? TextKey::SheetShiftUpPrinted : TextKey::SheetShiftUp),
       ":" + FormatPicture(m.ShiftNe, "#####", sep) + " r.p.m"},
      {t(TextKey::SheetPrimary), ":" + Label(m.PrimaryTable, m.PrimaryIdx)},
      {t(TextKey::SheetFinal), ":" + FinalLabel(m)},
      {t(TextKey::SheetMissionPlan), ":" + plan},
  };
  // Six rows from y 500 down to 2000, 300 units apart.
  double y = 500.0;
  for (const auto& [name, value] : rows) {
    s.texts.push_back({kNameX, y, name, points});
    s.texts.push_back({kValueX, y, value, points});
    y += 300.0;
  }
}

void AddGearTable(const Model& m, const SpeedTableTexts& t, double points, Sheet& s) {
  s.texts.push_back({kNameX, 2500.0, m.Texts(TextKey::SheetGear), points});
  s.texts.push_back({5750.0, 2500.0, m.Texts(TextKey::SheetSpeed), points});
  s.texts.push_back({kValueX, 2500.0, m.Texts(TextKey::SheetShift), points});
  s.texts.push_back({8000.0, 2500.0, m.Texts(TextKey::SheetPlan), points});
  for (int g = kGearCount; g >= 1; --g) {
    // 6th gear sits on the top row (y 2750) and 1st on the bottom (y 4000), under the captions at
    // 2500.
    const double y = (7 - g) * kLineStep + 2500.0;
    s.texts.push_back({kNameX, y, m.Texts(GearNameKey(g)), points});
    s.texts.push_back({5750.0, y, t.speed[g], points});
    s.texts.push_back({kValueX, y, t.neAfterShift[g], points});
    s.texts.push_back({8000.0, y, m.MachineKey.empty() ? "" : m.GearCode[g][m.GearSel[g]], points});
    // The gap from gear g-1 to g is placed half a line below gear g's row, between the two gears.
    if (g >= 2) s.texts.push_back({6500.0, y + 125.0, t.step[g - 1], points});
  }
}

void AddGearPairs(const Model& m, const CombinationValues& pairs, const SheetInputs& in,
                  double points, Sheet& s) {
  s.texts.push_back({8940.0, 2500.0, m.Texts(TextKey::SheetMain), points});
  s.texts.push_back({10140.0, 2500.0, m.Texts(TextKey::SheetCount), points});
  const bool separate = HasSeparateThirdFourth(m);
  for (int g = kGearCount; g >= 1; --g) {
    const double y = (7 - g) * kLineStep + 2500.0;
    const std::string main = pairs.main[g].value_or("");
    const int length = Characters(main);
    // 4th gear's main wheel is left out unless the machine has a separate 3rd/4th pair.
    if (length > 0 && (g != 4 || separate)) {
      // Long wheel captions get smaller type, never larger than the table's.
      const int fitted =
          in.kind == SheetKind::PrintedPage ? 90 / length : ((in.sizeIndex + 4) * 12) / length;
      s.texts.push_back({8940.0, y, main, std::min<double>(fitted, points)});
    }
    s.texts.push_back({10140.0, y, pairs.count[g].value_or(""), points});
  }
}

void AddChart(const Model& m, bool printed, double chartPoints, Sheet& s) {
  const double maxNe = m.MaxNe;
  const double maxSpeed = m.MaxSpeed;
  // The printed chart's system is twice as tall (3 x MaxSpeed instead of 1.5 x), so its chart
  // takes less of the height.
  s.chart = {-0.015 * maxNe, 0.3 * maxNe, maxSpeed + 30.0, (printed ? 3.0 : 1.5) * maxSpeed};
  const double width = printed ? 2.0 : 1.0;
  const auto line = [&](double x1, double y1, double x2, double y2, std::uint32_t rgb = 0,
                        bool dashDot = false, double w = 0.0) {
    s.strokes.push_back({x1, y1, x2, y2, rgb, dashDot, w > 0.0 ? w : width});
  };
  line(0.0, 0.0, maxNe / 10.0, 0.0);
  line(0.0, 0.0, 0.0, maxSpeed);
  const double speedPoints = printed ? 10.0 : chartPoints;
  const double rpmPoints = printed ? 8.0 : chartPoints;
  // A tick every 10 of the unit shown, a number every 100.
  const double tick = 10.0 * KmhPerUnit(m.Unit);
  // At most 35 ticks; the tick value is converted to km/h, so in mph the labels 0, 100, 200, 300
  // still count the unit shown.
  for (int i = 0; i <= 34 && tick * i <= maxSpeed; ++i) {
    const double y = tick * i;
    if (i % 10 == 0) {
      line(-50.0, y, 0.0, y);
      s.chartTexts.push_back({-0.015 * maxNe, y + 5.0, TickNumber(10 * i), speedPoints});
    } else {
      line(-25.0, y, 0.0, y);
    }
  }
  // x is in units of 10 rpm, so each step is 1000 rpm; every 5000 rpm gets a longer mark and a
  // number, up to 24000 rpm.
  for (int i = 0; i <= 24 && 1000 * i <= m.MaxNe; ++i) {
    if (i != 0 && i % 5 == 0) {
      line(100.0 * i, 0.0, 100.0 * i, -10.0);
      s.chartTexts.push_back({100.0 * i - 90.0, -10.0, TickNumber(1000 * i), rpmPoints});
    } else {
      line(100.0 * i, 0.0, 100.0 * i, -5.0);
    }
  }
  // Gear lines divide by the shift speed, so without it or without a machine only the axes are
  // drawn.
  if (m.ShiftNe == 0 || m.MachineKey.empty()) return;
  const double shift = m.ShiftNe / 10.0;
  for (int g = 1; g <= kGearCount; ++g) {
    // Each gear's line passes through (shift, Speed[g]), the gear's speed at the shift-up engine
    // speed.
    line(0.0, 0.0, maxNe / 10.0, (m.Speed[g] * maxNe / 10.0) / shift, SheetGearColor(g));
  }
  // The shift saw-tooth, unless a gear has no speed (no gear data).
  bool speeds = true;
  // A zero speed would be a divisor in the saw-tooth below.
  for (int g = 1; g <= kGearCount; ++g) speeds = speeds && m.Speed[g] != 0.0f;
  if (speeds) {
    double x = 0.0;
    double y = 0.0;
    const auto to = [&](double nx, double ny) {
      line(x, y, nx, ny);
      x = nx;
      y = ny;
    };
    to(shift, m.Speed[1]);
    for (int k = 2; k <= kGearCount; ++k) {
      to(shift * m.Speed[k - 1] / m.Speed[k], m.Speed[k - 1]);
      to(shift, m.Speed[k]);
    }
    to(maxNe / 10.0, (maxNe / 10.0) * m.Speed[6] / shift);
  }
  // Vertical dash-dot marker at the shift-up engine speed, always one pixel wide.
  line(shift, 0.0, shift, maxSpeed, 0, true, 1.0);
}

}  // namespace

std::optional<PictureSize> PictureSizeForIndex(int index) {
  static const PictureSize kSizes[] = {
      {2, 640, 480}, {3, 800, 600}, {4, 1024, 768}, {5, 1280, 960}};
  for (const PictureSize& size : kSizes) {
    // Indexes outside 2..5 find nothing.
    if (size.index == index) return size;
  }
  return std::nullopt;
}

std::optional<PictureSize> PictureSizeForText(std::string_view text) {
  for (int index = 2; index <= 5; ++index) {
    // Every index from 2 to 5 is in the table, so this lookup always has a value.
    const PictureSize size = *PictureSizeForIndex(index);
    if (text == std::to_string(size.width) + "x" + std::to_string(size.height)) return size;
  }
  return std::nullopt;
}

std::uint32_t SheetGearColor(int g) {
  static const std::uint32_t kColors[7] = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                           0xFF0000, 0xFF00FF, 0xFFFF00};
  // Index 0 and any index outside 1..kGearCount give black.
  return (g >= 1 && g <= kGearCount) ? kColors[g] : 0x000000;
}

Sheet GatherSheet(const Model& m, const SheetInputs& in) {
  Sheet s;
  s.kind = in.kind;
  const bool printed = in.kind == SheetKind::PrintedPage;
  // E.g. size index 4 gives 11-point texts; the chart's numbers use one point less.
  const double points = printed ? 12.0 : in.sizeIndex + 7.0;
  // The captions the main window shows for the plan.
  Model shown = m;
  const SpeedTableTexts texts = RecalcSpeedTable(shown, RecalcKind::KeepSpeeds);

  s.title = m.Texts(TextKey::SheetMissionPlan);
  s.texts.push_back({kNameX, 4400.0, m.Texts(TextKey::SheetRemark), printed ? 10.0 : points,
                     printed ? SheetFont::Print : SheetFont::Canvas});
  s.remark = m.Remark;
  s.remarkPoints = printed ? 10.0 : points;
  s.remarkFont = printed ? SheetFont::Print : SheetFont::Canvas;
  AddHeader(m, printed, points, s);
  AddGearTable(m, texts, points, s);
  if (in.gearPairs) AddGearPairs(m, *in.gearPairs, in, points, s);
  AddChart(m, printed, in.sizeIndex + 6.0, s);
  return s;
}

std::vector<PlacedCharacter> LayOutRemark(
    std::string_view remark, const std::function<double(std::string_view character)>& advance,
    double bottom) {
  std::vector<PlacedCharacter> placed;
  double x = kNameX;
  int line = 1;
  const auto top = [&] { return (line - 1) * kLineStep + kRemarkTop; };
  std::size_t i = 0;
  while (i < remark.size() && top() < bottom) {
    const auto lead = static_cast<unsigned char>(remark[i]);
    std::size_t length = 1;
    // The lead byte sets the length of the UTF-8 sequence; a stray continuation byte counts as one
    // character.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // A sequence cut short at the end of the text takes only the bytes that remain.
    length = std::min(length, remark.size() - i);
    const std::string_view character = remark.substr(i, length);
    i += length;
    if (character == "\r") {
      ++line;
      x = kNameX;
      continue;
    }
    if (character == "\n") continue;
    placed.push_back({x, top(), std::string(character)});
    x = std::round(x + advance(character));
    // The wrap happens after placing, so the character that crosses 11200 stays on the old line.
    if (x > kWrapAt) {
      ++line;
      x = kNameX;
    }
  }
  return placed;
}

}  // namespace zv
