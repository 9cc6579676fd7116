#pragma once
// Named frame animations played on numbered tracks: the stand-in for
// skeletal animation. Each animation (scene data) is a list of sprite paths
// shown at frameRate frames per second.
//
//  - SetAnimation(track, name, loop) plays `name` on the track at once and
//    drops what was queued there.
//  - AddAnimation(track, name, loop, delay) queues `name` behind the last
//    entry of the track: it starts `delay` seconds after that entry
//    completes its first play (one cycle of a looping one). On an empty
//    track it starts after `delay` seconds.
//  - Each time an entry finishes a play (every cycle when looping),
//    onComplete runs with lastComplete() telling which one. A finished
//    entry that does not loop holds its last frame until replaced.
// Tracks are drawn in ascending order, each showing its current frame.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"

namespace engine {

struct FrameAnimation {
  std::string name;
  std::vector<std::string> frames;  // sprite paths under assets/
  float frameRate = 12;

  float duration() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
};

struct TrackEntry {
  std::string animation;
  bool loop = false;
  float delay = 0;  // queued entries: seconds after the one before completes
  float time = 0;   // seconds played
  int track = 0;
};

class AnimationState {
 public:
  std::vector<FrameAnimation> animations;
  float timeScale = 1;
  Signal onComplete;

  // False (with an error logged) for an unknown animation name.
  bool SetAnimation(int track, const std::string& name, bool loop);
  bool AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }
  // Empty when the track plays nothing.
  std::string CurrentAnimation(int track) const;
  const TrackEntry* Current(int track) const;
  const TrackEntry& lastComplete() const { return lastComplete_; }

  // Advances every track by dt seconds (x timeScale).
  void Update(float dt);
  // The frame each track shows, in track order (null for an empty track or
  // a frame whose picture is missing).
  std::vector<SpritePtr> CurrentFrames() const;

 private:
  struct Track {
    bool playing = false;
    TrackEntry current;
    float waited = 0;  // on an idle track: time since something was queued
    int serial = 0;    // grows with every entry started
    std::deque<TrackEntry> queue;
  };
  const FrameAnimation* Find(const std::string& name) const;
  Track& At(int track);
  void Advance(size_t track, float dt);
  std::vector<Track> tracks_;
  TrackEntry lastComplete_;
};

}  // namespace engine
