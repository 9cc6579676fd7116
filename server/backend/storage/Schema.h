#pragma once
// The backend's tables. The server brings any database up to the newest
// schema at start, one numbered migration at a time, each in a transaction.

#include "storage/Database.h"

namespace backend::storage {

// Applies every migration the database has not seen yet.
void Migrate(Database& db);

// The number of the newest migration.
int SchemaVersion();

}  // namespace backend::storage
