/*
 * Pads speed captions so that their decimal separators line up in a column and one decimal always
 * shows.
 */
#include "calc/caption_text.h"

namespace zv {

std::string FixCaption(int n, const std::string& caption) {
  const auto size = static_cast<int>(caption.size());
  if (size > n) return caption;
  // Here the size equals n, so this tests the caption's last character.
  if (n >= 1 && size >= n) {
    const char at = caption[static_cast<std::size_t>(n - 1)];
    if (at == '.' || at == ',') return caption + "0";
  }
  if (size == n - 1) return " " + caption + "0";
  return " " + caption;
}

}  // namespace zv
