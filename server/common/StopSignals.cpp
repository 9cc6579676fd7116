#include "common/StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace server_common {
namespace {

sigset_t StopSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

}  // namespace

void BlockStopSignals() {
  const sigset_t signals = StopSignalSet();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void RunUntilStopSignal(const std::function<void()>& run, const std::function<void()>& stop) {
  std::atomic<bool> finished{false};
  std::thread waiter([&] {
    const sigset_t signals = StopSignalSet();
    int received = 0;
    sigwait(&signals, &received);
    // A signal that comes before `run` has started serving would find
    // nothing to stop (cpp-httplib then serves on): ask again until it ends.
    while (!finished) {
      stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  run();
  finished = true;
  pthread_kill(waiter.native_handle(), SIGTERM);  // wakes the waiter if the server stopped on its own
  waiter.join();
}

}  // namespace server_common
