#pragma once
// The "video" of a rewarded test ad: a progress bar that fills over the
// video's length in engine real time (it runs on while the game is paused).
// At the end it calls onFinished once and shows the close button.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

class TestAdVideo : public ScriptBase<TestAdVideo, Component> {
 public:
  double startedAt = 0;  // Time::unscaledTime() at the show
  double seconds = 0;
  Ref<Image> progress;
  Ref<Text> countdown;
  Ref<GameObject> closeButton;
  std::function<void()> onFinished;

  void Update() override;

 private:
  bool finished_ = false;
};

}  // namespace engine
