/*
 * Plays named frame animations on numbered tracks, each with a current entry and a queue.
 * SetAnimation and AddAnimation fill the tracks, Update moves them on through Advance, and
 * CurrentFrames turns the time played into sprites. Advance carries time left over at a hand-over
 * into the next entry, so a long frame does not delay what follows.
 */
#include "platform/render/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Debug.h"

namespace engine {

namespace {
// Frame times add up with rounding error; a play that is this close to its
// end counts as finished.
constexpr float kEpsilon = 1e-4f;

// Counts the plays finished by `time`. With a duration of 0.5 and a time of 1.2 a looping entry
// has done 2, one that does not loop 1. An animation without length counts as done at once.
int PlaysDone(const TrackEntry& e, float time, float duration) {
  if (duration <= 0) return 1;
  const int plays = static_cast<int>(std::floor((time + kEpsilon) / duration));
  return e.loop ? plays : std::min(plays, 1);
}
}  // namespace

const FrameAnimation* AnimationState::Find(const std::string& name) const {
  for (const FrameAnimation& a : animations) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// Grows the list up to the track asked for, which can move the tracks and leave older references
// dangling. A negative number means track 0.
AnimationState::Track& AnimationState::At(int track) {
  const size_t i = static_cast<size_t>(std::max(track, 0));
  if (tracks_.size() <= i) tracks_.resize(i + 1);
  return tracks_[i];
}

bool AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (!Find(name)) {
    Debug::LogError("Animation '" + name + "' not found");
    return false;
  }
  Track& t = At(track);
  t.queue.clear();
  t.playing = true;
  t.current = {name, loop, 0, 0, track};
  // Raised even when the same animation starts again, so an Advance under way can see that its
  // entry was replaced.
  ++t.serial;
  return true;
}

bool AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!Find(name)) {
    Debug::LogError("Animation '" + name + "' not found");
    return false;
  }
  Track& t = At(track);
  // The wait starts with the first entry queued on an idle track; adding more does not restart it.
  if (!t.playing && t.queue.empty()) t.waited = 0;
  t.queue.push_back({name, loop, delay, 0, track});
  return true;
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)] = {};
}

std::string AnimationState::CurrentAnimation(int track) const {
  const TrackEntry* e = Current(track);
  return e ? e->animation : std::string();
}

const TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  const Track& t = tracks_[static_cast<size_t>(track)];
  return t.playing ? &t.current : nullptr;
}

void AnimationState::Update(float dt) {
  if (dt <= 0 || timeScale <= 0) return;
  for (size_t i = 0; i < tracks_.size(); ++i) Advance(i, dt * timeScale);
}

// Plays `dt` seconds of track i: completions, then the hand-over to the
// next queued entry with any time left over. Listeners of onComplete may
// change the track; then the rest of this frame is theirs.
void AnimationState::Advance(size_t i, float dt) {
  float remaining = dt;
  // Each step is one start or hand-over. The cap ends the frame when many entries without length
  // or delay follow each other.
  for (int guard = 0; guard < 64; ++guard) {
    Track& t = tracks_[i];
    if (!t.playing) {
      if (t.queue.empty()) return;
      t.waited += remaining;
      if (t.waited + kEpsilon < t.queue.front().delay) return;
      // The overshoot is played: with a delay of 0.5 and 0.6 waited, the entry starts 0.1 seconds
      // in.
      remaining = std::max(0.f, t.waited - t.queue.front().delay);
      t.current = t.queue.front();
      t.current.time = 0;
      t.queue.pop_front();
      t.playing = true;
      ++t.serial;
      continue;
    }
    const FrameAnimation* animation = Find(t.current.animation);
    const float duration = animation ? animation->duration() : 0;
    const float before = t.current.time;
    t.current.time += remaining;
    remaining = 0;
    float end = t.current.time;
    const bool handOver = !t.queue.empty();
    const float startNext = duration + (handOver ? t.queue.front().delay : 0);
    // Plays past the hand-over belong to the next entry. If a loop of 1 second with a follower at
    // delay 0 goes from 0.9 to 1.3, one completion is reported and 0.3 is carried over.
    if (handOver) end = std::min(end, startNext);
    const int serial = t.serial;
    // An entry that has not moved yet has no plays done, so an animation without length still
    // reports its one completion.
    const int donePlays = before > 0 ? PlaysDone(t.current, before, duration) : 0;
    for (int play = donePlays; play < PlaysDone(t.current, end, duration); ++play) {
      lastComplete_ = tracks_[i].current;
      onComplete.Invoke();
      if (i >= tracks_.size() || tracks_[i].serial != serial) return;
    }
    Track& now = tracks_[i];
    if (!handOver || now.current.time + kEpsilon < startNext) return;
    remaining = std::max(0.f, now.current.time - startNext);
    now.current = now.queue.front();
    now.current.time = 0;
    now.queue.pop_front();
    ++now.serial;
  }
}

std::vector<SpritePtr> AnimationState::CurrentFrames() const {
  std::vector<SpritePtr> frames;
  for (const Track& t : tracks_) {
    const FrameAnimation* a = t.playing ? Find(t.current.animation) : nullptr;
    if (!a || a->frames.empty()) {
      // An empty slot keeps each frame's position equal to its track number.
      frames.push_back(nullptr);
      continue;
    }
    const int n = static_cast<int>(a->frames.size());
    // The small addition keeps a time just short of a frame's start from showing the frame before.
    // At 12 frames per second, 0.25 seconds gives frame 3.
    int index = static_cast<int>(std::floor(t.current.time * a->frameRate + kEpsilon));
    // With 8 frames, index 10 shows frame 2 when looping and holds frame 7 otherwise.
    index = t.current.loop ? index % n : std::min(index, n - 1);
    frames.push_back(Sprite::Load(a->frames[static_cast<size_t>(std::max(index, 0))]));
  }
  return frames;
}

}  // namespace engine
