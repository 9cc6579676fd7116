/*
 * Answers which country an IPv4 address belongs to, from a table built once out of two text files.
 * Load reads the countries first, because each range is checked against them, then sorts the
 * ranges and proves them disjoint. Find relies on both properties to settle a look-up with one
 * binary search. Addresses are handled as 32-bit numbers in host byte order, so comparing them
 * follows their dotted order.
 */
#include "geo/IpTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace backend::geo {
namespace {

// Splits each line at its first tab and lets the callback judge the two parts; false from it ends
// the load. Skipped blank and # lines still count, so the reported number matches the file.
template <class Each>
void ReadLines(const std::string& path, Each each) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    if (tab == std::string::npos || !each(line.substr(0, tab), line.substr(tab + 1))) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": bad entry \"" + line + "\"");
    }
  }
}

bool InBlock(std::uint32_t address, std::uint32_t block, int bits) {
  // Shifting a 32-bit value by 32 is undefined, hence the separate case for 0 bits.
  std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
  return (address & mask) == block;
}

}  // namespace

std::optional<std::uint32_t> ParseIpv4(const std::string& text) {
  // The mapped prefix is 7 characters long, so what is left is the dotted part.
  std::string dotted = text.starts_with("::ffff:") ? text.substr(7) : text;
  in_addr address{};
  if (inet_pton(AF_INET, dotted.c_str(), &address) != 1) return std::nullopt;
  return ntohl(address.s_addr);
}

bool IsLocalAddress(const std::string& text) {
  if (auto v4 = ParseIpv4(text)) {
    const std::pair<std::uint32_t, int> blocks[] = {
        {0x7f000000, 8},  {0x0a000000, 8},  {0xac100000, 12}, {0xc0a80000, 16},
        {0xa9fe0000, 16}, {0x64400000, 10}, {0x00000000, 8},
    };
    return std::any_of(std::begin(blocks), std::end(blocks),
                       [&](auto block) { return InBlock(*v4, block.first, block.second); });
  }
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
  // Masking off the lowest bit accepts both 0xfc and 0xfd as first byte, the IPv6 unique local
  // range.
  return IN6_IS_ADDR_LOOPBACK(&v6) || IN6_IS_ADDR_LINKLOCAL(&v6) || (v6.s6_addr[0] & 0xfe) == 0xfc;
}

IpTable IpTable::Load(const std::string& rangesPath, const std::string& countriesPath) {
  IpTable table;
  ReadLines(countriesPath, [&](const std::string& code, const std::string& name) {
    if (code.size() != 2 || name.empty() || table.CountryByCode(code)) return false;
    table.countries_.push_back({name, code});
    return true;
  });
  ReadLines(rangesPath, [&](const std::string& cidr, const std::string& code) {
    auto slash = cidr.find('/');
    if (slash == std::string::npos) return false;
    auto first = ParseIpv4(cidr.substr(0, slash));
    int bits = std::atoi(cidr.c_str() + slash + 1);
    // At least one bit is required, which also keeps the shift below under 32.
    if (!first || bits < 1 || bits > 32) return false;
    std::uint32_t mask = ~std::uint32_t{0} << (32 - bits);
    if ((*first & ~mask) != 0) return false;
    auto country = std::find_if(table.countries_.begin(), table.countries_.end(),
                                [&](const Country& c) { return c.code == code; });
    if (country == table.countries_.end()) return false;
    // The country is kept as an index, which stays valid when the table is copied or moved.
    table.ranges_.push_back({*first, *first | ~mask, static_cast<std::size_t>(country - table.countries_.begin())});
    return true;
  });
  std::sort(table.ranges_.begin(), table.ranges_.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
  // With the ranges sorted by start, comparing neighbours is enough to rule out every overlap,
  // duplicates included.
  for (std::size_t i = 1; i < table.ranges_.size(); ++i) {
    if (table.ranges_[i].first <= table.ranges_[i - 1].last) {
      throw std::runtime_error(rangesPath + ": ranges overlap at entry " + std::to_string(i + 1) + " of the sorted table");
    }
  }
  return table;
}

std::optional<Country> IpTable::Find(std::uint32_t address) const {
  // Finds the first range that starts after the address; the one before it is the only candidate.
  // With ranges 10-19 and 30-39, address 25 leads back to 10-19 and is past its end, so nothing is
  // found.
  auto after = std::upper_bound(ranges_.begin(), ranges_.end(), address,
                                [](std::uint32_t a, const Range& range) { return a < range.first; });
  if (after == ranges_.begin()) return std::nullopt;
  const Range& range = *std::prev(after);
  if (address > range.last) return std::nullopt;
  return countries_[range.country];
}

std::optional<Country> IpTable::CountryByCode(const std::string& code) const {
  for (const auto& country : countries_) {
    if (country.code == code) return country;
  }
  return std::nullopt;
}

}  // namespace backend::geo
