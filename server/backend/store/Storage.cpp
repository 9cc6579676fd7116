/*
 * Opens the database for its read pool and write queue, migrating the schema before either of them
 * is built.
 */
#include "store/Storage.h"

#include "storage/Schema.h"

namespace backend::store {
namespace {

storage::Connect Migrated(const std::string& location) {
  storage::Connect connect = storage::ConnectTo(location);
  storage::Migrate(*connect());
  return connect;
}

}  // namespace

Storage::Storage(const std::string& location, std::size_t readers)
    : readers_(Migrated(location), readers), writer_(storage::ConnectTo(location)) {}

}  // namespace backend::store
