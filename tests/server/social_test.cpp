// Guest identity, leaderboards and player information through the real server.

#include <nlohmann/json.hpp>

#include "support/BackendTest.h"

namespace backend_test {
namespace {

using nlohmann::json;

// A name is no identity: equal names still give separate ids and tokens, and only an id with its
// own token signs in.
TEST_F(BackendTest, TwoInstallationsWithOneNameAreTwoPlayers) {
  Guest first = api.NewGuest("GUEST-123456");
  Guest second = api.NewGuest("GUEST-123456");
  EXPECT_NE(first.unnyId, second.unnyId);
  EXPECT_NE(first.token, second.token);

  // No name is sent here, so the answer must carry the one stored when the guest was made.
  Answer again = api.Call("POST", "/sessions", json{{"unny_id", first.unnyId}, {"device_token", first.token}}.dump());
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(again.data()["unny_id"], first.unnyId);
  EXPECT_EQ(again.data()["name"], "GUEST-123456");

  // The second installation's token does not sign in as the first player.
  Answer stolen = api.Call("POST", "/sessions", json{{"unny_id", first.unnyId}, {"device_token", second.token}}.dump());
  EXPECT_EQ(stolen.status, 401);
  EXPECT_EQ(stolen.errorCode(), "NOT_AUTHORISED");

  // The path holds no id; the server finds the player from the bearer token alone.
  Answer me = api.Call("GET", "/players/me", "", second.token);
  ASSERT_EQ(me.status, 200);
  EXPECT_EQ(me.data()["unny_id"], second.unnyId);
}

// A rank is one more than the number of players with a higher score, so equal scores share a rank
// and the next lower score skips places.
TEST_F(BackendTest, BoardKeepsEachPlayersBestInOrderWithSharedRanks) {
  Guest ann = api.NewGuest("Ann"), bob = api.NewGuest("Bob"), cat = api.NewGuest("Cat"), dan = api.NewGuest("Dan");
  ASSERT_EQ(api.Submit(bob, "Tarmacrush", 40).status, 200);
  ASSERT_EQ(api.Submit(ann, "Tarmacrush", 90).status, 200);
  ASSERT_EQ(api.Submit(cat, "Tarmacrush", 40).status, 200);
  // A fractional score must be accepted. Only the status is checked, because Dan's 41 replaces
  // this score before the board is read.
  ASSERT_EQ(api.Submit(dan, "Tarmacrush", 10.9).status, 200);

  // A lower score leaves the best and its rank as they were.
  Answer lower = api.Submit(ann, "Tarmacrush", 5);
  ASSERT_EQ(lower.status, 200);
  // The answer gives the best that was kept, 90, not the 5 just sent, and "best" tells whether
  // this score improved it. The whole object is compared, so an extra field would fail too.
  EXPECT_EQ(lower.data(), (json{{"rank", 1}, {"score", 90}, {"best", false}}));
  // A higher one moves the player up.
  Answer higher = api.Submit(dan, "Tarmacrush", 41);
  // Only Ann's 90 is above 41, so Dan goes from rank 4 to 2, and Bob and Cat drop from a shared 2
  // to a shared 3.
  EXPECT_EQ(higher.data(), (json{{"rank", 2}, {"score", 41}, {"best", true}}));

  // The token makes the top-level rank and score Cat's own: 90 and 41 are above her 40, which
  // gives 3.
  Answer board = api.Board("Tarmacrush", cat.token);
  ASSERT_EQ(board.status, 200) << board.body;
  const json& data = board.data();
  EXPECT_EQ(data["leaderboard_name"], "Tarmacrush");
  EXPECT_EQ(data["rank"], 3);
  EXPECT_EQ(data["score"], 40);
  EXPECT_EQ(data["friends"], json::array());
  EXPECT_EQ(data["guildMates"], json::array());
  struct Expected {
    const char* name;
    int rank;
    int score;
  };
  // Bob reached 40 before Cat, so he is listed first; they share rank 3.
  const Expected expected[] = {{"Ann", 1, 90}, {"Dan", 2, 41}, {"Bob", 3, 40}, {"Cat", 3, 40}};
  // Stops the test on a wrong size, since the loop indexes the records by position.
  ASSERT_EQ(data["records"].size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const json& record = data["records"][i];
    EXPECT_EQ(record["display_name"], expected[i].name) << i;
    EXPECT_EQ(record["rank"], expected[i].rank) << i;
    EXPECT_EQ(record["globalRank"], expected[i].rank) << i;
    EXPECT_EQ(record["score"], expected[i].score) << i;
    EXPECT_EQ(record["custom_data"], "");
    EXPECT_EQ(record["avatar_url"], server->url() + "/v1/avatars/" + record["unny_id"].get<std::string>() + ".png");
  }

  // The limit cuts the list to Ann and Dan. The empty token sends no Authorization header, so
  // there is no player to rank.
  Answer top2 = api.Board("Tarmacrush", "", 2);
  EXPECT_EQ(top2.data()["records"].size(), 2u);
  EXPECT_EQ(top2.data()["rank"], 0);  // not signed in
}

// Both clients talk to the same server and database; only the game id and key differ.
TEST_F(BackendTest, BoardsOfTheTwoGamesAreSeparate) {
  Api dev(server->url(), kDevGame, kDevKey);
  Guest player = api.NewGuest("Ann");
  ASSERT_EQ(api.Submit(player, "Tarmacrush", 50).status, 200);

  // The same board name in the other game must not show the 50 just stored.
  EXPECT_EQ(dev.Board("Tarmacrush").data()["records"], json::array());
  // A production token is no identity in the development game.
  EXPECT_EQ(dev.Submit(player, "Tarmacrush", 60).status, 401);
  // A board nobody has played reads as an empty list, not as an error.
  EXPECT_EQ(api.Board("Unplayed").data()["records"], json::array());
}

// The score is sent before the rename, so the board must look up the current name instead of
// keeping the one the score came with.
TEST_F(BackendTest, RenameShowsOnTheBoardAndInPublicInfo) {
  Guest player = api.NewGuest("GUEST-100001");
  ASSERT_EQ(api.Submit(player, "Tarmacrush", 7).status, 200);

  // Outer spaces are trimmed before the name is stored: the ten characters sent become the six of
  // "Speedy".
  Answer renamed = api.Call("PUT", "/players/me/name", json{{"name", "  Speedy  "}}.dump(), player.token);
  ASSERT_EQ(renamed.status, 200) << renamed.body;
  EXPECT_EQ(renamed.data()["name"], "Speedy");
  EXPECT_EQ(api.Board("Tarmacrush").data()["records"][0]["display_name"], "Speedy");

  // No token is passed: another player's public information needs only the game's key.
  Answer info = api.Call("GET", "/players/" + player.unnyId);
  ASSERT_EQ(info.status, 200);
  EXPECT_EQ(info.data()["display_name"], "Speedy");
  EXPECT_EQ(info.data()["avatar_url"], server->url() + "/v1/avatars/" + player.unnyId + ".png");

  // Signing in again with a name renames too.
  Answer session = api.Call(
      "POST", "/sessions", json{{"unny_id", player.unnyId}, {"device_token", player.token}, {"name", "Zoom"}}.dump());
  EXPECT_EQ(session.data()["name"], "Zoom");
  EXPECT_EQ(api.Call("GET", "/players/me", "", player.token).data()["display_name"], "Zoom");
  // A well-formed id that belongs to no player gives 404.
  EXPECT_EQ(api.Call("GET", "/players/00000000-0000-4000-8000-000000000000").status, 404);
}

// Registering needs a signed-in player and a well-formed token, and may be repeated.
TEST_F(BackendTest, PushTokensAreRegisteredForSignedInPlayers) {
  Guest player = api.NewGuest("Ann");
  Answer registered = api.Call("POST", "/push-tokens", json{{"token", "sandbox-token-1"}}.dump(), player.token);
  EXPECT_EQ(registered.status, 200) << registered.body;
  EXPECT_EQ(registered.data(), json::object());
  // The same token again is no conflict, so a client can register it more than once.
  EXPECT_EQ(api.Call("POST", "/push-tokens", json{{"token", "sandbox-token-1"}}.dump(), player.token).status, 200);
  // A space inside the token makes it malformed, which is 400; the call after it has a valid body
  // but no bearer token, which is 401.
  EXPECT_EQ(api.Call("POST", "/push-tokens", json{{"token", "has space"}}.dump(), player.token).status, 400);
  EXPECT_EQ(api.Call("POST", "/push-tokens", json{{"token", "t"}}.dump()).status, 401);
}

}  // namespace
}  // namespace backend_test
