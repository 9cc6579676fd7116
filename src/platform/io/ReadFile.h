#pragma once
// Reads a whole file that is expected to be small, refusing one larger than
// `maxBytes` without reading it all: a huge file, or an endless one such as
// /dev/zero or a pipe, costs at most `maxBytes` + 1 bytes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// On failure returns nothing and sets `error` to a message naming the file
// ("cannot read FILE", "FILE is larger than N bytes").
std::optional<std::string> ReadFileAtMost(const std::filesystem::path& file, std::size_t maxBytes, std::string& error);

}  // namespace engine
