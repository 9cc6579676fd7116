#pragma once
// A few worker threads that decode pictures into surfaces off the main
// thread, so a frame never waits for a picture asked for ahead of need.
// Jobs are done in the order given; finished surfaces are collected by the
// main thread, which alone makes textures of them.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::sdl {

class RasterWorkers {
 public:
  // Gives the decoded surface (the caller's to free), or null with `error` set.
  using Decode = std::function<SDL_Surface*(std::string& error)>;
  using Key = std::pair<std::string, int>;  // the picture and its size step
  struct Done {
    Key key;
    SDL_Surface* surface;
    std::string error;
  };

  explicit RasterWorkers(int threads);
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;
  // Drops the jobs not begun, waits for those begun, frees what is not taken.
  ~RasterWorkers();

  void Submit(Key key, Decode decode);
  // The jobs finished since the last call.
  std::vector<Done> TakeDone();
  // Waits until every job given is finished.
  void WaitUntilIdle();
  // Makes sure the job for `key` is finished (its result waits for
  // TakeDone): one not begun is done on the calling thread, one under way
  // is waited for.
  void Finish(const Key& key);

 private:
  void Work();
  // Decodes, then hands the result over to TakeDone.
  void Run(std::pair<Key, Decode> job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Key> running_;  // the keys of the jobs under way
  std::deque<std::pair<Key, Decode>> queue_;
  std::vector<Done> done_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
