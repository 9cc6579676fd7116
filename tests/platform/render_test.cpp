// Sprites, the animator, frame animations on tracks and particles.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the rendering components through whole engine frames and reads back what they hold: sprite
// sizes, angles, animation names, particles and log lines. Nothing is compared as pixels. The
// fixture points Resources at a private folder, tests write tiny pictures there, and helpers build
// a ready-made component for a test to drive. Expected values are worked out from 60 frames per
// second, so frame counts and asserted numbers must change together. Exact error counts rely on a
// log that holds no errors when the test begins.
int ErrorCount() {
  int n = 0;
  for (const LogLine& l : Debug::Lines()) n += l.level == LogLevel::Error;
  return n;
}

// An asset folder of its own per test, with the files a test writes.
class RenderTest : public EngineTest {
 protected:
  // The base fixture goes first. The process id in the folder name keeps test processes running
  // side by side out of each other's files. The cache must be emptied because tests reuse a path,
  // such as "pic", with different bytes.
  void SetUp() override {
    EngineTest::SetUp();
    root = fs::temp_directory_path() / ("tarmacrush_render_" + std::to_string(getpid()));
    fs::create_directories(root);
    Resources::SetRoot(root);
    Sprite::ClearCache();
  }
  // Undoes SetUp in reverse: the root leaves the private folder before that folder is deleted, and
  // the engine is torn down last.
  void TearDown() override {
    Resources::SetRoot(TARMACRUSH_ASSET_DIR);
    Sprite::ClearCache();
    fs::remove_all(root);
    EngineTest::TearDown();
  }
  void Write(const std::string& path, const std::string& bytes) {
    // Creates the folders in between, so a path like "coin/0.svg" works. Binary mode keeps the
    // line-end bytes of a PNG signature unchanged, and the temporary stream closes at the end of
    // the statement, so the file is complete before a test loads it.
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << bytes;
  }
  fs::path root;
};

// Builds only the first 29 bytes of a PNG: signature, chunk length 13, "IHDR", the two sizes and
// five more header bytes. There is no checksum or image data, so a loader passes only if it takes
// the size from the header. The explicit lengths 16 and 5 are needed because the literals contain
// zero bytes.
std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h}) {
    // PNG stores numbers with the highest byte first: 256 becomes 0, 0, 1, 0.
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
  return s + std::string("\x08\x06\0\0\0", 5);
}

// ---- sprites ----------------------------------------------------------------

struct SpriteCase {
  const char* name;
  std::string bytes;
  std::optional<std::pair<int, int>> size;  // nothing: not loadable
};

class SpriteSizeTest : public RenderTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteSizeTest, SizeComesFromTheFileHeader) {
  // The name has no extension, so the kind of picture has to be recognised from its contents.
  Write("pic", GetParam().bytes);
  SpritePtr sprite = Sprite::Load("pic");
  // A picture that can't be loaded must give null and exactly one error. The early return keeps
  // the size checks below from dereferencing null.
  if (!GetParam().size) {
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(ErrorCount(), 1);
    return;
  }
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, GetParam().size->first);
  EXPECT_EQ(sprite->height, GetParam().size->second);
  EXPECT_EQ(ErrorCount(), 0);
}

// The long inputs probe reading in pieces: "<svg " plus 4090 spaces puts the "w" of width at
// offset 4095, so the word straddles a 4096-byte boundary. Cutting the PNG to 18 bytes ends it in
// the middle of its width. The stroke-width case has a height but neither a width nor a viewBox,
// so it has no usable size. Case names become test names and must stay unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSizeTest,
    ::testing::Values(
        SpriteCase{"SvgAttributes", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"></svg>)",
                   std::pair{120, 80}},
        SpriteCase{"SvgPixelUnitsAndProlog",
                   "<?xml version=\"1.0\"?>\n<svg\n  height='64px'\n  width='32px'>\n<rect width='5' height='5'/></svg>",
                   std::pair{32, 64}},
        SpriteCase{"SvgViewBoxWhenNoSize", R"(<svg viewBox="0 0 300 150"><rect width="9" height="9"/></svg>)",
                   std::pair{300, 150}},
        SpriteCase{"SvgPercentSizeFallsBackToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 50 40"/>)",
                   std::pair{50, 40}},
        SpriteCase{"SvgStrokeWidthIsNotTheWidth", R"(<svg stroke-width="3" height="10"/>)", std::nullopt},
        SpriteCase{"SvgRootTagAfterLongComments", "<!-- " + std::string(10000, 'x') + " -->\n<svg width='7' height='9'/>",
                   std::pair{7, 9}},
        SpriteCase{"SvgRootTagAcrossTheFirstKilobytes",
                   "<svg " + std::string(4090, ' ') + "width='11' height='13'><rect/></svg>", std::pair{11, 13}},
        SpriteCase{"Png", PngHeader(256, 128), std::pair{256, 128}},
        SpriteCase{"TruncatedPng", PngHeader(256, 128).substr(0, 18), std::nullopt},
        SpriteCase{"PngOfZeroWidth", PngHeader(0, 128), std::nullopt},
        SpriteCase{"NotAPicture", "hello", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, MissingSpriteIsReportedOnceAndCached) {
  EXPECT_EQ(Sprite::Load("sprites/none.svg"), nullptr);
  // The second request must add no error, so a failed load is remembered as well as a successful
  // one.
  EXPECT_EQ(Sprite::Load("sprites/none.svg"), nullptr);
  EXPECT_EQ(ErrorCount(), 1);

  Write("sprites/car.svg", R"(<svg width="100" height="200"/>)");
  EXPECT_EQ(Sprite::Load("sprites/car.svg"), Sprite::Load("sprites/car.svg"));
}

