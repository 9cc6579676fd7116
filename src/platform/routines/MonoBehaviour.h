#pragma once
// The base of the game's own components: routines, named operations and
// the repeating timers that call them.
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/routines/Routines.h"

namespace engine {

class MonoBehaviour : public Component {
 public:
  RoutineId StartCoroutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  void StopCoroutine(RoutineId id) { Routines::Stop(id); }
  void StopAllCoroutines() { Routines::StopAll(*this); }

  void Invoke(const std::string& operation, float delay);
  void InvokeRepeating(const std::string& operation, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& operation);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& operation) const;

  // Runs a registered operation by name; false when there is none.
  bool CallOperation(const std::string& name);
  bool HasOperation(const std::string& name) const { return operations_.count(name) > 0; }

 protected:
  // Makes a public operation callable by name (timers, button bindings).
  template <class T>
  void RegisterOperation(std::string name, void (T::*method)()) {
    operations_[std::move(name)] = [method](MonoBehaviour& self) { (static_cast<T&>(self).*method)(); };
  }

 private:
  // Callables take the component as argument (no captured `this`), so a copy
  // made by Instantiate calls its own operations.
  std::unordered_map<std::string, std::function<void(MonoBehaviour&)>> operations_;
};

template <class Self>
using Script = ScriptBase<Self, MonoBehaviour>;

}  // namespace engine
