/*
 * Compares the polygon that FilledPolygon returns for an Image with corner lists worked out by
 * hand. Each Case row sets the fill method, origin, direction and amount on a new Image, and one
 * parameterised test checks the resulting points in order. A second test leaves the image type at
 * its default, where the fill amount must have no effect. Engine::Reset runs before and after each
 * of them.
 */
#include "platform/sdl/ImageFill.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/loop/Engine.h"

namespace {

using namespace engine;
using engine::sdl::FilledPolygon;

struct Case {
  const char* name;
  Image::FillMethod method;
  // The number is read per method: 0 and 1 mean left and right for Horizontal but bottom and top
  // for Vertical, while Radial360 counts 0 bottom, 1 right, 2 top, 3 left.
  int origin;
  bool clockwise;
  float amount;
  std::vector<Vector2> polygon;  // in the image's unit square, t up
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ImageFillTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
};

// Allows a small absolute error on each axis, so a computed corner need not match its decimal
// literal bit for bit.
MATCHER_P(NearPoint, expected, "") { return std::fabs(arg.x - expected.x) < 1e-5f && std::fabs(arg.y - expected.y) < 1e-5f; }

TEST_P(ImageFillTest, ShowsTheFilledPart) {
  const Case& c = GetParam();
  auto* image = GameObject::Create("Gauge")->AddComponent<Image>();
  image->type = Image::Type::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->SetFillAmount(c.amount);
  std::vector<::testing::Matcher<Vector2>> expected;
  // ElementsAreArray checks count and order, so the same shape listed from another corner fails.
  for (Vector2 p : c.polygon) expected.push_back(NearPoint(p));
  EXPECT_THAT(FilledPolygon(*image), ::testing::ElementsAreArray(expected)) << c.name;
}

using M = Image::FillMethod;
// Radial rows start at the centre and then follow the rim. Three eighths is 135 degrees: from (1,
// 0.5) clockwise past the corner (1, 0) to end exactly on (0, 0), which must appear once. The full
// pie lists its starting point (0, 0.5) again at the end to close the turn.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        Case{"from the left", M::Horizontal, 0, true, 0.4f, {{0, 0}, {0.4f, 0}, {0.4f, 1}, {0, 1}}},
        Case{"from the right", M::Horizontal, 1, true, 0.4f, {{0.6f, 0}, {1, 0}, {1, 1}, {0.6f, 1}}},
        Case{"from the bottom", M::Vertical, 0, true, 0.25f, {{0, 0}, {1, 0}, {1, 0.25f}, {0, 0.25f}}},
        Case{"from the top", M::Vertical, 1, true, 0.25f, {{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}},
        Case{"empty", M::Horizontal, 0, true, 0, {}},
        // Clockwise from the bottom, a quarter reaches the left edge's middle
        // by way of the bottom-left corner.
        Case{"quarter pie clockwise from the bottom", M::Radial360, 0, true, 0.25f,
             {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
        Case{"eighth pie counter-clockwise from the top", M::Radial360, 2, false, 0.125f,
             {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}}},
        Case{"three eighths clockwise from the right", M::Radial360, 1, true, 0.375f,
             {{0.5f, 0.5f}, {1, 0.5f}, {1, 0}, {0, 0}}},
        Case{"full pie", M::Radial360, 3, true, 1,
             {{0.5f, 0.5f}, {0, 0.5f}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 0.5f}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // two cases must differ in more than punctuation.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(ImageFill, SimpleImageShowsAllOfThePicture) {
  Engine::Reset();
  auto* image = GameObject::Create("Picture")->AddComponent<Image>();
  image->SetFillAmount(0.3f);  // ignored unless Filled
  EXPECT_EQ(FilledPolygon(*image).size(), 4u);
  EXPECT_EQ(FilledPolygon(*image)[2], Vector2(1, 1));
  Engine::Reset();
}

}  // namespace
