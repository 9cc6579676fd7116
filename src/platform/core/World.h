#pragma once
// The world owns every game object and runs the engine moments over them.
// Creation during a moment is allowed (new components start next frame);
// destruction is deferred to the end of the frame. During a teardown (the
// OnDisable/OnDestroy of objects being destroyed):
//  - a component is not added to an object being destroyed (logged error);
//  - an object created under an object being destroyed is placed at the top
//    of the scene, where its parent was (logged warning);
//  - objects created while a scene unloads (or the world clears) go with
//    it, unless marked to live across loads.
#include <functional>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

class World {
 public:
  static World& Get();

  GameObject* Create(std::string name, Transform* parent, bool asTemplate);
  Component* Attach(GameObject& go, std::unique_ptr<Component> component);
  GameObject* Clone(const GameObject& original, Transform* parent);
  // `due` is a game time, or negative for the end of this frame.
  void Destroy(Object& object, double due);
  void MarkPersistent(GameObject& go);
  // True once Destroy() was asked for the object (or its object, or a
  // parent) at the end of this frame: it still exists but is on its way out.
  bool IsDestroyPending(const Object& object) const;

  void SetActive(GameObject& go, bool active);
  void SetEnabled(Component& c, bool enabled);
  void OnHierarchyChanged(GameObject& go);

  // While a scene is being built or a template copied, Awake/OnEnable wait
  // until the whole tree exists and its fields are set.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // Engine moments, called by the frame loop in this order.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  void RunDestroys(double gameTime);

  // Destroys every object not marked to live across loads, at once.
  void DestroySceneObjects();
  // Destroys everything (shutdown and tests).
  void Clear();

  const std::vector<GameObject*>& roots() const { return roots_; }
  int RootIndexOf(const GameObject& go) const;
  // Every live object in creation order, templates included.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Every live object with the tag in creation order, templates included
  // (as objects() holds them): FindWithTag reads this instead of a scan.
  const std::vector<GameObject*>& WithTag(std::string_view tag) const;
  void Retag(GameObject& go, std::string tag);
  // Objects created per tag since the world was cleared.
  void CountCreated();
  const std::map<std::string, int>& createdPerTag() const { return createdPerTag_; }

  // Called with each component that stops being enabled (routines end then).
  std::function<void(Component&)> onComponentDisabled;
  std::function<void(Component&)> onComponentDestroyed;

 private:
  // Takes ownership of a new object and hangs it under `parent` (or the roots).
  GameObject* Adopt(std::unique_ptr<GameObject> owned, Transform* parent);
  void Refresh(GameObject& go);
  void RefreshSubtree(GameObject& go);
  void RefreshComponent(Component& c);
  void QueueStart(Component& c);
  void DestroyNow(GameObject& go);
  void DestroyRootsWhere(const std::function<bool(const GameObject&)>& doomed);
  void DestroyComponentNow(Component& c);
  void ForgetComponent(Component& c);
  void Compact();
  void IndexTag(GameObject& go);
  static std::vector<GameObject*>::iterator PlaceByCreation(std::vector<GameObject*>& list, const GameObject& go);
  template <class Fn>
  void ForLiveStarted(std::vector<Component*>& list, Fn&& fn);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  // Creation order; null once destroyed, until compacted. A component knows
  // its place (worldIndex_), so destroying one scans nothing.
  std::vector<Component*> components_;
  // Per frame moment (fixed update, update, late update), the components
  // whose class fills it in, kept like components_: most components fill in
  // none, and calling an empty moment on each was a good part of a frame.
  std::vector<Component*> byMoment_[3];
  // Objects that may still need counting (created, or taken out of a template).
  std::vector<Handle> uncounted_;
  std::vector<Handle> startQueue_;
  struct PendingDestroy {
    Handle handle;
    double due;  // game time; negative means at the end of this frame
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<Handle> awaitingBuild_;
  int buildDepth_ = 0;
  bool needsCompact_ = false;
  std::map<std::string, int> createdPerTag_;
  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
  };
  // Lists in creation order; an object leaves its list when objects_ lets it go.
  std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> byTag_;
  // Never reset: it only orders objects that exist together.
  uint64_t nextCreationOrder_ = 0;
};

// Calls into game code: an exception is logged with the class and moment and
// does not stop the frame.
void LogCallFailure(const Object& who, const char* moment, const char* what);
template <class Fn>
void GuardedCall(const Object& who, const char* moment, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogCallFailure(who, moment, e.what());
  } catch (...) {
    LogCallFailure(who, moment, "unknown exception");
  }
}

}  // namespace engine
