#include "shell/font_setup.h"

#if defined(ZV_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace zv {

bool PreferOutlineGlyphs() {
#if defined(ZV_HAVE_FONTCONFIG)
  // Added to the configuration the toolkit reads, so the user's own settings stay in force.
  static const char kRule[] =
      "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
      "<match target=\"font\"><edit name=\"embeddedbitmap\" mode=\"assign\">"
      "<bool>false</bool></edit></match></fontconfig>";
  if (FcInit() == FcFalse) return false;
  return FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                        reinterpret_cast<const FcChar8*>(kRule), FcTrue) == FcTrue;
#else
  return false;  // the platform draws outline glyphs by itself
#endif
}

}  // namespace zv
