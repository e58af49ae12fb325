// Run once per region by ctest, which sets LC_ALL and the expected values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shell/regional_settings.h"

namespace zv {
namespace {

TEST(RegionalSettings, FollowTheUsersLocale) {
  const char* sep = std::getenv("ZV_EXPECT_DECIMAL");
  const char* country = std::getenv("ZV_EXPECT_COUNTRY");
  ASSERT_TRUE(sep && country) << "run through ctest, which names the expected region";
  const RegionalSettings r = ReadRegionalSettings();
  EXPECT_EQ(r.decimalSep, sep[0]);
  EXPECT_EQ(r.country, std::stoi(country));
  EXPECT_EQ(r.legacyEncoding,
            r.country == kCountryJapan ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252);
  EXPECT_NE(r.thousandSep, r.decimalSep);
}

}  // namespace
}  // namespace zv
