/*
 * Each worker loops in Work, moving the oldest job from queue_ to running_ under mutex_, then
 * decodes it in Run with the lock released. Run takes the key out of running_ and puts the result
 * into done_ in one locked step, so whoever sees the key gone can collect its result. wake_
 * signals a new job or the shutdown, idle_ a finished job.
 */
#include "platform/sdl/RasterWorkers.h"

#include <algorithm>

namespace engine::sdl {

RasterWorkers::RasterWorkers(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  // With the threads joined nothing else adds to done_, so no lock is needed.
  for (Done& d : done_) SDL_FreeSurface(d.surface);
}

void RasterWorkers::Submit(Key key, Decode decode) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(key), std::move(decode));
  }
  wake_.notify_one();
}

std::vector<RasterWorkers::Done> RasterWorkers::TakeDone() {
  std::lock_guard lock(mutex_);
  return std::exchange(done_, {});
}

void RasterWorkers::Work() {
  while (true) {
    std::pair<Key, Decode> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      // Listed under the same lock as the pop; otherwise WaitUntilIdle could see both lists empty
      // before this job is decoded.
      running_.push_back(job.first);
    }
    Run(std::move(job));
  }
}

void RasterWorkers::Run(std::pair<Key, Decode> job) {
  std::string error;
  SDL_Surface* surface = job.second(error);
  {
    std::lock_guard lock(mutex_);
    running_.erase(std::find(running_.begin(), running_.end(), job.first));
    done_.push_back({std::move(job.first), surface, std::move(error)});
  }
  idle_.notify_all();
}

void RasterWorkers::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && running_.empty(); });
}

void RasterWorkers::Finish(const Key& key) {
  std::unique_lock lock(mutex_);
  const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const auto& job) { return job.first == key; });
  if (queued != queue_.end()) {
    std::pair<Key, Decode> job = std::move(*queued);
    queue_.erase(queued);
    running_.push_back(job.first);
    // Run locks mutex_ itself, and a std::mutex cannot be locked twice by one thread.
    lock.unlock();
    Run(std::move(job));
    return;
  }
  idle_.wait(lock, [&] { return std::find(running_.begin(), running_.end(), key) == running_.end(); });
}

}  // namespace engine::sdl
