/*
 * Holds what does not depend on the engine: checked reading of text columns, and helpers built on
 * the virtual Run.
 */
#include "storage/Database.h"

#include <charconv>

namespace backend::storage {

const std::string& Row::Text(std::size_t i) const {
  const auto& column = columns_.at(i);
  if (!column) throw StorageError("column " + std::to_string(i) + " is NULL");
  return *column;
}

std::int64_t Row::Int(std::size_t i) const {
  const std::string& text = Text(i);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For "42.0" from_chars stops at the point, so end falls short of the text and the value is read
  // again as a double, giving 42.
  if (error != std::errc() || end != text.data() + text.size()) {
    // PostgreSQL answers SUM() of integers as numeric, which may carry ".0".
    double real = std::stod(text);
    value = static_cast<std::int64_t>(real);
  }
  return value;
}

std::int64_t Database::RunInt(std::string_view sql, const Params& params, std::int64_t fallback) {
  Rows rows = Run(sql, params);
  if (rows.empty() || rows[0].IsNull(0)) return fallback;
  return rows[0].Int(0);
}

std::vector<Rows> Database::RunEach(const std::vector<Statement>& statements) {
  std::vector<Rows> results;
  for (const Statement& statement : statements) results.push_back(Run(statement.sql, statement.params));
  return results;
}

// The write queue calls this while handling another error, which a failing ROLLBACK must not
// replace.
void Database::RollbackQuietly() noexcept {
  try {
    Rollback();
  } catch (...) {
  }
}

}  // namespace backend::storage
