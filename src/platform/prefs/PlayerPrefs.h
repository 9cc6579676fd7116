#pragma once
// The persistent key-value store: strings, 32-bit ints and floats by key.
// Backed by SQLite in the profile folder; every set is committed at once, so
// a value survives the process being killed right after it was set. Gets are
// served from memory.
//
// Until Open (and after Close) the store lives in memory only and starts
// empty, so code using it can be tested without a profile folder. Open
// replaces whatever was in memory with the contents of the file. When the
// file cannot be written (read-only, a failing write) the error goes to
// stderr and the value is still kept in memory. Safe to use from any thread.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PlayerPrefs {
 public:
  enum class Type { String, Int, Float };
  struct Entry {
    std::string key;
    Type type;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
  };

  // Opens (creating if needed) the store in `profileDir`. A store file that
  // is not a readable database is moved aside and a fresh one started.
  static void Open(const std::filesystem::path& profileDir);
  static void Close();
  static bool IsOpen();

  // A key written with another type reads as the default.
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);

  // Keys that start with this hold secrets (a device token): stored like
  // any other, but never shown in the run report.
  static constexpr const char* kSecretPrefix = "Secret.";
  static bool IsSecretKey(const std::string& key) { return key.rfind(kSecretPrefix, 0) == 0; }

  // Every stored key, sorted by key (for the run report).
  static std::vector<Entry> All();
};

}  // namespace engine
