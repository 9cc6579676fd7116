// The IP look-up's table: ranges found by address, local addresses told
// apart, bad table files refused with the line at fault.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "geo/IpTable.h"

namespace backend_test {
namespace {

using backend::geo::IpTable;

// Writes small tab-separated table files, loads them and checks which addresses get which country.
// The fixture makes a folder before each test and removes it afterwards. Load pairs the given
// ranges with a fixed list of two countries, so a test states only its ranges. The last test uses
// the shipped table and needs no folder.
class IpTableTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("iptable-" + std::to_string(getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is handed to the loader.
    std::ofstream(folder / name) << text;
    return (folder / name).string();
  }
  IpTable Load(const std::string& ranges) {
    return IpTable::Load(Write("r.tsv", ranges), Write("c.tsv", "DE\tGermany\nJP\tJapan\n"));
  }
};

TEST_F(IpTableTest, FindsTheRangeHoldingAnAddress) {
  IpTable table = Load("# comment\n133.0.0.0/8\tJP\n53.0.0.0/8\tDE\n80.128.0.0/11\tDE\n");
  struct Case {
    const char* address;
    const char* code;  // empty: not in the table
  } cases[] = {
      {"53.0.0.0", "DE"},     {"53.255.255.255", "DE"}, {"52.255.255.255", ""}, {"54.0.0.0", ""},
      {"80.159.255.255", "DE"}, {"80.160.0.0", ""},     {"133.1.2.3", "JP"},    {"::ffff:133.1.2.3", "JP"},
      {"1.1.1.1", ""},        {"255.255.255.255", ""},
  };
  for (const auto& c : cases) {
    auto address = backend::geo::ParseIpv4(c.address);
    ASSERT_TRUE(address) << c.address;
    auto country = table.Find(*address);
    EXPECT_EQ(country ? country->code : "", c.code) << c.address;
  }
  EXPECT_EQ(table.Find(*backend::geo::ParseIpv4("53.1.1.1"))->name, "Germany");
}

TEST_F(IpTableTest, LocalAddressesAreToldApart) {
  for (const char* local : {"127.0.0.1", "10.1.2.3", "172.16.0.1", "172.31.255.255", "192.168.1.1", "169.254.0.1",
                            "100.64.0.1", "::1", "fe80::1", "fd00::1", "::ffff:192.168.0.1"}) {
    EXPECT_TRUE(backend::geo::IsLocalAddress(local)) << local;
  }
  for (const char* remote : {"8.8.8.8", "172.32.0.1", "192.169.0.1", "2001:db8::1", "garbage"}) {
    EXPECT_FALSE(backend::geo::IsLocalAddress(remote)) << remote;
  }
}

TEST_F(IpTableTest, BadEntriesNameTheirLine) {
  // In order: a space instead of a tab, an address with bits set below its prefix, a prefix above
  // 32, a country not in the list, and a range inside an earlier one.
  for (const char* bad : {"53.0.0.0/8 DE\n", "53.0.0.1/8\tDE\n", "53.0.0.0/33\tDE\n", "53.0.0.0/8\tXX\n",
                          "53.0.0.0/8\tDE\n53.1.0.0/16\tJP\n"}) {
    EXPECT_THROW(Load(bad), std::runtime_error) << bad;
  }
  try {
    Load("53.0.0.0/8\tDE\nnot a range\tDE\n");
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("r.tsv:2"), std::string::npos) << error.what();
  }
}

TEST(ShippedIpTable, LoadsAndKnowsItsCountries) {
  IpTable table = IpTable::Load(TARMACRUSH_BACKEND_DATA_DIR "/geo/ip_ranges.tsv",
                                TARMACRUSH_BACKEND_DATA_DIR "/geo/countries.tsv");
  EXPECT_GE(table.size(), 200u);
  EXPECT_EQ(table.Find(*backend::geo::ParseIpv4("8.8.8.8"))->code, "US");
}

}  // namespace
}  // namespace backend_test
