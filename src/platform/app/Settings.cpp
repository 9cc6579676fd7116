/*
 * Keeps settings in two JSON objects, one filled by Load and one by Set, and finds them through
 * GetString. GetInt and GetBool parse the text GetString returns, so the same order of sources
 * holds for them. Both objects are created on first use, so a lookup works however early it comes.
 */
#include "platform/app/Settings.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/json/BoundedJson.h"

namespace engine {

nlohmann::json& Settings::Values() {
  static nlohmann::json values = nlohmann::json::object();
  return values;
}

// Settings are a flat list of addresses, ids and switches.
constexpr JsonLimits kSettingsLimits{256 * 1024, 8};

bool Settings::Load(const std::string& path, std::string* error) {
  std::string problem;
  const std::optional<nlohmann::json> parsed = ReadBoundedJson(path, kSettingsLimits, problem);
  if (!parsed || !parsed->is_object()) {
    if (error) *error = "settings file " + (parsed ? path + " is not a JSON object" : problem);
    return false;
  }
  // Values are merged key by key: a second Load replaces the keys its file has and keeps the
  // others.
  for (auto& [k, v] : parsed->items()) Values()[k] = v;
  return true;
}

nlohmann::json& Settings::CommandLineValues() {
  static nlohmann::json values = nlohmann::json::object();
  return values;
}

void Settings::Set(const std::string& key, const std::string& value) { CommandLineValues()[key] = value; }

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  // For example, ads.loadMs is looked up as TARMACRUSH_ADS_LOADMS.
  std::string env = "TARMACRUSH_" + key;
  std::transform(env.begin(), env.end(), env.begin(), [](char c) {
    return c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  const auto& given = CommandLineValues();
  if (given.contains(key)) return given[key].get<std::string>();
  // A variable set to empty text still wins over the file, and GetInt and GetBool then give their
  // fallback.
  if (const char* e = std::getenv(env.c_str())) return e;
  const auto& v = Values();
  if (!v.contains(key)) return fallback;
  const auto& j = v[key];
  if (j.is_string()) return j.get<std::string>();
  if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
  // A number comes back as its JSON text, 1000 as "1000", which GetInt can parse.
  return j.dump();
}

int Settings::GetInt(const std::string& key, int fallback) {
  const std::string s = GetString(key, "");
  if (s.empty()) return fallback;
  char* end = nullptr;
  // strtoll reports overflow through errno and does not clear it on success, so an old error would
  // spoil a good value. The check on end turns away text such as "12px".
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  const bool whole = errno == 0 && end && *end == '\0';
  return whole && v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
  const std::string s = GetString(key, "");
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return fallback;
}

void Settings::Clear() {
  Values() = nlohmann::json::object();
  CommandLineValues() = nlohmann::json::object();
}

}  // namespace engine
