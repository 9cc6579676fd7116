/*
 * Fits the picture's rectangle to the stored driver and then swaps in that driver's sprite.
 * Placement comes from a table of driver ranges, the sprite from the list filled in by the scene.
 */
#include "runflow/SelectCharacterInGameOver.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

using namespace engine;

namespace {

struct Placement {
  int firstDriver, lastDriver;
  Vector2 position, size;
};
// Drivers 0 and 1 and drivers 6 and 7 are drawn standing, 2 to 5 in a square.
constexpr Placement kPlacements[] = {
    {0, 1, {-5, 323}, {323, 646}},
    {2, 5, {7.6f, 309.35f}, {618.6f, 618.7f}},
    {6, 7, {-0.6f, 299}, {299.1f, 598.1f}},
};

}  // namespace

void SelectCharacterInGameOver::Start() {
  // SelectRider writes through rt and picks the sprite by PlayerSelectedDriver, so both are set
  // before the call.
  rt = GameOverCharachterSprite->rectTransform();
  PlayerSelectedDriver = PlayerPrefs::GetInt(prefs::keys::DriverSelectedIS, 0);
  SelectRider(PlayerSelectedDriver);
}

void SelectCharacterInGameOver::SelectRider(int charachterNumber) {
  for (const Placement& p : kPlacements) {
    // The ranges do not overlap, so at most one row applies: driver 4 skips the first row and
    // takes 618.6 by 618.7 from the second.
    if (charachterNumber < p.firstDriver || charachterNumber > p.lastDriver) continue;
    rt->anchoredPosition = p.position;
    rt->SetSize(p.size);
  }
  if (PlayerSelectedDriver < 0 || PlayerSelectedDriver >= static_cast<int>(DriverGameOver.size())) {
    Debug::LogWarning("SelectCharacterInGameOver: no picture for driver " + std::to_string(PlayerSelectedDriver));
    return;
  }
  GameOverCharachterSprite->sprite = DriverGameOver[static_cast<size_t>(PlayerSelectedDriver)];
}
