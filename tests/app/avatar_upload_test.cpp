// The player sets a picture from the kit's own screen in the backend's
// example scene, through the real game binary and our backend on a free
// port: the picture is stored and shown, and refusals are told in words.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <httplib.h>

#include "support/BackendServer.h"
#include "support/RunGame.h"

namespace {

constexpr const char* kDevGameId = "8a2e6d40-1f3b-4c7a-b5e9-2d7f0a9c6e31";

std::string Bytes(const std::string& file) {
  std::ostringstream out;
  out << std::ifstream(file, std::ios::binary).rdbuf();
  return out.str();
}

// Opens the kit's screen, types `file` into the picture field and presses
// the picture button; returns the report.
nlohmann::json UploadThroughTheScreen(const TempDir& dir, const BackendServer& server, const std::string& file) {
  const std::string script = dir.write("script.json", R"([{"at":1.0,"click":"OpenSocial_Btn"},
                                                          {"at":1.2,"text":")" + file + R"(","into":"UnnyNetAvatarFile"},
                                                          {"at":1.3,"click":"UnnyNetUpload"},
                                                          {"at":2.5,"stop":true}])");
  GameRun run = RunGame("--headless --scene UnnyNet_Example --seconds 5 --profile " + dir.file("profile") +
                            " --script " + script + " --set backend.url=" + server.url() +
                            " --set iplookup.url=" + server.url() + " --set promo.url=" + server.url(),
                        dir.file("report.json"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.json();
}

std::string TextOf(const nlohmann::json& report, const std::string& name) {
  for (const auto& o : report["objects"]) {
    if (o["name"] == name && o.contains("text")) return o["text"];
  }
  return "(not shown)";
}

TEST(AvatarUpload, APictureIsStoredAndShownAndRefusalsAreToldInWords) {
  TempDir dir;
  BackendServer server(dir.file("backend.db"));
  const std::string picture = std::string(TARMACRUSH_TEST_DATA) + "/social/avatar_8x8.png";
  const struct {
    std::string file;
    std::string status;
  } cases[] = {
      {dir.write("notes.png", "not a picture"), "Not saved: the file is not a PNG picture of at most 512 x 512 pixels"},
      {dir.file("missing.png"), "Not saved: cannot read " + dir.file("missing.png")},
      {picture, "Picture saved"},
  };
  nlohmann::json report;
  for (const auto& c : cases) {
    report = UploadThroughTheScreen(dir, server, c.file);
    EXPECT_EQ(TextOf(report, "UnnyNetStatus"), c.status) << c.file;
  }

  // The same player all along (one profile); the server serves its picture.
  const std::string player = report["prefs"][std::string("UnnyNet.PlayerId.") + kDevGameId]["value"];
  httplib::Client client(server.url());
  const auto served = client.Get("/v1/avatars/" + player + ".png");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->status, 200);
  EXPECT_EQ(served->body, Bytes(picture));
}

}  // namespace
