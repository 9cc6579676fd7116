#pragma once
// The game's two music loops, written as note tables on a step grid.
#include "platform/audio/Sequencer.h"

namespace engine::synth {

// Upbeat run music: 120 BPM in A minor, square lead over a pumping bass.
Song RunSong();
// Calm main-menu music: 80 BPM in C major, soft triangle lead over pads.
Song MenuSong();

}  // namespace engine::synth
