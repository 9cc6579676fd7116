#pragma once
// The objects that live across scene loads, created by the first scene
// that needs them and found again by the scenes after it: the menu's music
// (tagged "BG_Music"), the scene loader with its progress bar, and the
// jingle of a run's start, which plays on through the load it precedes.
#include "platform/audio/AudioSource.h"

namespace scenes::kit {

void EnsureMenuMusic();
void EnsureSceneLoader();
engine::AudioSource* EnsureStartJingle();

}  // namespace scenes::kit
