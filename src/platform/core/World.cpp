/*
 * Owns the tree of game objects and calls their components' callbacks as state changes or as the
 * frame loop asks. Objects enter through Adopt and components through Attach; activation, enabling
 * and reparenting end in RefreshComponent, which compares flags and runs Awake, OnEnable or
 * OnDisable. An open BuildScope holds those calls back in awaitingBuild_, and first starts wait in
 * startQueue_ for RunStart. Destroy only queues a handle: RunDestroys runs the teardown callbacks
 * and Compact then frees the objects. The queues hold handles, not pointers, so an entry whose
 * object has gone is found missing and skipped.
 */
#include "platform/core/World.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/state/ProcessState.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

namespace {
const StaticReset worldReset{ResetStage::Objects, [] { World::Get().Clear(); }};
}  // namespace

// The demangler returns a malloc'ed buffer, which free must release; if it fails, the mangled text
// itself is used. Only the part after the last :: is kept: in engine::World the separator is at 6,
// so substr(8) gives World.
std::string DemangledTypeName(const char* mangled) {
  int status = 0;
  char* raw = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : mangled;
  std::free(raw);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void LogCallFailure(const Object& who, const char* moment, const char* what) {
  Debug::LogError(who.TypeName() + "." + moment + " (" + who.name + "): " + what);
}

// ---- creation ---------------------------------------------------------------

GameObject* World::Adopt(std::unique_ptr<GameObject> owned, Transform* parent) {
  GameObject* go = owned.get();
  if (parent && parent->gameObject().destroyPending_) {
    // Its parent is being freed: the object goes to the top of the scene,
    // where the parent was, rather than hang under freed memory.
    Debug::LogWarning("'" + go->name + "' was created under '" + parent->gameObject().name +
                      "', which is being destroyed; it is placed at the top of the scene instead");
    Transform& t = go->transform;
    t.localPosition = parent->TransformPoint(t.localPosition);
    t.localEulerAngles.z += parent->eulerAngles().z;
    parent = nullptr;
  }
  go->template_ = go->templateSelf_ || (parent && parent->gameObject().template_);
  go->creationOrder_ = nextCreationOrder_++;
  objects_.push_back(std::move(owned));
  IndexTag(*go);
  if (parent) {
    go->transform.parent_ = parent;
    parent->children_.push_back(&go->transform);
  } else {
    roots_.push_back(go);
  }
  go->activeInHierarchy_ = go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (!go->template_) uncounted_.push_back(go->handle_);
  return go;
}

GameObject* World::Create(std::string name, Transform* parent, bool asTemplate) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  owned->handle_ = ObjectTable::Add(owned.get());
  owned->templateSelf_ = asTemplate;
  return Adopt(std::move(owned), parent);
}

Component* World::Attach(GameObject& go, std::unique_ptr<Component> component) {
  if (go.destroyPending_) {
    Debug::LogError("Cannot add " + component->TypeName() + " to '" + go.name +
                    "': the object is being destroyed");
    // A cloned component already holds a bound handle, which must leave the table before the
    // unique_ptr frees the component on return.
    if (!component->handle_.isNull()) ObjectTable::Remove(component->handle_);
    return nullptr;
  }
  Component* c = component.get();
  if (c->handle_.isNull()) c->handle_ = ObjectTable::Add(c);
  c->owner_ = &go;
  c->name = go.name;
  go.components_.push_back(std::move(component));
  go.ForgetLookups();
  // The slot numbers let ForgetComponent clear a component's entries without a search. A component
  // whose moments_ is binary 110 goes into lists 1 and 2, for update and late update.
  c->worldIndex_ = components_.size();
  components_.push_back(c);
  c->moments_ = c->FrameMoments();
  for (unsigned m = 0; m < std::size(byMoment_); ++m) {
    if (!(c->moments_ & (1u << m))) continue;
    c->momentIndex_[m] = byMoment_[m].size();
    byMoment_[m].push_back(c);
  }
  // On an active, non-template object outside a BuildScope, Awake and OnEnable can run here,
  // before the caller gets the pointer back; Start waits for RunStart.
  RefreshComponent(*c);
  return c;
}

