#pragma once
// The guest name the player is signed in under ("NewGUSTName"): created once,
// as "GUEST-" and a number drawn from 100000 up to (not including)
// `drawBelow`, by whichever screen finds it missing first; never replaced
// here.
#include <string>

namespace social {

inline constexpr int kGuestNumberFrom = 100000;
inline constexpr int kGuestNumberBelow = 999999;        // InitializeUnnynet, the main menu
inline constexpr int kTop3GuestNumberBelow = 900000;    // the top-three panel
inline constexpr const char* kFallbackGuestName = "GUEST-123456789";

void GetRandomName(int drawBelow = kGuestNumberBelow);
// The stored guest name, or the fallback when there is none.
std::string StoredGuestName();

}  // namespace social
