/*
 * Classifies logger column names and speed units. SplitChannelName takes the source tag and the
 * bracketed unit off a name and normalises the rest with Plain. ChannelOfName and UnitOfSpeedName
 * look up that plain form, while the unit helpers map unit texts to LogSpeedUnit and speeds to
 * km/h.
 */
#include "formats/log_channels.h"

#include <array>

#include "model/speed_unit.h"

namespace zv {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower case, "_" and "-" as blanks, blanks single, none at the ends.
std::string Plain(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '_' || c == '-' || c == '\t') c = ' ';
    // Example: "Engine_RPM " becomes "engine rpm". The "_" turns into a blank, and a blank at the
    // start or after another blank is dropped as it comes.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += LowerAscii(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Unit texts without blanks, in lower case.
std::string Compact(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t') out += LowerAscii(c);
  }
  return out;
}

struct NamedChannel {
  std::string_view plain;
  LogChannel channel;
};

// Looked up by exact equality with ChannelName::plain, so every entry must already be written in
// plain form (lower case, single blanks).
constexpr std::array kNames{
    NamedChannel{"rpm", LogChannel::EngineSpeed},
    NamedChannel{"engine rpm", LogChannel::EngineSpeed},
    NamedChannel{"engine", LogChannel::EngineSpeed},
    NamedChannel{"engine speed", LogChannel::EngineSpeed},
    NamedChannel{"eng rpm", LogChannel::EngineSpeed},
    NamedChannel{"speed", LogChannel::RoadSpeed},
    NamedChannel{"gps speed", LogChannel::RoadSpeed},
    NamedChannel{"ground speed", LogChannel::RoadSpeed},
    NamedChannel{"vehicle speed", LogChannel::RoadSpeed},
    NamedChannel{"gear", LogChannel::Gear},
    NamedChannel{"gear position", LogChannel::Gear},
    NamedChannel{"gear pos", LogChannel::Gear},
    NamedChannel{"time", LogChannel::Time},
    NamedChannel{"elapsed time", LogChannel::Time},
    NamedChannel{"session time", LogChannel::Time},
};

}  // namespace

const char* LogSpeedUnitName(LogSpeedUnit unit) {
  switch (unit) {
    case LogSpeedUnit::Kmh:
      return "km/h";
    case LogSpeedUnit::Mph:
      return "mph";
    case LogSpeedUnit::MetresPerSecond:
      return "m/s";
    case LogSpeedUnit::Knots:
      return "kn";
  }
  // Reached only for a value outside the enumerators; it falls back to km/h, as KmhPerLogUnit
  // falls back to 1.
  return "km/h";
}

namespace {

double KmhPerLogUnit(LogSpeedUnit unit) {
  switch (unit) {
    case LogSpeedUnit::Kmh:
      return 1.0;
    case LogSpeedUnit::Mph:
      return kKmPerMile;
    case LogSpeedUnit::MetresPerSecond:
      return 3.6;
    case LogSpeedUnit::Knots:
      return 1.852;
  }
  return 1.0;
}

}  // namespace

float LogSpeedToKmh(float value, LogSpeedUnit unit) {
  return static_cast<float>(static_cast<double>(value) * KmhPerLogUnit(unit));
}

std::optional<LogSpeedUnit> LogSpeedUnitOfText(std::string_view text) {
  // Blanks are removed and case is ignored, so "KM / H" and "Km/h" both give Kmh.
  const std::string u = Compact(text);
  if (u == "km/h" || u == "kmh" || u == "kph" || u == "km/hr" || u == "kmph") {
    return LogSpeedUnit::Kmh;
  }
  if (u == "mph" || u == "mi/h") return LogSpeedUnit::Mph;
  if (u == "m/s" || u == "mps" || u == "m/sec") return LogSpeedUnit::MetresPerSecond;
  if (u == "kn" || u == "kt" || u == "kts" || u == "knot" || u == "knots") {
    return LogSpeedUnit::Knots;
  }
  return std::nullopt;
}

bool IsEngineSpeedUnit(std::string_view text) {
  const std::string u = Compact(text);
  return u == "rpm" || u == "1/min" || u == "r/min" || u == "min^-1";
}

ChannelName SplitChannelName(std::string_view name) {
  // A source tag after the unit: "Vehicle Speed (km/h) *OBD".
  const std::size_t star = name.find('*');
  // The condition star > 0 keeps a name that begins with "*" whole.
  if (star != std::string_view::npos && star > 0) name = name.substr(0, star);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  ChannelName result;
  // The unit in brackets at the end: "SPEED[km/h]", "Speed (m/s)".
  if (!name.empty() && (name.back() == ']' || name.back() == ')')) {
    const char open = name.back() == ']' ? '[' : '(';
    // Searches for the last opening bracket of the same kind. "Speed (m/s)" gives at = 6 and
    // inside "m/s", with the closing bracket excluded by the -2. The name becomes "Speed ", and
    // Plain drops its trailing blank. A name that is only a bracketed text (at == 0) keeps that
    // text as its name.
    const std::size_t at = name.rfind(open);
    if (at != std::string_view::npos && at > 0) {
      const std::string_view inside = name.substr(at + 1, name.size() - at - 2);
      result.unit = std::string(inside);
      while (!result.unit.empty() && result.unit.front() == ' ') result.unit.erase(0, 1);
      while (!result.unit.empty() && result.unit.back() == ' ') result.unit.pop_back();
      name = name.substr(0, at);
    }
  }
  result.plain = Plain(name);
  return result;
}

LogChannel ChannelOfName(const ChannelName& name) {
  // A name that is itself a speed unit counts as road speed before the table is searched.
  if (UnitOfSpeedName(name)) return LogChannel::RoadSpeed;
  for (const auto& known : kNames) {
    if (known.plain == name.plain) return known.channel;
  }
  return LogChannel::Other;
}

std::optional<LogSpeedUnit> UnitOfSpeedName(const ChannelName& name) {
  // Only these four plain names qualify. A unit in brackets is not looked at here, so "Speed[mph]"
  // gives nothing and its unit is left to ChannelName::unit.
  if (name.plain == "mph" || name.plain == "kph" || name.plain == "km/h" || name.plain == "kmh") {
    return LogSpeedUnitOfText(name.plain);
  }
  return std::nullopt;
}

}  // namespace zv
