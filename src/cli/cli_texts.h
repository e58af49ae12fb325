#pragma once
// The texts of zorvanta-cli come from the program's catalogue (model/texts.h): its own in the
// section "Command-line tool", the problems of the files it reads and writes as OutcomeText
// words them (model/outcome.h). The language is picked once when the tool starts, from the
// locale, as the regional settings are; JSON and the tables of numbers are not translated.

#include <optional>
#include <string>

#include "formats/regional_settings.h"
#include "model/texts.h"

namespace zv::cli {

// What the tool reads once from the environment: the regional settings and the texts of the
// locale's language (Japanese where the locale's country is Japan, else English).
struct CliLocale {
  RegionalSettings regional;
  Texts texts;
};

CliLocale ReadCliLocale();

// The usage text of the whole tool.
std::string UsageText(const Texts& texts);

// A text and what fills it in, for reporting later.
struct CliMessage {
  TextKey text;
  std::optional<std::string> value;  // %1, the option or command as typed, where the text has it

  std::string Text(const Texts& texts) const;
};

}  // namespace zv::cli
