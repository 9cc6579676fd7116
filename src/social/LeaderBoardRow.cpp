/*
 * Fills a row's widgets one at a time; text and tint skip a reference that is not set, so a row
 * may lack some of them.
 */
#include "social/LeaderBoardRow.h"

#include "social/UrlToImage.h"

using namespace engine;

namespace {
void Set(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void LeaderBoardRow::setRank(const std::string& text) { Set(playerRank, text); }
void LeaderBoardRow::setplayerName(const std::string& text) { Set(playerName, text); }
void LeaderBoardRow::setplayerWins(const std::string& text) { Set(playerScore, text); }

void LeaderBoardRow::Highlight() {
  if (background) background->color = ownRowColor;
}

void LeaderBoardRow::UrlToImage(const std::optional<std::string>& address) {
  // Returns at once while the coroutine does the download. The namespace is needed because the
  // method's own name hides the function.
  StartCoroutine(social::UrlToImage(address, playerAvatar));
}
