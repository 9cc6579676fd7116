// The SQLite engine writes each commit's log frames in one call: another
// connection must still see every commit at once, through checkpoints
// (which restart the log) and commits too large to gather in one go, and
// stock SQLite must read the file afterwards as an intact database.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "storage/SqliteDatabase.h"
#include "support/TestDatabase.h"

namespace backend_test {
namespace {

using namespace backend;

std::int64_t Rows(storage::Database& db) { return db.RunInt("SELECT COUNT(*) FROM kept", {}); }

void Insert(storage::Database& db, std::int64_t key, std::size_t bytes) {
  db.Run("INSERT INTO kept (k, v) VALUES ($1, $2)", {key, storage::Blob{std::string(bytes, 'x')}});
}

TEST(GatheredLog, EveryCommitIsSeenAtOnceAndTheFileStaysIntact) {
  TestDatabase place;
  if (place.postgres()) GTEST_SKIP() << "a SQLite file's log";
  std::int64_t written = 0;
  {
    storage::SqliteDatabase writer(place.location());
    storage::SqliteDatabase reader(place.location());
    writer.RunScript("CREATE TABLE kept (k INTEGER PRIMARY KEY, v BLOB NOT NULL)");
    // Enough small commits for several checkpoints of the log.
    for (; written < 1500; ++written) {
      writer.BeginWrite();
      Insert(writer, written, 300);
      writer.Commit();
      if (written % 97 == 0) {
        ASSERT_EQ(Rows(reader), written + 1) << "after commit " << written;
      }
    }
    // One commit of several megabytes.
    writer.BeginWrite();
    for (int i = 0; i < 3000; ++i) Insert(writer, written++, 1000);
    writer.Commit();
    EXPECT_EQ(Rows(reader), written);
    // A rolled-back write leaves nothing behind, and the next commit is whole.
    writer.BeginWrite();
    Insert(writer, written, 1000);
    writer.Rollback();
    writer.BeginWrite();
    Insert(writer, written++, 10);
    writer.Commit();
    EXPECT_EQ(Rows(reader), written);
  }

  sqlite3* stock = nullptr;
  ASSERT_EQ(sqlite3_open(place.location().c_str(), &stock), SQLITE_OK);
  auto single = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(stock, sql, -1, &statement, nullptr);
    std::string value = sqlite3_step(statement) == SQLITE_ROW
                            ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                            : "no answer";
    sqlite3_finalize(statement);
    return value;
  };
  EXPECT_EQ(single("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(single("SELECT COUNT(*) FROM kept"), std::to_string(written));
  sqlite3_close(stock);
}

}  // namespace
}  // namespace backend_test
