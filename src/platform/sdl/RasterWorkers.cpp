#include "platform/sdl/RasterWorkers.h"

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
      ++running_;
    }
    std::string error;
    SDL_Surface* surface = job.second(error);
    {
      std::lock_guard lock(mutex_);
      done_.push_back({std::move(job.first), surface, std::move(error)});
      --running_;
    }
    idle_.notify_all();
  }
}

void RasterWorkers::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

}  // namespace engine::sdl
