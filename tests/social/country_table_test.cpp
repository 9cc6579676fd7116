/*
 * Checks the shipped country table in three ways: against a fresh build by the Python tool, for
 * the members and their order in each entry, and for every name in the server's look-up list. The
 * first check needs python3 and a POSIX shell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace {

// A file that cannot be opened reads as an empty text, not as an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CountryTable, TheShippedTableIsWhatTheToolBuilds) {
  const std::string out = ::testing::TempDir() + "countries.json";
  const std::string command =
      "python3 " TARMACRUSH_SOURCE_DIR "/tools/countries/build_country_table.py --out " + out + " >/dev/null";
  // Stops here if the tool fails, so that a file left by an earlier run is not compared.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ReadFile(out), ReadFile(TARMACRUSH_SOURCE_DIR "/assets/ContreyFileJSON.json"))
      << "run tools/countries/build_country_table.py after changing its facts";
}

TEST(CountryTable, EveryCountryHasTheMembersTheGameReadsInOrder) {
  // ordered_json keeps the members as they stand in the file; plain json would sort them by name
  // and hide a wrong order.
  const auto table = nlohmann::ordered_json::parse(*engine::Resources::ReadText("ContreyFileJSON.json"));
  ASSERT_EQ(table.size(), 249u);
  const std::vector<std::string> members = {"name",   "alpha2Code",  "alpha3Code", "callingCodes",
                                            "region", "numericCode", "flag",       "regionalBlocs"};
  for (const auto& country : table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : country.items()) keys.push_back(key);
    ASSERT_EQ(keys, members) << country.dump();
    for (const auto& bloc : country["regionalBlocs"]) {
      EXPECT_EQ(bloc.begin().key(), "acronym");
      EXPECT_FALSE(bloc["name"].get<std::string>().empty());
    }
  }
}

}  // namespace

namespace {

TEST(CountryTable, EveryCountryTheLookUpAnswersIsInTheTable) {
  const auto table = nlohmann::json::parse(*engine::Resources::ReadText("ContreyFileJSON.json"));
  std::set<std::string> names;
  for (const auto& country : table) names.insert(country["name"].get<std::string>());
  std::istringstream lines(ReadFile(TARMACRUSH_SOURCE_DIR "/server/backend/geo/countries.tsv"));
  int checked = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The name is what follows the last tab. Without a tab rfind gives npos, npos + 1 wraps to 0,
    // and the whole line is the name.
    const std::string name = line.substr(line.rfind('\t') + 1);
    EXPECT_TRUE(names.count(name)) << name << " is answered by the look-up but missing from the table";
    ++checked;
  }
  // A missing or empty list would pass the loop without one check.
  EXPECT_GT(checked, 0);
}

}  // namespace
