#include "platform/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/prefs/PrefsReport.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using Database = std::unique_ptr<sqlite3, SqliteCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

// The type column is part of the file format: never renumber.
constexpr int kStringType = 0;
constexpr int kIntType = 1;
constexpr int kFloatType = 2;

// The profile lock keeps other games away; this only covers outside readers
// (a backup, a look with the sqlite3 tool) holding the file for a moment.
constexpr int kBusyTimeoutMs = 200;

// In WAL mode a commit has been written to the -wal file (at least into the
// OS page cache) when the statement returns; synchronous=NORMAL only skips
// the fsync. A killed process therefore loses nothing. A power cut or OS
// crash may drop the last commits, but never leaves a broken file.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

struct Failure {
  int code;
  std::string message;
};

void Report(const fs::path& file, const std::string& message) {
  ReportPrefsProblem("prefs: " + file.string() + ": " + message);
}

constexpr const char* kNotSaved = "; progress from now on is kept in memory only and is lost when the game ends";

bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void Check(sqlite3* db, int code) {
  if (code != SQLITE_OK) throw Failure{code, sqlite3_errmsg(db)};
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  Statement owned(statement);
  Check(db, code);
  return owned;
}

std::string Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The game only ever stores 32-bit ints; a wider number was put there by
// something else. It is reported and read as the nearest 32-bit value, never
// wrapped (a wallet past the top would turn negative). A value that is not a
// whole number is reported and skipped, so the key reads as its default.
std::optional<int> Int(sqlite3_stmt* row, int column, const fs::path& file, const std::string& key) {
  if (sqlite3_column_type(row, column) != SQLITE_INTEGER) {
    Report(file, "skipping \"" + key + "\": its int value is \"" + Text(row, column) + "\", not a whole number");
    return std::nullopt;
  }
  const std::int64_t number = sqlite3_column_int64(row, column);
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  if (number >= kMin && number <= kMax) return static_cast<int>(number);
  const int nearest = number < kMin ? static_cast<int>(kMin) : static_cast<int>(kMax);
  Report(file, "\"" + key + "\" holds " + std::to_string(number) + ", outside the range of a 32-bit int; it reads as " +
                   std::to_string(nearest));
  return nearest;
}

// SQLite stores a NaN as NULL. A finite number beyond the float range reads
// as the largest float of its sign, like an int beyond its range.
float Float(sqlite3_stmt* row, int column, const fs::path& file, const std::string& key) {
  if (sqlite3_column_type(row, column) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  const double number = sqlite3_column_double(row, column);
  constexpr double kMax = std::numeric_limits<float>::max();
  if (!std::isfinite(number) || std::fabs(number) <= kMax) return static_cast<float>(number);
  const float nearest = static_cast<float>(std::copysign(kMax, number));
  Report(file, "\"" + key + "\" holds " + std::to_string(number) + ", outside the range of a float; it reads as " +
                   std::to_string(nearest));
  return nearest;
}

void CheckIntegrity(sqlite3* db) {
  Statement check = Prepare(db, "PRAGMA quick_check");
  const int code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) throw Failure{code, sqlite3_errmsg(db)};
  const std::string verdict = Text(check.get(), 0);
  if (verdict != "ok") throw Failure{SQLITE_CORRUPT, verdict};
}

void Load(sqlite3* db, const fs::path& file, PrefsValues& values) {
  Statement select = Prepare(db, "SELECT key, type, value FROM prefs");
  sqlite3_stmt* row = select.get();
  int code;
  while ((code = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = Text(row, 0);
    switch (const int type = sqlite3_column_int(row, 1)) {
      case kStringType:
        values.insert_or_assign(std::move(key), PrefsValue(std::in_place_type<std::string>, Text(row, 2)));
        break;
      case kIntType:
        if (const auto number = Int(row, 2, file, key)) {
          values.insert_or_assign(std::move(key), PrefsValue(std::in_place_type<int>, *number));
        }
        break;
      case kFloatType:
        values.insert_or_assign(std::move(key), PrefsValue(std::in_place_type<float>, Float(row, 2, file, key)));
        break;
      default:
        Report(file, "skipping \"" + key + "\" of unknown type " + std::to_string(type));
    }
  }
  if (code != SQLITE_DONE) throw Failure{code, sqlite3_errmsg(db)};
}

struct OpenedFile {
  Database db;
  Statement upsert;
  bool readOnly;
};

fs::path WithSuffix(fs::path file, const char* suffix) {
  file += suffix;
  return file;
}

bool Writable(const fs::path& file) { return access(file.c_str(), W_OK) == 0; }

// A run on a read-only store leaves its -shm (and maybe -wal) side files
// read-only, as SQLite gives them the mode of the database. Once the store
// is writable again they would fail every save. The profile lock keeps any
// other game off the files, so they can be mended: made writable, and the
// -shm, which is only an index rebuilt from the -wal, removed if that fails.
void MendSideFiles(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error) || !Writable(file)) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = WithSuffix(file, suffix);
    if (!fs::exists(side, error) || Writable(side)) continue;
    fs::permissions(side, fs::perms::owner_write, fs::perm_options::add, error);
    if (Writable(side)) continue;
    if (std::string(suffix) == "-shm" && fs::remove(side, error)) continue;
    Report(file, side.string() + " is read-only and cannot be mended");
  }
}

