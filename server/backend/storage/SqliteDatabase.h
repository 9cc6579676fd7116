#pragma once
// The SQLite engine: one file in WAL mode, every commit synced to disk
// before it returns, so an answered write survives a killed process. Its
// files are opened through GatheringVfs, which writes a commit's log
// frames in one call.

#include <memory>
#include <string>

#include "storage/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend::storage {

// How every connection keeps its file. Rows are small and every commit is
// synced: 1 KiB pages (taken by a new database only) make each commit
// write a quarter of the bytes. The raw upserts that bench/backend_scale
// compares with run with the same settings.
inline constexpr const char* kSqliteSettings =
    "PRAGMA page_size=1024;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;";

class SqliteDatabase final : public Database {
 public:
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  Dialect dialect() const override { return Dialect::Sqlite; }
  Rows Run(std::string_view sql, const Params& params = {}) override;
  void RunScript(std::string_view sql) override;
  void BeginWrite() override { Run("BEGIN IMMEDIATE"); }

 private:
  sqlite3_stmt* Prepared(std::string_view sql);
  [[noreturn]] void Fail(const std::string& what) const;

  sqlite3* db_ = nullptr;
  StatementsByText<sqlite3_stmt*> statements_;
};

}  // namespace backend::storage
