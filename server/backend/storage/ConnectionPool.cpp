/*
 * Lends connections under a fixed number of slots: Acquire takes a slot, waiting when none is
 * free, and the Lease's destructor gives it back through Release, with or without a connection.
 */
#include "storage/ConnectionPool.h"

namespace backend::storage {

ConnectionPool::ConnectionPool(Connect connect, std::size_t size) : connect_(std::move(connect)), free_slots_(size) {}

ConnectionPool::Lease::~Lease() {
  if (pool_) pool_->Release(std::move(db_));
}

ConnectionPool::Lease ConnectionPool::Acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [this] { return free_slots_ > 0; });
  --free_slots_;
  if (!idle_.empty()) {
    auto db = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(db));
  }
  // The slot is already taken, so the limit holds while other threads use the pool during a slow
  // connect.
  lock.unlock();
  try {
    return Lease(*this, connect_());
  } catch (...) {
    Release(nullptr);
    throw;
  }
}

void ConnectionPool::Release(std::unique_ptr<Database> db) {
  {
    std::lock_guard lock(mutex_);
    if (db) idle_.push_back(std::move(db));
    ++free_slots_;
  }
  available_.notify_one();
}

}  // namespace backend::storage
