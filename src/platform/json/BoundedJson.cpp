#include "platform/json/BoundedJson.h"

#include "platform/io/ReadFile.h"

namespace engine {

namespace {
struct TooDeep {};
}  // namespace

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, const JsonLimits& limits,
                                               const std::string& source, std::string& error) {
  using nlohmann::json;
  if (text.size() > limits.maxBytes) {
    error = source + " is larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  // The parser itself keeps its nesting on the heap and reports the depth of
  // each array or object it opens, so the walk stops at the first level too
  // many.
  const json::parser_callback_t guard = [&limits](int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= limits.maxDepth) throw TooDeep{};
    return true;
  };
  try {
    return json::parse(text, guard);
  } catch (const TooDeep&) {
    error = source + " is nested deeper than " + std::to_string(limits.maxDepth) + " levels";
  } catch (const json::exception& e) {
    error = source + " is not valid JSON (" + e.what() + ")";
  }
  return std::nullopt;
}

std::optional<nlohmann::json> ReadBoundedJson(const std::filesystem::path& file, const JsonLimits& limits,
                                              std::string& error) {
  const std::optional<std::string> text = ReadFileAtMost(file, limits.maxBytes, error);
  if (!text) return std::nullopt;
  return ParseBoundedJson(*text, limits, file.string(), error);
}

}  // namespace engine
