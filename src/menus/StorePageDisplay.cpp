/*
 * These free functions keep no state: they turn a language, a selected flag or a page number into
 * text, object visibility or calls on the live menu.
 */
#include "menus/StorePageDisplay.h"

#include "localisation/LocalizationManager.h"
#include "menus/MainMenuButtonManager.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Button.h"

namespace store {

using namespace engine;

std::string FreeLabel(int language) {
  if (language == 0) return "FREE";
  if (language == 1) return ShapeArabicLine("مجاناً");
  return "";
}

int PickerLanguage() { return LocalizationManager::GetCurrentLanguage(); }

void ShowSelectionMarker(const Ref<GameObject>& on, const Ref<GameObject>& off, const Ref<GameObject>& selectButtonBase,
                         bool selected) {
  if (on) on->SetActive(selected);
  if (off) off->SetActive(!selected);
  // Without a base object, or a Button on it, only the markers change.
  if (Button* button = selectButtonBase ? selectButtonBase->GetComponent<Button>() : nullptr) {
    button->interactable = !selected;
  }
}

void RefreshMessagesAndButtons(int page) {
  // The menu is dereferenced untested, so one must be live before this call.
  MainMenuButtonManager& menu = *MainMenuButtonManager::mainMenuButtonManager;
  menu.DisableAllText();
  menu.CheckIfPlayerCanBuyOrNot(page);
}

}  // namespace store
