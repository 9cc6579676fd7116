#pragma once
// The PostgreSQL engine over libpq, for several backend processes sharing
// one database. Statements are prepared on the server once per connection.

#include <string>
#include <unordered_map>

#include "storage/Database.h"

struct pg_conn;

namespace backend::storage {

class PostgresDatabase final : public Database {
 public:
  explicit PostgresDatabase(const std::string& url);
  ~PostgresDatabase() override;
  PostgresDatabase(const PostgresDatabase&) = delete;
  PostgresDatabase& operator=(const PostgresDatabase&) = delete;

  Dialect dialect() const override { return Dialect::Postgres; }
  Rows Run(std::string_view sql, const Params& params = {}) override;
  void RunScript(std::string_view sql) override;
  void BeginWrite() override { Run("BEGIN"); }

 private:
  const std::string& Prepared(std::string_view sql);

  pg_conn* conn_ = nullptr;
  std::unordered_map<std::string, std::string> statements_;  // text -> prepared name
};

}  // namespace backend::storage
