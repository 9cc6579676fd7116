/*
 * Picks the engine from the form of the location: the two PostgreSQL prefixes select
 * PostgresDatabase, and anything else is taken as a SQLite path.
 */
#include "storage/Engine.h"

#include "storage/PostgresDatabase.h"
#include "storage/SqliteDatabase.h"

namespace backend::storage {

bool IsPostgresUrl(const std::string& location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

Connect ConnectTo(const std::string& location) {
  if (IsPostgresUrl(location)) {
    // Captured by value, so the function can outlive the caller's string.
    return [location]() -> std::unique_ptr<Database> { return std::make_unique<PostgresDatabase>(location); };
  }
  return [location]() -> std::unique_ptr<Database> { return std::make_unique<SqliteDatabase>(location); };
}

}  // namespace backend::storage
