#pragma once
// Components and the engine moments they are called at. The engine calls,
// per component and in this order over its life:
//   Awake (first time its object is active) -> OnEnable -> Start (before its
//   first frame) -> every frame Update / LateUpdate, every physics step
//   FixedUpdate -> OnDisable when disabled or deactivated -> OnDestroy.
// Every call is guarded: an exception is logged and the frame goes on.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
struct Collision;
class Collider;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other)
      : Object(other), enabled_(other.enabled_) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& tag() const;
  std::string TypeName() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // A copy of this component with its field values (for Instantiate).
  virtual std::unique_ptr<Component> Clone() const = 0;

  // Text that the run report shows for this object (labels, input fields).
  virtual const std::string* ReportText() const { return nullptr; }

  // The per-frame moments a class fills in (FrameMoment bits); the world
  // calls a component only at those. Script classes work it out from the
  // class itself; any other says all.
  enum FrameMoment : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryFrameMoment = 7 };
  virtual unsigned FrameMoments() const { return kEveryFrameMoment; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}

 private:
  friend class World;
  GameObject* owner_ = nullptr;
  size_t worldIndex_ = 0;  // place in the world's list of components
  size_t momentIndex_[3] = {};  // place in the world's list of each frame moment it fills in
  unsigned moments_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable called and not yet OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  bool destroyQueued_ = false;  // Destroy() asked for the end of this frame
};

// Gives a component type its Clone() and type name. Game classes derive from
// Script<Self> (a MonoBehaviour); engine components from Script<Self, Component>.
std::string DemangledTypeName(const char* mangled);

template <class Self, class Base>
class ScriptBase : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  std::string TypeName() const override { return DemangledTypeName(typeid(Self).name()); }
  // A moment counts as filled in unless the class plainly keeps Component's
  // empty one (one it declares out of reach here counts as filled in).
  unsigned FrameMoments() const override {
    using Inherited = void (Component::*)();
    constexpr bool keepsFixedUpdate = requires { requires std::is_same_v<decltype(&Self::FixedUpdate), Inherited>; };
    constexpr bool keepsUpdate = requires { requires std::is_same_v<decltype(&Self::Update), Inherited>; };
    constexpr bool keepsLateUpdate = requires { requires std::is_same_v<decltype(&Self::LateUpdate), Inherited>; };
    return (keepsFixedUpdate ? 0u : Component::kFixedUpdate) | (keepsUpdate ? 0u : Component::kUpdate) |
           (keepsLateUpdate ? 0u : Component::kLateUpdate);
  }
};

}  // namespace engine
