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

// The waiter is woken after the lock is released, so that it does not wake
// only to wait for the lock; the job outlives the call, as whoever commits
// it holds it.
void WriteQueue::JobBase::Finish(std::exception_ptr commitFailure) {
  {
    std::lock_guard lock(mutex);
    failure = commitFailure;
    done = true;
  }
  finished.notify_one();
}

void WriteQueue::JobBase::Await() {
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return done; });
}

void WriteQueue::Enqueue(std::shared_ptr<JobBase> job) {
  Batch alone;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (committing_ || !pending_.empty()) {
      pending_.push_back(std::move(job));
      wake = !committing_;  // else the commit under way wakes the writer when done
    } else {
      committing_ = true;
      alone.push_back(std::move(job));
    }
  }
  if (alone.empty()) {
    if (wake) wake_.notify_one();
    return;
  }
  try {
    Commit(alone);
  } catch (...) {
    DoneCommitting();
    throw;
  }
  DoneCommitting();
}

void WriteQueue::DoneCommitting() {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    committing_ = false;
    wake = stopping_ || !pending_.empty();
  }
  // Waking an idle writer for nothing would cost a lone client two thread
  // switches per write.
  if (wake) wake_.notify_one();
}

void WriteQueue::Loop() {
  for (;;) {
    Batch batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return !committing_ && (stopping_ || !pending_.empty()); });
      if (pending_.empty()) return;  // stopping, and everything asked for is written
      committing_ = true;
      while (!pending_.empty() && batch.size() < kMostPerCommit) {
        batch.push_back(std::move(pending_.front()));
        pending_.pop_front();
      }
    }
    Commit(batch);
    DoneCommitting();
  }
}

void WriteQueue::Commit(Batch& batch) {
  bool oneByOne = false;
  for (int attempt = 1;; ++attempt) {
    try {
      if (!db_) db_ = connect_();
      db_->SetDeferring(!oneByOne);
      RunBatch(batch);
      for (auto& job : batch) job->Finish(nullptr);
      return;
    } catch (const StorageError& error) {
      if (db_) db_->RollbackQuietly();
      // A conflict with another process sharing the database: run it again.
      if (error.retryable() && attempt < kAttempts) {
        BackOff(attempt);
        continue;
      }
      // A deferred statement failed, and which write it belongs to is not
      // known: run the batch again a statement at a time, so that only the
      // write that fails is refused.
      if (db_ && db_->deferring()) {
        oneByOne = true;
        continue;
      }
      db_.reset();  // the next batch starts on a fresh connection
      for (auto& job : batch) job->Finish(std::current_exception());
      return;
    }
  }
}

// The savepoint statements ride along with the writes' own (Send): on
// PostgreSQL a write costs the round trips of the results it reads, and
// the commit one more. A write alone on SQLite needs no savepoint: when it
// fails, its whole transaction is undone instead of committed.
void WriteQueue::RunBatch(Batch& batch) {
  db_->BeginWrite();
  if (batch.size() == 1 && db_->dialect() == Dialect::Sqlite) {
    JobBase& job = *batch.front();
    RunJob(job);
    if (job.error) {
      db_->Rollback();
    } else {
      db_->Commit();
    }
    return;
  }
  for (auto& job : batch) {
    db_->Send("SAVEPOINT one_write");
    if (!RunJob(*job)) db_->Send("ROLLBACK TO SAVEPOINT one_write");
    db_->Send("RELEASE SAVEPOINT one_write");
  }
  db_->Commit();
}

bool WriteQueue::RunJob(JobBase& job) {
  job.error = nullptr;
  try {
    job.Run(*db_);
    return true;
  } catch (const StorageError& error) {
    if (error.retryable() || db_->deferring()) throw;  // the whole transaction is lost, or run again one by one
    job.error = std::current_exception();
  } catch (...) {
    job.error = std::current_exception();
  }
  return false;
}

}  // namespace backend::storage
