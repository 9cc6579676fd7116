#pragma once
// A traffic car's lane reader: on entering a lane volume "Track1" to
// "Track5" it sets the car's lane flags to that lane alone. It sits on the
// car's object, whose collider meets the lane volumes.
#include "platform/routines/MonoBehaviour.h"

class WhichTrachTheCarIn : public engine::Script<WhichTrachTheCarIn> {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
