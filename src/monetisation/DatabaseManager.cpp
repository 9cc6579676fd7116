/*
 * Registration and code entry both hang on playerID, where 0 means not registered. Start loads a
 * stored id or runs a coroutine that retries until the server gives one, which then enables the
 * apply button. A typed code is posted by a second coroutine, whose answer passes through Judge to
 * an outcome, then to the reward and the text from Message. Judge and Message are static and
 * change nothing, so the effects of an answer stay in HandlePromoCode.
 */
#include "monetisation/DatabaseManager.h"

#include <charconv>
#include <optional>

#include "localisation/LocalizationManager.h"
#include "localisation/SetArabicFont.h"
#include "monetisation/MenuCoins.h"
#include "platform/app/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/ArabicShaper.h"
#include "prefs/Consts.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

constexpr const char* kIdle = ".";

// A player id is a positive decimal 32-bit number, all of the body.
std::optional<int> PlayerIdIn(const std::string& body) {
  int id = 0;
  const char* end = body.data() + body.size();
  const auto [at, error] = std::from_chars(body.data(), end, id);
  // "42" gives 42. "42" followed by a newline stops short of the end and is refused, as are "0",
  // "-5" and a number too large for int.
  if (body.empty() || error != std::errc() || at != end || id <= 0) return std::nullopt;
  return id;
}

// The body of a 2xx answer; empty for anything else, which no answer text matches.
std::string BodyOf(const HttpResponse& r) { return r.succeeded() ? r.body : std::string(); }

}  // namespace

DatabaseManager::DatabaseManager()
    : GameName(Settings::GetString("promo.gameName", "Tarmacrush")), ServerUrl(Settings::GetString("promo.url", "")) {
  RegisterOperation("ApplyPromoCode", &DatabaseManager::ApplyPromoCode);
  RegisterOperation("ClearText", &DatabaseManager::ClearText);
}

void DatabaseManager::Start() {
  inst = this;
  if (rewardText) rewardText->text = kIdle;
  if (PlayerPrefs::HasKey(keys::PlayerID)) playerID = PlayerPrefs::GetInt(keys::PlayerID);
  // Called before registration begins, so the button starts out disabled while the id is still 0.
  ShowApplyButton();
  if (playerID <= 0) StartCoroutine(AddPlayerToDB());
}

std::string DatabaseManager::ScriptUrl(const std::string& script) const {
  // Trailing slashes are stripped so that the join has exactly one, whether the setting ends in
  // none or several.
  std::string base = ServerUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/Promo%20code/" + script;
}

void DatabaseManager::ShowApplyButton() {
  if (applyButton) applyButton->interactable = playerID > 0;
}

Routine DatabaseManager::AddPlayerToDB() {
  while (playerID <= 0) {
    HttpCallPtr call = HttpClient::PostForm(ScriptUrl("AddPlayerToDB.php"), {{"GameName", GameName + "Players"}});
    co_await WaitUntil([c = call.get()] { return c->isDone(); });  // `call` keeps it alive
    // A failed call yields an empty body, which PlayerIdIn refuses, so HTTP errors and unusable
    // answers share the retry path below.
    const std::string body = BodyOf(call->response());
    Debug::Log(body);
    if (const auto id = PlayerIdIn(body)) {
      // Once stored, the id is found by Start on the next launch and no new registration is sent.
      PlayerPrefs::SetInt(keys::PlayerID, *id);
      playerID = *id;
      ShowApplyButton();
      co_return;
    }
    // A 2xx answer without a usable id lands here too and is logged with its HTTP status; the
    // error text is used only when no answer came.
    Debug::LogWarning("Promo codes: registration failed (" +
                      (call->response().answered() ? "HTTP " + std::to_string(call->response().status)
                                                   : call->response().error) +
                      "); trying again later");
    co_await WaitForSeconds(RegisterRetrySeconds);
  }
}

void DatabaseManager::ApplyPromoCode() {
  if (!promoCode || promoCode->text.empty()) return;
  // The button is disabled without an id, but this method is public and also registered by name,
  // so the id is checked again here.
  if (playerID <= 0) {
    Debug::LogWarning("Promo codes: not registered yet; the code is not sent");
    return;
  }
  StartCoroutine(ApplyPromoCodeFromDB(promoCode->text));
}

