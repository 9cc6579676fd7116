#pragma once
// The one JSON reader for everything that comes from outside the code: the
// settings, the localisation file, the country table, scenario scripts and
// the answers of servers. Each caller states how large and how deeply nested
// its documents may be; anything beyond is refused with a clear error
// instead of exhausting memory or the stack (copying or walking a document
// nested 200,000 levels deep recurses once per level).
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes;
  int maxDepth;  // levels of arrays and objects; a flat object is 1
};

// On failure returns nothing and sets `error` to a message that starts with
// `source` (a file name, "backend answer", ...).
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, const JsonLimits& limits,
                                               const std::string& source, std::string& error);

// Reads `file` (at most limits.maxBytes of it, see ReadFileAtMost) and parses it.
std::optional<nlohmann::json> ReadBoundedJson(const std::filesystem::path& file, const JsonLimits& limits,
                                              std::string& error);

}  // namespace engine
