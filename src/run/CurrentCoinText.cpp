/*
 * Reads the banked coins from PlayerPrefs, with 0 as the default, and writes them to the label
 * when the object starts, is enabled or is disabled; the first two also log the amount under the
 * object's name.
 */
#include "run/CurrentCoinText.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "prefs/Consts.h"

using namespace engine;

void CurrentCoinText::Start() {
  CoinText = gameObject().GetComponent<Text>();
  LogAndShowMoney();
}

void CurrentCoinText::OnEnable() { LogAndShowMoney(); }

void CurrentCoinText::OnDisable() { ShowMoney(); }

void CurrentCoinText::LogAndShowMoney() {
  Debug::Log(gameObject().name + " // " + std::to_string(PlayerPrefs::GetInt(prefs::Consts::Money, 0)));
  ShowMoney();
}

void CurrentCoinText::ShowMoney() {
  // Enabling comes before the first frame, so the label may not be taken yet.
  if (!CoinText) CoinText = gameObject().GetComponent<Text>();
  CoinText->text = std::to_string(PlayerPrefs::GetInt(prefs::Consts::Money, 0));
}
