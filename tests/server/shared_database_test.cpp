// Two backend processes on one database, both taking scores for the same
// players at once: every best score is kept and the ranks still agree
// with the board's order.

#include <thread>

#include "support/BackendTest.h"

namespace backend_test {
namespace {

TEST_F(BackendTest, TwoServersOnOneDatabaseKeepBestsAndRanksRight) {
  BackendProcess second(db.location());
  constexpr int kPlayers = 6;
  constexpr int kRounds = 40;
  std::vector<Guest> guests;
  for (int i = 0; i < kPlayers; ++i) guests.push_back(api.NewGuest("Racer" + std::to_string(i)));

  // Each player's scores go to both servers at once, in a shuffled order.
  std::vector<std::thread> clients;
  for (int i = 0; i < kPlayers; ++i) {
    for (const std::string& url : {server->url(), second.url()}) {
      clients.emplace_back([&, i, url] {
        Api mine(url);
        for (int round = 0; round < kRounds; ++round) {
          int score = (round * 37 + i * 11) % 97 + i * 3;
          EXPECT_EQ(mine.Submit(guests[i], "Shared", score).status, 200);
        }
      });
    }
  }
  for (auto& client : clients) client.join();

  Answer board = Api(second.url()).Board("Shared");
  ASSERT_EQ(board.status, 200);
  const auto& records = board.data()["records"];
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kPlayers));
  for (int i = 0; i < kPlayers; ++i) {
    int best = 0;
    for (int round = 0; round < kRounds; ++round) best = std::max(best, (round * 37 + i * 11) % 97 + i * 3);
    Answer mine = api.Board("Shared", guests[i].token, 1);
    EXPECT_EQ(mine.data()["score"], best) << i;
    int above = 0;
    for (const auto& record : records) above += record["score"].get<int>() > best;
    EXPECT_EQ(mine.data()["rank"], above + 1) << i;
  }
}

// A server keeps each board's first page; a best score or a rename taken by
// the other server must show in the very next read, not once the kept page
// grows old.
TEST_F(BackendTest, TheFirstPageShowsWritesOfTheOtherServerAtOnce) {
  BackendProcess second(db.location());
  Api other(second.url());
  Guest ann = api.NewGuest("Ann");
  Guest bob = api.NewGuest("Bob");
  ASSERT_EQ(api.Submit(ann, "Kept", 500).status, 200);
  ASSERT_EQ(api.Board("Kept").data()["records"].size(), 1u);  // kept by the first server now

  ASSERT_EQ(other.Submit(bob, "Kept", 900).status, 200);
  auto records = api.Board("Kept").data()["records"];
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["display_name"], "Bob");
  EXPECT_EQ(api.Board("Kept", ann.token, 1).data()["rank"], 2);

  ASSERT_EQ(other.Call("PUT", "/players/me/name", R"({"name":"Bobby"})", bob.token).status, 200);
  EXPECT_EQ(api.Board("Kept").data()["records"][0]["display_name"], "Bobby");

  // A score below the first page leaves it as kept, and still ranks.
  ASSERT_EQ(other.Submit(bob, "Kept", 100).status, 200);
  EXPECT_EQ(api.Board("Kept", bob.token, 1).data()["score"], 900);
}

}  // namespace
}  // namespace backend_test
