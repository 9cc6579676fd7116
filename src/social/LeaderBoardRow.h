#pragma once
// One row of the leaderboard list: rank, name, score and the avatar. The
// player's own row is tinted (`Highlight`).
//
// Scene data: the three labels, the avatar image and the row's background.
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LeaderBoardRow : public engine::Script<LeaderBoardRow> {
 public:
  engine::Ref<engine::Text> playerRank, playerName, playerScore;
  engine::Ref<engine::Image> playerAvatar;
  engine::Ref<engine::Image> background;
  engine::Color ownRowColor{0.2f, 0.47f, 0.9f, 0.9f};
  std::string playerId;  // the backend id of the row's player

  void setRank(const std::string& text);
  void setplayerName(const std::string& text);
  void setplayerWins(const std::string& text);
  void Highlight();
  // Downloads the avatar at `address` onto playerAvatar.
  void UrlToImage(const std::optional<std::string>& address);
};
