#pragma once
// How the program's texts are drawn on this desktop.

namespace zv {

// Glyphs are drawn from the fonts' outlines, antialiased, never from bitmaps embedded in a
// font: the Japanese Gothic fonts carry such bitmaps for small sizes, whose Latin letters and
// digits look jagged and whose decimal point reads like a comma. Call before the application
// object is made. Returns false where the font configuration cannot be changed.
bool PreferOutlineGlyphs();

}  // namespace zv
