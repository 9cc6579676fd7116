#pragma once
// Puts the key-based text tables into a scene: the shared fonts, the
// localisation manager, and a key for each fixed label of its screens.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

namespace scenes::kit {

// The fonts and the tables; call once per scene, before LocaliseLabels.
void AddLocalisation();

// Gives each label found under `root` by its path (inactive ones too) the
// key of its text; the label keeps its alignment in both languages.
void LocaliseLabels(engine::GameObject& root, const std::vector<std::pair<std::string, const char*>>& labels);

}  // namespace scenes::kit
