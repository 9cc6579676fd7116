/*
 * Puts a toast on screen by filling in the scene's template and then cloning it, so that the clone
 * starts with its text, font and place and is destroyed after the chosen time. The writes go to
 * the template itself, which keeps the last message until the next call overwrites it.
 */
#include "runflow/SSTools.h"

#include "localisation/SetArabicFont.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTemplateName = "Message";

// Takes the first match in the world's object list; a same-named object that has a parent or is
// not a template is passed over. Null when there is none.
GameObject* FindMessageTemplate() {
  for (const auto& go : World::Get().objects()) {
    if (go->isTemplate() && !go->transform.parent() && go->name == kTemplateName) return go.get();
  }
  return nullptr;
}

// Arabic letters in logical order or in presentation forms.
bool HoldsArabic(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length of the UTF-8 sequence. For D8 B3 the length is 2, the mask
    // 0x1F leaves 0x18, and adding the low six bits of B3 (0x33) gives U+0633, which is in the
    // first range.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off at the end of the text stops the scan before it would read past the
    // string.
    if (i + static_cast<size_t>(length) > utf8.size()) return false;
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
        (cp >= 0xFE70 && cp <= 0xFEFF)) {
      return true;
    }
    i += static_cast<size_t>(length);
  }
  return false;
}

// The fonts every label switch takes, while a font setter is in the scene.
std::string SharedFont(std::string SetArabicFont::*font, const char* fallback) {
  return SetArabicFont::inst ? (*SetArabicFont::inst).*font : fallback;
}

// The toast's rectangle and its label inside a "Message" tree, or nulls.
struct ToastParts {
  RectTransform* rect = nullptr;
  Text* label = nullptr;
};
ToastParts PartsOf(const GameObject& message) {
  // Each level is checked for children before it is entered, so an incomplete tree yields nulls,
  // which ShowMessage reports.
  if (message.transform.childCount() == 0) return {};
  Transform& toast = message.transform.GetChild(0);
  if (toast.childCount() == 0 || toast.GetChild(0).childCount() == 0) return {};
  return {toast.gameObject().GetComponent<RectTransform>(),
          toast.GetChild(0).GetChild(0).gameObject().GetComponent<Text>()};
}

float Seconds(SSTools::Duration duration) {
  switch (duration) {
    case SSTools::Duration::ThreeSeconds: return 3;
    case SSTools::Duration::TwoSeconds: return 2;
    case SSTools::Duration::OneSecond: return 1;
  }
  return 1;
}

}  // namespace

void SSTools::ShowMessage(const std::string& text, Position position, Duration duration) {
  GameObject* message = FindMessageTemplate();
  const ToastParts parts = message ? PartsOf(*message) : ToastParts{};
  if (!parts.rect || !parts.label) {
    Debug::LogError("SSTools: no usable \"Message\" template in the scene; toast \"" + text + "\" not shown");
    return;
  }
  // Text, font and position must be set before Instantiate, since the clone is not touched
  // afterwards except to time its removal.
  parts.label->text = text;
  parts.label->font = HoldsArabic(text) ? SharedFont(&SetArabicFont::NewArabicFont, "arabic")
                                        : SharedFont(&SetArabicFont::NewEnglishFont, "english");
  SetPosition(*parts.rect, position);
  RemoveClone(*Instantiate(*message), duration);
}

void SSTools::SetPosition(RectTransform& rect, Position position) {
  if (position == Position::Bottom) {
    // Anchored to the middle of the bottom edge, the toast sits 150 units above it; the other
    // branch hangs it 100 below the top edge.
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0.5f, 150};
  } else {
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.anchoredPosition = {0.5f, -100};
  }
}

void SSTools::RemoveClone(GameObject& clone, Duration duration) { Destroy(clone, Seconds(duration)); }
