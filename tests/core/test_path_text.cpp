#include <gtest/gtest.h>

#include "formats/path_text.h"

namespace zv {
namespace {

TEST(JoinPath, OneSeparatorBetweenFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"/home/rider/DAT", "mugello.zo4", "/home/rider/DAT/mugello.zo4"},
      // A folder written with its separator, as a hand-edited setting may be.
      {"/home/rider/DAT/", "mugello.zo4", "/home/rider/DAT/mugello.zo4"},
      {"LIST", "ZO4.RAT", "LIST/ZO4.RAT"},
      {"/opt/Zorvanta", "mime/packages", "/opt/Zorvanta/mime/packages"},
      // Names and folders in any script stay as written.
      {"/データ", "鈴鹿.zo4", "/データ/鈴鹿.zo4"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder;
}

}  // namespace
}  // namespace zv
