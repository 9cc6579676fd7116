#pragma once
// One connection to the backend's database, whichever engine holds it.
// Statements are written once, with $1..$N parameters, and each engine
// prepares them on first use and keeps them for the connection's life:
// nothing from outside ever becomes part of a statement's text.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace backend::storage {

// Bytes bound or read as a binary column (avatars).
struct Blob {
  std::string bytes;
};

using Value = std::variant<std::nullptr_t, std::int64_t, std::string, Blob>;
using Params = std::vector<Value>;

// One result row; every column is read back as text (blobs as raw bytes).
class Row {
 public:
  explicit Row(std::vector<std::optional<std::string>> columns) : columns_(std::move(columns)) {}
  bool IsNull(std::size_t i) const { return !columns_.at(i).has_value(); }
  const std::string& Text(std::size_t i) const;
  std::int64_t Int(std::size_t i) const;

 private:
  std::vector<std::optional<std::string>> columns_;
};

using Rows = std::vector<Row>;

enum class Dialect { Sqlite, Postgres };

// A connection's prepared statements by their text, found by the text a
// caller passes without copying it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Prepared>
using StatementsByText = std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>>;

// The database refused or could not run a statement. `retryable` marks a
// conflict with another writer (a deadlock or serialisation failure) after
// which the whole transaction may simply be run again.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& what, bool retryable = false)
      : std::runtime_error(what), retryable_(retryable) {}
  bool retryable() const { return retryable_; }

 private:
  bool retryable_;
};

class Database {
 public:
  virtual ~Database() = default;
  virtual Dialect dialect() const = 0;

  // Runs one statement with bound parameters and returns its rows.
  virtual Rows Run(std::string_view sql, const Params& params = {}) = 0;
  // Runs a statement whose rows are not needed. While deferring (PostgreSQL
  // in a write transaction) it is sent at once and not waited for: its
  // outcome arrives with the next Run or Commit, which throws its error.
  // Otherwise it runs at once, like Run.
  virtual void Send(std::string_view sql, const Params& params = {}) { Run(sql, params); }
  // Runs statements one after the other and returns the rows of each; on
  // PostgreSQL while deferring they share one round trip.
  struct Statement {
    std::string_view sql;
    Params params;
  };
  virtual std::vector<Rows> RunEach(const std::vector<Statement>& statements);
  // Whether Send may defer. A writer turns it off to find which of several
  // deferred statements failed.
  virtual void SetDeferring(bool) {}
  virtual bool deferring() const { return false; }
  // Runs fixed schema text without parameters (several statements).
  virtual void RunScript(std::string_view sql) = 0;

  // A transaction that writes: on SQLite it takes the write lock at once.
  virtual void BeginWrite() = 0;
  void Commit() { Run("COMMIT"); }
  void Rollback() { Run("ROLLBACK"); }
  // Ends a failed transaction; a connection already broken stays broken.
  void RollbackQuietly() noexcept;

  // Appended to a SELECT that reads a row the transaction will change, so
  // that concurrent writers on a shared server wait for each other.
  std::string_view ForUpdate() const { return dialect() == Dialect::Postgres ? " FOR UPDATE" : ""; }

  // The first column of the first row as an integer, or `fallback`.
  std::int64_t RunInt(std::string_view sql, const Params& params, std::int64_t fallback = 0);
};

}  // namespace backend::storage
