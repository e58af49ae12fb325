#include <gtest/gtest.h>

#include "formats/file_history.h"

namespace zv {
namespace {

std::vector<std::string> Paths(std::initializer_list<const char*> p) {
  return {p.begin(), p.end()};
}

TEST(FileHistory, NewestFirstAndTheOldestDropsBeyondTheLongest) {
  FileHistory h;
  for (const char* p : {"/d/1.zo4", "/d/2.zo4", "/d/3.zo4", "/d/4.zo4", "/d/5.zo4", "/d/6.zo4"})
    h.Add(p, 6);
  EXPECT_EQ(h.Count(), 6);
  h.Add("/d/7.zo4", 6);
  EXPECT_EQ(h.Entries(),
            Paths({"/d/7.zo4", "/d/6.zo4", "/d/5.zo4", "/d/4.zo4", "/d/3.zo4", "/d/2.zo4"}));
}

TEST(FileHistory, AListedPathMovesToTheTopInAnyLetterCase) {
  FileHistory h;
  for (const char* p : {"/d/A.zo4", "/d/B.zo4", "/d/C.zo4"}) h.Add(p, 6);
  h.Add("/d/a.ZO4", 6);
  EXPECT_EQ(h.Entries(), Paths({"/d/a.ZO4", "/d/C.zo4", "/d/B.zo4"}));
  h.Add("/D/A.zo4", 6);  // already first: unchanged, old spelling kept
  EXPECT_EQ(h.Entries(), Paths({"/d/a.ZO4", "/d/C.zo4", "/d/B.zo4"}));
}

TEST(FileHistory, RemovalComparesExactly) {
  FileHistory h;
  for (const char* p : {"/d/A.zo4", "/d/B.zo4"}) h.Add(p, 6);
  EXPECT_FALSE(h.Remove("/d/a.zo4"));
  EXPECT_TRUE(h.Remove("/d/A.zo4"));
  EXPECT_EQ(h.Entries(), Paths({"/d/B.zo4"}));
}

TEST(DialogNames, SaveDeleteAndEnterRules) {
  EXPECT_EQ(SaveName("plan1", "nx"), "plan1.nx");
  EXPECT_EQ(SaveName("plan1.NX", "nx"), "plan1.NX");
  EXPECT_EQ(SaveName("plan1.txt", "nx"), "plan1.txt.nx");
  EXPECT_EQ(DeleteName("plan1", "nx"), "plan1.nx");
  EXPECT_EQ(DeleteName("plan1.nx", "nx"), "plan1.nx");
  EXPECT_EQ(DeleteName("longername10", "nx"), "longername10");
  EXPECT_EQ(EnteredName("plan1", "zo4"), "plan1.zo4");
  EXPECT_EQ(EnteredName("plan1.ZO4", "zo4"), "plan1.ZO4");
  EXPECT_EQ(EnteredName("plan1.txt", "zo4"), "");
}

}  // namespace
}  // namespace zv