GameObject* World::Clone(const GameObject& original, Transform* parent) {
  // Reserve handles for the whole tree first, so references inside the tree
  // can point at the copies while the components are copied.
  CloneScope::Map map;
  std::vector<const GameObject*> order;
  std::function<void(const GameObject&)> collect = [&](const GameObject& g) {
    // Parents are listed before their children, so the copy loop finds each parent's copy already
    // in copies.
    order.push_back(&g);
    map[g.handle_] = ObjectTable::Reserve();
    for (auto& c : g.components_) map[c->handle_] = ObjectTable::Reserve();
    for (Transform* child : g.transform.children_) collect(child->gameObject());
  };
  collect(original);

  // Declared before scope and so destroyed after it: the Awake and OnEnable calls released when
  // this build ends run once CloneScope is gone. Inside an outer BuildScope they wait for that one
  // to end.
  BuildScope build;
  CloneScope scope(map);
  std::unordered_map<const GameObject*, GameObject*> copies;
  for (const GameObject* src : order) {
    Transform* p = src == &original ? parent : &copies.at(&src->transform.parent()->gameObject())->transform;
    auto owned = std::unique_ptr<GameObject>(new GameObject(src->name));
    GameObject* go = owned.get();
    go->handle_ = map.at(src->handle_);
    ObjectTable::Bind(go->handle_, go);
    go->tag_ = src->tag_;
    go->activeSelf_ = src->activeSelf_;
    go->transform.localPosition = src->transform.localPosition;
    go->transform.localEulerAngles = src->transform.localEulerAngles;
    go->transform.localScale = src->transform.localScale;
    Adopt(std::move(owned), p);
    copies[src] = go;
    for (auto& c : src->components_) {
      std::unique_ptr<Component> copy = c->Clone();
      copy->handle_ = map.at(c->handle_);
      ObjectTable::Bind(copy->handle_, copy.get());
      Attach(*go, std::move(copy));
    }
  }
  return copies.at(&original);
}

// Only the root carries the flag, as DestroySceneObjects tests roots alone; marking a child
// therefore keeps its whole tree.
void World::MarkPersistent(GameObject& go) {
  Transform& root = go.transform.root();
  root.gameObject().persistent_ = true;
}

// ---- activation ----------------------------------------------------------

World::BuildScope::BuildScope() { ++World::Get().buildDepth_; }

// Only the outermost scope releases the waiting objects. The list is swapped out first because a
// callback can open a scope of its own and fill awaitingBuild_ again. An object with three cloned
// components is listed three times; the repeats do nothing, as RefreshComponent acts only when
// flags differ.
World::BuildScope::~BuildScope() {
  World& w = World::Get();
  if (--w.buildDepth_ > 0) return;
  std::vector<Handle> waiting;
  waiting.swap(w.awaitingBuild_);
  for (Handle h : waiting) {
    if (auto* go = static_cast<GameObject*>(ObjectTable::Find(h))) w.Refresh(*go);
  }
}

void World::SetActive(GameObject& go, bool active) {
  if (go.activeSelf_ == active) return;
  go.activeSelf_ = active;
  OnHierarchyChanged(go);
}

// Serves both a changed parent and a changed activeSelf_. An object that lost its parent is
// appended to roots_ and becomes the last root; the find stops a root from being listed twice.
void World::OnHierarchyChanged(GameObject& go) {
  Transform* parent = go.transform.parent_;
  if (parent) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &go), roots_.end());
  } else if (std::find(roots_.begin(), roots_.end(), &go) == roots_.end()) {
    roots_.push_back(&go);
  }
  RefreshSubtree(go);
}

void World::RefreshSubtree(GameObject& go) {
  const Transform* parent = go.transform.parent_;
  go.activeInHierarchy_ = go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  go.template_ = go.templateSelf_ || (parent && parent->gameObject().template_);
  if (!go.template_ && !go.counted_) uncounted_.push_back(go.handle_);
  Refresh(go);
  // Copy: callbacks may reparent children.
  const std::vector<Transform*> children = go.transform.children_;
  for (Transform* c : children) RefreshSubtree(c->gameObject());
}

