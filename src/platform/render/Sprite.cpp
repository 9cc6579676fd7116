#include "platform/render/Sprite.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace engine {

namespace {

struct PixelSize {
  int width, height;
};

// Sprites by path; a null entry remembers a file that failed, so a bad path
// is reported once and not re-read every frame.
std::unordered_map<std::string, SpritePtr>& Cache() {
  static std::unordered_map<std::string, SpritePtr> cache;
  return cache;
}

std::optional<PixelSize> PngSize(const std::string& bytes) {
  // Signature (8 bytes), IHDR length (4) and type (4), then big-endian
  // width and height.
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

uint32_t Crc32(const char* data, size_t size, uint32_t crc = 0xffffffffu) {
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<unsigned char>(data[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc;
}

// Walks the chunks: IHDR first, at least one IDAT, IEND last, and every
// checksum right. Catches error pages, cut-off downloads and damaged files
// without decoding the pixels.
bool WholePng(const std::string& bytes) {
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) != 0) return false;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  bool first = true, data = false;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = be32(at);
    if (length > bytes.size() - at - 12) return false;
    const std::string type = bytes.substr(at + 4, 4);
    if (first != (type == "IHDR")) return false;
    first = false;
    if ((Crc32(bytes.data() + at + 4, length + 4) ^ 0xffffffffu) != be32(at + 8 + length)) return false;
    if (type == "IDAT") data = true;
    at += 12 + length;
    if (type == "IEND") return data && at == bytes.size();
  }
  return false;
}

// The value of `name="..."` inside the root tag, matching whole names only.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    const bool wholeName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!wholeName || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

// A length in pixels ("1080" or "1080px"); units that depend on the page
// (percent, em) are not sizes of the picture.
std::optional<float> PixelLength(const std::string& value) {
  char* end = nullptr;
  const float v = std::strtof(value.c_str(), &end);
  if (end == value.c_str()) return std::nullopt;
  const std::string unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

std::optional<PixelSize> SvgSize(const std::string& text) {
  const size_t open = text.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const size_t close = text.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  const std::string tag = " " + text.substr(open + 4, close - open - 4);
  std::optional<float> w, h;
  if (auto a = Attribute(tag, "width")) w = PixelLength(*a);
  if (auto a = Attribute(tag, "height")) h = PixelLength(*a);
  if ((!w || !h) && Attribute(tag, "viewBox")) {
    std::istringstream box(*Attribute(tag, "viewBox"));
    float x, y, bw, bh;
    if (box >> x >> y >> bw >> bh) {
      if (!w) w = bw;
      if (!h) h = bh;
    }
  }
  if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  return PixelSize{static_cast<int>(*w + 0.5f), static_cast<int>(*h + 0.5f)};
}

// Where a picture's size is: a PNG's header, an SVG's root tag, which
// drawing programs put first.
constexpr std::size_t kHeadBytes = 4096;

std::optional<PixelSize> SizeFromHead(const std::string& path) {
  auto head = Resources::ReadHead(path, kHeadBytes);
  if (!head) return std::nullopt;
  return head->rfind("\x89PNG\r\n\x1a\n", 0) == 0 ? PngSize(*head) : SvgSize(*head);
}

SpritePtr WithSize(const std::string& path, PixelSize size) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  sprite->width = size.width;
  sprite->height = size.height;
  return sprite;
}

// A sprite knows only its size until something draws it, so the picture is
// read whole only when its head does not tell (or to say what is wrong).
SpritePtr Read(const std::string& path) {
  if (auto size = SizeFromHead(path)) return WithSize(path, *size);
  auto bytes = Resources::ReadText(path);
  if (!bytes) {
    Debug::LogError("Sprite: no picture at assets/" + path);
    return nullptr;
  }
  const bool png = bytes->rfind("\x89PNG\r\n\x1a\n", 0) == 0;
  auto size = png ? PngSize(*bytes) : SvgSize(*bytes);
  if (!size) {
    Debug::LogError("Sprite: cannot read the size of assets/" + path +
                    (png ? " (damaged PNG header)" : " (expected an SVG with width and height)"));
    return nullptr;
  }
  return WithSize(path, *size);
}

}  // namespace

SpritePtr Sprite::Load(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  SpritePtr sprite = Read(path);
  cache.emplace(path, sprite);
  return sprite;
}

SpritePtr Sprite::FromPng(std::string bytes, const std::string& name) {
  if (!WholePng(bytes)) return nullptr;
  auto size = PngSize(bytes);
  if (!size) return nullptr;
  // Each download is a picture of its own, even from the same address.
  static uint64_t downloads = 0;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = name + "#" + std::to_string(++downloads);
  sprite->width = size->width;
  sprite->height = size->height;
  sprite->encoded = std::make_shared<const std::string>(std::move(bytes));
  return sprite;
}

SpritePtr Sprite::Stack(const std::string& name, std::vector<SpritePtr> bottomToTop) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = name;
  for (const SpritePtr& tile : bottomToTop) {
    if (!tile || (sprite->width && tile->width != sprite->width)) {
      Debug::LogError("Sprite: the tiles of " + name + (tile ? " differ in width" : " are not all there"));
      return nullptr;
    }
    sprite->width = tile->width;
    sprite->height += tile->height;
  }
  if (bottomToTop.empty()) {
    Debug::LogError("Sprite: " + name + " has no tiles");
    return nullptr;
  }
  sprite->tiles = std::move(bottomToTop);
  return sprite;
}

void Sprite::ClearCache() { Cache().clear(); }

}  // namespace engine
