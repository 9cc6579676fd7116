#pragma once
// A fresh engine per test, stepped at the game's 1/60 s frames.
#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/time/Time.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  static constexpr float kFrame = 1.0f / 60.0f;
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(kFrame);
  }
  // Steps until `seconds` of real time have passed since the start.
  static void RunUntil(double seconds) {
    while (engine::Time::unscaledTime() < seconds - 1e-9) engine::Engine::Frame(kFrame);
  }
};
