// Start-up through app::Boot, in this process, with an asset folder of the
// test's own.
#include "app/GameBoot.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "support/RunGame.h"

namespace app {
namespace {

using engine::Debug;
using engine::LogLevel;

// Level and text must match on the same line; the text may be just a part of the message.
bool Logged(LogLevel level, const std::string& part) {
  for (const auto& line : Debug::Lines()) {
    if (line.level == level && line.message.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(GameBoot, MissingSettingsFileIsReportedAndTheGameStarts) {
  TempDir dir;
  // Left empty, so there is no settings.json to find.
  const TempDir assets;
  engine::Resources::SetRoot(assets.path());
  Options options;
  options.headless = true;
  options.seconds = 1;
  options.scene = "NewGamePlay";
  options.profile = dir.file("profile");
  std::string error;
  const bool booted = Boot(options, error);
  // EXPECT, not ASSERT, so that a failure still reaches Shutdown and the root reset below.
  EXPECT_TRUE(booted) << error;
  EXPECT_TRUE(Logged(LogLevel::Error, "settings.json is missing from " + assets.path().string()));
  Shutdown();
  // The root is shared by the whole process; later tests need the real assets again.
  engine::Resources::SetRoot(TARMACRUSH_ASSET_DIR);
}

}  // namespace
}  // namespace app
