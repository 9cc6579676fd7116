#pragma once
// How our servers stop: SIGTERM and SIGINT are blocked in every thread
// (call BlockStopSignals first thing in main, before any thread starts, so
// that every thread inherits the mask) and taken by one waiting thread,
// which asks the server to stop.
#include <functional>

namespace server_common {

void BlockStopSignals();

// Runs `run` until it returns; a stop signal calls `stop`, which must make
// `run` return. When `run` ends on its own, the waiting thread ends too.
void RunUntilStopSignal(const std::function<void()>& run, const std::function<void()>& stop);

}  // namespace server_common
