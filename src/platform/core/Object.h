#pragma once
// Base of everything the engine owns and code refers to by handle.
#include <string>

#include "platform/core/Handle.h"

namespace engine {

class Object {
 public:
  Object() = default;
  // A copy is a new object: it gets its own handle when the engine adopts it.
  Object(const Object& other) : name(other.name) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  Handle handle() const { return handle_; }
  // Kind of object for messages ("testmovecar", "GameObject").
  virtual std::string TypeName() const { return "Object"; }

  std::string name;

 private:
  friend class World;
  friend class CloneScope;
  Handle handle_;
};

}  // namespace engine
