#include <gtest/gtest.h>

#include "model/state_words.h"

namespace zv {
namespace {

// The words are written and compared as text across the program; each must survive the
// round trip and the empty word must stand for None.
TEST(StateWords, EveryWordReadsBackToItsValue) {
  for (auto v : {Caller::Form1, Caller::Form4Ok, Caller::OLessC, Caller::Read2, Caller::Or}) {
    EXPECT_EQ(FromText<Caller>(ToText(v)), v) << ToText(v);
  }
  for (auto v : {Mode::Basing, Mode::RefQr, Mode::Speed}) EXPECT_EQ(FromText<Mode>(ToText(v)), v);
  for (auto v : {Result::Ok, Result::Ng, Result::AnotherList, Result::NoPlan}) {
    EXPECT_EQ(FromText<Result>(ToText(v)), v);
  }
  EXPECT_EQ(ToText(Caller::OLessC), "O<C");
  EXPECT_EQ(ToText(PendingAction::Endding), "ENDDING");
  EXPECT_EQ(ToText(Changed::Zero), "0");
  EXPECT_EQ(FromText<Changed>("1"), Changed::One);
  EXPECT_EQ(FromText<Mode>(""), Mode::None);
  EXPECT_EQ(FromText<Mode>("basing"), std::nullopt);
}

}  // namespace
}  // namespace zv