TEST_F(RenderTest, ShippedSpritesLoad) {
  // TearDown sets this root anyway, so the test needn't restore the private one.
  Resources::SetRoot(TARMACRUSH_ASSET_DIR);
  SpritePtr coin = Sprite::Load("sprites/items/coin.svg");
  ASSERT_NE(coin, nullptr);
  EXPECT_GT(coin->width, 0);
  EXPECT_GT(coin->height, 0);
}

TEST_F(RenderTest, RendererWorldSizeIsPixelsPerHundredTimesScale) {
  Write("car.svg", R"(<svg width="150" height="300"/>)");
  GameObject* parent = GameObject::Create("Traffic");
  parent->transform.localScale = {2, 2, 1};
  GameObject* car = GameObject::Create("Car", &parent->transform);
  // The negative scale mirrors the car, yet the size must stay positive: 150 / 100 * 2 * 0.5 = 1.5
  // wide and 300 / 100 * 2 * 1 = 6 high. Before a sprite is set the size is zero.
  car->transform.localScale = {-0.5f, 1, 1};
  auto* renderer = car->AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer->worldSize(), (Vector2{0, 0}));
  renderer->sprite = Sprite::Load("car.svg");
  EXPECT_EQ(renderer->worldSize(), (Vector2{1.5f, 6}));
}

// ---- animator ---------------------------------------------------------------

Animator* MakeCarAnimator() {
  auto* animator = GameObject::Create("Car")->AddComponent<Animator>();
  using Motion = AnimatorState::Motion;
  // Drive has no conditions, so it is what remains when both flags are false. When both are true
  // the tests expect GameOver, which stands before Slippery; keep that order when adding states.
  animator->states = {
      {"GameOver", {{"IsGameOver", true}}, Motion::Spin, 720, 1, 1},
      {"Slippery", {{"IsSlippery", true}}, Motion::Wobble, 15, 2, 0},
      {"Drive", {}, Motion::Still, 0, 1, 0},
  };
  return animator;
}

struct StateCase {
  bool slippery, gameOver;
  const char* state;
};

class AnimatorStateTest : public RenderTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AnimatorStateTest, BoolParametersSelectTheState) {
  Animator* animator = MakeCarAnimator();
  animator->SetBool("IsSlippery", GetParam().slippery);
  animator->SetBool("IsGameOver", GetParam().gameOver);
  Frames(1);
  EXPECT_EQ(animator->currentState(), GetParam().state);
  // The parameter keeps its own value even when GameOver hides the Slippery state.
  EXPECT_EQ(animator->GetBool("IsSlippery"), GetParam().slippery);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimatorStateTest,
                         ::testing::Values(StateCase{false, false, "Drive"}, StateCase{true, false, "Slippery"},
                                           StateCase{false, true, "GameOver"}, StateCase{true, true, "GameOver"}));

