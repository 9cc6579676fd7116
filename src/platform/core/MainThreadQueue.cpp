/*
 * Keeps one mutex-guarded list of tasks that Drain empties on the main thread. An entry arrives
 * with its task, or as an empty placeholder from Expect that Fulfil fills later. Drain notes which
 * entries are due, then takes them out and runs them one at a time with the lock released.
 */
#include "platform/core/MainThreadQueue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace {

struct Entry {
  uint64_t id;
  double due;
  std::optional<MainThreadQueue::Task> task;  // empty until the other thread posts it
};

// Never destroyed: a worker thread may still post while the process ends.
struct Shared {
  std::mutex mutex;
  std::condition_variable posted;
  std::vector<Entry> entries;
  uint64_t nextId = 1;
};
Shared& shared = *new Shared;

// Frame times add up in steps of 1/60 s; a task due "now" must not slip a frame.
constexpr double kTimeTolerance = 1e-6;
// A worker that has not posted by then is stuck; the frame goes on without it.
constexpr auto kLongestHandOverWait = std::chrono::seconds(5);

// The caller must hold the mutex, and the iterator is good only while it does: another thread's
// push_back may move the entries.
std::vector<Entry>::iterator Find(uint64_t id) {
  return std::find_if(shared.entries.begin(), shared.entries.end(), [id](const Entry& e) { return e.id == id; });
}

void RunGuarded(const MainThreadQueue::Task& task) {
  try {
    task();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("A task handed to the main thread failed: ") + e.what());
  } catch (...) {
    Debug::LogError("A task handed to the main thread failed: unknown exception");
  }
}

}  // namespace

// Needs no notify: Drain blocks only on placeholders, and this entry arrives with its task.
void MainThreadQueue::PostAt(double realTime, Task task) {
  std::lock_guard lock(shared.mutex);
  shared.entries.push_back({shared.nextId++, realTime, std::move(task)});
}

void MainThreadQueue::Post(Task task) {
  {
    std::lock_guard lock(shared.mutex);
    // Due time 0 makes the task due at the next drain and sorts it ahead of entries with later
    // times.
    shared.entries.push_back({shared.nextId++, 0, std::move(task)});
  }
  shared.posted.notify_all();
}

MainThreadQueue::Ticket MainThreadQueue::Expect(double realTime) {
  std::lock_guard lock(shared.mutex);
  const uint64_t id = shared.nextId++;
  shared.entries.push_back({id, realTime, std::nullopt});
  return {id};
}

void MainThreadQueue::Fulfil(Ticket ticket, Task task) {
  {
    std::lock_guard lock(shared.mutex);
    auto it = Find(ticket.id);
    if (it == shared.entries.end()) return;
    it->task = std::move(task);
  }
  shared.posted.notify_all();
}

void MainThreadQueue::Drain() {
  const double now = Time::unscaledTime() + kTimeTolerance;
  // Only times and ids are copied, so tasks may change the list while this loop runs. Ids grow
  // with each entry and break ties: (2.0, 7), (2.0, 5), (0, 9) run as 9, 5, 7.
  std::vector<std::pair<double, uint64_t>> due;
  {
    std::lock_guard lock(shared.mutex);
    for (const Entry& e : shared.entries) {
      if (e.due <= now) due.emplace_back(e.due, e.id);
    }
  }
  std::sort(due.begin(), due.end());
  for (const auto& [time, id] : due) {
    std::optional<Task> task;
    {
      std::unique_lock lock(shared.mutex);
      // The wait releases the mutex so that Fulfil can get in. A missing entry also ends it, as
      // when an earlier task in this drain called Clear.
      const bool ready = shared.posted.wait_for(lock, kLongestHandOverWait, [id = id] {
        auto it = Find(id);
        return it == shared.entries.end() || it->task.has_value();
      });
      auto it = Find(id);
      if (it == shared.entries.end()) continue;
      if (!ready) {
        lock.unlock();
        Debug::LogWarning("A hand-over to the main thread is late; it runs in a later frame");
        // The entry stays in the list, still due, so the next drain tries it again.
        continue;
      }
      // Taken out under the lock but run after it is released: std::mutex is not recursive, so a
      // task that posts another would otherwise deadlock.
      task = std::move(it->task);
      shared.entries.erase(it);
    }
    RunGuarded(*task);
  }
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(shared.mutex);
  shared.entries.clear();
}

namespace {
const StaticReset reset{ResetStage::Systems, &MainThreadQueue::Clear};
}  // namespace

}  // namespace engine
