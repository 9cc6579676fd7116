// Rasterised pictures kept between launches, keyed by content and size.
#include "platform/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "SdlEnvironment.h"

namespace {

using engine::sdl::PictureCache;
namespace fs = std::filesystem;

// Both pictures have the same size and differ in the fill alone, so a key that left out the
// content would mix them up.
const std::string kRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4" fill="#ff0000"/></svg>)";
const std::string kBlue = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4" fill="#0000ff"/></svg>)";

class PictureCacheTest : public SdlTest {
 protected:
  // The files outlive a test and a run. Without this the counts of files would include older ones,
  // and a first call might read instead of rasterise.
  void SetUp() override { fs::remove_all(PictureCache::Folder()); }

  // An absent folder gives an empty list, since directory_iterator would throw on it.
  static std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    if (fs::exists(PictureCache::Folder())) {
      for (const auto& e : fs::directory_iterator(PictureCache::Folder())) files.push_back(e.path());
    }
    return files;
  }
  // The RGBA bytes of the first pixel.
  static std::array<uint8_t, 4> FirstPixel(SDL_Surface* s) {
    // Takes the surface over and frees it, so a caller can pass the result of Rasterise straight
    // in. The surface must not be null.
    std::array<uint8_t, 4> p{};
    std::memcpy(p.data(), s->pixels, 4);
    SDL_FreeSurface(s);
    return p;
  }
  static constexpr std::array<uint8_t, 4> kRedPixel{255, 0, 0, 255};
};

TEST_F(PictureCacheTest, SecondRasterisingReadsTheStoredPixels) {
  ASSERT_EQ(FirstPixel(PictureCache::Rasterise(kRed, 8, 4)), kRedPixel);
  const auto files = Files();
  ASSERT_EQ(files.size(), 1u);
  // A header of 12 bytes and 32 pixels of 4 bytes make 140.
  EXPECT_EQ(fs::file_size(files[0]), 12u + 8 * 4 * 4);

  // Paint the stored pixels green: a second call must show them.
  {
    // Opened for reading and writing, which keeps the contents; opening for writing alone would
    // empty the file and lose the header.
    std::fstream f(files[0], std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(12);
    // The length is given because the bytes include zeros, at which a plain string would end.
    for (int i = 0; i < 8 * 4; ++i) f.write("\x00\xff\x00\xff", 4);
  }
  EXPECT_EQ(FirstPixel(PictureCache::Rasterise(kRed, 8, 4)), (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

TEST_F(PictureCacheTest, OtherContentOrSizeIsAnotherPicture) {
  // Called for the file it leaves behind; the pixel is of no interest here.
  FirstPixel(PictureCache::Rasterise(kRed, 8, 4));
  EXPECT_EQ(FirstPixel(PictureCache::Rasterise(kBlue, 8, 4)), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  FirstPixel(PictureCache::Rasterise(kRed, 16, 8));
  // Red at 8 x 4, blue at 8 x 4 and red at 16 x 8.
  EXPECT_EQ(Files().size(), 3u);
}

TEST_F(PictureCacheTest, DamagedOrForeignFilesAreRasterisedAgainAndReplaced) {
  FirstPixel(PictureCache::Rasterise(kRed, 8, 4));
  const fs::path file = Files().at(0);
  // Cut off after 4 bytes, one byte too long at 141, and empty.
  for (const std::string& damage : {std::string("TRP1"), std::string(12 + 8 * 4 * 4 + 1, 'x'), std::string()}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
    EXPECT_EQ(FirstPixel(PictureCache::Rasterise(kRed, 8, 4)), kRedPixel) << damage.size();
    // Back at 140 bytes, so the damaged file was replaced and not just passed over.
    EXPECT_EQ(fs::file_size(file), 12u + 8 * 4 * 4);
  }
}

TEST_F(PictureCacheTest, PictureFillsItsSizeToTheLastRowAndColumn) {
  // A road tile's proportions at a size no whole scale gives: unfilled edge
  // pixels show as a line where tiles meet.
  const std::string tile = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1000" viewBox="0 0 1080 1000">)"
                           R"(<rect width="1080" height="1000" fill="#ff0000"/></svg>)";
  // At 271 x 251 the scales are 0.2509 across and 0.2510 down, so one scale for both would leave
  // an edge short.
  for (const auto& [w, h] : {std::pair{271, 251}, std::pair{405, 376}, std::pair{540, 499}}) {
    SDL_Surface* s = PictureCache::Rasterise(tile, w, h);
    ASSERT_TRUE(s) << w << "x" << h;
    ASSERT_EQ(s->w, w);
    ASSERT_EQ(s->h, h);
    const auto alphaAt = [s](int x, int y) {
      // Alpha is the fourth byte of a pixel. Rows are stepped by pitch, as they may be padded.
      return static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y) * s->pitch + static_cast<size_t>(x) * 4 + 3];
    };
    EXPECT_EQ(alphaAt(w - 1, h - 1), 255) << w << "x" << h << ": the corner";
    EXPECT_EQ(alphaAt(w / 2, h - 1), 255) << w << "x" << h << ": the last row";
    EXPECT_EQ(alphaAt(w - 1, h / 2), 255) << w << "x" << h << ": the last column";
    SDL_FreeSurface(s);
  }
}

}  // namespace
