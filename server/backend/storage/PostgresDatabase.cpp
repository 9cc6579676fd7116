#include "storage/PostgresDatabase.h"

#include <libpq-fe.h>

#include <memory>

namespace backend::storage {
namespace {

constexpr Oid kByteaOid = 17;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

bool IsRetryable(const PGresult* result) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (!state) return false;
  std::string_view code(state);
  return code == "40001" || code == "40P01";  // serialisation failure, deadlock
}

void Check(pg_conn* conn, const Result& result, const char* what) {
  ExecStatusType status = PQresultStatus(result.get());
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  throw StorageError(std::string(what) + ": " + PQerrorMessage(conn), IsRetryable(result.get()));
}

// A bytea column read as text arrives as "\x" followed by hexadecimal digits.
std::string FromByteaHex(const char* text, int length) {
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string bytes;
  if (length < 2) return bytes;
  bytes.reserve((length - 2) / 2);
  for (int i = 2; i + 1 < length; i += 2) bytes.push_back(static_cast<char>(nibble(text[i]) << 4 | nibble(text[i + 1])));
  return bytes;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string what = conn_ ? PQerrorMessage(conn_) : "out of memory";
    PQfinish(conn_);
    conn_ = nullptr;
    throw StorageError("cannot connect to PostgreSQL: " + what);
  }
  RunScript("SET client_min_messages = warning");
}

PostgresDatabase::~PostgresDatabase() { PQfinish(conn_); }

const std::string& PostgresDatabase::Prepared(std::string_view sql) {
  auto found = statements_.find(std::string(sql));
  if (found != statements_.end()) return found->second;
  std::string name = "s" + std::to_string(statements_.size());
  std::string text(sql);
  Result result(PQprepare(conn_, name.c_str(), text.c_str(), 0, nullptr), &PQclear);
  Check(conn_, result, "cannot prepare statement");
  return statements_.emplace(std::move(text), std::move(name)).first->second;
}

Rows PostgresDatabase::Run(std::string_view sql, const Params& params) {
  const std::string& name = Prepared(sql);
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size(), nullptr);
  std::vector<int> lengths(params.size(), 0);
  std::vector<int> formats(params.size(), 0);
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Value& value = params[i];
    if (std::holds_alternative<std::nullptr_t>(value)) continue;
    if (auto* number = std::get_if<std::int64_t>(&value)) {
      texts[i] = std::to_string(*number);
    } else if (auto* text = std::get_if<std::string>(&value)) {
      texts[i] = *text;
    } else {
      texts[i] = std::get<Blob>(value).bytes;
      formats[i] = 1;  // binary: bytea takes the raw bytes
    }
    values[i] = texts[i].data();
    lengths[i] = static_cast<int>(texts[i].size());
  }
  Result result(PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(), lengths.data(),
                               formats.data(), 0),
                &PQclear);
  Check(conn_, result, "statement failed");

  Rows rows;
  int count = PQntuples(result.get());
  int fields = PQnfields(result.get());
  rows.reserve(count);
  for (int r = 0; r < count; ++r) {
    std::vector<std::optional<std::string>> columns;
    columns.reserve(fields);
    for (int c = 0; c < fields; ++c) {
      if (PQgetisnull(result.get(), r, c)) {
        columns.emplace_back(std::nullopt);
        continue;
      }
      const char* text = PQgetvalue(result.get(), r, c);
      int length = PQgetlength(result.get(), r, c);
      columns.emplace_back(PQftype(result.get(), c) == kByteaOid ? FromByteaHex(text, length) : std::string(text, length));
    }
    rows.emplace_back(std::move(columns));
  }
  return rows;
}

void PostgresDatabase::RunScript(std::string_view sql) {
  std::string text(sql);
  Result result(PQexec(conn_, text.c_str()), &PQclear);
  Check(conn_, result, "schema statement failed");
}

}  // namespace backend::storage
