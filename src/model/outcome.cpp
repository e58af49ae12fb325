/*
 * Turns an Outcome into the message the user reads. FaultTextKey picks the text for the fault
 * kind, and OutcomeText fills its placeholders with the escaped detail, the item, count, line,
 * second detail and the system error's reason. OutcomeTextWithLine adds the line number when the
 * text does not already show it. ShownDetail and Excerpt both walk text with Utf8Length, so bytes
 * that are not valid UTF-8 are escaped or counted one by one instead of breaking the walk.
 */
#include "model/outcome.h"

#include <cerrno>
#include <cstdint>

namespace zv {
namespace {

// Excerpt's limit counts characters, not bytes; a byte that starts no valid character counts as
// one.
constexpr std::size_t kExcerptCharacters = 60;

// The length of the UTF-8 character that begins at s[i]; 0 where none begins there.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  std::uint32_t least = 0;
  if (b < 0x80) return 1;
  // Lead bytes 0xC0, 0xC1 and 0xF5 and above can only start overlong or out-of-range sequences, so
  // they return 0 like stray continuation bytes.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
    least = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    least = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is not a character.
  if (i + n > s.size()) return 0;
  // The lead byte keeps 7 - n payload bits: n = 3 masks with 0x0F, so E2 82 AC gives 0x2, then
  // 0x82, then 0x20AC.
  std::uint32_t code = b & (0x7Fu >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    code = (code << 6) | (c & 0x3Fu);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), code points past U+10FFFF and
  // UTF-16 surrogates.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

std::string Hex(const char* prefix, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = prefix;
  for (int d = digits - 1; d >= 0; --d) out += kDigits[(value >> (4 * d)) & 0xF];
  return out;
}

// Why the system refused, in the program's words.
TextKey SystemReasonKey(int error) {
  // Unlisted errno values fall back to the generic text.
  switch (error) {
    case EACCES:
    case EPERM:
      return TextKey::SystemPermissionDenied;
    case EROFS:
      return TextKey::SystemReadOnlyFileSystem;
    case EFBIG:
      return TextKey::SystemFileTooLarge;
    case ELOOP:
      return TextKey::SystemLinkLoop;
    case ENOENT:
    case ENOTDIR:
      return TextKey::SystemNoSuchFile;
    case ENAMETOOLONG:
      return TextKey::SystemNameTooLong;
    case EEXIST:
      return TextKey::SystemNoFreeName;
    case EIO:
      return TextKey::SystemIoError;
    default:
      return TextKey::SystemError;
  }
}

}  // namespace

// None and Count fall out of the switch and have no text.
std::optional<TextKey> FaultTextKey(Fault kind) {
  switch (kind) {
    case Fault::None:
    case Fault::Count:
      break;
    case Fault::Missing:
      return TextKey::FaultMissing;
    case Fault::PermissionDenied:
      return TextKey::FaultPermissionDenied;
    case Fault::LinkLoop:
      return TextKey::FaultLinkLoop;
    case Fault::NameTooLong:
      return TextKey::FaultNameTooLong;
    case Fault::OpenFailed:
      return TextKey::FaultOpenFailed;
    case Fault::IsFolder:
      return TextKey::FaultIsFolder;
    case Fault::IsNamedPipe:
      return TextKey::FaultIsNamedPipe;
    case Fault::IsSocket:
      return TextKey::FaultIsSocket;
    case Fault::IsDevice:
      return TextKey::FaultIsDevice;
    case Fault::NotRegularFile:
      return TextKey::FaultNotRegularFile;
    case Fault::TooLarge:
      return TextKey::FaultTooLarge;
    case Fault::ReadFailed:
      return TextKey::FaultReadFailed;
    case Fault::LinkNotFollowed:
      return TextKey::FaultLinkNotFollowed;
    case Fault::TargetNotRegular:
      return TextKey::FaultTargetNotRegular;
    case Fault::ReadOnlyTarget:
      return TextKey::FaultReadOnlyTarget;
    case Fault::HardLinkedTarget:
      return TextKey::FaultHardLinkedTarget;
    case Fault::FolderMissing:
      return TextKey::FaultFolderMissing;
    case Fault::CreateFailed:
      return TextKey::FaultCreateFailed;
    case Fault::WriteFailed:
      return TextKey::FaultWriteFailed;
    case Fault::ReplaceFailed:
      return TextKey::FaultReplaceFailed;
    case Fault::DiskFull:
      return TextKey::FaultDiskFull;
    case Fault::NotMachineFile:
      return TextKey::FaultNotMachineFile;
    case Fault::EndsEarly:
      return TextKey::FaultEndsEarly;
    case Fault::EndsBeforeKeyword:
      return TextKey::FaultEndsBeforeKeyword;
    case Fault::KeywordExpected:
      return TextKey::FaultKeywordExpected;
    case Fault::NotAWholeNumber:
      return TextKey::FaultNotAWholeNumber;
    case Fault::OptionRowsOutOfRange:
      return TextKey::FaultOptionRowsOutOfRange;
    case Fault::EndsBeforeLine:
      return TextKey::FaultEndsBeforeLine;
    case Fault::NotANumber:
      return TextKey::FaultNotANumber;
    case Fault::TyreLengthOutOfRange:
      return TextKey::FaultTyreLengthOutOfRange;
    case Fault::EngineSpeedOutOfRange:
      return TextKey::FaultEngineSpeedOutOfRange;
    case Fault::RoadSpeedOutOfRange:
      return TextKey::FaultRoadSpeedOutOfRange;
    case Fault::FewerGearOptions:
      return TextKey::FaultFewerGearOptions;
    case Fault::NotDataFile:
      return TextKey::FaultNotDataFile;
    case Fault::MachineFileNotPlan:
      return TextKey::FaultMachineFileNotPlan;
    case Fault::PlanOfAnotherMachine:
      return TextKey::FaultPlanOfAnotherMachine;
    case Fault::NoMachineLoaded:
      return TextKey::FaultNoMachineLoaded;
    case Fault::InconsistentSpeeds:
      return TextKey::FaultInconsistentSpeeds;
    case Fault::NotAFileName:
      return TextKey::FaultNotAFileName;
    case Fault::EmptyFile:
      return TextKey::FaultEmptyFile;
    case Fault::Utf16Text:
      return TextKey::FaultUtf16Text;
    case Fault::NotText:
      return TextKey::FaultNotText;
    case Fault::LogWithoutHeader:
      return TextKey::FaultLogWithoutHeader;
    case Fault::LogColumnsUnknown:
      return TextKey::FaultLogColumnsUnknown;
    case Fault::LogRpmColumnUnknown:
      return TextKey::FaultLogRpmColumnUnknown;
    case Fault::LogSpeedColumnUnknown:
      return TextKey::FaultLogSpeedColumnUnknown;
    case Fault::LogColumnMissing:
      return TextKey::FaultLogColumnMissing;
    case Fault::LogColumnTooFew:
      return TextKey::FaultLogColumnTooFew;
    case Fault::LogSameColumn:
      return TextKey::FaultLogSameColumn;
    case Fault::UnknownSpeedUnit:
      return TextKey::FaultUnknownSpeedUnit;
    case Fault::TooManyRows:
      return TextKey::FaultTooManyRows;
    case Fault::LogNoRows:
      return TextKey::FaultLogNoRows;
    case Fault::LogRowsUnreadable:
      return TextKey::FaultLogRowsUnreadable;
    case Fault::Cancelled:
      return TextKey::FaultCancelled;
  }
  return std::nullopt;
}

std::string SystemReasonText(const Texts& texts, int error) {
  return texts(SystemReasonKey(error), {std::to_string(error)});
}

// Arguments go in a fixed order (detail, item, count, line, second detail, system reason), so
// every fault text uses the same placeholder numbers; the line is the fourth, %4.
std::string OutcomeText(const Texts& texts, const Outcome& o) {
  if (o.ok()) return {};
  // The item is rendered only when it has a text key, from its two numbers.
  const std::string item =
      o.item.key ? texts(*o.item.key, {std::to_string(o.item.first), std::to_string(o.item.second)})
                 : std::string();
  const auto key = FaultTextKey(o.kind);
  if (!key) return {};
  return texts(*key, {ShownDetail(o.detail), item, std::to_string(o.count), std::to_string(o.line),
                      ShownDetail(o.detail2), SystemReasonText(texts, o.system)});
}

std::string OutcomeTextWithLine(const Texts& texts, const Outcome& o) {
  const std::string text = OutcomeText(texts, o);
  // Success, or an outcome without a positive line number, is returned unchanged.
  if (o.ok() || o.line <= 0) return text;
  // A kind whose words name the line already says it.
  if (texts(*FaultTextKey(o.kind)).find("%4") != std::string::npos) return text;
  return texts(TextKey::OutcomeAtLine, {text, std::to_string(o.line)});
}

std::string ShownDetail(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t n = Utf8Length(text, i);
    // An undecodable byte becomes \xNN and only that byte is consumed, so the walk picks up again
    // at the next byte.
    if (n == 0) {
      out += Hex("\\x", b, 2);  // not UTF-8
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      out += Hex("\\x", b, 2);
      ++i;
    } else if (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      out += Hex("\\u", static_cast<unsigned char>(text[i + 1]), 4);  // C1: U+0080..U+009F
      i += 2;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string Excerpt(std::string_view item) {
  std::size_t at = 0;
  // Stops after 60 characters or at the end; at is then a byte offset just past the last counted
  // character.
  for (std::size_t characters = 0; at < item.size() && characters < kExcerptCharacters;
       ++characters) {
    const std::size_t n = Utf8Length(item, at);
    at += n == 0 ? 1 : n;
  }
  // Texts of up to 60 characters come back whole; 61 ASCII characters give the first 60 plus
  // "...".
  if (at >= item.size()) return std::string(item);
  return std::string(item.substr(0, at)) + "...";
}

}  // namespace zv
