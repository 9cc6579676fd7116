#pragma once
// The background music object: it lives across scene loads, and the first
// one wins (a later copy, from the menu loaded again, removes itself). The
// menu finds its audio source by the object's tag "BG_Music".
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class BGMusicDDOL : public engine::Script<BGMusicDDOL> {
 public:
  static inline engine::Ref<BGMusicDDOL> Instance;
  void Awake() override;

 private:
  static inline const engine::StaticValues statics_{Instance};
};
