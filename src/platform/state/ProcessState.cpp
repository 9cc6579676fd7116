#include "platform/state/ProcessState.h"

#include <vector>

namespace engine {

namespace {
struct Entry {
  ResetStage stage;
  std::function<void()> reset;
};

// Registrations run during static initialisation, in any order of files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

void ProcessState::Register(ResetStage stage, std::function<void()> reset) {
  Entries().push_back({stage, std::move(reset)});
}

void ProcessState::ResetAll() {
  for (ResetStage stage : {ResetStage::Objects, ResetStage::Systems, ResetStage::Values}) {
    for (const Entry& e : Entries()) {
      if (e.stage == stage) e.reset();
    }
  }
}

}  // namespace engine
