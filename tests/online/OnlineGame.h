#pragma once
// The game booted in the test process (as the menu tests boot it) against
// a real room server, its frames paced to the wall clock as with
// --realtime, so the server's answers arrive between frames as on a phone.
// Bare protocol peers (RawClient) stand for the other phones.
#include <string>
#include <utility>
#include <vector>

#include "menus/MenuGame.h"
#include "platform/ui/Text.h"
#include "support/RawClient.h"
#include "support/RoomsProcess.h"

namespace online_test {

using namespace engine;
using menus_test::Active;
using menus_test::AnchoredAt;
using menus_test::Logged;
using rooms_test::RawClient;
using rooms_test::RoomsProcess;

class OnlineGame : public menus_test::MenuGame {
 public:
  struct Setup {
    std::string scene;
    int roomsPort = 0;
    std::vector<std::string> prefs = {};  // KEY=TYPE:VALUE
    uint64_t seed = 5;
  };

  OnlineGame(const TempDir& profile, const Setup& setup)
      : MenuGame(profile, {.scene = setup.scene,
                           .prefs = setup.prefs,
                           .settings = {{"rooms.address", "127.0.0.1:" + std::to_string(setup.roomsPort)}},
                           .realtime = true,
                           .seed = setup.seed}) {}

  // A scenario script whose "at" times count from now.
  void Script(const std::string& script) { MenuGame::Play(script, 0); }

  // Plays until `done` or `seconds`, servicing the `others` between frames.
  bool PlayUntil(const std::function<bool()>& done, double seconds, std::vector<RawClient*> others = {}) {
    betweenFrames = [others] {
      for (RawClient* other : others) other->Pump(std::chrono::milliseconds(0));
    };
    return MenuGame::PlayUntil(done, seconds);
  }
  void Play(double seconds, std::vector<RawClient*> others = {}) {
    PlayUntil([] { return false; }, seconds, std::move(others));
  }
};

inline std::string TextOf(const std::string& path) {
  GameObject* go = Active(path);
  Text* text = go ? go->GetComponent<Text>() : nullptr;
  return text ? text->text : "<no label " + path + ">";
}

}  // namespace online_test
