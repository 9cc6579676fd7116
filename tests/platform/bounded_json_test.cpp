// The one JSON reader for outside input: size and depth caps with clear
// errors, and the settings file read through it.
#include "platform/json/BoundedJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/app/Settings.h"
#include "platform/io/ReadFile.h"
#include "support/RunGame.h"

namespace {

using engine::JsonLimits;
using engine::ParseBoundedJson;
using ::testing::HasSubstr;

// Nested(3) gives "[[[]]]": brackets that are valid JSON and exactly that many levels deep.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(BoundedJson, RefusesWhatIsTooDeepTooLargeOrBrokenByName) {
  const JsonLimits limits{1000, 8};
  struct Case {
    std::string text;
    std::string error;  // empty: accepted
  };
  // Objects and arrays both count as levels: the second text mixes them six deep and passes, while
  // the chain of keys from "a" to "i" opens nine objects and fails. The long string is 1004 bytes
  // with its brackets and quotes, just over the cap of 1000.
  const Case cases[] = {
      {Nested(8), ""},
      {R"({"a":[{"b":[[["x"]]]}]})", ""},
      {Nested(9), "answer is nested deeper than 8 levels"},
      {R"({"a":{"b":{"c":{"d":{"e":{"f":{"g":{"h":{"i":1}}}}}}}}})", "nested deeper than 8"},
      {"[\"" + std::string(1000, 'x') + "\"]", "answer is larger than 1000 bytes"},
      {R"({"a": 1,})", "answer is not valid JSON"},
      {"", "answer is not valid JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto parsed = ParseBoundedJson(c.text, limits, "answer", error);
    // Only the start of the text is printed on failure, as one case is over a thousand characters
    // long.
    EXPECT_EQ(parsed.has_value(), c.error.empty()) << c.text.substr(0, 40);
    if (!c.error.empty()) {
      EXPECT_THAT(error, HasSubstr(c.error));
    }
  }
}

TEST(BoundedJson, DeepDocumentIsRefusedWithoutExhaustingTheStack) {
  std::string error;
  // The text is 400000 bytes, below the cap of 1048576, so it is the depth limit that must refuse
  // it. A parser that recursed through every level could run out of stack first.
  EXPECT_FALSE(ParseBoundedJson(Nested(200000), {1 << 20, 64}, "deep", error));
  EXPECT_THAT(error, HasSubstr("nested deeper than 64 levels"));
}

TEST(BoundedJson, EndlessFileIsRefusedAfterItsCap) {
  std::string error;
  // This device never reports an end, so the cap has to stop the reading itself; measuring after a
  // full read would never finish.
  EXPECT_FALSE(engine::ReadFileAtMost("/dev/zero", 1 << 20, error));
  EXPECT_EQ(error, "/dev/zero is larger than 1048576 bytes");
  EXPECT_FALSE(engine::ReadFileAtMost("/no/such/file", 10, error));
  EXPECT_EQ(error, "cannot read /no/such/file");
}

TEST(SettingsFile, DamagedFileOrNumberIsReportedAndTheDefaultsStay) {
  TempDir dir;
  struct Case {
    std::string name, text, error;
  };
  // One file for each way to fail: too deep, too large (over 300 KB of padding), cut off, and
  // valid JSON whose top level is a list.
  const Case cases[] = {
      {"deep.json", R"({"backend.url":)" + Nested(100000) + "}", "nested deeper than"},
      {"huge.json", R"({"pad":")" + std::string(300 * 1024, ' ') + R"("})", "larger than"},
      {"broken.json", R"({"backend.url": )", "not valid JSON"},
      {"list.json", "[1, 2]", "not a JSON object"},
  };
  for (const Case& c : cases) {
    // Clears what earlier cases or tests left, so the default read below can only come from the
    // failed load.
    engine::Settings::Clear();
    std::string error;
    EXPECT_FALSE(engine::Settings::Load(dir.write(c.name, c.text), &error)) << c.name;
    EXPECT_THAT(error, HasSubstr(c.name));
    EXPECT_THAT(error, HasSubstr(c.error));
    EXPECT_EQ(engine::Settings::GetString("backend.url", "default"), "default");
  }
  std::string error;
  ASSERT_TRUE(engine::Settings::Load(
      dir.write("numbers.json", R"({"a": 4294967396, "b": -12, "c": "7x", "d": 99999999999999999999})"), &error))
      << error;
  // 4294967396 is 2^32 + 100, so cutting it to 32 bits would give 100 instead of the default.
  EXPECT_EQ(engine::Settings::GetInt("a", 5), 5) << "beyond the int range: not wrapped";
  EXPECT_EQ(engine::Settings::GetInt("b", 5), -12);
  // Leading digits are not enough: "7x" must not be read as 7.
  EXPECT_EQ(engine::Settings::GetInt("c", 5), 5);
  // This number does not fit in 64 bits either, so a wider integer type alone would not catch it.
  EXPECT_EQ(engine::Settings::GetInt("d", 5), 5);
  EXPECT_FALSE(engine::Settings::Load(dir.file("missing.json"), &error));
  EXPECT_THAT(error, HasSubstr("cannot read " + dir.file("missing.json")));
  engine::Settings::Clear();
}

// The file gives the defaults, the environment overrides them, and the
// command line overrides both.
TEST(SettingsFile, CommandLineWinsOverEnvironmentWhichWinsOverTheFile) {
  TempDir dir;
  engine::Settings::Clear();
  // The variable for a key has the prefix TARMACRUSH_, capital letters and underscores for dots,
  // so this one overrides "test.where".
  setenv("TARMACRUSH_TEST_WHERE", "environment", 1);
  setenv("TARMACRUSH_TEST_BOTH", "environment", 1);
  std::string error;
  ASSERT_TRUE(engine::Settings::Load(
      dir.write("s.json", R"({"test.file": "file", "test.where": "file", "test.both": "file"})"), &error))
      << error;
  // Set plays the part of the command line here and must win even though "test.both" is also in
  // the file and the environment.
  engine::Settings::Set("test.both", "command line");
  EXPECT_EQ(engine::Settings::GetString("test.file", ""), "file");
  EXPECT_EQ(engine::Settings::GetString("test.where", ""), "environment");
  EXPECT_EQ(engine::Settings::GetString("test.both", ""), "command line");
  // The environment belongs to the whole process, so the variables are removed before other tests
  // read settings.
  unsetenv("TARMACRUSH_TEST_WHERE");
  unsetenv("TARMACRUSH_TEST_BOTH");
  engine::Settings::Clear();
}

}  // namespace
