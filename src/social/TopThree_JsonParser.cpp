/*
 * Parses a leaderboard text into a tree and logs its size and first names; Set_Recived_Data has to
 * run before GetTopXPlayers finds anything to log.
 */
#include "social/TopThree_JsonParser.h"

#include "platform/json/BoundedJson.h"
#include "platform/log/Debug.h"

using namespace engine;

namespace {
constexpr JsonLimits kLimits{1 << 20, 8};
}  // namespace

void TopThree_JsonParser::Set_Recived_Data(const std::string& text) {
  Recived_Data = text;
  std::string error;
  auto parsed = ParseBoundedJson(text, kLimits, "leaderboard text", error);
  if (!parsed) Debug::LogError(error);
  // A failed parse replaces the earlier tree with null, so old places are not mistaken for the new
  // text's; the size logged is then 0.
  jsonData_OrigenalFile = parsed ? std::move(*parsed) : nlohmann::json();
  Debug::Log("Top3 --- " + std::to_string(jsonData_OrigenalFile.size()));
}

nlohmann::json TopThree_JsonParser::GetTopXPlayers(int count) const {
  if (!jsonData_OrigenalFile.is_array()) return nullptr;
  // A count above the size stops at the last element, and zero or a negative count logs nothing.
  // The names go to the log only: the method returns null either way.
  for (int i = 0; i < count && static_cast<size_t>(i) < jsonData_OrigenalFile.size(); ++i) {
    const nlohmann::json& element = jsonData_OrigenalFile[static_cast<size_t>(i)];
    const auto name = element.is_object() ? element.find("display_name") : element.end();
    if (element.is_object() && name != element.end() && name->is_string()) Debug::Log(name->get<std::string>());
  }
  return nullptr;
}

void TopThree_JsonParser::GetDataFromLeaderBoard(const std::string&) const { Debug::Log("GetDataFromLeaderBoard"); }
