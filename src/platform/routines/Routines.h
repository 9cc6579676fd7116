#pragma once
// The scheduler that owns running routines and resumes them each frame. A
// routine that throws, or whose WaitUntil condition throws, is logged with
// its owner's name and ends; the frame goes on.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/routines/Routine.h"

namespace engine {

class Component;

struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

class Routines {
 public:
  static RoutineId Start(Component& owner, Routine routine);
  static void Stop(RoutineId id);
  static void StopAll(const Component& owner);
  // Resumes every routine whose wait is over (the routines moment).
  static void RunFrame();
  static size_t Count();
  static void Clear();

 private:
  struct Entry {
    uint64_t id;
    Handle owner;
    Routine routine;
    bool stopped = false;
  };
  static bool Due(const RoutineWake& w);
  static void Resume(Entry& e);
  static void Fail(Entry& e, const char* moment, std::exception_ptr error);
  static std::vector<std::unique_ptr<Entry>>& Entries();
  static void Sweep();
  static inline uint64_t nextId_ = 1;
  static inline int depth_ = 0;  // resumes in progress: erase only at depth 0
};

}  // namespace engine
