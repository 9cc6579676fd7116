#pragma once
// Steering of one car in a two-player run on one phone: the car follows the
// first finger that went down on its own half of the screen, sideways only,
// strictly between two x limits, lifting a little while the finger is down
// (as the single-player car does). Fingers on the other half belong to the
// other player. The car glides into its start lane first and takes no
// finger until the glide is over; `isLocked` also holds it after its crash.
//
// Sits on the car, next to its Rigidbody. Scene data: side, leftLimitX,
// rightLimitX (world x), startX (the start lane's x), restY, laneX (the
// lanes' x, right to left, for the demo driver); optionally demoDriven (the
// demo driver, when it runs, steers this car) and the durations.
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class SplitScreenSteering : public engine::Script<SplitScreenSteering> {
 public:
  enum class Side { Left, Right };

  Side side = Side::Left;
  float leftLimitX = -2;
  float rightLimitX = 2;
  float startX = 0;
  float restY = 0;
  std::vector<float> laneX;
  float StartMovementDuration = 3;
  bool demoDriven = false;
  // While true fingers are ignored.
  bool isLocked = true;

  // The car the demo driver takes over in this scene, if any.
  static inline engine::Ref<SplitScreenSteering> demoDrivenCar;

  SplitScreenSteering() { RegisterOperation("Unlock", &SplitScreenSteering::Unlock); }

  void Awake() override;
  void Start() override;
  void Update() override;

  void Unlock() { isLocked = false; }
  // Lets go of the finger and takes no other (the car's drive is over).
  void Lock();
  // Whether a point of the screen (pixels from the left) is on this car's half.
  bool OwnsScreenX(float x) const;
  // The finger steering the car now, if any.
  std::optional<int> finger() const { return finger_; }

 private:
  void Follow(float fingerWorldX);
  void Release();

  std::optional<int> finger_;
  float fingerToCar_ = 0;
  static inline const engine::StaticValues statics_{demoDrivenCar};
};
