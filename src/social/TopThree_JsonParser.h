#pragma once
// Holds a leaderboard text for inspection: its parsed tree, the number of
// its top-level elements, the names of its first places. Nothing in the
// game hands it a text; it serves the menu's debugging controls.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class TopThree_JsonParser : public engine::Script<TopThree_JsonParser> {
 public:
  std::string Recived_Data;
  nlohmann::json jsonData_OrigenalFile;

  static inline engine::Ref<TopThree_JsonParser> inst;

  void Start() override { inst = this; }

  // Stores and parses `text` (an unreadable one leaves an empty tree).
  void Set_Recived_Data(const std::string& text);
  // Logs the "display_name" of each of the first `count` elements.
  nlohmann::json GetTopXPlayers(int count) const;
  // Only logs: no board is chosen by name.
  void GetDataFromLeaderBoard(const std::string& name) const;

 private:
  static inline const engine::StaticValues statics_{inst};
};
