#pragma once
// The PostgreSQL engine over libpq, for several backend processes sharing
// one database. Statements are prepared on the server once per connection.
//
// Statements given to Send go out in libpq's pipeline mode without waiting
// for their answers; the next Run sends its statement behind them, then one
// sync, and reads every answer in order: a write made of several statements
// costs one round trip per result it needs, not one per statement. After a
// failed statement PostgreSQL skips the rest up to the sync, and Run throws
// the first error.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  void Send(std::string_view sql, const Params& params = {}) override;
  std::vector<Rows> RunEach(const std::vector<Statement>& statements) override;
  void SetDeferring(bool on) override { deferring_ = on; }
  bool deferring() const override { return deferring_; }
  void BeginWrite() override { Send("BEGIN"); }

 private:
  // The prepared name of `sql`, preparing it first (in the pipeline when
  // one is open).
  const std::string& Prepared(std::string_view sql);
  void OpenPipeline();
  void SendPrepared(const std::string& name, const Params& params, bool wantRows);
  // Ends the pipeline: reads every answer up to the sync; returns the rows
  // of the statements that want them, in order, or throws the first failure.
  std::vector<Rows> Drain();

  bool deferring_ = true;
  bool piped_ = false;               // in pipeline mode, with answers to read:
  std::vector<bool> pendingWantRows_;  // one per statement sent, in order
  std::vector<std::string> preparedInPipe_;
  pg_conn* conn_ = nullptr;
  StatementsByText<std::string> statements_;  // text -> prepared name
  std::uint64_t preparedCount_ = 0;
};

}  // namespace backend::storage
