// Feeds arbitrary bytes to the rules by which the file dialog completes a typed file name
// (save, delete, Enter in the name box): the first line is the machine key, the rest the
// typed name. The typed name is never lost, a saved name always carries the key's extension,
// and nothing may crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/file_history.h"
#include "fuzz_support.h"
#include "model/text_case.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  const auto bytes = zv::fuzz::Text(data, size);
  const auto split = bytes.find('\n');
  const std::string key(bytes.substr(0, split));
  const std::string typed(split == std::string::npos ? std::string_view()
                                                     : bytes.substr(split + 1));

  const std::string saved = zv::SaveName(typed, key);
  Check(saved.rfind(typed, 0) == 0, "a saved name begins with the typed name");
  Check(EndsWith(zv::LowerAscii(saved), "." + zv::LowerAscii(key)),
        "a saved name ends with the key's extension");
  Check(zv::SaveName(saved, key) == saved, "a completed save name stays as it is");

  Check(zv::DeleteName(typed, key).rfind(typed, 0) == 0, "a name to delete begins with the typed");

  const std::string entered = zv::EnteredName(typed, key);
  Check(entered.empty() || entered.rfind(typed, 0) == 0, "an entered name begins with the typed");
  if (!entered.empty()) {
    Check(entered.find('.') != std::string::npos, "an entered name has an extension");
  }
  return 0;
}
