/*
 * Runs an asynchronous scene load as a coroutine and copies its progress to the bar once a frame.
 * The static entry point hands the request to the live instance, which Awake registers, and loads
 * directly when there is none.
 */
#include "menus/ProgressSceneLoader.h"

#include "platform/core/GameObject.h"

using namespace engine;

void ProgressSceneLoader::Awake() {
  // The search also covers this object, so a canvas on the object itself is skipped. Hiding the
  // canvas of a child leaves this object, and the coroutine it runs, active.
  for (Canvas* c : gameObject().GetComponentsInChildren<Canvas>(true)) {
    if (&c->gameObject() != &gameObject()) {
      canvas = c;
      break;
    }
  }
  DontDestroyOnLoad(&gameObject());
  if (!Instance) {
    Instance = this;
  } else {
    Destroy(gameObject());
  }
}

void ProgressSceneLoader::LoadScene(const std::string& sceneName) {
  UpdateProgressUI(0);
  if (canvas) canvas->gameObject().SetActive(true);
  StartCoroutine(BeginLoad(sceneName));
}

void ProgressSceneLoader::UpdateProgressUI(float progress) {
  if (sliderImage) sliderImage->SetFillAmount(progress);
}

// The name is taken by value: the coroutine keeps its own copy after LoadScene has returned.
Routine ProgressSceneLoader::BeginLoad(std::string sceneName) {
  operation = SceneManager::LoadSceneAsync(sceneName);
  while (!operation->isDone()) {
    UpdateProgressUI(operation->progress());
    co_await NextFrame();
  }
  UpdateProgressUI(1);
  operation.reset();
  if (canvas) canvas->gameObject().SetActive(false);
}

void ProgressSceneLoader::LoadWithProgress(const std::string& sceneName) {
  if (ProgressSceneLoader* loader = Instance.get()) {
    loader->LoadScene(sceneName);
  } else {
    SceneManager::LoadScene(sceneName);
  }
}
