#pragma once
// Ref<T>: a weak, generation-checked handle to an engine object.
//  - tests false once the object is destroyed (or was never set);
//  - dereferencing a dead handle, or one naming another kind of object,
//    throws MissingReferenceError;
//  - copying a Ref while a template is being cloned re-targets references
//    that point inside the template to the matching part of the copy.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HandleHash {
  size_t operator()(const Handle& h) const noexcept {
    return (size_t(h.index) << 32) ^ h.generation;
  }
};

// Active while Instantiate copies a tree; maps original handles to copies.
class CloneScope {
 public:
  using Map = std::unordered_map<Handle, Handle, HandleHash>;
  explicit CloneScope(const Map& map) : previous_(current_) { current_ = &map; }
  ~CloneScope() { current_ = previous_; }
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;
  static Handle Remap(Handle h) {
    if (!current_ || h.isNull()) return h;
    auto it = current_->find(h);
    return it == current_->end() ? h : it->second;
  }

 private:
  static inline const Map* current_ = nullptr;
  const Map* previous_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
  Ref(T& object) : handle_(object.handle()) {}
  Ref(const Ref& other) : handle_(CloneScope::Remap(other.handle_)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(CloneScope::Remap(other.handle())) {}
  // Assignment re-targets as copying does: a copy constructor written with
  // assignments copies a template's inner references the same way.
  Ref& operator=(const Ref& other) {
    handle_ = CloneScope::Remap(other.handle_);
    return *this;
  }

  static Ref FromHandle(Handle h) {
    Ref r;
    r.handle_ = h;
    return r;
  }

  // nullptr when the object is gone, or is not a T (a handle made for
  // another kind of object). Most references name an object of exactly
  // their type, which a comparison of types tells without the cast's walk
  // over the class tree (scripts dereference theirs many times a frame).
  T* get() const {
    Object* object = ObjectTable::Find(handle_);
    if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  Handle handle() const { return handle_; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) {
      const Object* other = ObjectTable::Find(handle_);
      throw MissingReferenceError(
          handle_.isNull() ? "The reference has not been assigned."
          : other          ? "The reference names a " + other->TypeName() + ", not the kind of object it is for."
                           : "The object has been destroyed but you are still trying to access it.");
    }
    return p;
  }
  Handle handle_;
};

}  // namespace engine
