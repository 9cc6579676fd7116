#pragma once
// Random numbers. `Random` is the engine's one generator, seeded by --seed,
// so a run with the same seed draws the same numbers. `FreshRandom` is a new
// generator for code that makes one per call; its seed comes from the engine
// generator, which keeps seeded runs repeatable.
#include <cstdint>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextUInt();
  // [min, max): returns min when max <= min.
  int Range(int min, int max);
  // [min, max], both ends included.
  float Range(float min, float max);
  // [0, 1)
  float Value();

 private:
  uint64_t state_[2];
};

class Random {
 public:
  static void InitState(uint64_t seed) { Generator().Seed(seed); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float value() { return Generator().Value(); }
  static RandomGenerator& Generator();
};

class FreshRandom {
 public:
  FreshRandom() : generator_(Random::Generator().NextUInt()) {}
  // [min, max)
  int Next(int min, int max) { return generator_.Range(min, max); }
  double NextDouble() { return generator_.Value(); }

 private:
  RandomGenerator generator_;
};

}  // namespace engine
