/*
 * Reads a caption file's decoded text line by line into the model: the product name, the
 * changed-title suffix, then up to kMessageCount message overrides, stopping at the first missing
 * line.
 */
#include "formats/caption_file.h"

#include "formats/item_reader.h"

namespace zv {

void ReadCaptionText(Model& m, std::string_view bytes, LegacyEncoding legacy) {
  ItemReader in(DecodeToUtf8(bytes, legacy));
  if (auto line = in.ReadLine()) m.ProductName = *line;
  if (auto line = in.ReadLine()) m.ChangedSuffix = *line;
  for (int i = 0; i < kMessageCount; ++i) {
    auto line = in.ReadLine();
    if (!line) break;
    m.Texts.Override(MsgKey(i), *line);
  }
}

}  // namespace zv
