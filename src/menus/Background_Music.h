#pragma once
// Keeps a sound's (root) object across scene loads, so a jingle started
// just before a load plays to its end in the next scene. Like DDOL, a copy
// from a scene loaded again removes itself at creation.
#include "platform/routines/MonoBehaviour.h"

class Background_Music : public engine::Script<Background_Music> {
 public:
  void Awake() override;
};
