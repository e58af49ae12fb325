#pragma once
// The caption file <Language>.CAP: the program's texts in a language of the user's own, one
// per line:
//   line 1       the product name (window titles)
//   line 2       the suffix of a changed plan's title
//   lines 3..30  the messages Msg(0..27)
// Lines beyond these are ignored; a shorter file leaves the texts it lacks as they were.

#include <string_view>

#include "formats/text_decoding.h"
#include "model/model.h"

namespace zv {

// Takes the texts of a caption file's bytes (UTF-8, else the legacy code page) into the model.
void ReadCaptionText(Model& m, std::string_view bytes, LegacyEncoding legacy);

}  // namespace zv
