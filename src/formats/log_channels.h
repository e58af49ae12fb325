#pragma once
// The channels of a data-logger export that the program reads, told by their names as the
// loggers and lap timers write them: engine speed ("RPM", "Engine RPM", "Engine"), road
// speed ("Speed", "GPS Speed", "Ground Speed", "MPH", "KPH"), gear and time. A name may
// carry its unit ("SPEED[km/h]", "Speed (m/s)") and a source tag ("Vehicle Speed (km/h)
// *OBD"); case, blanks, "_" and "-" do not matter.

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The units a road speed is logged in (the program shows speeds in the units of
// model/speed_unit.h).
enum class LogSpeedUnit { Kmh, Mph, MetresPerSecond, Knots };

// The unit's name as the program writes it: "km/h", "mph", "m/s", "kn".
const char* LogSpeedUnitName(LogSpeedUnit unit);
// A speed in km/h from one in the given unit.
float LogSpeedToKmh(float value, LogSpeedUnit unit);
// The speed unit a unit text names ("km/h", "kph", "MPH", "m/s", "knots", ...); nothing for
// any other text.
std::optional<LogSpeedUnit> LogSpeedUnitOfText(std::string_view text);

// What a column holds, as far as the program reads it.
enum class LogChannel { Other, EngineSpeed, RoadSpeed, Gear, Time };

// A column name taken apart: the name itself in a form to compare (lower case, single
// blanks, no unit or source tag) and the unit written inside it, if any.
struct ChannelName {
  std::string plain;
  std::string unit;
};
ChannelName SplitChannelName(std::string_view name);

// The channel a column name stands for.
LogChannel ChannelOfName(const ChannelName& name);

// The unit a column's name itself implies: "MPH" and "KPH" name the unit as the channel.
std::optional<LogSpeedUnit> UnitOfSpeedName(const ChannelName& name);

// Whether the text is a unit an engine-speed column is written in ("rpm", "1/min").
bool IsEngineSpeedUnit(std::string_view text);

}  // namespace zv
