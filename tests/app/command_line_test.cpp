/*
 * Checks the command line parser directly, without starting the game. ParseCommandLine and
 * ParsePrefPreset each return a value that may be absent and explain a refusal through an error
 * string. The tests cover one full set of options, a preset whose value contains the separators,
 * and a table of mistakes that must each be refused with some message; the wording itself is left
 * open.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryHeadlessOption) {
  std::string error;
  auto o = ParseCommandLine({"--headless", "--scene", "NewGamePlay", "--seconds", "2.5", "--seed", "7",
                             "--profile", "/tmp/p", "--language", "ar", "--pref", "MoneySocre1=int:49",
                             "--pref", "Current_Language=string:Arabic", "--pref", "Speed=float:1.5",
                             "--script", "s.json", "--report", "r.json", "--autopilot"},
                            error);
  // Must be an ASSERT: the lines below dereference the result.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "NewGamePlay");
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_EQ(*o->seed, 7u);
  EXPECT_EQ(o->language, "ar");
  // Repeated --pref options add up in the order given, and the size is asserted before the list is
  // indexed.
  ASSERT_EQ(o->prefs.size(), 3u);
  EXPECT_EQ(o->prefs[0].type, PrefPreset::Type::Int);
  EXPECT_EQ(o->prefs[0].intValue, 49);
  EXPECT_EQ(o->prefs[1].stringValue, "Arabic");
  EXPECT_FLOAT_EQ(o->prefs[2].floatValue, 1.5f);
  EXPECT_TRUE(o->autopilot);
}

TEST(CommandLine, StringPresetMayContainSeparators) {
  std::string error;
  // Only the first '=' and the first ':' split the text, so the rest, a=b:c, stays whole as the
  // value.
  auto p = ParsePrefPreset("NickName=string:a=b:c", error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->key, "NickName");
  EXPECT_EQ(p->stringValue, "a=b:c");
}

TEST(CommandLine, RejectsMistakesWithAMessage) {
  const std::vector<std::vector<std::string>> bad = {
      {"--headless"},                                    // no --seconds
      {"--headless", "--seconds", "-1"},
      {"--headless", "--seconds", "abc"},
      {"--headless", "--seconds", "1e18"},               // more frames than a long counts
      {"--headless", "--seconds", "1e-9"},               // less than a frame
      {"--screenshot-at", "1e300", "shot.png"},
      {"--seconds"},                                     // missing value
      {"--pref", "MoneySocre1=int:lots"},
      {"--pref", "MoneySocre1=int:99999999999"},
      {"--pref", "MoneySocre1=bool:true"},
      {"--pref", "Speed=float:1e39"},                    // beyond a float: infinity
      {"--pref", "Speed=float:-1e39"},
      {"--pref", "MoneySocre1"},
      {"--language", "fr"},
      {"--seed", "-3"},
      {"--bogus"},
  };
  for (const auto& args : bad) {
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
}  // namespace app
