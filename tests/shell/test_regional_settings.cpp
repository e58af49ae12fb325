// Run once per region by ctest, which sets LANG and the expected values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "formats/regional_settings.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "temp_env.h"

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

// With no settings stored, the texts are Japanese in Japan and English elsewhere.
TEST(RegionalSettings, ChooseTheLanguageOfTheTexts) {
  const char* msg0 = std::getenv("ZV_EXPECT_MSG0");
  ASSERT_TRUE(msg0);
  test::TempEnvironment env;
  SettingsStore store(env.StoreFolder());
  const RegionalSettings r = ReadRegionalSettings();
  Model m;
  m.JapanLocale = r.country == kCountryJapan ? 1 : 0;
  LoadSettings(store, m, r);
  LoadMessages(m);
  EXPECT_EQ(m.Texts(TextKey::LoadListTitle), msg0);
}

}  // namespace
}  // namespace zv
