/*
 * Publishes itself as inst on Awake and, on request, plays a random entry of carBeepSounds, or
 * nothing when sound is off or the list is empty.
 */
#include "population/CarBeepSoundManager.h"

#include "platform/random/Random.h"
#include "run/SoundSwitches.h"

using namespace engine;

void CarBeepSoundManager::Awake() { inst = this; }

void CarBeepSoundManager::PlayrandomSound() {
  if (!sound_switches::SoundIsOn() || carBeepSounds.empty()) return;
  carBeepSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(carBeepSounds.size())))]->Play();
}
