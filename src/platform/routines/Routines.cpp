/*
 * Runs coroutines from one list of entries: starting a routine runs it at once to its first wait,
 * and each later frame resumes those whose wait is over. Stopping, failing, finishing or losing
 * the owner only flags an entry. The sweep erases flagged entries later, when no routine is on the
 * call stack, because erasing one destroys its coroutine.
 */
#include "platform/routines/Routines.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/state/ProcessState.h"

namespace engine {

namespace routine_detail {
double GameTime() { return Time::time(); }
double RealTime() { return Time::unscaledTime(); }
long Frame() { return Time::frameCount(); }
}  // namespace routine_detail

std::vector<std::unique_ptr<Routines::Entry>>& Routines::Entries() {
  static std::vector<std::unique_ptr<Entry>> entries;
  return entries;
}

bool Routines::Due(const RoutineWake& w) {
  switch (w.kind) {
    case RoutineWake::Kind::Now: return true;
    // The small slack absorbs rounding in the clock: with w.at at 2.0, a time of 1.9999999995 is
    // already due.
    case RoutineWake::Kind::GameTime: return Time::time() >= w.at - 1e-9;
    case RoutineWake::Kind::RealTime: return Time::unscaledTime() >= w.at - 1e-9;
    // Strictly greater, so with w.frame at 10 the wait holds through frame 10 and ends in frame
    // 11.
    case RoutineWake::Kind::NextFrame: return Time::frameCount() > w.frame;
    // A missing condition counts as met. One that throws is caught in RunFrame, not here.
    case RoutineWake::Kind::Until: return !w.until || w.until();
  }
  return true;
}

// Logs what the routine (or its wait) threw, with its owner's name, and
// ends the routine; the frame goes on.
void Routines::Fail(Entry& e, const char* moment, std::exception_ptr error) {
  std::string what = "unknown exception";
  try {
    // Rethrowing is how the type behind an exception_ptr is reached; anything not derived from
    // std::exception keeps the default text.
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  // The routine may have destroyed its own owner before it threw, so the lookup can come back
  // null.
  if (auto* owner = static_cast<Component*>(ObjectTable::Find(e.owner))) {
    LogCallFailure(*owner, moment, what.c_str());
  } else {
    Debug::LogError(std::string(moment) + ": " + what);
  }
  e.stopped = true;
}

void Routines::Resume(Entry& e) {
  Routine::Handle h = e.routine.handle();
  // Resumes nest when a routine starts another. The inner Start then sweeps at depth 1 and erases
  // nothing, which keeps the outer routine's frame alive.
  ++depth_;
  h.resume();
  --depth_;
  if (h.promise().error) {
    Fail(e, "routine", h.promise().error);
    h.promise().error = nullptr;
  }
  if (h.done()) e.stopped = true;
}

RoutineId Routines::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.isActiveAndEnabled()) {
    Debug::LogError("Coroutine couldn't be started because " + owner.TypeName() + " on '" + owner.name +
                    "' is inactive or disabled");
    // Value 0 reads as false and is never handed out, since nextId_ starts at 1.
    return {};
  }
  const uint64_t id = nextId_++;
  auto& entries = Entries();
  entries.push_back(std::make_unique<Entry>(Entry{id, owner.handle(), std::move(routine)}));
  Entry* e = entries.back().get();  // stable: entries hold pointers
  // The routine may finish in this very call; the returned id then matches no entry, and stopping
  // it does nothing.
  Resume(*e);
  Sweep();
  return {id};
}

void Routines::Stop(RoutineId id) {
  for (auto& e : Entries()) {
    // A routine may stop itself this way: it runs on to its next wait and is not resumed again.
    if (e->id == id.value) e->stopped = true;
  }
}

void Routines::StopAll(const Component& owner) {
  for (auto& e : Entries()) {
    if (e->owner == owner.handle()) e->stopped = true;
  }
}

void Routines::RunFrame() {
  auto& entries = Entries();
  // Routines started during this loop already ran to their first wait.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each time, because a nested Start can move the vector's storage.
    Entry* e = entries[i].get();
    if (e->stopped) continue;
    // Checked before the wait, so neither the condition nor the routine runs for a destroyed
    // owner.
    if (!ObjectTable::Find(e->owner)) {
      e->stopped = true;
      continue;
    }
    bool due = false;
    try {
      due = Due(e->routine.handle().promise().wake);
    } catch (...) {
      Fail(*e, "WaitUntil", std::current_exception());
      continue;
    }
    if (due) Resume(*e);
  }
  Sweep();
}

void Routines::Sweep() {
  if (depth_ > 0) return;  // a routine is running: its frame must stay alive
  auto& entries = Entries();
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->stopped; }),
                entries.end());
}

size_t Routines::Count() {
  size_t n = 0;
  for (const auto& e : Entries()) n += !e->stopped;
  return n;
}

void Routines::Clear() { Entries().clear(); }

namespace {
const StaticReset reset{ResetStage::Systems, &Routines::Clear};
}  // namespace

}  // namespace engine