// The code is taken by value because the coroutine outlives the call and ClearText may empty the
// field meanwhile.
Routine DatabaseManager::ApplyPromoCodeFromDB(std::string code) {
  HttpCallPtr call = HttpClient::PostForm(
      ScriptUrl("ApplyPromoCode.php"),
      {{"GameName", GameName}, {"PlayerID", std::to_string(playerID)}, {"PromoCode", code}});
  co_await WaitUntil([c = call.get()] { return c->isDone(); });  // `call` keeps it alive
  const std::string body = BodyOf(call->response());
  HandlePromoCode(body);
  Debug::Log(body);
}

DatabaseManager::Judgement DatabaseManager::Judge(const std::string& answer) {
  // Answers must match in full, including case, and the amounts are fixed here rather than parsed
  // from the text.
  if (answer == "100 CoinsRewardDone Adding") return {Outcome::Valid, 100};
  if (answer == "50 CoinsRewardDone Adding") return {Outcome::Valid, 50};
  if (answer == "NoAdsRewardDone Adding") return {Outcome::AdsRemoved, 0};
  if (answer == "Random skinRewardDone Adding" || answer == "NotFound") return {Outcome::InvalidCode, 0};
  for (const char* reward : {"100 Coins", "50 Coins", "NoAds", "Random skin"}) {
    // For example, "50 CoinsRewardError adding" matches on the second pass.
    if (answer == std::string(reward) + "RewardError adding") return {Outcome::AlreadyUsed, 0};
  }
  // The empty body of a failed call also ends here.
  return {Outcome::Failure, 0};
}

std::string DatabaseManager::Message(const Judgement& judgement, int languageIndex) {
  const std::string amount = std::to_string(judgement.coins);
  if (languageIndex == 0) {
    switch (judgement.outcome) {
      case Outcome::Valid: return "congratulation you have got " + amount + " coins!";
      case Outcome::AdsRemoved: return "Ads successfuly removed";
      case Outcome::InvalidCode: return "Please use valid code";
      case Outcome::AlreadyUsed: return "Already used";
      case Outcome::Failure: return "Something went wrong, try later";
    }
  }
  if (languageIndex == 1) {
    switch (judgement.outcome) {
      case Outcome::Valid: return "مبروك لقد حصلت على " + amount + " قطعة نقدية!";
      case Outcome::AdsRemoved: return "تم الغاء الاعلانات بنجاح";
      case Outcome::InvalidCode: return "الرجاء استخدام رمز صالح";
      case Outcome::AlreadyUsed: return " تم استخدام هذا الرمز مسبقا";
      case Outcome::Failure: return "حدث خطأ ما ، يرجى المحاوله لاحقاً";
    }
  }
  return {};
}

void DatabaseManager::HandlePromoCode(const std::string& answer) {
  const Judgement judgement = Judge(answer);
  if (judgement.outcome == Outcome::Valid) {
    // The reward is applied before any text is chosen, so a missing rewardText or an unsupported
    // language does not lose it. A balance of 30 with a 50-coin code becomes 80.
    PlayerPrefs::AddInt(prefs::Consts::Money, judgement.coins);
    RefreshMenuCoins();
  } else if (judgement.outcome == Outcome::AdsRemoved) {
    PlayerPrefs::SetString(keys::Promocode_AdsOff, prefs::kTrue);
  }
  const int language = LocalizationManager::GetCurrentLanguage();
  const std::string message = Message(judgement, language);
  if (message.empty() || !rewardText) return;
  const SetArabicFont* fonts = SetArabicFont::inst.get();
  if (language == 1) {
    // Message returns logical order, so shaping happens only here, at display.
    rewardText->text = ShapeArabicLine(message);
    // The literal font name is the fallback when no SetArabicFont instance exists.
    rewardText->font = fonts ? fonts->NewArabicFont : "arabic";
  } else {
    rewardText->text = message;
    rewardText->font = fonts ? fonts->NewEnglishFont : "english";
  }
}

void DatabaseManager::ClearText() {
  // Restores the same idle mark that Start writes; with the field emptied as well, ApplyPromoCode
  // returns without sending.
  if (rewardText) rewardText->text = kIdle;
  if (promoCode) promoCode->text.clear();
}
