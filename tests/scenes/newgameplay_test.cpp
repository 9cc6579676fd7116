// The run scene as a player drives it, through the headless game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

GameRun Run(const TempDir& dir, const std::string& options, double seconds, const std::string& script = "") {
  std::string args = "--headless --scene NewGamePlay " + options + " --seconds " + std::to_string(seconds) +
                     " --profile " + dir.file("profile");
  if (!script.empty()) args += " --script " + dir.write("script.json", script);
  GameRun run = RunGame(args, dir.file("report.json"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run;
}

GameRun Drive(const TempDir& dir, double seconds, const std::string& script = "") {
  return Run(dir, "--seed 5", seconds, script);
}

// The demo driver steering with seed 4 lasts well past 180 s of real time.
GameRun Autopilot(const TempDir& dir, double seconds) { return Run(dir, "--autopilot --seed 4", seconds); }

float CarX(const nlohmann::json& r) { return Object(r, "PlayerCar")["x"].get<float>(); }
float MarkerX(const nlohmann::json& r, int i) {
  return Object(r, "LaneMarkers/Marker" + std::to_string(i))["x"].get<float>();
}

TEST(NewGamePlay, AHundredSecondsWidenTheRoadAndChangeItsPictures) {
  TempDir dir;
  // Steered, so that the traffic does not end the run first.
  const auto r = Autopilot(dir, 100).json();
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

// Game time the run was driven for: up to its stop (the distance, whole
// seconds, written when it stopped) or to the end.
double DrivenTime(const nlohmann::json& r) {
  const auto& prefs = r["prefs"];
  if (prefs["IsGameOverHappened"]["value"] == "true") return prefs["Distancetraveled"]["value"].get<double>() + 1;
  return r["gameTime"].get<double>();
}

// Ticks of a timer first due at `first`, then every `period`, by time t.
int Ticks(double first, double period, double t) { return t < first ? 0 : static_cast<int>((t - first) / period) + 1; }

int Created(const nlohmann::json& r, const std::string& tag) { return r["counters"].value(tag, 0); }

// Between `low` and `high`, both included.
void ExpectWithin(int value, double low, double high, const std::string& what) {
  EXPECT_GE(value, low) << what;
  EXPECT_LE(value, high) << what;
}

// The road's population follows the timers of the run's spawners: traffic
// waves every 2.4 s from 5 s (1.2 cars a wave on average), coins every 3.5 s
// from 3.5 s, coin shapes of 5 or 6 coins every 5.5 s from 5.5 s, speed-ups
// every 10 s from 7.5 s, and every 4.5 s from 5 s an obstacle or (two times
// in five) an oil spot; no cans. Counts may be off by a tick at either end.
TEST(NewGamePlay, TheDemoDriversRunGetsTrafficAndItemsOnTheirTimers) {
  TempDir dir;
  const auto r = Autopilot(dir, 180).json();
  const double t = DrivenTime(r);
  ASSERT_GT(t, 60) << "a run this short says little about the timers";

  const int waves = Ticks(5, 2.4, t);
  const double carsSpread = 5 * 0.6 * std::sqrt(waves) + 2;
  ExpectWithin(Created(r, "Enimey_Car_Empalance"), 1.2 * waves - carsSpread, 1.2 * waves + carsSpread, "traffic");

  const int fewestCoins = Ticks(3.5, 3.5, t - 1) + 5 * Ticks(5.5, 5.5, t - 1);
  const int mostCoins = Ticks(3.5, 3.5, t + 1) + 6 * Ticks(5.5, 5.5, t + 1);
  ExpectWithin(Created(r, "CollectedCoin"), fewestCoins, mostCoins, "coins");
  ExpectWithin(Created(r, "SpeedUpPowerUps"), Ticks(7.5, 10, t - 1), Ticks(7.5, 10, t + 1), "speed-ups");

  const int obstacles = Created(r, "Obstacles"), oil = Created(r, "OilSpot");
  ExpectWithin(obstacles + oil, Ticks(5, 4.5, t - 1), Ticks(5, 4.5, t + 1), "obstacles and oil");
  const double hazards = obstacles + oil;
  const double oilSpread = 5 * std::sqrt(hazards * 0.4 * 0.6);
  ExpectWithin(oil, 0.4 * hazards - oilSpread, 0.4 * hazards + oilSpread, "oil");
  // The single-player run brings no energy or fuel cans.
  EXPECT_EQ(Created(r, "GasCan"), 0);
  EXPECT_EQ(Created(r, "BarrelCan"), 0);

  if (r["prefs"]["IsGameOverHappened"]["value"] == "true") {
    const std::string coins = Object(r, "GameCanvas/InRunDisplay/CoinsPanel/CoinsText")["text"];
    EXPECT_EQ(r["prefs"]["MoneySocre1"]["value"].get<int>(), std::stoi(coins));
  }
}

// Long enough for the ever faster road to stop the demo driver: after the
// stop nothing more is created, and the run's coins were banked.
TEST(NewGamePlay, NothingIsCreatedAfterTheRunStops) {
  TempDir dir;
  const auto first = Autopilot(dir, 300).json();
  TempDir otherDir;
  const auto later = Autopilot(otherDir, 330).json();
  for (const auto* r : {&first, &later}) {
    ASSERT_EQ((*r)["prefs"]["IsGameOverHappened"]["value"], "true") << "the run did not stop";
    const std::string coins = Object(*r, "GameCanvas/InRunDisplay/CoinsPanel/CoinsText")["text"];
    EXPECT_GT(std::stoi(coins), 0);
    EXPECT_EQ((*r)["prefs"]["MoneySocre1"]["value"].get<int>(), std::stoi(coins));
  }
  EXPECT_EQ(first["prefs"]["Distancetraveled"], later["prefs"]["Distancetraveled"]);
  for (const char* tag :
       {"Enimey_Car_Empalance", "CollectedCoin", "SpeedUpPowerUps", "Obstacles", "OilSpot", "GasCan", "BarrelCan"}) {
    EXPECT_EQ(Created(first, tag), Created(later, tag)) << tag;
  }
}

}  // namespace
