#include "cli/cli_texts.h"

#include "formats/regional_settings.h"
#include "model/outcome.h"

namespace zv::cli {

CliLocale ReadCliLocale() {
  const RegionalSettings regional = ReadRegionalSettings();
  return {regional, Texts(TextLanguage("", regional.country == kCountryJapan))};
}

std::string UsageText(const Texts& texts) { return texts(TextKey::CliUsage); }

std::string CliMessage::Text(const Texts& texts) const {
  // What was typed is shown with its control characters escaped, as text from a file is.
  return value ? texts(text, {ShownDetail(*value)}) : texts(text);
}

}  // namespace zv::cli
