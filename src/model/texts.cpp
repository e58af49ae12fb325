/*
 * Builds the text catalogue from the same entry list as the TextKey enum, so an entry's position
 * equals its key, and gives a run its texts in one language.
 */
#include "model/texts.h"

#include <array>

namespace zv {
namespace {

constexpr std::array<CatalogueEntry, kTextCount> kCatalogue{{
#define ZV_TEXT(key, english, japanese) {#key, english, japanese},
#include "model/text_catalogue.inc"
#undef ZV_TEXT
}};

}  // namespace

const CatalogueEntry& CatalogueOf(TextKey key) { return kCatalogue[static_cast<std::size_t>(key)]; }

Lang TextLanguage(const std::string& languageSetting, bool japaneseDesktop) {
  if (languageSetting == "JP") return Lang::Japanese;
  if (languageSetting == "ENGLISH") return Lang::English;
  return japaneseDesktop ? Lang::Japanese : Lang::English;
}

// A '%' followed by a digit 1 to 9 that has an argument is replaced and anything else is copied,
// so with {"a"} the text "%1 of %2 (%0)" becomes "a of %2 (%0)" and "%%1" becomes "%a".
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

Texts::Texts(Lang lang) : lang_(lang) {
  texts_.reserve(kCatalogue.size());
  for (const CatalogueEntry& e : kCatalogue)
    texts_.emplace_back(lang == Lang::Japanese ? e.japanese : e.english);
}

}  // namespace zv
