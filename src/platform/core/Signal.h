#pragma once
// A list of bound operations, called in order (a button's click bindings).
// Bindings name a component and one of its operations without arguments;
// copies made by Instantiate call the copied components.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Signal {
 public:
  template <class T>
  void AddListener(T* target, void (T::*method)()) {
    bindings_.push_back({Ref<Component>(target), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
  }
  // A free callable; not re-targeted by Instantiate.
  void AddListener(std::function<void()> fn) { bindings_.push_back({{}, {}, std::move(fn)}); }
  void RemoveAllListeners() { bindings_.clear(); }
  size_t listenerCount() const { return bindings_.size(); }
  // Calls every binding; one whose component is gone is skipped.
  void Invoke() const;

 private:
  struct Binding {
    Ref<Component> target;
    std::function<void(Component&)> call;
    std::function<void()> free;
  };
  std::vector<Binding> bindings_;
};

}  // namespace engine
