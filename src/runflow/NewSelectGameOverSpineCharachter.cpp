/*
 * Switches on the figure matching the stored driver index; an index outside the list only logs a
 * warning.
 */
#include "runflow/NewSelectGameOverSpineCharachter.h"

#include <string>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Keys.h"

using namespace engine;

void NewSelectGameOverSpineCharachter::Start() {
  PlayerSelectedDriver = PlayerPrefs::GetInt(prefs::keys::DriverSelectedIS, 0);
  if (PlayerSelectedDriver < 0 || PlayerSelectedDriver >= static_cast<int>(DriverGameOver.size())) {
    Debug::LogWarning("NewSelectGameOverSpineCharachter: no figure for driver " +
                      std::to_string(PlayerSelectedDriver));
    return;
  }
  // The range check must come first: cast to size_t, an index of -1 would become a huge one.
  DriverGameOver[static_cast<size_t>(PlayerSelectedDriver)]->SetActive(true);
}
