#pragma once
// The shared fonts every label switch takes its font from. Fonts are the
// names the window backend maps to font files.
//
// Scene data: NewArabicFont, NewEnglishFont.
#include <string>

#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class SetArabicFont : public engine::Script<SetArabicFont> {
 public:
  std::string NewArabicFont = "arabic";
  std::string NewEnglishFont = "english";

  static inline engine::Ref<SetArabicFont> inst;

  void Awake() override { inst = this; }
 private:
  static inline const engine::StaticValues statics_{inst};
};