OpenedFile OpenFile(const fs::path& file, PrefsValues& values) {
  MendSideFiles(file);
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(handle);
  if (!db) throw Failure{code, sqlite3_errstr(code)};
  Check(db.get(), code);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
  // A read-only file cannot be switched to WAL or given the table; whatever
  // it holds is still worth reading.
  if (!readOnly) Check(db.get(), sqlite3_exec(db.get(), kSetup, nullptr, nullptr, nullptr));
  CheckIntegrity(db.get());
  Load(db.get(), file, values);
  Statement upsert = Prepare(db.get(), kUpsert);
  if (readOnly) Report(file, std::string("the store is read-only") + kNotSaved);
  return {std::move(db), std::move(upsert), readOnly};
}

fs::path FreeAsideName(const fs::path& file) {
  fs::path aside = file;
  aside += ".corrupt";
  std::error_code error;
  for (int n = 1; fs::exists(aside, error); ++n) {
    aside = file;
    aside += ".corrupt." + std::to_string(n);
  }
  return aside;
}

// Keeps the unreadable file for inspection. SQLite folds the WAL into it when
// the failed connection closes; a WAL still left over belongs to that file
// and would break the fresh store if replayed onto it, so it moves along.
bool MoveAside(const fs::path& file, const std::string& reason) {
  const fs::path aside = FreeAsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    Report(file, "not a readable database (" + reason + ") and cannot be moved aside (" + error.message() +
                     "); keeping values in memory only");
    return false;
  }
  if (fs::exists(WithSuffix(file, "-wal"), error)) fs::rename(WithSuffix(file, "-wal"), WithSuffix(aside, "-wal"), error);
  fs::remove(WithSuffix(file, "-shm"), error);
  Report(file, "not a readable database (" + reason + "); moved it to " + aside.string() + " and started a fresh store");
  return true;
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteCloser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefsValues& values) {
  for (bool movedAside = false;; movedAside = true) {
    try {
      OpenedFile opened = OpenFile(file, values);
      return std::make_unique<PrefsDatabase>(file, std::move(opened.db), std::move(opened.upsert), opened.readOnly);
    } catch (const Failure& failure) {
      values.clear();
      if (movedAside || !IsCorruption(failure.code)) {
        Report(file, "cannot open the store (" + failure.message + "); keeping values in memory only");
        return nullptr;
      }
      if (!MoveAside(file, failure.message)) return nullptr;
    }
  }
}

PrefsDatabase::PrefsDatabase(fs::path file, Database db, Statement upsert, bool readOnly)
    : file_(std::move(file)), readOnly_(readOnly), db_(std::move(db)), upsert_(std::move(upsert)) {}

void PrefsDatabase::Write(const std::vector<Change>& changes) {
  if (readOnly_ || changes.empty()) return;
  if (TryWrite(changes)) {
    if (failing_) Report(file_, "saving again");
    failing_ = false;
    return;
  }
  const std::string reason = sqlite3_errmsg(db_.get());
  sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  if (!failing_) Report(file_, "cannot save \"" + *changes.front().key + "\" (" + reason + ")" + kNotSaved);
  failing_ = true;
}

bool PrefsDatabase::TryWrite(const std::vector<Change>& changes) {
  sqlite3* db = db_.get();
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* upsert = upsert_.get();
  for (const Change& change : changes) {
    const std::string& key = *change.key;
    sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* text = std::get_if<std::string>(change.value)) {
      sqlite3_bind_int(upsert, 2, kStringType);
      sqlite3_bind_text64(upsert, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    } else if (const auto* number = std::get_if<int>(change.value)) {
      sqlite3_bind_int(upsert, 2, kIntType);
      sqlite3_bind_int(upsert, 3, *number);
    } else {
      sqlite3_bind_int(upsert, 2, kFloatType);
      sqlite3_bind_double(upsert, 3, std::get<float>(*change.value));
    }
    const int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (code != SQLITE_DONE) return false;
  }
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
