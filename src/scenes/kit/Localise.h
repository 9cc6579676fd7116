#pragma once
// Puts the game's two languages into a scene: the shared fonts, the
// localisation manager, the screen's language manager, and a key for each
// fixed label of its screens.
//
// A screen takes part in three steps (docs/architecture.md, "Languages"):
//   kit::AddLocalisation();                                  // once per scene
//   kit::LocaliseLabels(canvas, {{"Panel/Title", text_keys::MyTitle}, ...});
//   kit::AddLanguageManager<LanguageManager_Photon>(canvas, {...});  // its family's manager
// The keys' texts go in both blocks of assets/localization/texts.json.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "platform/ui/Text.h"

namespace scenes::kit {

// The fonts and the tables; call once per scene, before LocaliseLabels.
void AddLocalisation();

// Gives each label found under `root` by its path (inactive ones too) the
// key of its text; the label keeps its alignment in both languages.
void LocaliseLabels(engine::GameObject& root, const std::vector<std::pair<std::string, const char*>>& labels);

// The label at `path` under `root` (inactive ones too); null, with a logged
// error, when there is none.
engine::Text* FixedLabelAt(engine::GameObject& root, const std::string& path);

// Adds the screen family's language manager (LanguageManager2 for the menus,
// LanguageManager_In_Game for runs, LanguageManager_Photon for the online
// screens) to the scene's localisation object and wires its label fields to
// the labels at their paths under `root`. A label wired here carries no key:
// the manager writes its text.
template <class Manager>
Manager& AddLanguageManager(engine::GameObject& root,
                            const std::vector<std::pair<engine::Ref<engine::Text> Manager::*, std::string>>& labels) {
  engine::GameObject* holder = engine::GameObject::Find("Localisation");
  if (!holder) holder = engine::GameObject::Create("Localisation");
  auto* manager = holder->AddComponent<Manager>();
  for (const auto& [field, path] : labels) {
    if (engine::Text* label = FixedLabelAt(root, path)) manager->*field = label;
  }
  return *manager;
}

}  // namespace scenes::kit
