#include "storage/WriteQueue.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace backend::storage {
namespace {

constexpr std::size_t kMostPerCommit = 512;
constexpr int kAttempts = 12;

// Two processes that deadlock and retry at once tend to deadlock again: wait a
// random, growing while (up to about 0.1 s) before the next attempt.
void BackOff(int attempt) {
  thread_local std::minstd_rand random{std::random_device{}()};
  int most_ms = std::min(1 << attempt, 100);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, most_ms)(random)));
}

}  // namespace

WriteQueue::WriteQueue(Connect connect) : connect_(std::move(connect)), db_(connect_()) {
  thread_ = std::thread([this] { Loop(); });
}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WriteQueue::Enqueue(std::shared_ptr<JobBase> job) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WriteQueue::Loop() {
  for (;;) {
    std::deque<std::shared_ptr<JobBase>> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (pending_.empty()) return;  // stopping, and everything asked for is written
      while (!pending_.empty() && batch.size() < kMostPerCommit) {
        batch.push_back(std::move(pending_.front()));
        pending_.pop_front();
      }
    }
    Commit(batch);
  }
}

void WriteQueue::Commit(std::deque<std::shared_ptr<JobBase>>& batch) {
  for (int attempt = 1;; ++attempt) {
    try {
      if (!db_) db_ = connect_();
      RunBatch(batch);
      for (auto& job : batch) job->Succeed();
      return;
    } catch (const StorageError& error) {
      if (db_) db_->RollbackQuietly();
      // A conflict with another process sharing the database: run it again.
      if (error.retryable() && attempt < kAttempts) {
        BackOff(attempt);
        continue;
      }
      db_.reset();  // the next batch starts on a fresh connection
      for (auto& job : batch) job->Fail(std::current_exception());
      return;
    }
  }
}

void WriteQueue::RunBatch(std::deque<std::shared_ptr<JobBase>>& batch) {
  db_->BeginWrite();
  for (auto& job : batch) {
    job->error = nullptr;
    db_->Run("SAVEPOINT one_write");
    try {
      job->Run(*db_);
    } catch (const StorageError& error) {
      if (error.retryable()) throw;  // the whole transaction is lost
      job->error = std::current_exception();
      db_->Run("ROLLBACK TO SAVEPOINT one_write");
    } catch (...) {
      job->error = std::current_exception();
      db_->Run("ROLLBACK TO SAVEPOINT one_write");
    }
    db_->Run("RELEASE SAVEPOINT one_write");
  }
  db_->Commit();
}

}  // namespace backend::storage
