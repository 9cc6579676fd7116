// The rank index against a plain count, on a board with scores spread
// over every level of the index.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "store/Boards.h"
#include "store/Games.h"
#include "store/Players.h"
#include "storage/Engine.h"
#include "storage/Schema.h"
#include "support/TestDatabase.h"

namespace backend_test {
namespace {

using namespace backend;

// Submits random scores, keeps the right answer in a plain map beside the boards, and then
// compares each standing and the top list with a direct count.
TEST(RankIndex, AgreesWithCountingThePlayersAbove) {
  TestDatabase db;
  store::Storage storage(db.location(), 2);
  store::Games games(storage, {{"3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14", "TmFyY3J1c2hQdWJLZXkx", "Tarmacrush"}});
  store::Players players(storage);
  store::Boards boards(storage);
  const std::string game = games.First().id;

  // The fixed seed gives the same scores on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // Scores near cell edges of every level, and equal scores, are where a
  // band index goes wrong.
  const std::int64_t edges[] = {0, 1, 255, 256, 257, 65535, 65536, 16777215, 16777216, 2147483647};
  auto draw = [&]() -> std::int64_t {
    // Edge values, a narrow range that makes ties and replays likely, a middle range, and the
    // whole range: the last modulus yields 0 to 2147483647, the highest score used here.
    switch (random() % 4) {
      case 0: return edges[random() % std::size(edges)];
      case 1: return random() % 600;
      case 2: return random() % 200000;
      default: return random() % 2147483648u;
    }
  };

  std::map<std::int64_t, std::int64_t> best;  // player id -> best score
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 60; ++i) ids.push_back(players.Create(game, "P" + std::to_string(i)).player.id);
  for (int round = 0; round < 240; ++round) {
    std::int64_t id = ids[random() % ids.size()];
    std::int64_t score = draw();
    auto submitted = boards.Submit(game, "Mixed", id, score, "");
    // A submission is a best when it is the player's first or beats the earlier one; repeating the
    // same score is not. This reads the map before the next line updates it, and count() guards
    // best[id] from adding an entry.
    EXPECT_EQ(submitted.best, !best.count(id) || score > best[id]);
    best[id] = std::max(best.count(id) ? best[id] : 0, score);
    EXPECT_EQ(submitted.standing.score, best[id]);
  }

  // Equal scores share a rank and the next one skips: 300, 300 and 5 rank 1, 1 and 3.
  auto expectedRank = [&](std::int64_t score) {
    return 1 + std::count_if(best.begin(), best.end(), [&](auto& entry) { return entry.second > score; });
  };
  // Players the draw never picked have no entry in the map and so no standing to compare.
  for (auto [id, score] : best) {
    auto standing = boards.View(game, "Mixed", id)->mine;
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->score, score);
    EXPECT_EQ(standing->rank, expectedRank(score)) << "score " << score;
  }
  auto top = boards.Top(game, "Mixed", 100);
  // The limit of 100 is above the 60 players, so the list must hold everyone who has a score.
  ASSERT_EQ(top.size(), best.size());
  for (const auto& record : top) EXPECT_EQ(record.rank, expectedRank(record.score));
  // An unknown player still gets a view of an existing board, only without a standing; a board
  // nobody has played gives no view at all.
  EXPECT_FALSE(boards.View(game, "Mixed", ids.back() + 1000)->mine);
  EXPECT_FALSE(boards.View(game, "Unplayed", ids.front()));
}

// A database of the layout before rank cells held the page version: the
// migration keeps every rank and the board's version, and the first page
// goes on changing with the board.
TEST(RankIndex, ABoardOfTheEarlierLayoutKeepsItsRanksAndPageVersion) {
  TestDatabase db;
  const config::Game game{"3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14", "TmFyY3J1c2hQdWJLZXkx", "Tarmacrush"};
  std::vector<std::int64_t> ids;
  std::vector<std::int64_t> ranks;
  {
    store::Storage storage(db.location(), 1);
    store::Games games(storage, {game});
    store::Players players(storage);
    store::Boards boards(storage);
    // Two equal scores and large gaps: counting the players above gives ranks 3, 2, 3, 5 and 1 in
    // this order.
    const std::int64_t scores[] = {300, 70000, 300, 5, 16777300};
    for (std::int64_t score : scores) {
      ids.push_back(players.Create(game.id, "P" + std::to_string(ids.size())).player.id);
      boards.Submit(game.id, "Old", ids.back(), score, "");
    }
    // Read while the current layout is still in place, as the ranks to find again after the
    // migration.
    for (auto id : ids) ranks.push_back(boards.View(game.id, "Old", id)->mine->rank);
  }
  {
    auto connection = storage::ConnectTo(db.location())();
    connection->BeginWrite();
    // Takes the tables back by hand: the rows that hold page versions leave score_bands, boards
    // gets its page_version column again, and version 3 is struck from schema_version so that the
    // next opening has that step to do. The value 41 is planted, so finding it later shows that it
    // was carried over from the column.
    connection->RunScript(
        "CREATE TABLE old_bands (board_id BIGINT NOT NULL, level BIGINT NOT NULL, bucket BIGINT NOT NULL,"
        " players BIGINT NOT NULL, PRIMARY KEY (board_id, level, bucket));"
        "INSERT INTO old_bands SELECT board_id, level, bucket, players FROM score_bands WHERE bucket <> " +
        std::to_string(storage::kPageVersionBucket) +
        ";"
        "DROP TABLE score_bands;"
        "ALTER TABLE old_bands RENAME TO score_bands;"
        "ALTER TABLE boards ADD COLUMN page_version BIGINT NOT NULL DEFAULT 0;"
        "UPDATE boards SET page_version = 41;"
        "DELETE FROM schema_version WHERE version = 3;");
    connection->Commit();
  }

  // The storage above was closed with its block; opening a new one on the same database meets the
  // earlier layout.
  store::Storage storage(db.location(), 1);
  store::Games games(storage, {game});
  store::Players players(storage);
  store::Boards boards(storage);
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(boards.View(game.id, "Old", ids[i])->mine->rank, ranks[i]);
  EXPECT_EQ(boards.View(game.id, "Old", std::nullopt)->page->version, 41u);

  auto newcomer = players.Create(game.id, "New").player.id;
  // No score on the board is as high, so the newcomer must lead, which shows that the migrated
  // index also takes new scores.
  EXPECT_EQ(boards.Submit(game.id, "Old", newcomer, 2147483647, "").standing.rank, 1);
  auto view = boards.View(game.id, "Old", newcomer);
  // A page that changed under the same version would look unchanged to whoever compares versions.
  EXPECT_NE(view->page->version, 41u);
  ASSERT_EQ(view->page->records.size(), ids.size() + 1);
  EXPECT_EQ(view->page->records[0].displayName, "New");
}

}  // namespace
}  // namespace backend_test
