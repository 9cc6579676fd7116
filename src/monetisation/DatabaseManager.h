#pragma once
// The promo-code panel: registers this installation once with the promo-code
// server (its player id is kept under "PlayerID"), sends a typed code and
// shows what the server judged, in English or Arabic ("LanguageIndex").
// A coin code adds to "MoneySocre1", an ad-removal code sets
// "Promocode_AdsOff" for good.
//
// The apply button is usable only once the installation is registered, so
// no code is sent with player id 0; while registration fails it is tried
// again every `RegisterRetrySeconds`.
//
// Scene data: promoCode (the field), rewardText (the message, "." when
// idle), applyButton; GameName and the server address come from the
// settings promo.gameName and promo.url. The menu calls ClearText when the
// panel slides out.
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/routines/Routine.h"
#include "platform/state/ProcessState.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

class DatabaseManager : public engine::Script<DatabaseManager> {
 public:
  enum class Outcome { Valid, AdsRemoved, InvalidCode, AlreadyUsed, Failure };
  struct Judgement {
    Outcome outcome = Outcome::Failure;
    int coins = 0;
  };

  std::string GameName;
  std::string ServerUrl;
  int playerID = 0;
  engine::Ref<engine::InputField> promoCode;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Button> applyButton;
  float RegisterRetrySeconds = 10;

  static inline engine::Ref<DatabaseManager> inst;

  DatabaseManager();
  void Start() override;

  void ApplyPromoCode();
  void ClearText();
  void HandlePromoCode(const std::string& answer);

  // What a server answer means; anything outside the known answers is a failure.
  static Judgement Judge(const std::string& answer);
  // The message of an outcome in a language (0 English, 1 Arabic, in logical
  // order); empty for any other language.
  static std::string Message(const Judgement& judgement, int languageIndex);

 private:
  engine::Routine AddPlayerToDB();
  engine::Routine ApplyPromoCodeFromDB(std::string code);
  std::string ScriptUrl(const std::string& script) const;
  void ShowApplyButton();

  static inline const engine::StaticValues statics_{inst};
};
