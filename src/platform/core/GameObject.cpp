/*
 * Gives game code its entry points for creating, finding, copying and destroying objects, while
 * the single World does the work that changes state. Creation, tagging, activation and attachment
 * are forwarded straight to it. The searches read the World's lists and return raw pointers, with
 * null for no match. Copying runs inside a World::BuildScope that closes before the copy is handed
 * back, and CopyOf then pairs a component with its counterpart by position.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/time/Time.h"

namespace engine {

GameObject::GameObject(std::string n) { name = std::move(n); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Get().Create(std::move(name), parent, false);
}

GameObject* GameObject::CreateTemplate(std::string name, Transform* parent) {
  return World::Get().Create(std::move(name), parent, true);
}

namespace {
bool Findable(const GameObject& g) { return !g.isTemplate() && g.activeInHierarchy(); }
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::Get();
  if (nameOrPath.find('/') != std::string_view::npos) {
    // Only the first slash splits: "Canvas/PausePanel/Resume_Btn" looks for a root "Canvas" and
    // passes "PausePanel/Resume_Btn" to Transform::Find.
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* r : w.roots()) {
      if (r->name != rootName || r->isTemplate()) continue;
      Transform* t = r->transform.Find(nameOrPath.substr(slash + 1));
      // A root without a findable match does not end the search, since another root may share its
      // name.
      if (t && Findable(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
  }
  for (auto& g : w.objects()) {
    // An inactive object or a template does not hide a later one of the same name.
    if (g->name == nameOrPath && Findable(*g)) return g.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* g : World::Get().WithTag(tag)) {
    if (Findable(*g)) return g;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  // The result is a separate list, so a caller may retag objects while walking it.
  std::vector<GameObject*> out;
  for (GameObject* g : World::Get().WithTag(tag)) {
    if (Findable(*g)) out.push_back(g);
  }
  return out;
}

void GameObject::SetTag(std::string tag) { World::Get().Retag(*this, std::move(tag)); }

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

std::string GameObject::path() const {
  std::string p = name;
  // Walks up and prepends: "Resume_Btn", then "PausePanel/Resume_Btn", then
  // "Canvas/PausePanel/Resume_Btn".
  for (const Transform* t = transform.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
  return p;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  return World::Get().Attach(*this, std::move(component));
}

Transform& Component::transform() const { return owner_->transform; }
const std::string& Component::tag() const { return owner_->tag(); }
std::string Component::TypeName() const { return DemangledTypeName(typeid(*this).name()); }
void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  GameObject* copy;
  {
    World::BuildScope build;
    copy = World::Get().Clone(original, parent);
  }
  return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Vector3 eulerAngles,
                        Transform* parent) {
  GameObject* copy;
  {
    World::BuildScope build;
    copy = World::Get().Clone(original, parent);
    // Both setters take world values, so a parent does not offset the requested pose. They run
    // after Clone has attached the copy to its parent.
    copy->transform.SetPosition(position);
    copy->transform.SetEulerAngles(eulerAngles);
  }
  return copy;
}

Component* CopyOf(const Component& original, const GameObject& copyOfItsObject) {
  // A copy lists its components in the original's order; Awake may only add
  // components at the end.
  const auto& from = original.gameObject().components();
  const auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == &original; });
  const size_t index = static_cast<size_t>(it - from.begin());
  const auto& to = copyOfItsObject.components();
  // The original's third component has index 2 and yields the copy's third; a shorter list gives
  // null.
  return index < to.size() ? to[index].get() : nullptr;
}

void Destroy(Object* object, float delay) {
  if (!object) return;
  // A delay becomes an absolute game time: 2 s asked at 12.5 gives 14.5. Zero or a negative delay
  // passes -1, which stands for the end of this frame.
  World::Get().Destroy(*object, delay > 0 ? Time::time() + delay : -1.0);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) World::Get().MarkPersistent(*object);
}

}  // namespace engine
