/*
 * Tests FileHistory, a most-recent-first list of paths whose length limit is passed on every Add
 * call rather than kept in the object. Add matches paths regardless of letter case, while Remove
 * matches only the exact text. StoredHistory rebuilds a history from stored settings pairs, using
 * a predicate to drop files that no longer exist. SaveName, DeleteName and EnteredName decide what
 * file name a dialog uses for a typed name and an extension.
 */
#include <gtest/gtest.h>

#include "formats/file_history.h"

namespace zv {
namespace {

// Builds the expected list from string literals so that EXPECT_EQ can compare it directly with
// Entries().
std::vector<std::string> Paths(std::initializer_list<const char*> p) {
  return {p.begin(), p.end()};
}

// Six adds fill a length of 6, so the seventh pushes out "/d/1.zo4", the oldest, from the end of
// the newest-first list.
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
  // "/d/a.ZO4" matches "/d/A.zo4" when case is ignored, so the old entry is taken out and the new
  // spelling goes on top; the count stays 3.
  h.Add("/d/a.ZO4", 6);
  EXPECT_EQ(h.Entries(), Paths({"/d/a.ZO4", "/d/C.zo4", "/d/B.zo4"}));
  h.Add("/D/A.zo4", 6);  // already first: unchanged, old spelling kept
  EXPECT_EQ(h.Entries(), Paths({"/d/a.ZO4", "/d/C.zo4", "/d/B.zo4"}));
}

// Remove does not ignore case, so the lowercase spelling returns false and leaves both entries in
// place.
TEST(FileHistory, RemovalComparesExactly) {
  FileHistory h;
  for (const char* p : {"/d/A.zo4", "/d/B.zo4"}) h.Add(p, 6);
  EXPECT_FALSE(h.Remove("/d/a.zo4"));
  EXPECT_TRUE(h.Remove("/d/A.zo4"));
  EXPECT_EQ(h.Entries(), Paths({"/d/B.zo4"}));
}

// A hand-edited store may set the history's length to anything: a length that is not positive
// or beyond kMaxHistoryLength keeps kMaxHistoryLength entries, in the store and in the menu.
TEST(FileHistory, ALengthOutOfRangeKeepsTheLongestHistory) {
  // -6 and 0 are not positive and 2000000000 is beyond kMaxHistoryLength. Each pass adds
  // kMaxHistoryLength + 1 paths, so exactly one must drop, and the last one added must be at the
  // front.
  for (const int longest : {-6, 0, 2000000000}) {
    // Labels any failure with the length being tried, because all three lengths run in one test
    // body.
    SCOPED_TRACE(longest);
    FileHistory h;
    for (int i = 1; i <= kMaxHistoryLength + 1; ++i) h.Add("/d/" + std::to_string(i), longest);
    EXPECT_EQ(h.Count(), kMaxHistoryLength);
    EXPECT_EQ(h.Entries().front(), "/d/" + std::to_string(kMaxHistoryLength + 1));
  }
}

// One stored history: values are the key/value pairs as they sit in the settings store, and
// longest is the length handed to StoredHistory.
struct StoredCase {
  const char* name;
  std::vector<SettingsValue> values;
  int longest;
  std::vector<std::string> entries;
};

// gtest prints the case name instead of a byte dump of the struct, and the same name is used for
// the instantiated test.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredHistories : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredHistories, ReadUpToTheCountAndTheLength) {
  // Stands in for the file check: an empty path and "/d/gone.zo4" count as missing, and every
  // other path counts as present.
  const auto exists = [](const std::string& p) { return !p.empty() && p != "/d/gone.zo4"; };
  EXPECT_EQ(StoredHistory(GetParam().values, GetParam().longest, exists).Entries(),
            GetParam().entries);
}

// Key "0" holds the count and keys "1" onward hold the paths. With count 3 and length 2, only a
// and b are read. With count 1, only key "1" is read. A count of "many" gives an empty list. Two
// billion for both the count and the length still yields just the two stored paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredHistories,
    ::testing::Values(
        StoredCase{
            "MissingFilesAreDropped",
            {{"", "ZO4"}, {"0", "3"}, {"1", "/d/a.zo4"}, {"2", "/d/gone.zo4"}, {"3", "/d/b"}},
            6,
            Paths({"/d/a.zo4", "/d/b"})},
        StoredCase{"TheLengthCuts",
                   {{"0", "3"}, {"1", "/d/a"}, {"2", "/d/b"}, {"3", "/d/c"}},
                   2,
                   Paths({"/d/a", "/d/b"})},
        StoredCase{"TheCountCuts", {{"0", "1"}, {"1", "/d/a"}, {"2", "/d/b"}}, 6, Paths({"/d/a"})},
        StoredCase{"NoCount", {{"0", "many"}, {"1", "/d/a"}}, 6, Paths({})},
        // Found by fuzzing: a count and a length of two billion read the list for minutes.
        StoredCase{"HugeCountAndLength",
                   {{"0", "2000000000"}, {"1", "/d/a"}, {"2", "/d/b"}},
                   2000000000,
                   Paths({"/d/a", "/d/b"})}),
    [](const auto& tc) { return std::string(tc.param.name); });

// SaveName keeps a name that already ends in the extension, in any case, and otherwise appends it,
// so "plan1.txt" becomes "plan1.txt.nx". EnteredName instead gives an empty string for a name with
// a different extension.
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
