// The promo-code scripts answer exactly the texts the game compares, and
// the operators' commands manage the codes on the same database.

#include "support/BackendTest.h"

namespace backend_test {
namespace {

// Registers players and redeems codes through the two PHP-named scripts, while codes are created
// and listed with the command-line program on the same database. A test adds its codes first, then
// registers a player and applies codes with the id it got back. The answers are plain text
// compared whole, so spelling, case and spacing are part of what is checked.
class PromoTest : public BackendTest {
 protected:
  std::string Register(const std::string& gameName = "TarmacrushPlayers") {
    Answer answer = api.Promo("AddPlayerToDB.php", {{"GameName", gameName}});
    EXPECT_EQ(answer.status, 200) << answer.body;
    return answer.body;
  }
  Answer Apply(const std::string& playerId, const std::string& code, const std::string& game = "Tarmacrush") {
    return api.Promo("ApplyPromoCode.php", {{"GameName", game}, {"PlayerID", playerId}, {"PromoCode", code}});
  }
  // A failed assertion here leaves only this helper, not the calling test, which then goes on
  // without the code.
  void AddCode(std::vector<std::string> args) {
    args.insert(args.begin(), {"promo", "add"});
    CommandResult result = RunBackendCommand(db.location(), args);
    ASSERT_EQ(result.status, 0) << result.out;
  }
};

TEST_F(PromoTest, RegistrationHandsOutDistinctDecimalIds) {
  std::string first = Register(), second = Register();
  EXPECT_NE(first, second);
  for (const std::string& id : {first, second}) {
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    // The id must fit a signed 32-bit integer. It is parsed as a wider type so that a larger one
    // fails the comparison rather than the parsing.
    EXPECT_LE(std::stoll(id), 2147483647);
    EXPECT_GT(std::stoll(id), 0);
  }
  Answer unknown = api.Promo("AddPlayerToDB.php", {{"GameName", "Tarmacrush"}});  // without "Players"
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.body, "UnknownGame");
}

TEST_F(PromoTest, EveryAnswerOfTheGamesTable) {
  AddCode({"GOLD100", "--reward", "coins100"});
  AddCode({"GOLD50", "--reward", "coins50"});
  AddCode({"QUIET", "--reward", "noads"});
  AddCode({"SKIN", "--reward", "skin"});
  std::string player = Register();

  // The order of the rows matters, as one player works through them all: the first four redeem
  // each code and the next four repeat them, which must fail. The last three show that case and a
  // trailing space count. Success ends in "Adding" with a capital, failure in "adding" without.
  struct Case {
    const char* code;
    const char* answer;
  } cases[] = {
      {"GOLD100", "100 CoinsRewardDone Adding"}, {"GOLD50", "50 CoinsRewardDone Adding"},
      {"QUIET", "NoAdsRewardDone Adding"},       {"SKIN", "Random skinRewardDone Adding"},
      {"GOLD100", "100 CoinsRewardError adding"}, {"GOLD50", "50 CoinsRewardError adding"},
      {"QUIET", "NoAdsRewardError adding"},      {"SKIN", "Random skinRewardError adding"},
      {"UNKNOWN", "NotFound"},                   {"gold100", "NotFound"},
      {"GOLD100 ", "NotFound"},
  };
  for (const auto& c : cases) {
    Answer answer = Apply(player, c.code);
    EXPECT_EQ(answer.status, 200) << c.code;
    EXPECT_EQ(answer.body, c.answer) << c.code;
  }
  // Each player may use a code once: a second player still can.
  EXPECT_EQ(Apply(Register(), "GOLD100").body, "100 CoinsRewardDone Adding");
}

TEST_F(PromoTest, UnknownPlayersAndGamesAreRefusedOutsideTheTable) {
  AddCode({"GOLD100", "--reward", "coins100"});
  // A real id, but handed out under the other game's name, so it shows that ids are checked per
  // game and not just for existence.
  std::string devPlayer = Register("TarmacrushDevPlayers");
  struct Case {
    const char* what;
    std::string playerId;
    std::string game;
    int status;
    const char* answer;
  } cases[] = {
      {"player 0, sent before registration", "0", "Tarmacrush", 403, "UnknownPlayer"},
      {"an id never handed out", "12345", "Tarmacrush", 403, "UnknownPlayer"},
      {"not a number", "12a", "Tarmacrush", 403, "UnknownPlayer"},
      {"another game's player", devPlayer, "Tarmacrush", 403, "UnknownPlayer"},
      {"unknown game", devPlayer, "Nope", 404, "UnknownGame"},
  };
  for (const auto& c : cases) {
    Answer answer = Apply(c.playerId, "GOLD100", c.game);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.body, c.answer) << c.what;
  }
  // A missing PlayerID field is a bad request, unlike an id that is present but unknown, which
  // gives 403.
  Answer missing = api.Promo("ApplyPromoCode.php", {{"GameName", "Tarmacrush"}, {"PromoCode", "GOLD100"}});
  EXPECT_EQ(missing.status, 400);
}

TEST_F(PromoTest, LimitedCodesRunOutAndTheListShowsTheirUses) {
  // Two uses are shared by all players. Each call below registers a new player, so the third is
  // refused because the code has run out, not because that player used it before.
  AddCode({"FIRST2", "--reward", "coins50", "--uses", "2"});
  AddCode({"DEVONLY", "--reward", "noads", "--game", "TarmacrushDev"});
  EXPECT_EQ(Apply(Register(), "FIRST2").body, "50 CoinsRewardDone Adding");
  EXPECT_EQ(Apply(Register(), "FIRST2").body, "50 CoinsRewardDone Adding");
  EXPECT_EQ(Apply(Register(), "FIRST2").body, "50 CoinsRewardError adding");
  // The code exists but belongs to the other game, and the answer is the same as for an unknown
  // code.
  EXPECT_EQ(Apply(Register(), "DEVONLY").body, "NotFound");

  CommandResult list = RunBackendCommand(db.location(), {"promo", "list"});
  EXPECT_EQ(list.status, 0);
  // The refused third attempt is not counted: the list says 2 used, not 3. A code added without
  // --uses is listed as unlimited.
  EXPECT_EQ(list.out,
            "Tarmacrush\tFIRST2\tcoins50\tused 2\t0 left\n"
            "TarmacrushDev\tDEVONLY\tnoads\tused 0\tunlimited\n");

  // The arguments are well formed but the code is already there, so the status is 1. The malformed
  // commands below give 2.
  CommandResult twice = RunBackendCommand(db.location(), {"promo", "add", "FIRST2", "--reward", "skin"});
  EXPECT_EQ(twice.status, 1);
  struct Bad {
    std::vector<std::string> args;
  } bad[] = {{{"promo", "add", "X", "--reward", "coins1000"}},
             {{"promo", "add", "X"}},
             {{"promo", "add", "X", "--reward", "skin", "--uses", "0"}},
             {{"promo", "add", "X", "--reward", "skin", "--game", "Nope"}},
             {{"promo", "remove", "X"}}};
  // Each row has at least three arguments, so index 2 is valid for the message.
  for (const auto& b : bad) EXPECT_EQ(RunBackendCommand(db.location(), b.args).status, 2) << b.args[2];
}

}  // namespace
}  // namespace backend_test
