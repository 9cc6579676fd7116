#pragma once
// The persistent key-value store: strings, 32-bit ints and floats by key.
// Backed by SQLite in the profile folder; every set is committed at once, so
// a value survives the process being killed right after it was set. Gets are
// served from memory.
//
// Values that belong together (a run's coins, distance and best distance; a
// purchase and its price) are set inside one `Transaction`, so a killed
// process leaves all of them or none.
//
// A profile belongs to one process at a time: Open throws ProfileInUseError
// while another process has the same folder open.
//
// Until Open (and after Close) the store lives in memory only and starts
// empty, so code using it can be tested without a profile folder. Open
// replaces whatever was in memory with the contents of the file. When the
// file cannot be written (read-only, a failing write) that is reported once
// on stderr and in the debug log, and values are still kept in memory. Safe
// to use from any thread.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ProfileInUseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

  // Groups every set made on this thread while it lives into one commit at
  // the end of its scope. Leaving the scope by an exception undoes the sets,
  // in memory too. Transactions nest; only the outermost one commits. Other
  // threads wait for the store until it ends.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    int exceptionsAtStart_;
  };

  // Opens (creating if needed) the store in `profileDir`. A store file that
  // is not a readable database is moved aside and a fresh one started.
  // Throws ProfileInUseError, naming the folder, while another process has
  // it open; the store then stays in memory only.
  static void Open(const std::filesystem::path& profileDir);
  static void Close();
  static bool IsOpen();

  // A key written with another type reads as the default.
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);

  // Keys that start with this hold secrets (a device token): stored like
  // any other, but never shown in the run report.
  static constexpr const char* kSecretPrefix = "Secret.";
  static bool IsSecretKey(const std::string& key) { return key.rfind(kSecretPrefix, 0) == 0; }

  // Adds `delta` to a stored counter (absent: `defaultValue`), stopping at
  // the ends of the 32-bit range instead of wrapping, and returns the result.
  static int AddInt(const std::string& key, long long delta, int defaultValue = 0);

  // Every stored key, sorted by key (for the run report).
  static std::vector<Entry> All();
};

}  // namespace engine
