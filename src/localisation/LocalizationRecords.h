#pragma once
// The localisation file as plain records, member for member:
//   { "localizationData": [ { "items": [ { "key": "...", "value": "..." } ] } ] }
// One language block per language, in language-index order (0 English,
// 1 Arabic). Members absent from the file stay empty; others are ignored.
#include <cstddef>
#include <string>
#include <vector>

struct LocalizationItem {
  std::string key;
  std::string value;  // Arabic in logical order: shaped when shown
};

struct LocalizationData {
  std::vector<LocalizationItem> items;
};

struct LocalizationLanguage {
  std::vector<LocalizationData> localizationData;
};

// Two languages of a few thousand labels fit many times over.
constexpr std::size_t kLocalizationFileMaxBytes = 8 * 1024 * 1024;

// Throws std::exception (with the reader's message) when the text is not a
// JSON document of that shape.
LocalizationLanguage ParseLocalizationLanguage(const std::string& json);