void World::Refresh(GameObject& go) {
  // Templates pass even during a build: their components are not woken, and one that was live when
  // moved into a template is switched off at once.
  if (buildDepth_ > 0 && !go.template_) {
    awaitingBuild_.push_back(go.handle_);
    return;
  }
  // Index loop: a callback may add components to this object.
  for (size_t i = 0; i < go.components_.size(); ++i) RefreshComponent(*go.components_[i]);
}

void World::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  RefreshComponent(c);
}

// Brings a component's callbacks in line with its flags: Awake once, when its object is first
// active outside a template, then OnEnable or OnDisable whenever live_ differs from what the flags
// ask.
void World::RefreshComponent(Component& c) {
  GameObject& go = *c.owner_;
  if (c.destroyPending_) return;
  if (buildDepth_ > 0 && !go.template_) {
    awaitingBuild_.push_back(go.handle_);
    return;
  }
  const Handle self = c.handle_;
  if (!c.awoken_ && go.activeInHierarchy_ && !go.template_) {
    c.awoken_ = true;
    GuardedCall(c, "Awake", [&] { c.Awake(); });
    // Awake can lead to the component's destruction; c must not be touched once its handle no
    // longer resolves.
    if (!ObjectTable::Find(self)) return;
  }
  // A template's components wait, switched off, until it is copied.
  const bool shouldBeLive = c.awoken_ && c.enabled_ && go.activeInHierarchy_ && !go.template_;
  if (shouldBeLive && !c.live_) {
    // Set before the callback so that a nested call sees the new state. If OnEnable disables its
    // own component, the nested call runs OnDisable; the component is still queued below, and
    // RunStart skips it.
    c.live_ = true;
    GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_) QueueStart(c);
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
    if (onComponentDisabled) onComponentDisabled(c);
  }
}

void World::QueueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(c.handle_);
}

// ---- engine moments ----------------------------------------------------------

template <class Fn>
void World::ForLiveStarted(std::vector<Component*>& list, Fn&& fn) {
  // Components added during the loop wait for their Start, next frame.
  const size_t count = list.size();
  // Indexes stay valid when a callback's Attach makes the list reallocate. Slots of destroyed
  // components are null and are skipped.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c && c->live_ && c->started_) fn(*c);
  }
}

namespace {
// List m of byMoment_ belongs to bit m of moments_; Attach and ForgetComponent rely on that match,
// and the assert below stops the build if the bits move.
constexpr size_t kFixedUpdateList = 0, kUpdateList = 1, kLateUpdateList = 2;
static_assert(Component::kFixedUpdate == 1u << kFixedUpdateList && Component::kUpdate == 1u << kUpdateList &&
              Component::kLateUpdate == 1u << kLateUpdateList);
}  // namespace

