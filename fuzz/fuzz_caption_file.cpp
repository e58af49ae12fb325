// Feeds arbitrary bytes as a caption file <Language>.CAP, in both legacy code pages: the texts
// it gives are UTF-8 and single lines; and pads every text as a speed caption. Nothing may
// crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/caption_text.h"
#include "formats/caption_file.h"
#include "fuzz_support.h"

namespace {

void CheckText(const std::string& text) {
  using zv::fuzz::Check;
  Check(zv::IsValidUtf8(text), "a caption text is UTF-8");
  Check(text.find_first_of("\r\n") == std::string::npos, "a caption text is one line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  const auto bytes = zv::fuzz::Text(data, size);
  for (const auto legacy : {zv::LegacyEncoding::Windows1252, zv::LegacyEncoding::ShiftJis}) {
    zv::Model m;
    zv::ReadCaptionText(m, bytes, legacy);
    CheckText(m.ProductName);
    CheckText(m.ChangedSuffix);
    for (int i = 0; i < zv::kMessageCount; ++i) CheckText(m.Texts(zv::MsgKey(i)));
  }
  // The padding of speed captions: any width, any text; the text is always kept whole.
  const int n = size > 0 ? static_cast<std::int8_t>(data[0]) : 4;
  const std::string caption(bytes.substr(size > 0 ? 1 : 0));
  Check(zv::FixCaption(n, caption).find(caption) != std::string::npos,
        "a padded caption holds the caption");
  return 0;
}
