#pragma once
// The persistent loader that loads a scene asynchronously behind its own
// canvas with a progress bar. The first loader created lives across scene
// loads; any later one removes itself. The canvas shows from the request
// until the new scene is active; the bar fills with the load's progress.
//
// Scene data: sliderImage (a filled image), the canvas among the object's
// children (inactive ones included).
#include <memory>
#include <string>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

class ProgressSceneLoader : public engine::Script<ProgressSceneLoader> {
 public:
  engine::Ref<engine::Image> sliderImage;
  std::shared_ptr<engine::AsyncOperation> operation;
  engine::Ref<engine::Canvas> canvas;

  static inline engine::Ref<ProgressSceneLoader> Instance;

  void Awake() override;
  void LoadScene(const std::string& sceneName);
  // The bar's fill, 0 to 1.
  void UpdateProgressUI(float progress);

  // Loads through the live loader, or at once when there is none.
  static void LoadWithProgress(const std::string& sceneName);

 private:
  engine::Routine BeginLoad(std::string sceneName);

  static inline const engine::StaticValues statics_{Instance};
};
