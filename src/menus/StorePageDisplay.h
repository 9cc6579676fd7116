#pragma once
// What the two pickers show alike for their current page: the free label,
// the selection marker with its select button, and the reset of the store's
// messages and buttons.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace store {

// "FREE" in English, the shaped Arabic word in Arabic, "" otherwise.
std::string FreeLabel(int language);
// The language the pickers' composed texts follow (0 English, 1 Arabic).
int PickerLanguage();
// The marker on (and the select button non-interactive: it is already
// chosen) or off (the button interactive).
void ShowSelectionMarker(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
                         const engine::Ref<engine::GameObject>& selectButtonBase, bool selected);
// Hides the store's messages and sets the buy and select buttons for the
// page, through the live menu.
void RefreshMessagesAndButtons(int page);

}  // namespace store
