/*
 * Follows a push token from the sandbox through the component into the server's database, where it
 * must belong to the signed-in player. The token arrives before the kit starts, so it has to be
 * kept until the sign-in; a refreshed one has to follow while signed in.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/core/GameObject.h"
#include "platform/push/PushMessaging.h"
#include "platform/push/sandbox/PushSandbox.h"
#include "social/BackendFixture.h"
#include "social/FirebaseMessaging.h"

using namespace engine;

namespace {

class PushRegistrationTest : public BackendTest {
 protected:
  // The player the server stored `token` for, read from its own database.
  std::string StoredFor(const std::string& token) {
    sqlite3* db = nullptr;
    std::string player;
    // Opened read-only beside the server. A failure or a missing row gives an empty text, and the
    // caller's wait asks again.
    if (sqlite3_open_v2(dir.file("backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* query = nullptr;
      sqlite3_prepare_v2(db,
                         "SELECT p.unny_id FROM push_tokens t JOIN players p ON p.id = t.player_id WHERE t.token = ?",
                         -1, &query, nullptr);
      sqlite3_bind_text(query, 1, token.c_str(), -1, SQLITE_TRANSIENT);
      // The query is null if the prepare failed. The column's text belongs to the statement, so it
      // is copied before the finalize.
      if (query && sqlite3_step(query) == SQLITE_ROW) player = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
      sqlite3_finalize(query);
    }
    // SQLite can hand out a handle even when opening fails, so it is closed in either case.
    sqlite3_close(db);
    return player;
  }
};

TEST_F(PushRegistrationTest, TheTokenIsStoredForThePlayerOnceSignedInAndAgainWhenItChanges) {
  Settings::Set("push.tokenMs", "0");
  std::string token;
  auto* messaging = GameObject::Create("Push")->AddComponent<FirebaseMessaging>();
  PushMessaging::SubscribeTokenReceived(messaging, [&](const std::string& t) { token = t; });
  ASSERT_TRUE(FramesUntil([&] { return !token.empty(); })) << "the token comes before the kit starts";

  StartKit();
  const std::string player = SignIn("GUEST-424242");
  ASSERT_TRUE(FramesUntil([&] { return StoredFor(token) == player; }));

  const std::string first = token;
  push_sandbox::RefreshToken();
  // Without the first condition the old token, already stored, would end the wait at once.
  ASSERT_TRUE(FramesUntil([&] { return token != first && StoredFor(token) == player; }));
  EXPECT_FALSE(Logged(first));
  EXPECT_FALSE(Logged(token));
}

}  // namespace
