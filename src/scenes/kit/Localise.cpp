/*
 * Ties a scene's labels to the language system: one call creates the object with the fonts and
 * tables, another gives labels found by path their text keys. Lookups go through FixedLabelAt, so
 * a wrong path is logged and skipped while the other labels are still set up.
 */
#include "scenes/kit/Localise.h"

#include "localisation/LocalizationManager.h"
#include "localisation/LocalizedText.h"
#include "localisation/SetArabicFont.h"
#include "localisation/SocialPanelTexts.h"
#include "platform/log/Debug.h"
#include "platform/ui/Text.h"

namespace scenes::kit {

using namespace engine;

void AddLocalisation() {
  GameObject* go = GameObject::Create("Localisation");
  go->AddComponent<SetArabicFont>();
  go->AddComponent<LocalizationManager>();
  localisation::LendTablesToTheSocialPanel();
}

Text* FixedLabelAt(GameObject& root, const std::string& path) {
  Transform* at = root.transform.Find(path);
  // A missing object and an object without a Text end in the same error and a null.
  Text* text = at ? at->gameObject().GetComponent<Text>() : nullptr;
  if (!text) Debug::LogError("No label " + root.name + "/" + path);
  return text;
}

void LocaliseLabels(GameObject& root, const std::vector<std::pair<std::string, const char*>>& labels) {
  for (const auto& [path, key] : labels) {
    Text* text = FixedLabelAt(root, path);
    if (!text) continue;
    auto* localized = text->gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    // Only the horizontal side counts: UpperLeft sets the left pair, and whatever is neither left
    // nor right sets the centre pair.
    const bool left = text->alignment == TextAnchor::MiddleLeft || text->alignment == TextAnchor::UpperLeft ||
                      text->alignment == TextAnchor::LowerLeft;
    const bool right = text->alignment == TextAnchor::MiddleRight || text->alignment == TextAnchor::UpperRight ||
                       text->alignment == TextAnchor::LowerRight;
    localized->Left = localized->LeftE = left;
    localized->Right = localized->RightE = right;
    localized->Center = localized->CenterE = !left && !right;
  }
}

}  // namespace scenes::kit
