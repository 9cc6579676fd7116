#pragma once
// Where the backend keeps its data: a SQLite file, or a PostgreSQL server
// named by a "postgresql://" (or "postgres://") URL.

#include <functional>
#include <memory>
#include <string>

#include "storage/Database.h"

namespace backend::storage {

using Connect = std::function<std::unique_ptr<Database>()>;

bool IsPostgresUrl(const std::string& location);

// Opens a new connection to the database at `location` each time it is called.
Connect ConnectTo(const std::string& location);

}  // namespace backend::storage
