#pragma once
// A text label whose text comes from the localisation tables by key. Each
// refresh writes the value in the manager's language and applies the
// overrides set for that language (fields without a suffix: Arabic; E or
// _E: English). Arabic text is shaped and drawn in the shared Arabic font
// (SetArabicFont); English text in englishFont.
//
// The position and rotation overrides add to the current values, so they
// are applied again at every refresh. Position and size act on the label's
// RectTransform.
//
// Scene data: every field; key at least.
#include <string>

#include "platform/core/Color.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/state/ProcessState.h"

class LocalizedText : public engine::Script<LocalizedText> {
 public:
  std::string key;
  // Alignment, middle row: when several are set, Left wins over Right over Center.
  bool Left = true, Right = false, Center = false;
  bool LeftE = false, RightE = true, CenterE = false;
  bool Manual = false;
  int Size = 0;
  bool Manual_E = false;
  int Size_E = 0;
  bool usemanaualcolor = false;
  engine::Color meshcolor;
  bool usemanaualcolor_E = false;
  engine::Color meshcolor_E;
  bool ManualScale = false;
  float Width = 0, Hieght = 0;
  bool ManualScaleE = false;
  float WidthE = 0, HieghtE = 0;
  bool ManualPosition = false;
  float ManualPositionX = 0, ManualPositionY = 0;
  bool ManualPositionE = false;
  float ManualPositionX_E = 0, ManualPositionY_E = 0;
  bool line = false;  // line spacing override, both languages
  int spaceLine = 0;
  std::string englishFont = "english";
  std::string arabicFont;  // the shared Arabic font, taken at each Arabic refresh
  // Rotation in degrees, added to the x, y, z components of the current
  // local rotation quaternion (all 0 for an unturned label).
  bool ManualRotation = false;
  float ManualRotationX = 0, ManualRotaionY = 0, ManualRotaionZ = 0;
  bool ManualRotationE = false;
  float ManualRotationX_E = 0, ManualRotationY_E = 0, ManualRotationZ_E = 0;

  // The last label created.
  static inline engine::Ref<LocalizedText> ins;

  LocalizedText();

  void Awake() override { ins = this; }
  // Refreshes once; on failure the label keeps its scene text.
  void Start() override;

  // Refreshes this label from the manager in use. While the current language
  // has no table (not loaded, or the load failed) the label is left as it is.
  void ChangeValue();
 private:
  static inline const engine::StaticValues statics_{ins};
};
