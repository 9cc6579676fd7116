#pragma once
// The garage as a player reaches it: the main menu with its overlay tapped
// away and the first-visit bonus taken, then the car shop opened.
#include <string>

#include "MenuGame.h"
#include "menus/DriversScrollSnapRect.h"
#include "menus/MainMenuButtonManager.h"
#include "menus/ScrollSnapRect.h"

namespace menus_test {

inline constexpr const char* kShop = "MenuCanvas/MainComponents/CarShop/";

inline MenuGame::Setup GarageSetup(std::vector<std::string> prefs) {
  prefs.push_back("BounsView=int:2");
  return {.scene = "MainMenu", .prefs = prefs};
}

// Opens the shop and waits for its slide.
inline void OpenShop(MenuGame& game) {
  game.Play(R"([{"click":"SplashComponents"},{"at":0.3,"click":"CarShop_Btn"}])", 1.0);
}

// A swipe across the shown picker by `units` layout units (the screen is the
// reference 1080 wide: a unit a pixel), leftwards for positive `units`
// (towards the next page), then time for the snap.
inline std::string Swipe(const std::string& view, float units, double seconds) {
  return R"([{"swipe":")" + view + R"(","dx":)" + std::to_string(-units / 1080) + R"(,"seconds":)" +
         std::to_string(seconds) + "}]";
}

inline bool Shown(const std::string& pathUnderShop) { return Active(kShop + pathUnderShop) != nullptr; }

inline int CarPage() { return ScrollSnapRect::scrollSnapRect->currentPage(); }
inline int DriverPage() { return DriversScrollSnapRect::scrollSnapRect->currentPage(); }

}  // namespace menus_test
