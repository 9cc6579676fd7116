/*
 * Fills a text's numbered marks, one value after another.
 */
#include "platform/text/Placeholders.h"

namespace engine {

std::string FillPlaceholders(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted value, so a value that holds its own mark cannot loop
    // forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
      text.replace(at, mark.size(), values[i]);
    }
  }
  return text;
}

}  // namespace engine