void World::RunFixedUpdate() {
  ForLiveStarted(byMoment_[kFixedUpdateList],
                 [](Component& c) { GuardedCall(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
}

void World::RunStart() {
  // Components enabled by another's Start still start before their first frame.
  for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
    std::vector<Handle> queue;
    queue.swap(startQueue_);
    for (Handle h : queue) {
      auto* c = static_cast<Component*>(ObjectTable::Find(h));
      if (!c) continue;
      c->startQueued_ = false;
      if (!c->live_ || c->started_) continue;  // started again when next enabled
      // Set before the call, so a Start that switches its component off and on does not queue a
      // second Start.
      c->started_ = true;
      GuardedCall(*c, "Start", [&] { c->Start(); });
    }
  }
}

void World::RunUpdate() {
  ForLiveStarted(byMoment_[kUpdateList], [](Component& c) { GuardedCall(c, "Update", [&] { c.Update(); }); });
}

void World::RunLateUpdate() {
  ForLiveStarted(byMoment_[kLateUpdateList],
                 [](Component& c) { GuardedCall(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

// ---- destruction -------------------------------------------------------------

void World::Destroy(Object& object, double due) {
  pendingDestroy_.push_back({object.handle_, due});
  if (due >= 0) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) go->destroyQueued_ = true;
  if (auto* c = dynamic_cast<Component*>(&object)) c->destroyQueued_ = true;
}

bool World::IsDestroyPending(const Object& object) const {
  const GameObject* go = dynamic_cast<const GameObject*>(&object);
  if (const auto* c = dynamic_cast<const Component*>(&object)) {
    if (c->destroyQueued_ || c->destroyPending_) return true;
    go = c->owner_;
  }
  for (const Transform* t = go ? &go->transform : nullptr; t; t = t->parent()) {
    if (t->gameObject().destroyQueued_ || t->gameObject().destroyPending_) return true;
  }
  return false;
}

void World::RunDestroys(double gameTime) {
  CountCreated();
  for (int round = 0; round < 64; ++round) {
    std::vector<Handle> now;
    auto& list = pendingDestroy_;
    for (auto it = list.begin(); it != list.end();) {
      // At gameTime 10, entries due at -1, 9.5 and 10 are taken and one due at 12 stays. Due
      // entries leave the list before callbacks run, because those can append to it; the next
      // round picks up what they added.
      if (it->due < 0 || it->due <= gameTime) {
        now.push_back(it->handle);
        it = list.erase(it);
      } else {
        ++it;
      }
    }
    if (now.empty()) break;
    for (Handle h : now) {
      // Null when an earlier entry in this round already destroyed the object; both casts then
      // fail and the duplicate is ignored.
      Object* o = ObjectTable::Find(h);
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(*go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(*c);
      }
    }
  }
  Compact();
}

void World::DestroyComponentNow(Component& c) {
  GameObject& go = *c.owner_;
  if (c.live_) {
    c.live_ = false;
    GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
    if (onComponentDisabled) onComponentDisabled(c);
  }
  if (c.awoken_) GuardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
  if (onComponentDestroyed) onComponentDestroyed(c);
  ForgetComponent(c);
  auto& own = go.components_;
  own.erase(std::remove_if(own.begin(), own.end(), [&](auto& p) { return p.get() == &c; }), own.end());
  go.ForgetLookups();
}

void World::DestroyNow(GameObject& root) {
  if (root.destroyPending_) return;
  std::vector<GameObject*> tree;
  // The whole tree is marked before the teardown callbacks, so Attach refuses components for it
  // and Adopt places new children elsewhere; the loops below can then walk the component lists
  // while game code runs.
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    g.destroyPending_ = true;
    tree.push_back(&g);
    for (Transform* c : g.transform.children_) collect(c->gameObject());
  };
  collect(root);

  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      c->destroyPending_ = true;
      if (c->live_) {
        c->live_ = false;
        GuardedCall(*c, "OnDisable", [&] { c->OnDisable(); });
        if (onComponentDisabled) onComponentDisabled(*c);
      }
    }
  }
  // OnDestroy starts after the whole tree has had its OnDisable, and handles are removed later
  // still, so callbacks can still look up the other objects of the tree.
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      if (c->awoken_) GuardedCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
      if (onComponentDestroyed) onComponentDestroyed(*c);
    }
  }

  if (Transform* parent = root.transform.parent_) {
    auto& s = parent->children_;
    s.erase(std::remove(s.begin(), s.end(), &root.transform), s.end());
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
  }
  for (GameObject* g : tree) {
    for (auto& c : g->components_) ForgetComponent(*c);
    ObjectTable::Remove(g->handle_);
  }
  needsCompact_ = true;
}

// Slots are set to null rather than erased, which would shift the numbers stored in other
// components and disturb a running ForLiveStarted.
void World::ForgetComponent(Component& c) {
  ObjectTable::Remove(c.handle_);
  components_[c.worldIndex_] = nullptr;
  for (unsigned m = 0; m < std::size(byMoment_); ++m) {
    if (c.moments_ & (1u << m)) byMoment_[m][c.momentIndex_[m]] = nullptr;
  }
}

