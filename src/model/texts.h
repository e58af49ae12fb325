#pragma once
// The program's texts: one catalogue of every text a user reads, in English and in Japanese,
// and the texts in effect for this run.
//
// Flow: start-up decides the language once (TextLanguage) and puts Texts of that language into
// the model; a caption file <Language>.CAP may then replace the title texts and the 28 messages
// of the file dialog, the question panel and the search (the first keys of the catalogue, in
// the caption file's line order). Windows, the command-line tool and the uninstaller take
// every text from here by key, never from a literal of their own, and never test the
// language themselves.
//
// A text may hold the places %1 .. %9, filled in by the second form of operator().

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class Lang : std::uint8_t { English, Japanese };

enum class TextKey : int {
#define ZV_TEXT(key, english, japanese) key,
#include "model/text_catalogue.inc"
#undef ZV_TEXT
};

// Keys in the catalogue.
inline constexpr int kTextCount = [] {
  int n = 0;
#define ZV_TEXT(key, english, japanese) ++n;
#include "model/text_catalogue.inc"
#undef ZV_TEXT
  return n;
}();

// The messages a caption file replaces, in its line order: Msg(0..27).
inline constexpr int kMessageCount = 28;
inline constexpr TextKey MsgKey(int i) { return static_cast<TextKey>(i); }

// The catalogue itself, for tests and tools: the key's name and its two texts.
struct CatalogueEntry {
  const char* name;
  const char* english;
  const char* japanese;
};
const CatalogueEntry& CatalogueOf(TextKey key);

// The language of the texts: "JP" Japanese, "ENGLISH" English; any other setting names a
// caption file, whose texts stand on those of the desktop's language.
Lang TextLanguage(const std::string& languageSetting, bool japaneseDesktop);

// Fills %1 .. %9 of a text with the arguments; a place without an argument stays as written.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

class Texts {
public:
  Texts() : Texts(Lang::English) {}
  explicit Texts(Lang lang);

  Lang Language() const { return lang_; }
  bool Japanese() const { return lang_ == Lang::Japanese; }

  // The text of a key in effect.
  const std::string& operator()(TextKey key) const { return texts_[static_cast<std::size_t>(key)]; }
  // The same with its places filled.
  std::string operator()(TextKey key, std::initializer_list<std::string_view> args) const {
    return FillText((*this)(key), args);
  }

  // A caption file's wording of a text.
  void Override(TextKey key, std::string text) {
    texts_[static_cast<std::size_t>(key)] = std::move(text);
  }

private:
  Lang lang_;
  std::vector<std::string> texts_;
};

}  // namespace zv
