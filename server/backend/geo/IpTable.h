#pragma once
// The IP look-up's table: IPv4 address ranges and the country each was
// assigned to, shipped with the server (geo/ip_ranges.tsv, geo/countries.tsv).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend::geo {

struct Country {
  std::string name;  // English name, as in the game's country table
  std::string code;  // ISO 3166-1 alpha-2
};

class IpTable {
 public:
  // Reads "CIDR<TAB>CC" ranges and "CC<TAB>Name" countries; throws
  // std::runtime_error naming the file and line of a bad entry.
  static IpTable Load(const std::string& rangesPath, const std::string& countriesPath);

  std::optional<Country> Find(std::uint32_t address) const;
  std::optional<Country> CountryByCode(const std::string& code) const;
  std::size_t size() const { return ranges_.size(); }

 private:
  struct Range {
    std::uint32_t first, last;
    std::size_t country;
  };
  std::vector<Range> ranges_;  // sorted, not overlapping
  std::vector<Country> countries_;
};

// The IPv4 address in `text` (dotted, or IPv4-mapped IPv6 "::ffff:a.b.c.d").
std::optional<std::uint32_t> ParseIpv4(const std::string& text);
// Loopback, private, link-local and shared addresses, of either family.
bool IsLocalAddress(const std::string& text);

}  // namespace backend::geo