void World::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // Closing the gaps moves components, so their numbers are rewritten: in A, null, B the index of
  // B goes from 2 to 1.
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
  for (unsigned m = 0; m < std::size(byMoment_); ++m) {
    auto& list = byMoment_[m];
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (size_t i = 0; i < list.size(); ++i) list[i]->momentIndex_[m] = i;
  }
  // The tag lists are cleaned before objects_, because the test reads destroyPending_ from objects
  // that the last erase frees.
  for (auto& [tag, list] : byTag_) {
    list.erase(std::remove_if(list.begin(), list.end(), [](GameObject* g) { return g->destroyPending_; }), list.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](auto& g) { return g->destroyPending_; }),
                 objects_.end());
}

// ---- tags -------------------------------------------------------------------

// Where an object of that creation order is, or goes, in a list by tag.
std::vector<GameObject*>::iterator World::PlaceByCreation(std::vector<GameObject*>& list, const GameObject& go) {
  // Needs the list sorted by creationOrder_. In a list with orders 2, 5 and 9, order 5 yields its
  // own slot and order 7 the slot of 9, before which it is inserted.
  return std::lower_bound(list.begin(), list.end(), go.creationOrder_,
                          [](const GameObject* g, uint64_t order) { return g->creationOrder_ < order; });
}

void World::IndexTag(GameObject& go) {
  auto& list = byTag_.try_emplace(go.tag_).first->second;
  // Objects are mostly tagged as they are made, after everything listed.
  if (list.empty() || list.back()->creationOrder_ < go.creationOrder_) {
    list.push_back(&go);
  } else {
    list.insert(PlaceByCreation(list, go), &go);
  }
}

// The object must leave the old list while tag_ still names it. Counts already made in
// createdPerTag_ stay under the tag held at that time.
void World::Retag(GameObject& go, std::string tag) {
  if (go.tag_ == tag) return;
  auto& old = byTag_.at(go.tag_);
  old.erase(PlaceByCreation(old, go));
  go.tag_ = std::move(tag);
  IndexTag(go);
}

const std::vector<GameObject*>& World::WithTag(std::string_view tag) const {
  static const std::vector<GameObject*> none;
  auto it = byTag_.find(tag);
  return it == byTag_.end() ? none : it->second;
}

void World::CountCreated() {
  // A template is counted once it is taken out (RefreshSubtree lists it again).
  for (Handle h : uncounted_) {
    auto* g = static_cast<GameObject*>(ObjectTable::Find(h));
    if (!g || g->counted_ || g->template_) continue;
    g->counted_ = true;
    ++createdPerTag_[g->tag_];
  }
  uncounted_.clear();
}

void World::DestroyRootsWhere(const std::function<bool(const GameObject&)>& doomed) {
  // Objects created by OnDisable/OnDestroy during the teardown go with it.
  for (int round = 0; round < 64; ++round) {
    std::vector<GameObject*> now;
    for (GameObject* g : roots_) {
      if (!g->destroyPending_ && doomed(*g)) now.push_back(g);
    }
    if (now.empty()) return;
    for (GameObject* g : now) DestroyNow(*g);  // freed only by Compact
  }
  Debug::LogError("Teardown keeps creating objects; the last ones created are kept");
}

void World::DestroySceneObjects() {
  CountCreated();
  DestroyRootsWhere([](const GameObject& g) { return !g.persistent_; });
  // Timed destroys of objects that survived the unload are kept; entries whose handle no longer
  // resolves are dropped.
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [](auto& p) { return !ObjectTable::Find(p.handle); }),
                        pendingDestroy_.end());
  Compact();
}

void World::Clear() {
  DestroyRootsWhere([](const GameObject&) { return true; });
  Compact();
  // Emptied after the teardown, as its callbacks can still queue destroys, starts and objects to
  // count.
  pendingDestroy_.clear();
  startQueue_.clear();
  awaitingBuild_.clear();
  uncounted_.clear();
  createdPerTag_.clear();
  buildDepth_ = 0;
}

int World::RootIndexOf(const GameObject& go) const {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

}  // namespace engine
