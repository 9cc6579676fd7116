/*
 * Runs the shared statements on one SQLite connection, opened through the gathering VFS. Prepared
 * compiles a text on its first use and keeps it in statements_ until the destructor; Run binds,
 * steps and copies the rows out, then leaves the statement reset for the next call. Failures
 * become StorageError, with a busy or locked database marked retryable.
 */
#include "storage/SqliteDatabase.h"

#include <sqlite3.h>

#include "storage/GatheringVfs.h"

namespace backend::storage {
namespace {

// SQLite numbers parameters "?N"; the shared statements say "$N".
std::string ToSqliteParameters(std::string_view sql) {
  // SQLite treats "$1" as a name and numbers names by first appearance, so in "a = $2 AND b = $1"
  // the value for $2 would be bound as the first. "?2" and "?1" keep their numbers.
  std::string out(sql);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '$' && out[i + 1] >= '0' && out[i + 1] <= '9') out[i] = '?';
  }
  return out;
}

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) {
  // NOMUTEX leaves out SQLite's lock on the connection, so only one thread may use it at a time.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, GatheringVfs()) != SQLITE_OK) {
    // A failed open usually still returns a handle, which holds the message and must be closed.
    std::string what = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("cannot open " + path + ": " + what);
  }
  // Set before the settings run, since switching to WAL may itself have to wait for a lock, here
  // up to 10 seconds.
  sqlite3_busy_timeout(db_, 10000);
  RunScript(std::string(kSqliteSettings) + "PRAGMA foreign_keys=ON;");
}

SqliteDatabase::~SqliteDatabase() {
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

// Reads the connection's latest error, so call it before any other SQLite call on db_.
void SqliteDatabase::Fail(const std::string& what) const {
  int code = sqlite3_extended_errcode(db_);
  throw StorageError(what + ": " + sqlite3_errmsg(db_), IsBusy(code));
}

sqlite3_stmt* SqliteDatabase::Prepared(std::string_view sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  std::string text = ToSqliteParameters(sql);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    Fail("cannot prepare statement");
  }
  // Keyed by the caller's "$N" text, so a repeated call finds it without rewriting the parameters.
  statements_.emplace(std::string(sql), statement);
  return statement;
}

Rows SqliteDatabase::Run(std::string_view sql, const Params& params) {
  sqlite3_stmt* statement = Prepared(sql);
  // Runs on a throw as well. A statement left unreset could hold its read transaction open, and
  // old bindings would carry over into a call with fewer parameters.
  struct Reset {
    sqlite3_stmt* s;
    ~Reset() {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  } reset{statement};

  for (std::size_t i = 0; i < params.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const Value& value = params[i];
    int result = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
      result = sqlite3_bind_null(statement, index);
    } else if (auto* number = std::get_if<std::int64_t>(&value)) {
      result = sqlite3_bind_int64(statement, index, *number);
    } else if (auto* text = std::get_if<std::string>(&value)) {
      result = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
      const std::string& bytes = std::get<Blob>(value).bytes;
      result = sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) Fail("cannot bind parameter " + std::to_string(index));
  }

  Rows rows;
  for (;;) {
    int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) Fail("statement failed");
    int count = sqlite3_column_count(statement);
    std::vector<std::optional<std::string>> columns;
    columns.reserve(count);
    for (int c = 0; c < count; ++c) {
      if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
        columns.emplace_back(std::nullopt);
        continue;
      }
      // The type is checked before sqlite3_column_text, which may convert the value, and the size
      // is taken after it: the integer 42 becomes "42" with size 2.
      const void* data = sqlite3_column_type(statement, c) == SQLITE_BLOB ? sqlite3_column_blob(statement, c)
                                                                          : sqlite3_column_text(statement, c);
      int size = sqlite3_column_bytes(statement, c);
      columns.emplace_back(std::string(static_cast<const char*>(data), size));
    }
    rows.emplace_back(std::move(columns));
  }
  return rows;
}

void SqliteDatabase::RunScript(std::string_view sql) {
  std::string text(sql);
  char* error = nullptr;
  // Stops at the first failing statement; what ran before it stays unless a surrounding
  // transaction is rolled back.
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string what = error ? error : "unknown error";
    sqlite3_free(error);
    throw StorageError("schema statement failed: " + what, IsBusy(sqlite3_extended_errcode(db_)));
  }
}

}  // namespace backend::storage
