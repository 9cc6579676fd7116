/*
 * Keeps named timers in one list and, once per frame, calls the owner's operation for those that
 * are due. Cancelling or expiring only flags an entry, and the flagged ones are erased after the
 * firing loop, so operations can change timers while it runs. The queries skip flagged entries.
 */
#include "platform/routines/Timers.h"

#include <algorithm>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/state/ProcessState.h"

namespace engine {

std::vector<Timers::Entry>& Timers::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

void Timers::Add(MonoBehaviour& owner, const std::string& operation, float delay, float repeatRate) {
  // Negative values become 0, and even a delay of 0 waits for the next RunFrame. Adding the same
  // name twice makes two timers, which Cancel ends together.
  Entries().push_back({owner.handle(), operation, Time::time() + std::max(0.0f, delay),
                       std::max(0.0f, repeatRate)});
}

void Timers::Cancel(const MonoBehaviour& owner, const std::string& operation) {
  for (Entry& e : Entries()) {
    if (e.owner == owner.handle() && e.operation == operation) e.cancelled = true;
  }
}

void Timers::CancelAll(const MonoBehaviour& owner) {
  for (Entry& e : Entries()) {
    if (e.owner == owner.handle()) e.cancelled = true;
  }
}

bool Timers::IsInvoking(const MonoBehaviour& owner, const std::string& operation) {
  return std::any_of(Entries().begin(), Entries().end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == owner.handle() && e.operation == operation;
  });
}

bool Timers::IsInvokingAny(const MonoBehaviour& owner) {
  return std::any_of(Entries().begin(), Entries().end(),
                     [&](const Entry& e) { return !e.cancelled && e.owner == owner.handle(); });
}

void Timers::RunFrame() {
  auto& entries = Entries();
  const double now = Time::time();
  // Index loop: an operation may add or cancel timers.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    // A long frame can make a fast timer due more than once.
    for (int fired = 0; fired < 16 && !entries[i].cancelled && entries[i].due <= now + 1e-9; ++fired) {
      // Looked up again before each firing, since the previous one may have destroyed the owner.
      auto* owner = static_cast<MonoBehaviour*>(ObjectTable::Find(entries[i].owner));
      if (!owner) {
        entries[i].cancelled = true;
        break;
      }
      // Settled before the call, so a timer that fires once no longer counts as invoking inside
      // its own operation. Adding the rate to the old due time keeps the rhythm: due 1.0 with rate
      // 0.25 at time 1.6 fires three times and leaves 1.75. What exceeds 16 firings carries over
      // to the next frame.
      if (entries[i].rate > 0) {
        entries[i].due += entries[i].rate;
      } else {
        entries[i].cancelled = true;
      }
      // Copied because the operation may add a timer, and the growing vector would move the string
      // away.
      const std::string operation = entries[i].operation;
      GuardedCall(*owner, operation.c_str(), [&] { owner->CallOperation(operation); });
    }
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.cancelled; }),
                entries.end());
}

size_t Timers::Count() {
  return static_cast<size_t>(
      std::count_if(Entries().begin(), Entries().end(), [](const Entry& e) { return !e.cancelled; }));
}

void Timers::Clear() { Entries().clear(); }

namespace {
const StaticReset reset{ResetStage::Systems, &Timers::Clear};
}  // namespace

}  // namespace engine
