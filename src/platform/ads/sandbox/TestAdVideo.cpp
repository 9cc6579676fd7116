/*
 * Moves the test video on from the engine clock at each Update and, at its end, shows the close
 * button before calling onFinished.
 */
#include "platform/ads/sandbox/TestAdVideo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/time/Time.h"

namespace engine {

void TestAdVideo::Update() {
  if (finished_) return;
  const double elapsed = Time::unscaledTime() - startedAt;
  // The margin absorbs rounding in the clock values, and a length of 0 goes straight to the end
  // without reaching the division.
  if (elapsed + 1e-6 < seconds) {
    progress->SetFillAmount(static_cast<float>(elapsed / seconds));
    countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds - elapsed))) + " s";
    return;
  }
  finished_ = true;
  progress->SetFillAmount(1);
  countdown->text = "Reward earned";
  closeButton->SetActive(true);
  if (onFinished) onFinished();
}

}  // namespace engine
