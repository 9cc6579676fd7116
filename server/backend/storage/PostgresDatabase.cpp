/*
 * Runs statements over libpq in one of two ways. Outside a pipeline, Run prepares, executes and
 * waits for each statement. While deferring, Send and RunEach open a pipeline and queue statements
 * in it, and the next Run, RunEach or RunScript calls Drain to read what is outstanding. Drain
 * matches answers to statements by position alone, so each message queued, a prepare included,
 * needs its own entry in pendingWantRows_, in sending order.
 */
#include "storage/PostgresDatabase.h"

#include <libpq-fe.h>

#include <memory>
#include <optional>

namespace backend::storage {
namespace {

constexpr Oid kByteaOid = 17;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

bool IsRetryable(const PGresult* result) {
  // Errors raised by libpq itself, such as a lost connection, carry no SQLSTATE and so count as
  // not retryable.
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  if (!state) return false;
  std::string_view code(state);
  return code == "40001" || code == "40P01";  // serialisation failure, deadlock
}

void Check(pg_conn* conn, const Result& result, const char* what) {
  // A null result reads as PGRES_FATAL_ERROR, so running out of memory or losing the connection
  // throws here too.
  ExecStatusType status = PQresultStatus(result.get());
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  throw StorageError(std::string(what) + ": " + PQerrorMessage(conn), IsRetryable(result.get()));
}

// A bytea column read as text arrives as "\x" followed by hexadecimal digits.
std::string FromByteaHex(const char* text, int length) {
  // Setting bit 0x20 turns 'A' to 'F' into lower case, so both cases decode. For "\x4f" the digits
  // give 4 and 15, and 4 << 4 | 15 is the byte 79. An empty bytea is just "\x" and yields an empty
  // string.
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::string bytes;
  if (length < 2) return bytes;
  bytes.reserve((length - 2) / 2);
  for (int i = 2; i + 1 < length; i += 2) bytes.push_back(static_cast<char>(nibble(text[i]) << 4 | nibble(text[i + 1])));
  return bytes;
}

// Parameters as libpq takes them: texts, except blobs, which go as bytes.
struct Bound {
  // `values` points into `texts`, which gets its full size up front and never reallocates. A Bound
  // must therefore stay alive and unmoved until the libpq call that takes it returns.
  explicit Bound(const Params& params)
      : texts(params.size()), values(params.size(), nullptr), lengths(params.size(), 0), formats(params.size(), 0) {
    for (std::size_t i = 0; i < params.size(); ++i) {
      const Value& value = params[i];
      // The pointer left null is how libpq is told NULL; an empty string gets a real pointer with
      // length 0 and stays distinct from it.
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
  }
  int count() const { return static_cast<int>(values.size()); }

  std::vector<std::string> texts;
  std::vector<const char*> values;
  std::vector<int> lengths;
  std::vector<int> formats;
};

Rows RowsOf(const PGresult* result) {
  Rows rows;
  int count = PQntuples(result);
  int fields = PQnfields(result);
  rows.reserve(count);
  for (int r = 0; r < count; ++r) {
    std::vector<std::optional<std::string>> columns;
    columns.reserve(fields);
    for (int c = 0; c < fields; ++c) {
      // Asked first because PQgetvalue returns an empty string for a NULL, which would hide the
      // difference.
      if (PQgetisnull(result, r, c)) {
        columns.emplace_back(std::nullopt);
        continue;
      }
      const char* text = PQgetvalue(result, r, c);
      int length = PQgetlength(result, r, c);
      columns.emplace_back(PQftype(result, c) == kByteaOid ? FromByteaHex(text, length) : std::string(text, length));
    }
    rows.emplace_back(std::move(columns));
  }
  return rows;
}

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string what = conn_ ? PQerrorMessage(conn_) : "out of memory";
    // libpq wants PQfinish even after a failed connect, and the destructor does not run when the
    // constructor throws.
    PQfinish(conn_);
    conn_ = nullptr;
    throw StorageError("cannot connect to PostgreSQL: " + what);
  }
  RunScript("SET client_min_messages = warning");
}

PostgresDatabase::~PostgresDatabase() { PQfinish(conn_); }

// The reference stays valid while other statements are added, as an unordered_map never moves its
// elements; only a failed Drain erases entries.
const std::string& PostgresDatabase::Prepared(std::string_view sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  // Names are never reused: a statement forgotten after a failed pipeline
  // may still be prepared under its old name.
  std::string name = "s" + std::to_string(preparedCount_++);
  std::string text(sql);
  if (piped_) {
    // libpq refuses the blocking PQprepare in pipeline mode. The statement can be used at once
    // under its name, because the server handles the messages in order.
    if (!PQsendPrepare(conn_, name.c_str(), text.c_str(), 0, nullptr)) {
      throw StorageError(std::string("cannot prepare statement: ") + PQerrorMessage(conn_));
    }
    // The prepare gets an answer of its own. A first Send followed by a first Run of another text
    // queues false, false, false, true, and Drain returns one set of rows, that of the Run.
    pendingWantRows_.push_back(false);
    preparedInPipe_.push_back(text);  // forgotten again if the pipeline fails
  } else {
    Result result(PQprepare(conn_, name.c_str(), text.c_str(), 0, nullptr), &PQclear);
    Check(conn_, result, "cannot prepare statement");
  }
  return statements_.emplace(std::move(text), std::move(name)).first->second;
}

Rows PostgresDatabase::Run(std::string_view sql, const Params& params) {
  // Tests piped_, not deferring_: if deferring was turned off with answers still outstanding, they
  // have to be read before anything else runs. An error thrown here may thus belong to an earlier
  // Send.
  if (piped_) {
    SendPrepared(Prepared(sql), params, true);
    // This statement was queued last and wants rows, so its rows are the last entry.
    return std::move(Drain().back());
  }
  const std::string& name = Prepared(sql);
  Bound bound(params);
  Result result(PQexecPrepared(conn_, name.c_str(), bound.count(), bound.values.data(), bound.lengths.data(),
                               bound.formats.data(), 0),
                &PQclear);
  Check(conn_, result, "statement failed");
  return RowsOf(result.get());
}

void PostgresDatabase::Send(std::string_view sql, const Params& params) {
  if (!deferring_) {
    Run(sql, params);
    return;
  }
  OpenPipeline();
  SendPrepared(Prepared(sql), params, false);
}

// Answers to earlier Sends are read here as well but add no entry to the result. An empty list
// returns an empty vector.
std::vector<Rows> PostgresDatabase::RunEach(const std::vector<Statement>& statements) {
  if (!deferring_) return Database::RunEach(statements);
  OpenPipeline();
  for (const Statement& statement : statements) SendPrepared(Prepared(statement.sql), statement.params, true);
  return Drain();
}

void PostgresDatabase::OpenPipeline() {
  if (piped_) return;
  if (!PQenterPipelineMode(conn_)) throw StorageError(std::string("cannot start a pipeline: ") + PQerrorMessage(conn_));
  piped_ = true;
}

void PostgresDatabase::SendPrepared(const std::string& name, const Params& params, bool wantRows) {
  Bound bound(params);
  // The final 0 asks for results as text, which RowsOf and FromByteaHex rely on.
  if (!PQsendQueryPrepared(conn_, name.c_str(), bound.count(), bound.values.data(), bound.lengths.data(),
                           bound.formats.data(), 0)) {
    throw StorageError(std::string("cannot send statement: ") + PQerrorMessage(conn_));
  }
  // Recorded only once libpq has accepted the statement, so that Drain does not wait for an answer
  // that will not come.
  pendingWantRows_.push_back(wantRows);
}

// Reads on after a failure instead of throwing at once: libpq leaves pipeline mode only when each
// answer has been consumed. The first failure is kept and thrown at the end.
std::vector<Rows> PostgresDatabase::Drain() {
  std::optional<StorageError> failure;
  auto fail = [&](std::string what, bool retryable = false) {
    if (!failure) failure.emplace(what, retryable);
  };
  if (!PQpipelineSync(conn_)) fail(std::string("cannot sync the pipeline: ") + PQerrorMessage(conn_));
  std::vector<Rows> results;
  // Each statement answers with its result and then a null; a statement
  // after a failure answers "aborted".
  for (bool wantRows : pendingWantRows_) {
    // Added before the answer is known, so that a row set keeps its place.
    if (wantRows) results.emplace_back();
    while (PGresult* raw = PQgetResult(conn_)) {
      Result result(raw, &PQclear);
      ExecStatusType status = PQresultStatus(raw);
      if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        if (wantRows) results.back() = RowsOf(raw);
      } else if (status != PGRES_PIPELINE_ABORTED) {
        fail(std::string("statement failed: ") + PQresultErrorMessage(raw), IsRetryable(raw));
      }
    }
  }
  pendingWantRows_.clear();
  // The sync's answer comes by itself, without the null that ends a statement's answers.
  Result sync(PQgetResult(conn_), &PQclear);
  if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) fail("the pipeline lost its sync");
  if (!PQexitPipelineMode(conn_)) fail(std::string("cannot end the pipeline: ") + PQerrorMessage(conn_));
  // Reset before any throw, so that a ROLLBACK issued afterwards is run and waited for directly.
  piped_ = false;
  if (failure) {
    // Which of these prepares the server carried out before it began skipping is unknown, so each
    // text is prepared again on its next use.
    for (const std::string& text : preparedInPipe_) statements_.erase(text);
    preparedInPipe_.clear();
    throw *failure;
  }
  preparedInPipe_.clear();
  return results;
}

void PostgresDatabase::RunScript(std::string_view sql) {
  // PQexec is not allowed in pipeline mode. An error from statements still outstanding is thrown
  // here, before the script starts.
  if (piped_) Drain();
  std::string text(sql);
  Result result(PQexec(conn_, text.c_str()), &PQclear);
  Check(conn_, result, "schema statement failed");
}

}  // namespace backend::storage
