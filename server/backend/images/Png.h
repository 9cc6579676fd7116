#pragma once
// PNG pictures: uploads are decoded in full before they are kept, and each
// player without an upload gets a default avatar drawn here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend::images {

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The picture's size when `bytes` is a PNG that decodes completely and is
// at most `largest` pixels on each side; nothing otherwise.
std::optional<PngSize> CheckPng(std::string_view bytes, std::uint32_t largest);

// A 64 x 64 avatar of our own: a driver's helmet whose colours come from
// the player's id, so every player has a distinct picture.
std::string DefaultAvatar(std::string_view unnyId);

}  // namespace backend::images
