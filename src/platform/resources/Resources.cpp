#include "platform/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::filesystem::path& Root() {
  static std::filesystem::path root = TARMACRUSH_ASSET_DIR;
  return root;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { Root() = root; }
const std::filesystem::path& Resources::root() { return Root(); }

std::optional<std::filesystem::path> Resources::Locate(const std::string& relativePath) {
  const std::filesystem::path rel(relativePath);
  if (rel.is_absolute()) return std::nullopt;
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  std::filesystem::path full = Root() / rel;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
  return full;
}

std::optional<std::string> Resources::ReadText(const std::string& relativePath) {
  auto full = Locate(relativePath);
  if (!full) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
