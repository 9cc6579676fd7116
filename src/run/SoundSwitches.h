#pragma once
// The two sound keys ("OnOff_MusicS", "OnOff_MusicBGGame"), which the sound
// button flips together. A key that reads "true", or that the player never
// set (a fresh install), is on; sound plays only while both are on.
namespace sound_switches {

bool IsOn(const char* key);
bool SoundIsOn();

}  // namespace sound_switches
