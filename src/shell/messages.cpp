#include "shell/messages.h"

#include <filesystem>

#include "formats/caption_file.h"
#include "formats/file_bytes.h"

namespace zv {
namespace {

// Largest caption file read: thirty lines of text.
constexpr std::size_t kMaxCaptionFileBytes = 256 * 1024;

// A language names a caption file in the program folder, never one elsewhere.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Outcome LoadMessages(Model& m) {
  const bool japaneseDesktop = m.JapanLocale == 1;
  m.Texts = Texts(TextLanguage(m.Language, japaneseDesktop));
  if (m.Language == "JP" || m.Language == "ENGLISH") return {};

  const std::string name = m.Language + ".CAP";
  FileBytes file;
  if (IsPlainName(m.Language)) {
    file = ReadFileBytes(PathFromUtf8(m.AppPath) / PathFromUtf8(name), kMaxCaptionFileBytes);
  } else {
    file.outcome = FaultAt(Fault::NotAFileName, 0, m.Language);
  }
  if (!file.ok()) {
    m.Language = japaneseDesktop ? "JP" : "ENGLISH";
    m.Texts = Texts(TextLanguage(m.Language, japaneseDesktop));
    return file.outcome;
  }
  ReadCaptionText(m, file.bytes, LegacyEncodingOf(m));
  return {};
}

}  // namespace zv
