#pragma once
// The player's two names. "NewGUSTName" is the guest identity the backend
// signs the player in with; it is created once and never replaced. The name
// the player types in the profile is a display name: stored under
// "NewDisplayName", sent to the backend as a rename, and shown wherever the
// menu shows the player's name.
#include <string>

namespace menus {

// The display name when the player chose one, else the guest name.
std::string PlayerDisplayName();

// A typed name as it is kept: blanks trimmed from both ends and cut to
// `characterLimit` code points (0: no limit). Empty when nothing is left.
std::string CleanTypedName(const std::string& typed, int characterLimit);

// Saves a cleaned, non-empty name as the display name and renames the
// player on the backend. A blank name changes nothing; returns whether the
// name was taken.
bool RenamePlayer(const std::string& typed, int characterLimit);

}  // namespace menus
