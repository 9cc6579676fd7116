#pragma once
// The texts of one language: key -> value, keys compared exactly.
#include <string>
#include <unordered_map>

struct LocalizedTextManager {
  std::unordered_map<std::string, std::string> localizedText;
};
