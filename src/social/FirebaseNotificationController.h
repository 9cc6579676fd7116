#pragma once
// Checks the push service's dependencies before its first frame; when the
// check completes, whatever its outcome, logs it and switches usage
// statistics on.
#include "platform/routines/MonoBehaviour.h"

class FirebaseNotificationController : public engine::Script<FirebaseNotificationController> {
 public:
  void Start() override;
};
