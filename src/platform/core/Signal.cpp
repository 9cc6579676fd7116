#include "platform/core/Signal.h"

#include "platform/core/World.h"

namespace engine {

void Signal::Invoke() const {
  const std::vector<Binding> bindings = bindings_;  // a binding may change the list
  for (const Binding& b : bindings) {
    if (b.free) {
      b.free();
    } else if (Component* c = b.target.get()) {
      GuardedCall(*c, "click", [&] { b.call(*c); });
    }
  }
}

}  // namespace engine
