#pragma once
// Read connections shared by the request threads. A request leases one for
// the length of its reads and hands it back; a connection that failed is
// dropped and replaced by a fresh one on the next lease.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/Engine.h"

namespace backend::storage {

class ConnectionPool {
 public:
  ConnectionPool(Connect connect, std::size_t size);

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Database> db) : pool_(&pool), db_(std::move(db)) {}
    Lease(Lease&&) = default;
    ~Lease();
    Database& operator*() { return *db_; }
    Database* operator->() { return db_.get(); }
    // The connection failed: do not hand it to anyone else.
    void Discard() { db_.reset(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<Database> db_;
  };

  Lease Acquire();

 private:
  void Release(std::unique_ptr<Database> db);

  Connect connect_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<Database>> idle_;
  std::size_t free_slots_;
};

}  // namespace backend::storage
