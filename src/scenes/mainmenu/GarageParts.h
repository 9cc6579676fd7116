#pragma once
// The garage's panel (the car shop): its shell with the coins, the three
// tabs, the name line, the messages and the buy and select buttons
// (GarageBuilder.cpp), the car and driver pages with their pickers
// (GaragePagesBuilder.cpp) and the coin tab (GarageCoinPanelBuilder.cpp).
#include <string>

#include "menus/CarStoreButtons.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/mainmenu/MenuParts.h"

namespace scenes::menu_parts::garage {

// What both pickers fill: the line above the pages (name and price) and
// the select button, which rests while the shown item is the selected one.
struct NameLine {
  engine::GameObject* line;
  engine::Text* name;
  engine::Text* price;
  engine::GameObject* selectButton;
};

std::string ArtPath(const std::string& name);
// A tab page: a panel the tabs slide in to (0, 0) and out to the left.
engine::RectTransform* TabPanel(const std::string& name, engine::GameObject& shop);
// A button drawn by one of the garage's pictures.
engine::Button* PictureButton(const std::string& name, engine::GameObject& parent, const std::string& art,
                              engine::Vector2 position, engine::Vector2 size);

void BuildCarPage(engine::GameObject& shop, CarStoreButtons& tabs, const NameLine& line);
void BuildDriverPage(engine::GameObject& shop, CarStoreButtons& tabs, const NameLine& line);
void BuildCoinPage(engine::GameObject& shop, CarStoreButtons& tabs);

}  // namespace scenes::menu_parts::garage
