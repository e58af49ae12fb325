// The window program switches the C library to the user's locale. Under a German locale
// printf writes "2,5" and strtod reads "2.5" as 2; the core must give the same results.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "calc/speed_table.h"
#include "formats/machine_file.h"
#include "machine_text.h"

namespace zv {
namespace {

// The model and the formatted speed-table texts from one run, so that a run under the German
// locale can be compared field by field with a plain run.
struct Outcome {
  Model model;
  SpeedTableTexts texts;
};

// Computes the speed table for the ZO4.RAT sample. It also loads a machine text with decimal-point
// settings and checks they parse the same under any locale; 12500.4 lands in the integer ShiftNe
// as 12500.
Outcome LoadAndCompute() {
  test::MachineText t;
  t.settings = {"TYRE_L=1.85", "SHIFT_NE=12500.4"};
  Outcome o{test::LoadedModel(test::ReadSample("ZO4.RAT")), {}};
  o.texts = RecalcSpeedTable(o.model);
  Model other = test::LoadedModel(t.Build());
  EXPECT_FLOAT_EQ(other.TyreL, 1.85f);
  EXPECT_EQ(other.ShiftNe, 12500);
  return o;
}

class GermanLocale : public ::testing::Test {
protected:
  // The string returned by setlocale may be overwritten by the next setlocale call, so it is
  // copied. This lets TearDown restore the locale even after a failed assertion.
  void SetUp() override { saved_ = std::setlocale(LC_ALL, nullptr); }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }
  std::string saved_;
};

TEST_F(GermanLocale, ResultsAndTextsDoNotDependOnTheCLocale) {
  const Outcome plain = LoadAndCompute();

  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing; scripts/install-deps.sh generates it";
  char buf[16];
  // The comma in "2,5" proves that the German locale really governs printf before the second run.
  std::snprintf(buf, sizeof buf, "%.1f", 2.5);
  ASSERT_STREQ(buf, "2,5") << "the German locale is not in effect";

  const Outcome german = LoadAndCompute();
  EXPECT_EQ(german.model.TyreL, plain.model.TyreL);
  for (int g = 1; g <= kGearCount; ++g) {
    EXPECT_EQ(german.model.Speed[g], plain.model.Speed[g]);
    EXPECT_EQ(german.texts.speed[g], plain.texts.speed[g]);
    EXPECT_EQ(german.texts.neAfterShift[g], plain.texts.neAfterShift[g]);
  }
  EXPECT_EQ(german.texts.speed[1], plain.texts.speed[1]);
  // The texts keep '.' as the decimal separator even while printf writes ','.
  EXPECT_NE(german.texts.speed[1].find('.'), std::string::npos);
}

}  // namespace
}  // namespace zv
