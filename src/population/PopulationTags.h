#pragma once
// Tags and scene names the road population reads besides the run's own
// (run/RunTags.h).
namespace population_tags {

// The zone of the visible road: items and cars that enter it count as seen.
inline constexpr const char* OnScreenZone = "InOrOutTheScreen";
// The walls along the road's edges.
inline constexpr const char* ColumnWall = "CAN_ColumnWall";
// Lane volumes the traffic reads: "Track1" to "Track5", lane i + 1 for entry i.
inline constexpr const char* Tracks[] = {"Track1", "Track2", "Track3", "Track4", "Track5"};

}  // namespace population_tags

namespace population_scenes {

// The online race: the only scene that shares its master's spawn draws, and
// the only one with pairs of shared traffic cars. Every other scene draws
// its own.
inline constexpr const char* MultiplayerScene = "MultiplayerScene";
// The one scene in which the older traffic spawner keeps its lanes narrow.
inline constexpr const char* BluetoothInverseMode = "BluetoothInverseMode";

}  // namespace population_scenes
