/*
 * Serves an SVG's pixels from a disk file when one matches, and otherwise rasterises the SVG,
 * converts it to RGBA32 and stores the result. A file is a Header followed by unpadded rows of
 * width * 4 bytes, so a 2x3 picture takes 12 + 24 = 36 bytes. Rasterise tries Read first and calls
 * Write last; a failed Write goes unreported, because the drawn surface is returned either way.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <unistd.h>

#include "platform/sdl/SvgAtSize.h"

namespace engine::sdl {

namespace {
namespace fs = std::filesystem;

// 2: pictures fill their size to the last row and column (SvgAtSize.h).
constexpr std::array<char, 4> kMagic = {'T', 'R', 'P', '2'};
// Written and read as raw memory, so the order, size and byte order of the fields are the file
// format; a change here needs a new kMagic.
struct Header {
  std::array<char, 4> magic;
  uint32_t width;
  uint32_t height;
};

uint64_t Fnv1a(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

fs::path FileFor(const std::string& svg, int width, int height) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(Fnv1a(svg)), width,
                height);
  return fs::path(PictureCache::Folder()) / name;
}

SDL_Surface* Read(const fs::path& file, int width, int height) {
  std::ifstream in(file, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
      header.width != static_cast<uint32_t>(width) || header.height != static_cast<uint32_t>(height)) {
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const size_t row = static_cast<size_t>(width) * 4;
  bool ok = true;
  // Read row by row because SDL may pad its rows: pitch can exceed width * 4.
  for (int y = 0; y < height && ok; ++y) {
    ok = static_cast<bool>(in.read(static_cast<char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                                   static_cast<std::streamsize>(row)));
  }
  // A byte left over after the last row means the file does not hold just this picture, so it is
  // refused like a short one.
  if (ok && in.peek() == std::char_traits<char>::eof()) return surface;
  SDL_FreeSurface(surface);
  return nullptr;
}

void Write(const fs::path& file, const SDL_Surface& surface) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  // Named after the process and thread: workers may write at the same time.
  const fs::path temporary = file.string() + ".tmp" + std::to_string(getpid()) + "-" +
                             std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const Header header{kMagic, static_cast<uint32_t>(surface.w), static_cast<uint32_t>(surface.h)};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < surface.h; ++y) {
      out.write(static_cast<const char*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch,
                static_cast<std::streamsize>(surface.w) * 4);
    }
    // The stream remembers earlier failures, even a file that never opened, so this one test
    // covers the header and every row.
    if (!out.flush()) {
      out.close();
      fs::remove(temporary, ec);
      return;  // a full disk costs the next launch time, nothing else
    }
  }
  // The block above has closed the file by now. The rename replaces an existing picture in one
  // step, so a reader finds the old file or the new one.
  fs::rename(temporary, file, ec);
  if (ec) fs::remove(temporary, ec);
}
}  // namespace

std::string PictureCache::Folder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/tarmacrush/pictures";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/tarmacrush/pictures";
  return "";
}

SDL_Surface* PictureCache::Rasterise(const std::string& svg, int width, int height) {
  const bool cached = !Folder().empty();
  const fs::path file = cached ? FileFor(svg, width, height) : fs::path();
  if (cached) {
    if (SDL_Surface* surface = Read(file, width, height)) return surface;
  }
  // The file name hashes the bytes before this step, so a change in what SvgAtSize produces needs
  // a new kMagic, or old pictures keep being served.
  const std::string sized = SvgAtSize(svg, width, height);
  SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!drawn) return nullptr;
  SDL_Surface* surface = drawn;
  if (drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
  }
  // With another size the header would disagree with the name, and Read would refuse the file at
  // each launch.
  if (surface && cached && surface->w == width && surface->h == height) Write(file, *surface);
  return surface;
}

}  // namespace engine::sdl
