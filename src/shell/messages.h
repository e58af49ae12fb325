#pragma once
// The texts of this run: the language chosen once from the Language setting and the desktop,
// and a caption file's wording of the title and the 28 messages (model/texts.h).

#include <string>

#include "model/model.h"
#include "model/outcome.h"

namespace zv {

// Puts the texts of m.Language into m.Texts: "JP" Japanese, "ENGLISH" English, any other name
// the caption file <Language>.CAP in m.AppPath (line 1 ProductName, line 2 ChangedSuffix,
// lines 3..30 the messages) over the texts of the desktop's language; a shorter file keeps the
// built-in texts for the lines it lacks. Without that file the language becomes "JP" on a
// Japanese desktop, else "ENGLISH", and the outcome says why the caption file could not be
// read (Fault::NotAFileName for a language that is no plain file name; ok when it was read,
// or was not needed).
Outcome LoadMessages(Model& m);

}  // namespace zv
