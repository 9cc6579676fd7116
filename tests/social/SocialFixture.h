#pragma once
// A fresh engine and store per test, frames stepped until an answer comes,
// and a small PNG picture.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/EngineFixture.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

class SocialTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::Close();  // an empty store in memory
  }
  void TearDown() override {
    engine::HttpClient::Shutdown(0);
    EngineTest::TearDown();
  }

  // Steps frames (with a little wall time for the loopback answers) until
  // `done` holds or ten seconds have passed.
  static bool FramesUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      engine::Engine::Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool Logged(const std::string& part) {
    for (const auto& line : engine::Debug::Lines()) {
      if (line.message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // A 2x2 RGB picture.
  static std::string Png() {
    return std::string(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02"
        "\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\x00\xc2\x0c\xff"
        "\x81\x00\x00\x1f\xee\x05\xfb\x0b\xd9\x68\x8b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        75);
  }
};
