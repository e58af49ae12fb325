#include "formats/reference_file.h"

#include <optional>
#include <vector>

#include "formats/data_file.h"
#include "formats/file_bytes.h"
#include "formats/item_reader.h"
#include "formats/number_text.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

enum class Kind { Reference, QuickRatio };

class ReferenceReader {
public:
  ReferenceReader(Model& m, Kind kind) : m_(m), kind_(kind) {}

  ReferenceRead Run(const std::filesystem::path& folder, const std::string& name,
                    LegacyEncoding legacy);

private:
  void Append(const std::string& text) { m_.Remark += text + "\r\n"; }

  // The next line normalised and converted; nothing when it is missing or no number (the
  // step is skipped, and a line that was read still goes to the remark).
  std::optional<double> NumberLine(std::optional<std::string>& raw) {
    raw = in_ ? in_->ReadLine() : std::nullopt;
    if (!raw) {
      ++result_.skippedSteps;
      return std::nullopt;
    }
    const auto v = ParseDecimal(NormalizeDecimal(*raw, m_.DecimalSep), m_.DecimalSep);
    if (!v) ++result_.skippedSteps;
    return v;
  }

  void ReadShiftNe();
  void ReadSpeeds();
  void CommonEnding();

  Model& m_;
  Kind kind_;
  std::optional<ItemReader> in_;
  ReferenceRead result_;
};

void ReferenceReader::ReadShiftNe() {
  std::optional<std::string> raw;
  const auto v = NumberLine(raw);
  if (v) {
    const double whole = RoundHalfEven(static_cast<double>(static_cast<float>(*v)));
    if (kEngineSpeedRange.Holds(whole)) {
      m_.ShiftNe = static_cast<int>(whole);
      if (m_.MaxNe < m_.ShiftNe) m_.MaxNe = m_.ShiftNe + 1000;
      if (kind_ == Kind::Reference) m_.RefShiftNe = m_.ShiftNe;
      Append(std::to_string(m_.ShiftNe));
      return;
    }
    ++result_.skippedSteps;
  }
  if (raw) Append(*raw);
}

void ReferenceReader::ReadSpeeds() {
  for (int g = 1; g <= kGearCount; ++g) {
    if (kind_ == Kind::Reference) m_.ReqSpeed[g] = 0.0f;
    std::optional<std::string> raw;
    const auto v = NumberLine(raw);
    if (v && !kRoadSpeedRange.Holds(static_cast<float>(*v))) {
      ++result_.skippedSteps;  // a speed no motorcycle reaches leaves the gear's as it was
    } else if (v) {
      m_.RefSpeed[g] = static_cast<float>(*v);
      if (kind_ == Kind::QuickRatio) {
        m_.ReqSpeed[g] = WholeInUnit(m_.RefSpeed[g], m_.Unit);
        Append(SingleText(m_.RefSpeed[g], m_.DecimalSep));
        continue;
      }
    }
    if (raw) Append(*raw);  // the reference shows its speed lines as they were read
  }
  if (m_.RefSpeed[6] > static_cast<float>(m_.MaxSpeed))
    m_.MaxSpeed = WidenedMaxSpeed(m_.RefSpeed[6]);
}

void ReferenceReader::CommonEnding() {
  m_.Mode = Mode::RefQr;
  if (kind_ == Kind::Reference) {
    // The reference speeds become the requests, as whole numbers, and every wanted engine
    // speed the base one, as O>R does.
    for (int g = 1; g <= kGearCount; ++g) {
      m_.ReqSpeed[g] = WholeInUnit(m_.RefSpeed[g], m_.Unit);
      m_.ReqNe[g] = m_.BaseNe[g];
    }
  }
}

ReferenceRead ReferenceReader::Run(const std::filesystem::path& folder, const std::string& name,
                                   LegacyEncoding legacy) {
  const auto file = ReadFileBytes(folder / PathFromUtf8(name), kMaxDataFileBytes);
  if (!file.ok()) {
    result_.outcome = file.outcome;  // nothing was read: the plan stays as it was
    return result_;
  }
  in_.emplace(DecodeToUtf8(file.bytes, legacy));
  const auto u8 = folder.u8string();
  m_.DataPath.assign(u8.begin(), u8.end());
  m_.Remark.clear();
  if (kind_ == Kind::Reference) m_.ExtraChange = YesNo::Yes;

  if (auto first = in_ ? in_->ReadLine() : std::nullopt) {
    Append(*first);
  } else {
    ++result_.skippedSteps;
  }
  std::optional<std::string> raw;
  auto tyre = NumberLine(raw);
  if (tyre && !kTyreLengthRange.Holds(static_cast<float>(*tyre))) {
    ++result_.skippedSteps;  // a length no tyre has leaves the plan's as it was
    tyre.reset();
  }
  if (tyre) {
    m_.TyreL = static_cast<float>(*tyre);
    Append(SingleText(m_.TyreL, m_.DecimalSep));
  } else if (raw) {
    Append(*raw);
  }
  ReadShiftNe();
  ReadSpeeds();
  while (auto line = in_ ? in_->ReadLine() : std::nullopt) Append(*line);
  CommonEnding();
  return result_;
}

}  // namespace

ReferenceRead ReadReferenceFile(Model& m, const std::filesystem::path& folder,
                                const std::string& name, LegacyEncoding legacy) {
  Model next = m;
  const ReferenceRead read = ReferenceReader(next, Kind::Reference).Run(folder, name, legacy);
  if (read.ok()) {
    m = std::move(next);
    m.PendingAction = PendingAction::None;  // a load that waited behind the question is done
  }
  return read;
}

ReferenceRead ReadQuickRatioFile(Model& m, const std::filesystem::path& folder,
                                 const std::string& name, LegacyEncoding legacy) {
  Model next = m;
  const ReferenceRead read = ReferenceReader(next, Kind::QuickRatio).Run(folder, name, legacy);
  if (read.ok()) {
    m = std::move(next);
    m.PendingAction = PendingAction::None;  // a load that waited behind the question is done
  }
  return read;
}

}  // namespace zv
