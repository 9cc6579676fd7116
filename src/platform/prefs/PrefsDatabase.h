#pragma once
// The SQLite file behind PlayerPrefs: loads every row when opened and saves
// a group of values per call, in one commit. Reports its own failures.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One stored value with its type.
using PrefsValue = std::variant<std::string, int, float>;
// Looked up by any string type: scripts read keys every frame.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

struct SqliteCloser {
  void operator()(sqlite3* db) const;
  void operator()(sqlite3_stmt* statement) const;
};

class PrefsDatabase {
 public:
  // Opens or creates `file` and fills `values` with what it holds. A file
  // that is not a readable database is moved aside and a fresh one started.
  // Returns null when no database could be opened at all.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file,
                                             PrefsValues& values);
  PrefsDatabase(std::filesystem::path file, std::unique_ptr<sqlite3, SqliteCloser> db,
                std::unique_ptr<sqlite3_stmt, SqliteCloser> upsert, bool readOnly);

  struct Change {
    const std::string* key;
    const PrefsValue* value;
  };
  // Commits the values together, all or none. A failure is reported once
  // (until a later commit succeeds) and otherwise ignored, since the caller
  // keeps the values in memory anyway.
  void Write(const std::vector<Change>& changes);

 private:
  bool TryWrite(const std::vector<Change>& changes);

  std::filesystem::path file_;
  bool readOnly_;      // opened read-only: nothing is tried, it was said once
  bool failing_ = false;
  std::unique_ptr<sqlite3, SqliteCloser> db_;
  // Declared after db_ so it is finalised before the database is closed.
  std::unique_ptr<sqlite3_stmt, SqliteCloser> upsert_;
};

}  // namespace engine
