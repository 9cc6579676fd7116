/*
 * Hands out slots of one growing table and reuses freed ones, last freed first. Reserve leaves the
 * slot without an object, so Find returns nullptr for that handle until Bind fills it.
 */
#include "platform/core/Handle.h"

namespace engine {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 stays empty: the null handle
  return slots;
}

std::vector<uint32_t>& ObjectTable::FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

Handle ObjectTable::Reserve() {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = nullptr;
  return {index, slots[index].generation};
}

void ObjectTable::Bind(Handle h, Object* object) { Slots()[h.index].object = object; }

Handle ObjectTable::Add(Object* object) {
  Handle h = Reserve();
  Bind(h, object);
  return h;
}

void ObjectTable::Remove(Handle h) {
  auto& slots = Slots();
  // A second Remove of the same handle stops here because the first raised the generation;
  // otherwise the slot would be listed as free twice and given to two objects.
  if (h.index == 0 || h.index >= slots.size() || slots[h.index].generation != h.generation) return;
  Slot& s = slots[h.index];
  s.object = nullptr;
  // Generation 0 is kept for the null handle, so 4294967295 is followed by 1.
  if (++s.generation == 0) s.generation = 1;
  FreeList().push_back(h.index);
}

size_t ObjectTable::LiveCount() {
  size_t n = 0;
  for (const Slot& s : Slots()) n += s.object != nullptr;
  return n;
}

}  // namespace engine
