/*
 * Turns paths relative to one shared root folder into files on disk and reads them. Both readers
 * go through Locate first, so its path checks cover them too, and both apply the same size limit.
 */
#include "platform/resources/Resources.h"

#include <fstream>

#include "platform/io/ReadFile.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {
// Far above any picture or table the game ships.
constexpr std::size_t kMaxAssetBytes = 32 * 1024 * 1024;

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
  // Refuses a .. part anywhere, even where the path would stay inside the root: a/../b.png fails.
  for (const auto& part : rel) {
    if (part == "..") return std::nullopt;
  }
  std::filesystem::path full = Root() / rel;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
  return full;
}

std::optional<std::string> Resources::ReadHead(const std::string& relativePath, std::size_t bytes) {
  auto full = Locate(relativePath);
  std::error_code ec;
  if (!full || std::filesystem::file_size(*full, ec) > kMaxAssetBytes || ec) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  // A file shorter than `bytes` sets eof and fail but not bad, so it passes and is cut to the
  // count read: 10 bytes of 64 asked give 10 characters.
  if (in.bad()) return std::nullopt;
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

std::optional<std::string> Resources::ReadText(const std::string& relativePath) {
  auto full = Locate(relativePath);
  if (!full) return std::nullopt;
  std::string error;
  std::optional<std::string> text = ReadFileAtMost(*full, kMaxAssetBytes, error);
  // A path that Locate turns down has already returned unlogged; only a failed read is logged.
  if (!text) Debug::LogError(error);
  return text;
}

}  // namespace engine
