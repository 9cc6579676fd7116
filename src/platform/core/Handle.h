#pragma once
// Generational handles: every engine object (game object or component) owns a
// slot in one table. A slot's generation grows when its object is destroyed,
// so a stale handle never finds the object that reuses the slot.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 means "no object"
  constexpr bool operator==(const Handle&) const = default;
  constexpr bool isNull() const { return generation == 0; }
};

class ObjectTable {
 public:
  // Takes a slot for an object that is not constructed yet (used by cloning so
  // that references inside a copied tree can be remapped before construction).
  static Handle Reserve();
  static void Bind(Handle h, Object* object);
  static Handle Add(Object* object);
  static void Remove(Handle h);
  static Object* Find(Handle h) {
    auto& slots = Slots();
    if (h.index >= slots.size()) return nullptr;
    const Slot& s = slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<uint32_t>& FreeList();
};

}  // namespace engine
