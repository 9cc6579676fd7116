// Writes that reach the write queue together share one commit, each in its
// own savepoint: a write whose statement fails is refused alone, also when
// that statement was deferred (PostgreSQL answers it only at the next sync).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "store/Storage.h"
#include "support/TestDatabase.h"

namespace backend_test {
namespace {

using namespace backend;

TEST(WriteQueue, AFailedDeferredStatementRefusesOnlyItsOwnWrite) {
  TestDatabase db;
  store::Storage storage(db.location(), 1);
  constexpr int kWrites = 6, kFailing = 3;
  auto insert = [](storage::Database& d, const std::string& id) {
    d.Send("INSERT INTO games (id, public_key, promo_name) VALUES ($1, 'key', $1)", {id});
  };

  // The first write holds the writer while the others queue up behind it,
  // so that they are committed together.
  std::thread holder([&] {
    storage.writer().Write([](storage::Database&) { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<std::thread> writers;
  std::vector<int> refused(kWrites, -1);
  for (int i = 0; i < kWrites; ++i) {
    writers.emplace_back([&, i] {
      try {
        storage.writer().Write([&](storage::Database& d) {
          const std::string id = "game" + std::to_string(i);
          insert(d, id);
          if (i == kFailing) insert(d, id);  // the same key again
        });
        refused[i] = 0;
      } catch (const storage::StorageError&) {
        refused[i] = 1;
      }
    });
  }
  holder.join();
  for (auto& writer : writers) writer.join();

  for (int i = 0; i < kWrites; ++i) EXPECT_EQ(refused[i], i == kFailing ? 1 : 0) << "write " << i;
  auto stored = storage.Read([](storage::Database& d) {
    return d.Run("SELECT id FROM games WHERE id LIKE 'game%' ORDER BY id");
  });
  std::vector<std::string> ids;
  for (const auto& row : stored) ids.push_back(row.Text(0));
  EXPECT_EQ(ids, (std::vector<std::string>{"game0", "game1", "game2", "game4", "game5"}))
      << "the refused write left nothing, its neighbours everything";
}

// A write that finds the writer idle is committed alone, on its caller's
// thread: when it fails, nothing of it is kept and the writer goes on.
TEST(WriteQueue, AFailedWriteCommittedAloneLeavesNothing) {
  TestDatabase db;
  store::Storage storage(db.location(), 1);
  auto insert = [](storage::Database& d, const std::string& id) {
    d.Send("INSERT INTO games (id, public_key, promo_name) VALUES ($1, 'key', $1)", {id});
  };
  struct Case {
    const char* what;
    std::function<void(storage::Database&)> fail;
  };
  const Case cases[] = {
      {"a refused statement", [&](storage::Database& d) { insert(d, "taken"); }},
      {"an error of the write's own", [](storage::Database&) { throw std::runtime_error("refused"); }},
  };
  storage.writer().Write([&](storage::Database& d) { insert(d, "taken"); });
  for (const auto& c : cases) {
    EXPECT_ANY_THROW(storage.writer().Write([&](storage::Database& d) {
      insert(d, "lost");
      c.fail(d);
    })) << c.what;
    storage.writer().Write([&](storage::Database& d) { insert(d, std::string("after ") + c.what); });
  }
  auto stored = storage.Read(
      [](storage::Database& d) { return d.Run("SELECT id FROM games WHERE public_key = 'key' ORDER BY id"); });
  std::vector<std::string> ids;
  for (const auto& row : stored) ids.push_back(row.Text(0));
  EXPECT_EQ(ids, (std::vector<std::string>{"after a refused statement", "after an error of the write's own", "taken"}));
}

}  // namespace
}  // namespace backend_test
