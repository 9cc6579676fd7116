#pragma once
// The backend's tables. The server brings any database up to the newest
// schema at start, one numbered migration at a time, each in a transaction.

#include "storage/Database.h"

#include <cstdint>

namespace backend::storage {

// A board's page version is kept in its rank index (`score_bands`), as the
// level-0 cell of this bucket: past every score, so no rank counts it, and
// right after the cells of the highest scores, which every write that
// changes the first page changes too: on SQLite, where a table is a tree
// of pages, the version costs no page of its own.
constexpr std::int64_t kPageVersionBucket = std::int64_t{1} << 40;

// Applies every migration the database has not seen yet.
void Migrate(Database& db);

// The number of the newest migration.
int SchemaVersion();

}  // namespace backend::storage
