#pragma once
// Game objects: a name, a tag, an active state, a transform in the
// hierarchy and a list of components.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Creates an object in the current scene (active, at the origin).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Creates a template: kept out of the scene until copied by Instantiate.
  static GameObject* CreateTemplate(std::string name, Transform* parent = nullptr);

  // Active objects only, as a player would see them. A name with '/' is a
  // path from a root object.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  std::string TypeName() const override { return "GameObject"; }

  Transform transform{*this};

  const std::string& tag() const { return tag_; }
  // The world keeps an index of tags (FindWithTag reads it), so a tag is
  // changed only through here.
  void SetTag(std::string tag);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isTemplate() const { return template_; }
  bool livesAcrossLoads() const { return persistent_; }
  // Path of names from the root ("Canvas/PausePanel/Resume_Btn").
  std::string path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    const std::type_info* asked = &typeid(T);
    for (const Lookup& known : lookups_) {
      if (known.type == asked) return static_cast<T*>(known.found);
    }
    T* found = nullptr;
    for (auto& c : components_) {
      if ((found = dynamic_cast<T*>(c.get()))) break;
    }
    lookups_[nextLookup_] = {asked, found};
    nextLookup_ = (nextLookup_ + 1) % lookups_.size();
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform.children()) {
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform.children()) c->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  // Drops the remembered GetComponent answers: the list of components changed.
  void ForgetLookups() { lookups_ = {}; }

  std::string tag_ = "Untagged";
  uint64_t creationOrder_ = 0;  // orders the world's lists of objects by tag
  std::vector<std::unique_ptr<Component>> components_;
  // The last GetComponent answers by the type asked for (as void*: the type
  // may be an interface the component also derives from). Scripts look their
  // neighbours up every frame, and a cast over each component was most of
  // what that cost. A miss only costs the cast; a type is never mistaken.
  struct Lookup {
    const std::type_info* type = nullptr;
    void* found = nullptr;
  };
  mutable std::array<Lookup, 4> lookups_{};
  mutable uint8_t nextLookup_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;      // a template itself or inside one
  bool templateSelf_ = false;  // created as a template
  bool persistent_ = false;
  bool destroyPending_ = false;
  bool destroyQueued_ = false;  // Destroy() asked for the end of this frame
  bool counted_ = false;
};

// Copies a template (or any object) with its children and components. The
// copy is placed at the template's position unless one is given.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Vector3 eulerAngles = {},
                        Transform* parent = nullptr);
// Copies the component's object; returns the copy of that component.
Component* CopyOf(const Component& original, const GameObject& copyOfItsObject);
template <class T>
T* Instantiate(const T& componentOfOriginal, Vector3 position, Vector3 eulerAngles = {}) {
  GameObject* copy = Instantiate(componentOfOriginal.gameObject(), position, eulerAngles);
  return dynamic_cast<T*>(CopyOf(componentOfOriginal, *copy));
}

// Destroys at the end of the frame, or after `delay` seconds of game time.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