TEST_F(RenderTest, WobbleAddsToOtherTurnsWithRootMotionAndIsTakenBack) {
  Animator* animator = MakeCarAnimator();
  animator->applyRootMotion = true;
  Transform& car = animator->transform();
  // Lets the animator settle in Drive first, so the wobble's clock starts with the change to
  // Slippery.
  Frames(1);
  animator->SetBool("IsSlippery", true);
  Frames(8);  // near the top of the swing (2 swings per second)
  // 8 frames are 0.133 s, or 0.267 of a swing, which gives about 14.9 of the 15 degrees.
  EXPECT_NEAR(car.localEulerAngles.z, 15 * std::sin(2 * 3.14159265f * 2 * 8 / 60), 0.01f);

  car.localEulerAngles.z += 10;  // a shake turning the car meanwhile
  animator->SetBool("IsSlippery", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Drive");
  // Only the wobble's own share is removed on leaving the state. Restoring a saved angle would
  // give 0 and lose the other 10 degrees.
  EXPECT_NEAR(car.localEulerAngles.z, 10, 0.01f);
}

TEST_F(RenderTest, GameOverSpinPosesTheCarAndComesToRestWithoutRootMotion) {
  Animator* animator = MakeCarAnimator();
  Transform& car = animator->transform();
  // The angle held when the spin begins is the base that the spin is added to.
  car.localEulerAngles.z = 5;
  animator->SetBool("IsGameOver", true);
  Frames(30);
  car.localEulerAngles.z = 100;  // overridden while the state poses the car
  Frames(1);
  const float t = 31 / 60.f;
  // The speed falls evenly from 720 degrees per second to zero over one second. At t = 31/60 the
  // car has turned about 275.9 degrees, so it stands near 280.9 and the 100 written above has no
  // effect.
  EXPECT_NEAR(car.localEulerAngles.z, 5 + 720 * (t - t * t / 2), 0.1f);
  Frames(60);
  // After 91 frames the second is over and the turn stays at 720 * (1 - 1/2) = 360. The angle is
  // expected as 365, not wrapped round to 5.
  EXPECT_NEAR(car.localEulerAngles.z, 5 + 360, 0.01f);
}

TEST_F(RenderTest, UnknownParameterIsReported) {
  Animator* animator = MakeCarAnimator();
  animator->SetBool("IsSlipery", true);
  // Setting a misspelt name must not create it, so it still reads false. The set and the get each
  // log a line, which makes the two expected below.
  EXPECT_FALSE(animator->GetBool("IsSlipery"));
  ASSERT_EQ(Debug::Lines().size(), 2u);
  EXPECT_EQ(Debug::Lines()[0].level, LogLevel::Warning);
  EXPECT_NE(Debug::Lines()[0].message.find("IsSlipery"), std::string::npos);
}

// ---- frame animations on tracks ---------------------------------------------

class SkeletonTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Needs the root chosen by the base SetUp, so it can't run earlier.
    for (int i = 0; i < 4; ++i) Write("coin/" + std::to_string(i) + ".svg", R"(<svg width="10" height="10"/>)");
    skeleton = GameObject::Create("Coin")->AddComponent<SkeletonAnimation>();
    // 6 frames per second: "turn" lasts 4/6 s, "shine" 2/6 s.
    skeleton->state.animations = {{"turn", {"coin/0.svg", "coin/1.svg", "coin/2.svg", "coin/3.svg"}, 6},
                                  {"shine", {"coin/2.svg", "coin/3.svg"}, 6},
                                  {"idle", {"coin/0.svg"}, 6}};
    // Notes each completion as name@frame. Adding 0.5 before the cast rounds to the nearest frame,
    // so a time just short of frame 40 isn't noted as 39.
    skeleton->state.onComplete.AddListener([this] {
      completions.push_back(skeleton->state.lastComplete().animation + "@" +
                            std::to_string(static_cast<int>(Time::time() * 60 + 0.5)));
    });
  }
  // The animation on track 0 at each of the next `frames` frames.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      const std::string now = skeleton->state.CurrentAnimation(0);
      // Keeps changes only: an animation that restarts under the same name appears once.
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    return seen;
  }
  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> completions;
};

TEST_F(SkeletonTest, QueuedAnimationsPlayInOrderAfterEachCompletes) {
  ASSERT_TRUE(skeleton->state.SetAnimation(0, "turn", false));
  ASSERT_TRUE(skeleton->state.AddAnimation(0, "shine", true, 0));
  ASSERT_TRUE(skeleton->state.AddAnimation(0, "idle", false, 0.5f));

  // turn 40 frames; shine completes its first cycle 20 frames later; idle
  // starts 30 frames after that.
  EXPECT_EQ(Watch(120), (std::vector<std::string>{"turn", "shine", "idle"}));
  // Idle begins at frame 90, halfway through shine's third cycle, so shine reports 60 and 80 but
  // not 100. Idle's single picture lasts 10 frames and completes at 100.
  EXPECT_EQ(completions, (std::vector<std::string>{"turn@40", "shine@60", "shine@80", "idle@100"}));
}

