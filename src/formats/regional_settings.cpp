/*
 * Turns a locale name from the environment into number separators, a country and a legacy text
 * encoding. The name is split into a lowercased language and an uppercased territory. The
 * territory's entry in kSeparators is looked up first, then the language's. Anything not found
 * keeps the defaults of RegionalSettings. ReadRegionalSettings runs this twice, once for the
 * variables that set number formats and once for those that set the texts' language, and combines
 * the two results.
 */
#include "formats/regional_settings.h"

#include <cstdlib>
#include <string>

namespace zv {
namespace {

// Entries are matched by exact, case-sensitive name, so the names here must be in the form
// SplitLocaleName produces: a lowercase language and an uppercase territory.
struct LocaleSeparators {
  std::string_view name;  // a language ("de"), or language and territory ("de_CH")
  char decimalSep;
  char thousandSep;
};

// The locales whose separators are not "." and ",": each language by the separators of its
// main territory, and a language's territory where it differs from that. From the common
// locale data (CLDR) as the toolkit has it; a test holds them against it.
constexpr LocaleSeparators kSeparators[] = {
    {"af", ',', ' '},    {"agq", ',', ' '},   {"ar", '.', ' '},    {"ast", ',', '.'},
    {"az", ',', '.'},    {"bas", ',', ' '},   {"be", ',', ' '},    {"bg", ',', ' '},
    {"br", ',', ' '},    {"bs", ',', '.'},    {"ca", ',', '.'},    {"ckb", '.', ' '},
    {"cs", ',', ' '},    {"da", ',', '.'},    {"de", ',', '.'},    {"dje", '.', ' '},
    {"dsb", ',', '.'},   {"dua", ',', ' '},   {"dyo", ',', ' '},   {"el", ',', '.'},
    {"eo", ',', ' '},    {"es", ',', '.'},    {"et", ',', ' '},    {"eu", ',', '.'},
    {"ewo", ',', ' '},   {"fa", '.', ' '},    {"ff", ',', ' '},    {"fi", ',', ' '},
    {"fo", ',', '.'},    {"fr", ',', ' '},    {"fur", ',', '.'},   {"fy", ',', '.'},
    {"gl", ',', '.'},    {"gsw", '.', ' '},   {"hr", ',', '.'},    {"hsb", ',', '.'},
    {"hu", ',', ' '},    {"hy", ',', ' '},    {"ia", ',', '.'},    {"id", ',', '.'},
    {"is", ',', '.'},    {"it", ',', '.'},    {"jgo", ',', '.'},   {"jv", ',', '.'},
    {"ka", ',', ' '},    {"kab", ',', ' '},   {"kea", ',', ' '},   {"kgp", ',', '.'},
    {"khq", '.', ' '},   {"kk", ',', ' '},    {"kkj", ',', '.'},   {"kl", ',', '.'},
    {"km", ',', '.'},    {"ks", '.', ' '},    {"ksf", ',', ' '},   {"ksh", ',', ' '},
    {"ku", ',', '.'},    {"ky", ',', ' '},    {"lb", ',', '.'},    {"ln", ',', '.'},
    {"lo", ',', '.'},    {"lrc", '.', ' '},   {"lt", ',', ' '},    {"lu", ',', '.'},
    {"lv", ',', ' '},    {"mfe", '.', ' '},   {"mgh", ',', '.'},   {"mk", ',', '.'},
    {"mua", ',', '.'},   {"mzn", '.', ' '},   {"nb", ',', ' '},    {"nds", ',', '.'},
    {"nl", ',', '.'},    {"nmg", ',', ' '},   {"nn", ',', ' '},    {"nnh", ',', '.'},
    {"os", ',', ' '},    {"pl", ',', ' '},    {"ps", '.', ' '},    {"pt", ',', '.'},
    {"rm", '.', ' '},    {"rn", ',', '.'},    {"ro", ',', '.'},    {"ru", ',', ' '},
    {"rw", ',', '.'},    {"sah", ',', ' '},   {"sc", ',', '.'},    {"sd", '.', ' '},
    {"se", ',', ' '},    {"seh", ',', '.'},   {"ses", '.', ' '},   {"sg", ',', '.'},
    {"shi", ',', ' '},   {"sk", ',', ' '},    {"sl", ',', '.'},    {"smn", ',', ' '},
    {"sq", ',', ' '},    {"sr", ',', '.'},    {"su", ',', '.'},    {"sv", ',', ' '},
    {"tg", ',', ' '},    {"tk", ',', ' '},    {"tr", ',', '.'},    {"tt", ',', ' '},
    {"twq", '.', ' '},   {"tzm", ',', ' '},   {"uk", ',', ' '},    {"uz", ',', ' '},
    {"vi", ',', '.'},    {"wae", ',', ' '},   {"wo", ',', '.'},    {"xh", '.', ' '},
    {"yav", ',', ' '},   {"yrl", ',', '.'},   {"zgh", ',', ' '},   {"ar_AE", '.', ','},
    {"ar_DZ", ',', '.'}, {"ar_EH", '.', ','}, {"ar_LY", ',', '.'}, {"ar_MA", ',', '.'},
    {"ar_TN", ',', '.'}, {"az_IR", '.', ','}, {"de_AT", ',', ' '}, {"de_CH", '.', ' '},
    {"de_LI", '.', ' '}, {"en_AT", ',', '.'}, {"en_BE", ',', '.'}, {"en_CH", '.', ' '},
    {"en_DE", ',', '.'}, {"en_DK", ',', '.'}, {"en_FI", ',', ' '}, {"en_NL", ',', '.'},
    {"en_SE", ',', ' '}, {"en_SI", ',', '.'}, {"en_ZA", ',', ' '}, {"es_419", '.', ','},
    {"es_BR", '.', ','}, {"es_BZ", '.', ','}, {"es_CR", ',', ' '}, {"es_CU", '.', ','},
    {"es_DO", '.', ','}, {"es_GT", '.', ','}, {"es_HN", '.', ','}, {"es_MX", '.', ','},
    {"es_NI", '.', ','}, {"es_PA", '.', ','}, {"es_PE", '.', ','}, {"es_PR", '.', ','},
    {"es_SV", '.', ','}, {"es_US", '.', ','}, {"fr_LU", ',', '.'}, {"fr_MA", ',', '.'},
    {"it_CH", '.', ' '}, {"ms_BN", ',', '.'}, {"ms_ID", ',', '.'}, {"pa_PK", '.', ' '},
    {"pt_AO", ',', ' '}, {"pt_CH", ',', ' '}, {"pt_CV", ',', ' '}, {"pt_GQ", ',', ' '},
    {"pt_GW", ',', ' '}, {"pt_LU", ',', ' '}, {"pt_MO", ',', ' '}, {"pt_MZ", ',', ' '},
    {"pt_PT", ',', ' '}, {"pt_ST", ',', ' '}, {"pt_TL", ',', ' '}, {"qu_BO", ',', '.'},
    {"sd_IN", '.', ','}, {"sw_CD", ',', '.'}, {"ur_IN", '.', ' '}, {"uz_AF", '.', ' '},
};

// "de_DE.UTF-8@euro" -> language "de", territory "DE"; a script between them is passed over.
void SplitLocaleName(std::string_view name, std::string& language, std::string& territory) {
  // Codeset and modifier are cut first: "de_DE.UTF-8@euro" becomes "de_DE", and a name with
  // neither is kept whole.
  name = name.substr(0, name.find_first_of(".@"));
  // Both "_" and "-" are accepted as separators, so "de-CH" splits the same way as "de_CH".
  const std::size_t first = name.find_first_of("_-");
  language = std::string(name.substr(0, first));
  // Only ASCII letters change case, which is all that locale names use; "DE" becomes "de".
  for (char& c : language) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  territory.clear();
  // A name with no separator, such as "fr" or "C", has no territory. An empty name gives an empty
  // language, which no entry matches.
  if (first == std::string_view::npos) return;
  // The last separator is used so that a script in the middle is skipped: "sr_Latn_RS" gives
  // territory "RS".
  const std::size_t last = name.find_last_of("_-");
  territory = std::string(name.substr(last + 1));
  for (char& c : territory) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

// Linear search through the static table. The pointer it returns stays valid for the whole
// program, and it is null when no entry has that name.
const LocaleSeparators* Find(std::string_view name) {
  for (const LocaleSeparators& entry : kSeparators) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// An empty variable counts as unset, so the next name in the list is tried. The view points into
// the environment's own storage and is used at once by the caller. When none of the variables is
// set, the empty view leads to the default settings.
std::string_view FirstSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

RegionalSettings RegionalSettingsForLocale(std::string_view name) {
  std::string language;
  std::string territory;
  SplitLocaleName(name, language, territory);
  RegionalSettings r;
  // The territory's own entry wins; "de_CH" is found directly, while "de_BE" has no entry and
  // falls back to "de".
  const LocaleSeparators* entry = territory.empty() ? nullptr : Find(language + "_" + territory);
  if (entry == nullptr) entry = Find(language);
  if (entry != nullptr) {
    r.decimalSep = entry->decimalSep;
    r.thousandSep = entry->thousandSep;
  }
  // Japan is decided by the language alone, whatever the territory, and this sets the legacy
  // encoding as well as the country.
  if (language == "ja") {
    r.country = kCountryJapan;
    r.legacyEncoding = LegacyEncoding::ShiftJis;
  }
  return r;
}

RegionalSettings ReadRegionalSettings() {
  // With LC_NUMERIC=de_DE and LANG=ja_JP, the separators come from "de" while the country and
  // encoding come from "ja", giving ',' '.', 81 and ShiftJis.
  RegionalSettings r = RegionalSettingsForLocale(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}));
  const RegionalSettings texts =
      RegionalSettingsForLocale(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
  r.country = texts.country;
  r.legacyEncoding = texts.legacyEncoding;
  return r;
}

}  // namespace zv
