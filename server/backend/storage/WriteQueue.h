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
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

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
    using Result = std::invoke_result_t<Work&, Database&>;
    auto job = std::make_shared<Job<Result>>(std::move(work));
    auto answer = job->result.get_future();
    Enqueue(std::move(job));
    return answer.get();
  }

 private:
  struct JobBase {
    virtual ~JobBase() = default;
    virtual void Run(Database& db) = 0;      // may throw: the savepoint is rolled back
    virtual void Succeed() = 0;               // after the commit
    virtual void Fail(std::exception_ptr error) = 0;
    std::exception_ptr error;                 // thrown by Run
  };

  template <class Result>
  struct Job final : JobBase {
    explicit Job(std::function<Result(Database&)> work) : work(std::move(work)) {}
    void Run(Database& db) override {
      if constexpr (std::is_void_v<Result>) {
        work(db);
      } else {
        value.emplace(work(db));
      }
    }
    void Succeed() override {
      if (error) return result.set_exception(error);
      if constexpr (std::is_void_v<Result>) {
        result.set_value();
      } else {
        result.set_value(std::move(*value));
      }
    }
    void Fail(std::exception_ptr failure) override { result.set_exception(failure); }

    std::function<Result(Database&)> work;
    std::optional<std::conditional_t<std::is_void_v<Result>, char, Result>> value;
    std::promise<Result> result;
  };

  void Enqueue(std::shared_ptr<JobBase> job);
  void Loop();
  // Lets the writer thread take what arrived during a commit.
  void DoneCommitting();
  void Commit(std::deque<std::shared_ptr<JobBase>>& batch);
  void RunBatch(std::deque<std::shared_ptr<JobBase>>& batch);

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
