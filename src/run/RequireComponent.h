#pragma once
// A component the scene must have put on an object; a clear error (caught
// and logged by the engine) instead of a null dereference when it is missing.
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
T& RequireComponent(const engine::GameObject& go) {
  if (T* c = go.GetComponent<T>()) return *c;
  throw std::runtime_error("\"" + go.name + "\" has no " + engine::DemangledTypeName(typeid(T).name()));
}
