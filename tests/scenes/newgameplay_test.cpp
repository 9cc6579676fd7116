// The run scene as a player drives it, through the headless game.
#include <gtest/gtest.h>

#include <cmath>

#include "support/RunGame.h"

namespace {

const nlohmann::json& Object(const nlohmann::json& report, const std::string& path) {
  for (const auto& o : report["objects"]) {
    if (o["path"] == path) return o;
  }
  static const nlohmann::json none;
  ADD_FAILURE() << "no active object " << path;
  return none;
}

GameRun Drive(const TempDir& dir, double seconds, const std::string& script = "") {
  std::string args = "--headless --scene NewGamePlay --seed 5 --seconds " + std::to_string(seconds) +
                     " --profile " + dir.file("profile");
  if (!script.empty()) args += " --script " + dir.write("script.json", script);
  GameRun run = RunGame(args, dir.file("report.json"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run;
}

float CarX(const nlohmann::json& r) { return Object(r, "PlayerCar")["x"].get<float>(); }
float MarkerX(const nlohmann::json& r, int i) {
  return Object(r, "LaneMarkers/Marker" + std::to_string(i))["x"].get<float>();
}

TEST(NewGamePlay, AHundredSecondsWidenTheRoadAndChangeItsPictures) {
  TempDir dir;
  const auto r = Drive(dir, 100).json();
  EXPECT_EQ(r["scene"], "NewGamePlay");
  // The distance is whole seconds of game time driven (the clock starts with
  // the first physics step).
  const int shown = std::stoi(Object(r, "GameCanvas/InRunDisplay/DistancePanel/DistanceText")["text"].get<std::string>());
  EXPECT_EQ(shown, static_cast<int>(std::floor(r["gameTime"].get<double>() - 0.02)));
  // Four lanes: the camera zoomed out and the lane markers moved apart.
  EXPECT_FLOAT_EQ(r["camera"]["orthographicSize"].get<float>(), 10.0f);
  EXPECT_FLOAT_EQ(MarkerX(r, 0), 2.64f);
  EXPECT_GT(r["prefs"]["CurrentRoad"]["value"].get<int>(), 0);
  EXPECT_EQ(r["prefs"]["GamesPlayed"]["value"], 1);
  EXPECT_EQ(r["prefs"]["IsGameOverHappened"]["value"], "false");
}

// Puts the finger down, drags a little inwards (the glide may have left the
// car on a limit), then on past the edge in small steps, as a thumb does.
std::string DragBeyondTheEdge(float direction) {
  std::string steps = R"([{"at":4.0,"touch":"down","x":0.5,"y":0.8})";
  double at = 4.0;
  auto move = [&](double x) {
    at += 1.0 / 30;
    steps += R"(,{"at":)" + std::to_string(at) + R"(,"touch":"move","x":)" + std::to_string(x) + R"(,"y":0.8})";
  };
  const double inwards = 0.5 - direction * 0.1;
  move(inwards);
  for (int i = 1; i <= 40; ++i) move(inwards + direction * i * 0.02);
  at += 0.1;
  return steps + R"(,{"at":)" + std::to_string(at) + R"(,"touch":"up","x":0.5,"y":0.8}])";
}

TEST(NewGamePlay, DraggingFarPastTheEdgesKeepsTheCarStrictlyInside) {
  TempDir dir;
  for (float direction : {-1.0f, 1.0f}) {
    const auto r = Drive(dir, 6.0, DragBeyondTheEdge(direction)).json();
    const float car = CarX(r);
    EXPECT_LT(car, MarkerX(r, 0)) << direction;  // right limit: marker 0
    EXPECT_GT(car, MarkerX(r, 3)) << direction;  // left limit on three lanes: marker 3
    // It got close to the edge it was dragged towards.
    EXPECT_GT(std::fabs(car), 1.3f) << direction;
  }
}

TEST(NewGamePlay, ATouchDuringTheEntryGlideDoesNothing) {
  TempDir dir;
  const auto glided = Drive(dir, 3.5).json();
  const auto touched = Drive(dir, 3.5, R"([
      {"at":0.5,"touch":"down","x":0.5,"y":0.8},
      {"at":1.0,"touch":"move","x":0.05,"y":0.8},
      {"at":2.9,"touch":"up","x":0.05,"y":0.8}
    ])").json();
  EXPECT_FLOAT_EQ(CarX(touched), CarX(glided));
  // The glide ends on a lane marker.
  bool onMarker = false;
  for (int i = 0; i < 4; ++i) onMarker |= std::fabs(CarX(glided) - MarkerX(glided, i)) < 1e-3f;
  EXPECT_TRUE(onMarker) << CarX(glided);
}

}  // namespace
