/*
 * Builds a scene of falling balls with a ball counter, a seconds counter and a button. The
 * template and the count label are made before the spawner takes them, and the button comes last
 * because its listener needs the spawner. After that the repeating call and the button both run
 * SpawnBall, so they share one count.
 */
#include "scenes/demo/EngineDemoScene.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace scenes {

using namespace engine;

namespace {

class Faller : public Script<Faller> {
 public:
  float speed = 2;
  void Update() override { transform().Translate({0, -speed * Time::deltaTime(), 0}); }
};

class DemoSpawner : public Script<DemoSpawner> {
 public:
  Ref<GameObject> ballTemplate;
  Ref<Text> countLabel;
  int spawned = 0;

  // InvokeRepeating finds the method by this name, so both strings must match.
  DemoSpawner() { RegisterOperation("SpawnBall", &DemoSpawner::SpawnBall); }
  void Start() override { InvokeRepeating("SpawnBall", 0.5f, 1.0f); }

  void SpawnBall() {
    GameObject* ball = Instantiate(*ballTemplate, {Random::Range(-2.0f, 2.0f), 5, 0});
    ball->GetComponent<Faller>()->speed = Random::Range(1.5f, 3.0f);
    // In 4 s a ball at speed 1.5 falls from y 5 to -1, and one at 3 to -7, below the camera's
    // lower edge at -6.
    Destroy(ball, 4);
    ++spawned;
    // The label is optional; the template is not.
    if (countLabel) countLabel->text = "Balls: " + std::to_string(spawned);
  }
};

class SecondsLabel : public Script<SecondsLabel> {
 public:
  void Start() override { StartCoroutine(CountSeconds()); }

 private:
  Routine CountSeconds() {
    // The loop has no end: the wait hands control back to the engine, and without it the first
    // pass would never return.
    for (int s = 0;; ++s) {
      GetComponent().text = "Time: " + std::to_string(s);
      co_await WaitForSeconds(1);
    }
  }
  Text& GetComponent() { return *gameObject().GetComponent<Text>(); }
};

}  // namespace

void BuildEngineDemoScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>()->orthographicSize = 6;

  GameObject* ball = GameObject::CreateTemplate("Ball");
  ball->tag = "DemoBall";
  ball->AddComponent<Faller>();

  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* count = GameObject::Create("BallCount", &canvas->transform);
  count->AddComponent<Text>()->text = "Balls: 0";
  GameObject* seconds = GameObject::Create("Seconds", &canvas->transform);
  seconds->AddComponent<Text>();
  seconds->AddComponent<SecondsLabel>();

  GameObject* spawnerObject = GameObject::Create("Spawner");
  auto* spawner = spawnerObject->AddComponent<DemoSpawner>();
  spawner->ballTemplate = ball;
  spawner->countLabel = count->GetComponent<Text>();

  GameObject* button = GameObject::Create("Spawn_Btn", &canvas->transform);
  button->AddComponent<Button>()->onClick.AddListener(spawner, &DemoSpawner::SpawnBall);
}

}  // namespace scenes
