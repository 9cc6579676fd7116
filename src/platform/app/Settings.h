#pragma once
// Settings: service addresses, ids and switches. Read from
// assets/settings.json, then overridden by TARMACRUSH_<KEY> environment
// variables (key upper-cased, dots as underscores), then by --set KEY=VALUE.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  // Returns false with a message in `error` when the file is missing, not a
  // JSON object, or too large or deep; the defaults given to the getters
  // stay in force then.
  static bool Load(const std::string& path, std::string* error);
  static void Set(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback);
  // A value that is not a whole number within the int range gives `fallback`.
  static int GetInt(const std::string& key, int fallback);
  static bool GetBool(const std::string& key, bool fallback);
  static void Clear();

 private:
  static nlohmann::json& Values();
  static nlohmann::json& CommandLineValues();  // --set, above the environment
};

}  // namespace engine
