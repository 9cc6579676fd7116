#pragma once
// Names of the stored values the whole game shares. Keys are exact,
// case-sensitive literals; booleans are stored as the strings "true" and
// "false"; keys built at run time are a prefix and a decimal index
// ("CarPurchasedBefore" + 3 = "CarPurchasedBefore3").
#include <string>

namespace prefs {

// The three keys the game's code reaches through this class.
struct Consts {
  static inline const std::string HighScore = "HighScoreValue";   // best distance (int)
  static inline const std::string Money = "MoneySocre1";          // coin balance (int)
  static inline const std::string Distance = "Distancetraveled";  // last run's distance (int)
};

inline constexpr const char* kTrue = "true";
inline constexpr const char* kFalse = "false";

// A key made of a prefix and an index, without separator or leading zeros.
inline std::string IndexedKey(const std::string& prefix, int index) { return prefix + std::to_string(index); }

}  // namespace prefs
