/*
 * Builds the two songs as plain data for the sequencer to render. Each note row holds its start
 * step, the steps it is held and its MIDI number; the inner braces of a voice are attack, decay,
 * sustain and release. Nothing here checks that the tables agree, so the notes, roots per bar and
 * chords have to be kept in line with the song's step count by hand.
 */
#include "platform/audio/Songs.h"

namespace engine::synth {

namespace {

// Three-note chords, one per bar, as a sustained pad.
std::vector<Note> Pads(const std::vector<std::vector<int>>& chords, int stepsPerBar) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    // All notes of a chord share one start step: with 8 steps per bar, bar 2 starts at step 16.
    for (int midi : chords[bar]) notes.push_back({static_cast<int>(bar) * stepsPerBar, stepsPerBar, midi});
  }
  return notes;
}

}  // namespace

Song RunSong() {
  // Four bars of sixteenth-note steps: Am, F, C, G.
  const Voice lead{Wave::Square, 0.25f, {0.005f, 0.12f, 0.5f, 0.06f}, 0.22f, 5000};
  const Voice bass{Wave::Square, 0.5f, {0.003f, 0.08f, 0.6f, 0.03f}, 0.25f, 1500};
  const std::vector<Note> melody = {
      {0, 2, 76},  {2, 2, 81},  {4, 2, 79},  {6, 2, 76},  {8, 2, 74},  {10, 4, 76}, {14, 2, 72},
      {16, 2, 72}, {18, 2, 77}, {20, 2, 76}, {22, 2, 72}, {24, 4, 69}, {28, 2, 72}, {30, 2, 74},
      {32, 2, 76}, {34, 2, 79}, {36, 2, 84}, {38, 2, 79}, {40, 4, 76}, {44, 2, 79}, {46, 2, 76},
      {48, 2, 74}, {50, 2, 79}, {52, 2, 83}, {54, 2, 81}, {56, 4, 79}, {60, 2, 74}, {62, 2, 71},
  };
  // 8 s over 64 steps is 0.125 s a step, four to a beat. Four bass roots of 16 steps fill the 64.
  return Song{8.0, 64,
              {{lead, melody}, {bass, OctaveBass({45, 41, 48, 43}, 16, 2)}},
              {{Drum::Kick, "x.......x.x.....", 0.6f},
               {Drum::Snare, "....x.......x...", 0.45f},
               {Drum::HiHat, "x.x.x.x.x.x.x.x.", 0.15f}}};
}

Song MenuSong() {
  // Four bars of eighth-note steps: C, Am, F, G.
  const Voice lead{Wave::Triangle, 0.5f, {0.02f, 0.4f, 0.6f, 0.25f}, 0.35f, 6000};
  // The 0.8 s release outlasts the bar, so each chord fades under the next one's slow attack.
  const Voice pad{Wave::Triangle, 0.5f, {0.4f, 0, 1, 0.8f}, 0.1f, 1500};
  const Voice bass{Wave::Square, 0.5f, {0.01f, 0.3f, 0.5f, 0.2f}, 0.2f, 500};
  const std::vector<Note> melody = {
      {0, 2, 67},  {2, 2, 72},  {4, 3, 76},  {7, 1, 74},  {8, 2, 72},  {10, 2, 69}, {12, 4, 76},
      {16, 2, 69}, {18, 2, 72}, {20, 3, 77}, {23, 1, 76}, {24, 3, 74}, {27, 1, 71}, {28, 2, 74},
      {30, 2, 71},
  };
  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  // 12 s over 32 steps is 0.375 s a step, two to a beat. The bass plays each root once, then its
  // octave.
  return Song{12.0, 32,
              {{lead, melody}, {pad, Pads(chords, 8)}, {bass, OctaveBass({48, 45, 41, 43}, 8, 4)}},
              {{Drum::Kick, "x.......", 0.35f}, {Drum::HiHat, "..x...x.", 0.07f}}};
}

}  // namespace engine::synth
