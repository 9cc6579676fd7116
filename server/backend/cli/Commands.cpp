/*
 * Turns one operator command into calls on the stores and prints the outcome as plain text.
 * RunCommand picks the command by its first words, and Split sorts the words of those that take
 * options, refusing options the chosen command does not know. PromoAdd checks all its words before
 * it writes, so a malformed command throws std::invalid_argument and adds nothing. An exit status
 * of 1 is kept for a well-formed request to add a code that already exists.
 */
#include "cli/Commands.h"

#include <map>
#include <stdexcept>

namespace backend::cli {
namespace {

// Splits "--name value" pairs from the plain words of a command.
struct Words {
  std::vector<std::string> plain;
  std::map<std::string, std::string> named;
};

// The whole command goes in, so the command's own words land in plain and count in the callers'
// size checks. Option names keep their dashes as keys, and a repeated option keeps its last value.
Words Split(const std::vector<std::string>& command, std::initializer_list<std::string> allowed) {
  Words words;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (!command[i].starts_with("--")) {
      words.plain.push_back(command[i]);
      continue;
    }
    if (std::find(allowed.begin(), allowed.end(), command[i]) == allowed.end()) {
      throw std::invalid_argument("unknown option " + command[i] + " for " + command[0]);
    }
    if (i + 1 >= command.size()) throw std::invalid_argument(command[i] + " needs a value");
    // The next word is the value whatever it looks like; the extra ++i keeps it out of the plain
    // words.
    words.named[command[i]] = command[i + 1];
    ++i;
  }
  return words;
}

std::int64_t Positive(const std::string& text, const std::string& option) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoll stops at the first character it cannot use, so "12x" gives 12 with used at 2 of 3
  // characters and is refused. Empty or overflowing text throws and leaves value at 0, which fails
  // the lower bound.
  if (used != text.size() || value < 1) throw std::invalid_argument(option + " takes a whole number from 1");
  return value;
}

const config::Game& GameNamed(const Words& words, const store::Games& games) {
  auto found = words.named.find("--game");
  if (found == words.named.end()) return games.First();
  const config::Game* game = games.ByIdOrPromoName(found->second);
  if (!game) throw std::invalid_argument("no game " + found->second + " in the games file");
  return *game;
}

int PromoAdd(const Words& words, CommandStores stores, std::ostream& out) {
  // The three plain words are promo, add and CODE.
  if (words.plain.size() != 3) throw std::invalid_argument("usage: promo add CODE --reward REWARD [--uses N]");
  const std::string& code = words.plain[2];
  if (code.empty() || code.size() > 64) throw std::invalid_argument("a promo code is 1 to 64 characters");
  auto rewardName = words.named.find("--reward");
  if (rewardName == words.named.end()) throw std::invalid_argument("promo add needs --reward coins100|coins50|noads|skin");
  auto reward = store::RewardFromName(rewardName->second);
  if (!reward) throw std::invalid_argument("--reward is one of coins100, coins50, noads, skin");
  // Left empty without --uses, which stands for any number of uses.
  std::optional<std::int64_t> uses;
  if (auto found = words.named.find("--uses"); found != words.named.end()) uses = Positive(found->second, "--uses");
  const config::Game& game = GameNamed(words, stores.games);
  if (!stores.promos.AddCode(game.id, code, *reward, uses)) {
    out << "promo code " << code << " already exists for " << game.promoName << "\n";
    return 1;
  }
  out << "added " << code << ": " << store::RewardName(*reward) << ", "
      << (uses ? std::to_string(*uses) + " uses" : std::string("any number of uses")) << ", for " << game.promoName
      << "\n";
  return 0;
}

int PromoList(CommandStores stores, std::ostream& out) {
  for (const auto& code : stores.promos.List()) {
    // A stored code can belong to a game that ById does not find; its raw id is printed instead of
    // a promo name.
    const config::Game* game = stores.games.ById(code.gameId);
    out << (game ? game->promoName : code.gameId) << '\t' << code.code << '\t' << store::RewardName(code.reward)
        << "\tused " << code.used << '\t'
        << (code.usesLeft ? std::to_string(*code.usesLeft) + " left" : std::string("unlimited")) << "\n";
  }
  return 0;
}

int Board(const Words& words, CommandStores stores, std::ostream& out) {
  if (words.plain.size() != 2) throw std::invalid_argument("usage: board NAME [--top N]");
  int top = 10;
  if (auto found = words.named.find("--top"); found != words.named.end()) {
    // Capped while still 64 bits wide, so the cast to int cannot overflow: 5000000000 becomes
    // 1000000.
    top = static_cast<int>(std::min<std::int64_t>(Positive(found->second, "--top"), 1000000));
  }
  const config::Game& game = GameNamed(words, stores.games);
  for (const auto& record : stores.boards.Top(game.id, words.plain[1], top)) {
    out << record.rank << '\t' << record.displayName << '\t' << record.score << '\t' << record.unnyId << "\n";
  }
  return 0;
}

}  // namespace

// The command must hold at least one word, since command[0] is read unchecked; main serves instead
// when there is none.
int RunCommand(const std::vector<std::string>& command, CommandStores stores, std::ostream& out) {
  if (command[0] == "promo" && command.size() >= 2 && command[1] == "add") {
    return PromoAdd(Split(command, {"--reward", "--uses", "--game"}), stores, out);
  }
  // The list takes no options, so any further word makes it an unknown command.
  if (command[0] == "promo" && command.size() == 2 && command[1] == "list") return PromoList(stores, out);
  if (command[0] == "board") return Board(Split(command, {"--top", "--game"}), stores, out);
  throw std::invalid_argument("unknown command \"" + command[0] + (command.size() > 1 ? " " + command[1] : "") +
                              "\" (see --help)");
}

}  // namespace backend::cli
