#pragma once
// Tags of the run's objects (exact literals the scenes give their objects).
namespace run_tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* TrafficCar = "Enimey_Car_Empalance";
inline constexpr const char* Obstacles = "Obstacles";
inline constexpr const char* OilSpot = "OilSpot";
inline constexpr const char* CollectedCoin = "CollectedCoin";
inline constexpr const char* SpeedUpPowerUps = "SpeedUpPowerUps";
inline constexpr const char* GasCan = "GasCan";
inline constexpr const char* BarrelCan = "BarrelCan";
inline constexpr const char* Spawner = "Spawner";
inline constexpr const char* SwitchRoad = "SwitchRoad";
// Lane volumes "Way1" to "Way5", lane i + 1 for entry i of the car's lane flags.
inline constexpr const char* Ways[] = {"Way1", "Way2", "Way3", "Way4", "Way5"};

}  // namespace run_tags
