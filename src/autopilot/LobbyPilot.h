#pragma once
// The demo driver's part before an online race: it presses what a player
// would, so that two unattended copies of the game meet and race.
//
// - Random lobby: nothing to press, the search starts by itself.
// - Friend lobby: confirms the offered name once connected, listens to the
//   room list for a moment (between 1.5 and 3.5 s, drawn), joins the first
//   open room listed, or else makes a room named after the player; after a
//   refusal it closes the apology and tries again. In the room panel the
//   master starts once a second player is in.
// - Waiting room: the master starts the race one second after the start
//   button appears.
#include <string>

#include "platform/state/ProcessState.h"

namespace autopilot {

class LobbyPilot {
 public:
  // Called from the demo driver's hook every frame.
  static void Press();
  static void Reset();

 private:
  enum class Step { Name, Listen, Asked };
  static void FriendLobby(double now);
  static bool PressButton(const std::string& path, double now);

  static inline std::string scene_;
  static inline Step step_ = Step::Name;
  static inline double listenUntil_ = 0;
  static inline double nextPress_ = 0;
  static inline double startShownSince_ = -1;
  static inline const engine::StaticValues statics_{scene_, step_, listenUntil_, nextPress_, startShownSince_};
};

}  // namespace autopilot
