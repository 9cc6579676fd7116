#pragma once
// The SQLite engine: one file in WAL mode, every commit synced to disk
// before it returns, so an answered write survives a killed process.

#include <memory>
#include <string>
#include <unordered_map>

#include "storage/Database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend::storage {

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
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace backend::storage
