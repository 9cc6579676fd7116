#pragma once
// Files shipped with the game, looked up by path under assets/. Paths are
// relative and may not leave the asset folder. ReadText refuses (and logs) a
// file beyond 32 MiB.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& root();
  // Full path of an asset, or nothing when it is missing or escapes the root.
  static std::optional<std::filesystem::path> Locate(const std::string& relativePath);
  static std::optional<std::string> ReadText(const std::string& relativePath);
  // The first `bytes` of an asset ReadText would read (all of a shorter
  // one); nothing, and nothing logged, where ReadText would fail.
  static std::optional<std::string> ReadHead(const std::string& relativePath, std::size_t bytes);
};

// The packaged files of the app (the localisation file and the like).
class StreamingAssets {
 public:
  static std::optional<std::string> ReadAllText(const std::string& relativePath) {
    return Resources::ReadText(relativePath);
  }
};

}  // namespace engine
