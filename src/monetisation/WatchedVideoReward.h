#pragma once
// What a watched rewarded video earns, by the active scene: coins in the
// main menu, the continue of the run in a run scene while its continue
// panel is up, nothing anywhere else. The SDK's own reward amount and type
// are not used.

inline constexpr int kWatchedVideoMenuCoins = 8;

void GrantWatchedVideoReward();
