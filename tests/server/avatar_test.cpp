// Avatar pictures: a generated default until an upload, which is decoded
// before it is kept.

#include "images/Png.h"
#include "support/BackendTest.h"

namespace backend_test {
namespace {

TEST_F(BackendTest, EveryPlayerHasADefaultAvatarUntilAnUploadReplacesIt) {
  Guest player = api.NewGuest("Ann");
  // Raw is given the full path with /v1, while Call below is given its path without that prefix.
  std::string path = "/v1/avatars/" + player.unnyId + ".png";

  Answer generated = api.Raw("GET", path);
  ASSERT_EQ(generated.status, 200);
  auto size = backend::images::CheckPng(generated.body, 512);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 64u);

  std::string upload = backend::images::DefaultAvatar("another look");
  // If the two pictures were equal, the final comparison could not tell an upload from the
  // default.
  ASSERT_NE(upload, generated.body);
  Answer stored = api.Call("PUT", "/players/me/avatar", upload, player.token, "image/png");
  ASSERT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(stored.data()["avatar_url"], server->url() + path);
  // The address stays the same and the bytes come back exactly as uploaded, not re-encoded.
  EXPECT_EQ(api.Raw("GET", path).body, upload);

  // An id without a player gets 404, not a generated picture.
  EXPECT_EQ(api.Raw("GET", "/v1/avatars/00000000-0000-4000-8000-000000000000.png").status, 404);
}

TEST_F(BackendTest, UploadsThatAreNotAcceptablePicturesAreRefused) {
  Guest player = api.NewGuest("Ann");
  std::string png = backend::images::DefaultAvatar("x");
  std::string truncated = png.substr(0, png.size() / 2);
  std::string png8 = png;
  // A PNG ends with a 12-byte IEND chunk, preceded by the 4-byte CRC of the chunk before it, so
  // this byte lies in that chunk's last data bytes. XOR with a non-zero value is certain to change
  // it.
  png8[png8.size() - 20] ^= 0x55;  // a broken checksum in the picture data

  struct Case {
    const char* what;
    std::string body;
    std::string type;
    int status;
    const char* code;
  } cases[] = {
      {"text", "hello", "image/png", 400, "INVALID_IMAGE"},
      {"a cut-off PNG", truncated, "image/png", 400, "INVALID_IMAGE"},
      {"a corrupted PNG", png8, "image/png", 400, "INVALID_IMAGE"},
      {"a PNG sent as JPEG", png, "image/jpeg", 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"300 KiB", std::string(300 * 1024, 'x'), "image/png", 413, "PAYLOAD_TOO_LARGE"},
  };
  // The JPEG row carries an intact PNG, so only its declared type can be refused. The 300 KiB row
  // is not a picture at all, so 413 instead of 400 shows that size is judged before content.
  for (const auto& c : cases) {
    Answer answer = api.Call("PUT", "/players/me/avatar", c.body, player.token, c.type);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.errorCode(), c.code) << c.what;
  }
  // The picture is acceptable here, so the empty token alone must cause the 401.
  EXPECT_EQ(api.Call("PUT", "/players/me/avatar", png, "", "image/png").status, 401);
  // Nothing refused replaced the default picture.
  EXPECT_TRUE(backend::images::CheckPng(api.Raw("GET", "/v1/avatars/" + player.unnyId + ".png").body, 64));
}

}  // namespace
}  // namespace backend_test
