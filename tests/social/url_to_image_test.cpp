/*
 * Runs the UrlToImage coroutine against a local server with one good picture and several bad
 * answers, and checks whether the image's sprite is replaced. The tests start it on a component,
 * then step frames until the routine count is back to zero or the sprite has changed.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/http/LoopbackServer.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Image.h"
#include "social/SocialFixture.h"
#include "social/UrlToImage.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it gives the tests a component to start the coroutine on.
class Downloader : public Script<Downloader> {};

class UrlToImageTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    server.routes().Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Png(), "image/png");
    });
    server.routes().Get("/gone.png", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content(Png(), "image/png");  // a picture, but not the answer asked for
    });
    server.routes().Get("/page.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>sign in first</html>", "text/html");
    });
    server.routes().Get("/cut.png", [](const httplib::Request&, httplib::Response& res) {
      // Cuts the 75 bytes at 50. The signature and header take the first 33, so they are whole,
      // and the break falls inside the pixel data: it looks like a PNG but cannot be fully
      // decoded.
      res.set_content(Png().substr(0, 50), "image/png");
    });
    server.Start();
  }
  void TearDown() override {
    server.Stop();
    SocialTest::TearDown();
  }
  LoopbackServer server;
};

TEST_F(UrlToImageTest, OnlyAWholePictureReplacesTheImage) {
  struct Case {
    const char* what;
    std::string url;
    bool replaced;
  };
  const Case cases[] = {
      {"a picture", server.url("/avatar.png"), true},
      {"not found", server.url("/gone.png"), false},
      {"a web page", server.url("/page.png"), false},
      {"cut off", server.url("/cut.png"), false},
      {"no server", "http://127.0.0.1:1/avatar.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the failure line of an earlier case would satisfy the log check below.
    Debug::Clear();
    GameObject* go = GameObject::Create("Row");
    auto* image = go->AddComponent<Image>();
    // This pointer keeps the old sprite alive, so a new one cannot have the same address and the
    // comparison holds.
    auto before = std::make_shared<Sprite>();
    image->sprite = before;
    auto* owner = go->AddComponent<Downloader>();
    owner->StartCoroutine(social::UrlToImage(c.url, image));
    // Ends on either outcome: a new sprite, or a finished routine that left the old one.
    ASSERT_TRUE(FramesUntil([&] { return image->sprite != before || Routines::Count() == 0; }));
    if (c.replaced) {
      ASSERT_NE(image->sprite, before);
      // Png() is 2 pixels wide; the pivot is the middle of the picture.
      EXPECT_EQ(image->sprite->width, 2);
      EXPECT_EQ(image->sprite->pivot.x, 0.5f);
      EXPECT_EQ(image->sprite->pixelsPerUnit, 100);
    } else {
      EXPECT_EQ(image->sprite, before);
      EXPECT_TRUE(Logged("Avatar download")) << "the failure is logged";
    }
    // Removes the row and its routine's owner, so the next case begins with neither.
    Destroy(go);
    Frames(1);
  }
}

TEST_F(UrlToImageTest, AMissingAddressDoesNothing) {
  GameObject* go = GameObject::Create("Row");
  auto* image = go->AddComponent<Image>();
  go->AddComponent<Downloader>()->StartCoroutine(social::UrlToImage(std::nullopt, image));
  // No frame has been stepped, so the coroutine must have ended inside StartCoroutine, before any
  // wait.
  EXPECT_EQ(Routines::Count(), 0u);
  EXPECT_EQ(image->sprite, nullptr);
}

TEST_F(UrlToImageTest, ARowDestroyedDuringTheDownloadIsLeftAlone) {
  GameObject* go = GameObject::Create("Row");
  auto* image = go->AddComponent<Image>();
  // Another object carries the coroutine, so destroying the row does not end it. It has to notice
  // by itself that the image is gone when the answer comes.
  GameObject::Create("Loader")->AddComponent<Downloader>()->StartCoroutine(
      social::UrlToImage(server.url("/avatar.png"), image));
  Destroy(go);
  // The image pointer is not used from here on; the test asks only that the routine ends.
  EXPECT_TRUE(FramesUntil([] { return Routines::Count() == 0; }));
}

}  // namespace
