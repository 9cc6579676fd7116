// The toast: a dark rounded strip with one line of text, on its own canvas
// above every panel. SSTools places copies at the top or the bottom.
#include "platform/ui/Canvas.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/newgameplay/HudPanels.h"

namespace scenes::run_parts {

using namespace engine;
using kit::Anchor;

void BuildMessageTemplate() {
  GameObject* message = GameObject::CreateTemplate("Message");
  message->AddComponent<engine::Canvas>()->sortingOrder = 50;
  message->AddComponent<RectTransform>();
  GameObject* toast = GameObject::Create("Toast", &message->transform);
  kit::Rect(*toast, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}}, {0.5f, 150}, {980, 150});
  GameObject* frame = kit::Panel("Frame", *toast, Anchor::Stretch(), {}, {}, {0.05f, 0.05f, 0.08f, 0.9f});
  frame->GetComponent<Image>()->raycastTarget = false;
  kit::Label("Label", *frame, "", 52, Anchor::Stretch(), {}, {-40, 0});
}

}  // namespace scenes::run_parts
