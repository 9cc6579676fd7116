#pragma once
// Every write of the backend goes through one writer connection. Writes
// that arrive together are committed together: one transaction, one sync
// to disk, each write inside its own savepoint so that one refused write
// does not undo its neighbours. A caller gets its answer only after the
// commit, so whatever was answered as stored is on disk.
//
// A write that finds the writer idle is committed on the caller's own
// thread, which spares a lone client two thread switches per write; writes
// that arrive while a commit is under way wait for the writer thread, which
// commits them together as soon as that commit is done.

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "storage/Engine.h"

namespace backend::storage {

class WriteQueue {
 public:
  explicit WriteQueue(Connect connect);
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  // Runs `work` in a write transaction and returns its result once that
  // transaction is committed. An exception thrown by `work` undoes only its
  // own changes and reaches the caller; a failed commit throws StorageError.
  template <class Work>
  auto Write(Work work) -> std::invoke_result_t<Work&, Database&> {
    auto job = std::make_shared<Job<Work>>(std::move(work));
    Enqueue(job);
    job->Await();
    return job->Result();
  }

 private:
  // One write and how it ended. Its caller waits on it; whoever committed
  // it says when it is done (no promise: setting one costs a system call
  // even when nobody waits yet, as a lone write's caller never does).
  struct JobBase {
    virtual ~JobBase() = default;
    virtual void Run(Database& db) = 0;  // may throw: the write is undone
    void Finish(std::exception_ptr commitFailure);
    void Await();
    std::exception_ptr error;            // thrown by Run
    std::exception_ptr failure;          // the commit failed
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
  };

  template <class Work>
  struct Job final : JobBase {
    using Value = std::invoke_result_t<Work&, Database&>;
    explicit Job(Work work) : work(std::move(work)) {}
    void Run(Database& db) override {
      if constexpr (std::is_void_v<Value>) {
        work(db);
      } else {
        value.emplace(work(db));
      }
    }
    Value Result() {
      if (failure) std::rethrow_exception(failure);
      if (error) std::rethrow_exception(error);
      if constexpr (!std::is_void_v<Value>) return std::move(*value);
    }

    Work work;
    std::optional<std::conditional_t<std::is_void_v<Value>, char, Value>> value;
  };

  using Batch = std::vector<std::shared_ptr<JobBase>>;

  void Enqueue(std::shared_ptr<JobBase> job);
  void Loop();
  // Lets the writer thread take what arrived during a commit.
  void DoneCommitting();
  void Commit(Batch& batch);
  void RunBatch(Batch& batch);
  // Runs one write, keeping what it threw; false when it failed. Rethrows a
  // failure that loses the whole transaction.
  bool RunJob(JobBase& job);

  Connect connect_;
  std::unique_ptr<Database> db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<JobBase>> pending_;
  bool committing_ = false;  // someone holds db_ for a commit
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace backend::storage
