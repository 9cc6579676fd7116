/*
 * Gives each test its own server on a database file in a temporary folder and points the client's
 * settings at it. A test starts the kit, signs in, and then reads the board or makes its own
 * calls. The helpers send a request and step frames until its callback has filled a local
 * variable. They share the one client that SocialBackend holds as current.
 */
#pragma once
// The social kit against our real backend on a free loopback port.
#include <memory>
#include <string>


#include "platform/app/Settings.h"
#include "platform/social/SocialBackend.h"
#include "platform/social/backend/BackendClient.h"
#include "social/SocialFixture.h"
#include "support/BackendPlayers.h"
#include "support/BackendServer.h"
#include "support/RunGame.h"

class BackendTest : public SocialTest {
 protected:
  static constexpr const char* kGameId = "3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14";
  static constexpr const char* kKey = "TmFyY3J1c2hQdWJLZXkx";
  static constexpr const char* kDevGameId = "8a2e6d40-1f3b-4c7a-b5e9-2d7f0a9c6e31";
  static constexpr const char* kDevKey = "RGV2VGFybWFjcnVzaDAy";

  // The settings are written before the test first asks for the client, so the client starts with
  // this server's address.
  void SetUp() override {
    SocialTest::SetUp();
    server = std::make_unique<BackendServer>(dir.file("backend.db"));
    engine::Settings::Set("backend.url", server->url());
    engine::Settings::Set("backend.gameId", kGameId);
    engine::Settings::Set("backend.publicKey", kKey);
    engine::Settings::Set("backend.devGameId", kDevGameId);
    engine::Settings::Set("backend.devPublicKey", kDevKey);
    engine::SocialBackend::Install(nullptr);
  }
  // The order matters: the client goes first, then the base class shuts HTTP down, and only then
  // is the server released, with no connection of the game still open to it.
  void TearDown() override {
    engine::SocialBackend::Install(nullptr);
    SocialTest::TearDown();
    server.reset();
    engine::Settings::Clear();
  }

  // The cast is unchecked, so it holds only while the current backend is a BackendClient, as it is
  // after Install(nullptr).
  static engine::BackendClient& Kit() { return static_cast<engine::BackendClient&>(engine::SocialBackend::Current()); }

  // Starts the kit for the production game and waits for its outcome.
  static engine::InitializedResponse StartKit() {
    engine::UnnyNetConfig config;
    config.gameId = kGameId;
    config.publicKey = kKey;
    std::optional<engine::InitializedResponse> ready;
    config.onReady = [&](const engine::InitializedResponse& r) { ready = r; };
    Kit().Start(config);
    EXPECT_TRUE(FramesUntil([&] { return ready.has_value(); }));
    // After a time-out the caller gets a default response and a failed expectation, not an empty
    // optional.
    return ready.value_or(engine::InitializedResponse{});
  }
  static std::string SignIn(const std::string& name) {
    std::string id;
    Kit().onPlayerAuthorized = [&](const engine::PlayerAuthorizedEvent& e) { id = e.unny_id; };
    Kit().AuthorizeAsGuest(name);
    // An empty id means no answer yet; if it is still empty after ten seconds, the test is marked
    // failed and the empty text is returned.
    EXPECT_TRUE(FramesUntil([&] { return !id.empty(); })) << "no sign-in";
    return id;
  }
  // Fetches anew on each call and waits for the answer itself, so it can be polled inside another
  // FramesUntil.
  static engine::LeaderboardResponse Board(const std::string& name = "Tarmacrush") {
    std::optional<engine::LeaderboardResponse> board;
    Kit().GetLeaderboardScores(name, [&](const engine::LeaderboardResponse& r) { board = r; });
    EXPECT_TRUE(FramesUntil([&] { return board.has_value(); }));
    return board.value_or(engine::LeaderboardResponse{});
  }

  // Another installation: a guest of its own with a score.
  void AddPlayer(const std::string& name, double score, const std::string& board = "Tarmacrush",
                 const std::string& gameId = kGameId, const std::string& key = kKey) {
    const std::string failed = backend_players::AddPlayer(server->url(), name, score, FramesUntil, board, gameId, key);
    // ASSERT leaves only this helper; the calling test runs on after a failure.
    ASSERT_EQ(failed, "");
  }

  TempDir dir;
  std::unique_ptr<BackendServer> server;
};
