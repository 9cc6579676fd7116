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

}  // namespace
}  // namespace backend_test
