/*
 * Collects a file in binary chunks and gives up once the text exceeds the limit; exactly
 * `maxBytes` still passes.
 */
#include "platform/io/ReadFile.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFileAtMost(const std::filesystem::path& file, std::size_t maxBytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::string text;
  char chunk[64 * 1024];
  // The last read usually falls short and fails, so gcount is what saves its partial chunk.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) {
      error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
