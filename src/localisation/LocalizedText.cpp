/*
 * Writes a label's text, font and overrides for the manager's current language. Start and the
 * manager's ChangeAllTexts both come through ChangeValue, which looks up the key, picks the field
 * set for the language and passes it to Apply before writing the text. Apply changes the label in
 * place, so its additive overrides build on the result of the previous refresh.
 */
#include "localisation/LocalizedText.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "localisation/LocalizationManager.h"
#include "localisation/SetArabicFont.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/log/Debug.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Placeholders.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int kArabic = 1;

// One language's overrides, taken from the matching set of fields.
struct LabelOverrides {
  // Filled by position in ChangeValue, so the member order here must match both lists there.
  // Swapping two neighbouring flags, such as center and right, would still compile.
  bool line;
  int lineSpacing;
  bool size;
  int fontSize;
  bool colour;
  Color color;
  bool rect;
  Vector2 rectSize;
  bool move;
  Vector2 offset;
  bool center, right, left;
  bool rotate;
  Vector3 rotation;
};

// x, y, z of the quaternion for Euler angles in degrees, turned z first,
// then x, then y.
Vector3 QuaternionXYZ(Vector3 eulerDegrees) {
  // Converts degrees to radians and halves them in one factor, as quaternions use half angles. A
  // turn of (0, 0, 90) gives cz = sz = 0.707 and so (0, 0, 0.707).
  const double half = std::numbers::pi / 360.0;
  const double cx = std::cos(eulerDegrees.x * half), sx = std::sin(eulerDegrees.x * half);
  const double cy = std::cos(eulerDegrees.y * half), sy = std::sin(eulerDegrees.y * half);
  const double cz = std::cos(eulerDegrees.z * half), sz = std::sin(eulerDegrees.z * half);
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz)};
}

RectTransform& RectOf(const Text& label) {
  auto* rect = label.gameObject().GetComponent<RectTransform>();
  if (!rect) throw std::runtime_error("LocalizedText " + label.gameObject().path() + " has no RectTransform");
  return *rect;
}

void Apply(const LabelOverrides& o, Text& label) {
  if (o.line) label.lineSpacing = static_cast<float>(o.lineSpacing);
  if (o.size) label.fontSize = o.fontSize;
  if (o.colour) label.color = o.color;
  if (o.rect) RectOf(label).SetSize(o.rectSize);
  // Not idempotent: with an offset of 10, a label at x = 50 moves to 60 and, at the next refresh,
  // to 70.
  if (o.move) RectOf(label).anchoredPosition = RectOf(label).anchoredPosition + o.offset;
  if (o.center) label.alignment = TextAnchor::MiddleCenter;
  if (o.right) label.alignment = TextAnchor::MiddleRight;
  // Written last, so it beats the two above. Arabic's Left starts out true, so setting Right alone
  // still aligns the label left.
  if (o.left) label.alignment = TextAnchor::MiddleLeft;
  if (o.rotate) {
    Transform& t = label.transform();
    // For an unturned label and z = 30 the first refresh gives 30. The second starts from sin 15°
    // = 0.259 and gives about 30.26, not 60.
    t.localEulerAngles = QuaternionXYZ(t.localEulerAngles) + o.rotation;
  }
}

}  // namespace

LocalizedText::LocalizedText() { RegisterOperation("ChangeValue", &LocalizedText::ChangeValue); }

void LocalizedText::Start() {
  try {
    ChangeValue();
  } catch (const std::exception&) {
    // The label keeps the text the scene gave it.
  }
}

void LocalizedText::ChangeValue() {
  const LocalizationManager& manager = *LocalizationManager::instance;
  // Leaving before Apply also keeps the offsets from being added when there is no text to show.
  if (!manager.TableInUse()) return;
  Text* label = gameObject().GetComponent<Text>();
  if (!label) throw std::runtime_error("LocalizedText " + gameObject().path() + " has no Text");
  // Placeholders are filled while the text is still in logical order; shaping comes afterwards, so
  // inserted Arabic letters are joined and ordered with the rest.
  const std::string value = FillPlaceholders(manager.GetLocalizedValue(key), arguments);
  if (manager.languageIndex == kArabic) {
    Debug::Log("Did enter " + key);
    // The overrides go first: if a missing RectTransform throws, spacing, font size and colour may
    // have changed already, but the old text is still in place.
    Apply({line, spaceLine, Manual, Size, usemanaualcolor, meshcolor, ManualScale, {Width, Hieght}, ManualPosition,
           {ManualPositionX, ManualPositionY}, Center, Right, Left, ManualRotation,
           {ManualRotationX, ManualRotaionY, ManualRotaionZ}},
          *label);
    arabicFont = SetArabicFont::inst->NewArabicFont;
    label->font = arabicFont;
    // The marks the text carries (tanween in "لا شكراً") are part of it.
    label->text = ShapeArabicLine(value, {.showVowelMarks = true});
  } else {
    Apply({line, spaceLine, Manual_E, Size_E, usemanaualcolor_E, meshcolor_E, ManualScaleE, {WidthE, HieghtE},
           ManualPositionE, {ManualPositionX_E, ManualPositionY_E}, CenterE, RightE, LeftE, ManualRotationE,
           {ManualRotationX_E, ManualRotationY_E, ManualRotationZ_E}},
          *label);
    label->text = value;
    label->font = englishFont;
  }
}
