/*
 * Moves the camera's object along y and keeps a stack of picture copies around it. Start measures
 * the view and builds the stack under the chosen strip, Update moves the view, and LateUpdate then
 * shifts an end piece if the view has run past it. The child order of the strip is the shared
 * state: first is the lowest piece, last the highest.
 */
#include "run/BackgroundBoolingManager.h"

#include <cmath>
#include <string>

#include "platform/app/Application.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "run/RequireComponent.h"
#include "run/SiblingOrder.h"

using namespace engine;

namespace {

constexpr float kSmoothTime = 0.3f;

// One step of a critically damped spring from `current` towards `target`,
// starting at rest.
Vector3 SmoothStepFromRest(Vector3 current, Vector3 target, float smoothTime, float dt) {
  // With a smoothTime of 0.3 and a dt of 0.02, omega is 6.67, x is 0.133 and decay 0.875, so the
  // step covers about 0.8% of the way. A dt of 0 returns the current position.
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - target;
  const Vector3 pull = change * (omega * dt);
  Vector3 next = target + (change + pull) * decay;
  // Never past the target.
  const Vector3 before = target - current, after = next - target;
  if (before.x * after.x + before.y * after.y + before.z * after.z > 0) next = target;
  return next;
}

float HalfHeight(const GameObject& piece) { return RequireComponent<SpriteRenderer>(piece).worldSize().y / 2; }

}  // namespace

void BackgroundBoolingManager::Start() {
  mainCamera = gameObject().GetComponent<Camera>();
  const Vector3 corner = mainCamera->ScreenToWorldPoint(
      {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), mainCamera->transform().position().z});
  // The corner is a world position but is later used as half the view's size, which holds when the
  // camera starts at x and y 0.
  screenBounds = {corner.x, corner.y};
  LoadChildObjects(*levels.at(static_cast<size_t>(level_number)));
}

void BackgroundBoolingManager::LoadChildObjects(GameObject& strip) {
  SpriteRenderer& picture = RequireComponent<SpriteRenderer>(strip);
  const float step = picture.worldSize().y - choke;
  // The loop below runs to this number inclusive: a step of 9 and a bound of 5 give ceil(10 / 9) =
  // 2, so three pieces at y 0, 9 and 18.
  const int copies = static_cast<int>(std::ceil(2 * screenBounds.x / step));
  // Cloned before any piece is attached, so the copies do not contain earlier copies.
  GameObject* original = Instantiate(strip);
  const Vector3 at = strip.transform.position();
  for (int i = 0; i <= copies; ++i) {
    GameObject* copy = Instantiate(*original, &strip.transform);
    copy->transform.SetPosition({at.x, step * static_cast<float>(i), at.z});
    copy->name = strip.name + std::to_string(i);
  }
  Destroy(original);
  // Only the strip's own renderer goes; the strip stays as parent of the pieces, which have their
  // own.
  Destroy(picture);
}

void BackgroundBoolingManager::Update() {
  const Vector3 here = transform().position();
  // The target moves ahead with the view, so scrollSpeed is the distance aimed at from rest each
  // frame, not units per second.
  transform().SetPosition(SmoothStepFromRest(here, here + Vector3{0, scrollSpeed, 0}, kSmoothTime, Time::deltaTime()));
}

void BackgroundBoolingManager::LateUpdate() { RepositionChildObjects(*levels.at(static_cast<size_t>(level_number))); }

void BackgroundBoolingManager::RepositionChildObjects(GameObject& strip) {
  const auto& children = strip.transform.children();
  // Also keeps front() and back() from being called on an empty list.
  if (children.size() < 2) return;
  GameObject& first = children.front()->gameObject();
  GameObject& last = children.back()->gameObject();
  const float h = HalfHeight(last) - choke;
  const float y = transform().position().y;
  if (y + screenBounds.y > last.transform.position().y + h) {
    // Sibling order must change together with position, since the next frame finds the ends by
    // order. One piece at most moves per frame.
    MoveToLastSibling(first.transform);
    const Vector3 l = last.transform.position();
    first.transform.SetPosition({l.x, l.y + h * 2, l.z});
  } else if (y - screenBounds.y < first.transform.position().y - h) {
    MoveToFirstSibling(last.transform);
    const Vector3 f = first.transform.position();
    last.transform.SetPosition({f.x, f.y - h * 2, f.z});
  }
}
