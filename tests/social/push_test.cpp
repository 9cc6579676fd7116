/*
 * Runs the push components against the sandbox on stepped frames, without a server. The tests
 * judge them by their log lines and the analytics flag, so the wording of those lines is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/push/PushMessaging.h"
#include "platform/push/sandbox/PushSandbox.h"
#include "social/FirebaseMessaging.h"
#include "social/FirebaseNotificationController.h"
#include "social/SocialFixture.h"

using namespace engine;

namespace {

class PushTest : public SocialTest {
 protected:
  // Clears the test sender, so that it does not carry over into the next test.
  void TearDown() override {
    Settings::Clear();
    SocialTest::TearDown();
  }
};

TEST_F(PushTest, TheTokenIsLoggedAsReceivedButNeverWrittenOut) {
  std::string token;
  auto* messaging = GameObject::Create("Push")->AddComponent<FirebaseMessaging>();
  PushMessaging::SubscribeTokenReceived(messaging, [&](const std::string& t) { token = t; });
  RunUntil(1);
  // The size is checked before the log is searched, as an empty token would match any line.
  ASSERT_EQ(token.size(), 64u);
  EXPECT_TRUE(Logged("FirebaseMessaging"));
  EXPECT_TRUE(Logged("Received a registration token"));
  EXPECT_FALSE(Logged(token));
}

TEST_F(PushTest, ATestMessageReachesOnlyLiveSubscribers) {
  Settings::Set("push.testMessageFrom", "sandbox-sender");
  GameObject* first = GameObject::Create("First");
  first->AddComponent<FirebaseMessaging>();
  GameObject::Create("Second")->AddComponent<FirebaseMessaging>();
  // One frame passes before the destroy, so that the first component has had its start.
  Frames(1);
  Destroy(first);
  RunUntil(1);
  int lines = 0;
  // Each match adds 1. If the destroyed component still listened, the count would be 2.
  for (const auto& line : Debug::Lines()) lines += line.message == "Received a new message from: sandbox-sender";
  EXPECT_EQ(lines, 1);
}

TEST_F(PushTest, TheDependencyCheckSwitchesStatisticsOnWhenItCompletes) {
  GameObject::Create("Push")->AddComponent<FirebaseNotificationController>();
  Frames(1);
  EXPECT_TRUE(Logged("FirebaseNotificationController"));
  EXPECT_FALSE(PushMessaging::analyticsCollectionEnabled()) << "the check answers later";
  // The flag is still off after one frame and must be on after three.
  Frames(2);
  EXPECT_TRUE(PushMessaging::analyticsCollectionEnabled());
  EXPECT_TRUE(Logged("Push dependency check finished"));
}

}  // namespace
