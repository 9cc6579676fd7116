#pragma once
// The backend's database as its stores use it: a pool of read connections
// and the one queue through which every write is committed.

#include <chrono>
#include <cstdint>
#include <string>

#include "storage/ConnectionPool.h"
#include "storage/WriteQueue.h"

namespace backend::store {

class Storage {
 public:
  // Opens the database at `location` (a file, or a postgresql:// URL) and
  // brings its schema up to date.
  Storage(const std::string& location, std::size_t readers);

  storage::ConnectionPool& readers() { return readers_; }
  storage::WriteQueue& writer() { return writer_; }

  // Runs read-only `work` on a leased connection.
  template <class Work>
  auto Read(Work work) {
    auto db = readers_.Acquire();
    try {
      return work(*db);
    } catch (const storage::StorageError&) {
      db.Discard();
      throw;
    }
  }

 private:
  storage::ConnectionPool readers_;
  storage::WriteQueue writer_;
};

// Microseconds since the epoch: when a row was written.
inline std::int64_t NowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace backend::store
