// A server killed with SIGKILL while clients submit loses no score it had
// answered as stored.

#include <atomic>
#include <thread>

#include "support/BackendTest.h"

namespace backend_test {
namespace {

TEST_F(BackendTest, KillNineLosesNoAnsweredScore) {
  constexpr int kClients = 8;
  std::vector<Guest> guests;
  for (int i = 0; i < kClients; ++i) guests.push_back(api.NewGuest("Driver" + std::to_string(i)));

  std::vector<int> answered(kClients, -1);  // the highest score each client was told is stored
  std::atomic<int> total{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      Api mine(server->url());
      for (int score = 1;; ++score) {
        try {
          Answer answer = mine.Submit(guests[i], "Tarmacrush", score);
          if (answer.status != 200) return;
          answered[i] = answer.data()["score"].get<int>();
          ++total;
        } catch (const std::exception&) {
          return;  // the server is gone
        }
      }
    });
  }
  while (total < 200) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  server->Kill();
  for (auto& client : clients) client.join();

  BackendProcess restarted(db.location());
  Api after(restarted.url());
  for (int i = 0; i < kClients; ++i) {
    Answer board = after.Board("Tarmacrush", guests[i].token);
    ASSERT_EQ(board.status, 200);
    EXPECT_GE(board.data()["score"].get<int>(), answered[i]) << "client " << i;
    EXPECT_GT(answered[i], 0);
  }
}

}  // namespace
}  // namespace backend_test
