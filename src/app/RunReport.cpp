#include "app/RunReport.h"

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace app {

using nlohmann::ordered_json;
using namespace engine;

namespace {
// Four decimals: enough to read positions, and stable across equal runs.
double Rounded(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;  // no "-0"
}

// Keys come sorted and unique from the store, so they are appended as they
// are: an ordered object's [] looks each key up from the start, which made
// the report quadratic in the number of keys.
ordered_json Prefs() {
  const std::vector<PlayerPrefs::Entry> entries = PlayerPrefs::All();
  ordered_json prefs = ordered_json::object();
  auto& members = prefs.get_ref<ordered_json::object_t&>();
  members.reserve(entries.size());
  for (const PlayerPrefs::Entry& e : entries) {
    ordered_json value;
    if (PlayerPrefs::IsSecretKey(e.key)) {
      // A secret (the backend's device token) is never written out.
      members.emplace_back(e.key, ordered_json{{"type", "secret"}, {"value", e.stringValue.empty() ? "" : "(hidden)"}});
      continue;
    }
    switch (e.type) {
      case PlayerPrefs::Type::String: value = {{"type", "string"}, {"value", e.stringValue}}; break;
      case PlayerPrefs::Type::Int: value = {{"type", "int"}, {"value", e.intValue}}; break;
      case PlayerPrefs::Type::Float: value = {{"type", "float"}, {"value", Rounded(e.floatValue)}}; break;
    }
    members.emplace_back(e.key, std::move(value));
  }
  return prefs;
}

void AddObjects(const GameObject& go, ordered_json& out) {
  if (!go.activeInHierarchy() || go.isTemplate()) return;
  const Vector3 p = go.transform.position();
  ordered_json o;
  o["path"] = go.path();
  o["name"] = go.name;
  o["tag"] = go.tag();
  o["x"] = Rounded(p.x);
  o["y"] = Rounded(p.y);
  for (const auto& c : go.components()) {
    if (const std::string* text = c->ReportText()) {
      o["text"] = *text;
      break;
    }
  }
  out.push_back(std::move(o));
  for (Transform* child : go.transform.children()) AddObjects(child->gameObject(), out);
}
}  // namespace

std::string BuildRunReport() {
  World::Get().CountCreated();
  ordered_json r;
  r["scene"] = SceneManager::activeSceneName();
  r["gameTime"] = Rounded(Time::time());
  r["frames"] = Time::frameCount();
  r["timeScale"] = Rounded(Time::timeScale);

  ordered_json camera = {{"x", 0.0}, {"y", 0.0}, {"orthographicSize", 0.0}};
  if (Camera* cam = Camera::main()) {
    const Vector3 p = cam->transform().position();
    camera = {{"x", Rounded(p.x)}, {"y", Rounded(p.y)}, {"orthographicSize", Rounded(cam->orthographicSize)}};
  }
  r["camera"] = camera;

  r["prefs"] = Prefs();

  ordered_json objects = ordered_json::array();
  for (const GameObject* root : World::Get().roots()) AddObjects(*root, objects);
  r["objects"] = objects;

  ordered_json counters = ordered_json::object();
  for (const auto& [tag, n] : World::Get().createdPerTag()) counters[tag] = n;
  r["counters"] = counters;

  r["scenesLoaded"] = SceneManager::loadedScenes();

  ordered_json log = ordered_json::array();
  for (const LogLine& line : Debug::Lines()) log.push_back({{"level", LogLevelName(line.level)}, {"message", line.message}});
  r["log"] = log;

  // Invalid UTF-8 in a label must not abort the report.
  return r.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace app