TEST_F(SkeletonTest, SetAnimationDropsTheQueueAndFramesFollowTheClock) {
  skeleton->state.SetAnimation(0, "turn", true);
  skeleton->state.AddAnimation(0, "idle", false, 0);
  // Setting the track again removes the queued idle, which would otherwise follow turn's first
  // cycle, and starts turn from its first picture.
  skeleton->state.SetAnimation(0, "turn", true);
  Frames(25);  // 2.5 frames of the animation in
  EXPECT_EQ(skeleton->state.CurrentFrames().at(0)->path, "coin/2.svg");
  Frames(200);
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "turn");
  // 225 frames at 40 per cycle make five full cycles and part of a sixth.
  EXPECT_EQ(completions.size(), 5u);  // every cycle of a loop completes
}

TEST_F(SkeletonTest, UnknownAnimationIsAnErrorAndChangesNothing) {
  skeleton->state.SetAnimation(1, "shine", true);
  EXPECT_FALSE(skeleton->state.SetAnimation(1, "spin", true));
  EXPECT_FALSE(skeleton->state.AddAnimation(0, "spin", true, 0));
  EXPECT_EQ(ErrorCount(), 2);
  // A refused request leaves the animation already on the track playing.
  EXPECT_EQ(skeleton->state.CurrentAnimation(1), "shine");
  EXPECT_EQ(skeleton->state.CurrentAnimation(0), "");
  // Track 0 is empty, track 1 shows its frame.
  const auto frames = skeleton->state.CurrentFrames();
  // The list is indexed by track, so an unused lower track holds a null entry that readers must
  // check for.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], nullptr);
  EXPECT_NE(frames[1], nullptr);
}

// ---- particles --------------------------------------------------------------

ParticleSystem* MakeSparks() {
  // The scope lives until the function returns, so every setting, playOnAwake included, is made
  // before it closes.
  World::BuildScope build;
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->emissionRate = 30;
  sparks->startLifetime = 0.5f;
  sparks->startSpeed = 2;
  sparks->playOnAwake = false;
  return sparks;
}

TEST_F(RenderTest, ParticleSystemStopsEmittingAfterStop) {
  ParticleSystem* sparks = MakeSparks();
  Frames(1);
  EXPECT_FALSE(sparks->isPlaying());
  sparks->Play();
  Frames(12);  // 0.2 s at 30 per second
  EXPECT_TRUE(sparks->isPlaying());
  // 0.2 s * 30 per second = 6 particles, all younger than their 0.5 s lifetime.
  EXPECT_EQ(sparks->particles().size(), 6u);

  sparks->Stop();
  EXPECT_FALSE(sparks->isPlaying());
  Frames(6);
  EXPECT_EQ(sparks->particles().size(), 6u);  // the live ones fly on
  // The front particle has already faded with age.
  EXPECT_LT(sparks->particles().front().color.a, 1);
  // Makes 36 frames since Stop, more than the 30 a particle lives, so even the last one emitted is
  // gone.
  Frames(30);
  EXPECT_TRUE(sparks->particles().empty());
  EXPECT_FALSE(sparks->isAlive());
}

TEST_F(RenderTest, ParticlesRepeatWithTheSameSeed) {
  auto run = [] {
    Random::InitState(7);
    ParticleSystem* sparks = MakeSparks();
    sparks->Play();
    Frames(10);
    std::vector<float> xs;
    for (const Particle& p : sparks->particles()) xs.push_back(p.position.x);
    // The positions are copied out first. The system is then destroyed and given a frame to go, so
    // that it can't draw random numbers during the second run.
    Destroy(&sparks->gameObject());
    Frames(1);
    return xs;
  };
  const std::vector<float> first = run();
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(), first);
}

TEST_F(RenderTest, OneShotParticleSystemEndsAfterItsDuration) {
  ParticleSystem* burst = MakeSparks();
  burst->looping = false;
  burst->duration = 0.25f;
  burst->burstCount = 5;
  burst->Play();
  // The burst is there as soon as Play returns, before any frame runs.
  EXPECT_EQ(burst->particles().size(), 5u);
  // 20 frames are 0.33 s, past the 0.25 s duration.
  Frames(20);
  EXPECT_FALSE(burst->isPlaying());
  const size_t left = burst->particles().size();
  Frames(5);
  // Particles live 30 frames, so some may remain at frame 25; the count just mustn't grow once
  // emission has ended.
  EXPECT_LE(burst->particles().size(), left);
}

}  // namespace
