// The promo-code panel against our real backend on a free loopback port:
// registration once per installation, then codes through every answer the
// server gives, in English and in Arabic.
#include <cstdlib>
#include <memory>

#include "MenuGame.h"
#include "menus/MainMenuButtonManager.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "support/BackendServer.h"

namespace menus_test {
namespace {

// Ends in a slash because the helpers append a child's name to it directly.
constexpr const char* kPanel = "MenuCanvas/MainComponents/Promocode/";

class PromoCodes : public ::testing::Test {
 protected:
  // The codes go into the same database file the server was started on, through the backend's own
  // command line, while that server is already up. A fatal failure here keeps gtest from running
  // the test body, so no test goes on with only some of the codes.
  void SetUp() override {
    server = std::make_unique<BackendServer>(dir.file("backend.db"));
    for (const auto& [code, reward] : {std::pair{"GIFT100", "coins100"}, {"GIFT50", "coins50"}, {"NOADS", "noads"},
                                       {"SKIN", "skin"}}) {
      const std::string command = std::string(TARMACRUSH_BACKEND) + " --db " + dir.file("backend.db") +
                                  " promo add " + code + " --reward " + reward + " >/dev/null";
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
  }

  // Takes the list by value so two entries can be added to the caller's own. The 10 coins are the
  // base the answers test counts from. Both URLs are read at the moment of the call, so a game
  // meant for a replaced server needs a new Menu().
  MenuGame::Setup Menu(std::vector<std::string> prefs = {}) const {
    prefs.push_back("BounsView=int:2");
    prefs.push_back("MoneySocre1=int:10");
    return {.scene = "MainMenu", .prefs = prefs, .settings = {{"promo.url", server->url()}, {"backend.url", server->url()}}};
  }

  // The status object must be one that Active finds, since its text is read straight from the
  // result.
  static std::string Message() { return Active(std::string(kPanel) + "PromoStatus")->GetComponent<Text>()->text; }
  static bool ApplyUsable() {
    return Active(std::string(kPanel) + "PromoApply_Btn")->GetComponent<Button>()->interactable;
  }
  // Types `code` into the open panel and applies it.
  static void Apply(MenuGame& game, const std::string& code) {
    // The code is pasted into the JSON unescaped, so it must not hold quotes or backslashes. The
    // half second is the server's time to answer before the caller reads the message.
    game.Play(R"([{"text":")" + code + R"(","into":"PromoField"},{"click":"PromoApply_Btn"}])", 0.5);
  }

  // Declared before the server: members are destroyed in reverse order, so the server goes before
  // the directory its database lies in.
  TempDir dir;
  std::unique_ptr<BackendServer> server;
};

TEST_F(PromoCodes, AnInstallationRegistersOnceAndOnlyThenCanApply) {
  int id = 0;
  {
    MenuGame game(dir, Menu());
    // One or two frames are too short for the registration to be answered, which is the state the
    // next check wants.
    game.Play("[]", 0.02);
    EXPECT_FALSE(ApplyUsable()) << "no player id yet";
    game.Play("[]", 0.5);
    id = PlayerPrefs::GetInt("PlayerID");
    EXPECT_GT(id, 0);
    EXPECT_TRUE(ApplyUsable());
  }
  MenuGame game(dir, Menu());
  // The same short wait that was not enough at the first start. The button can be used now because
  // the id was kept in the profile from that start.
  game.Play("[]", 0.02);
  EXPECT_TRUE(ApplyUsable()) << "known at once at the next start";
  // Gives a second registration time to come back and change the id, if one were sent.
  game.Play("[]", 0.5);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerID"), id);
}

TEST_F(PromoCodes, WithoutTheServerTheFirstStartStaysUnregisteredAndTheNextOneRegisters) {
  server->Stop();
  {
    MenuGame game(dir, Menu());
    game.Play(R"([{"at":0.2,"click":"Promocode_Btn"},{"at":0.8,"text":"GIFT100","into":"PromoField"},
                  {"at":0.9,"click":"PromoApply_Btn"}])",
              1.5);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerID"));
    EXPECT_FALSE(ApplyUsable());
    EXPECT_EQ(Message(), ".") << "nothing was sent";
  }
  // A new backend on the same database file. Menu() comes after it so that the settings carry this
  // server's URL.
  server = std::make_unique<BackendServer>(dir.file("backend.db"));
  MenuGame game(dir, Menu());
  game.Play("[]", 0.5);
  EXPECT_GT(PlayerPrefs::GetInt("PlayerID"), 0);
}

struct Answer {
  const char* code;
  const char* english;
  const char* arabic;  // in logical order
  int coins;           // added
};

// The rows run in order within one game, and the order matters: the second GIFT100 is "Already
// used" only because the first row redeemed it. The coins go 10, 110, 160 and then stay. SKIN is
// in the database but gets the same text as an unknown code, and so does gift50, so the case of
// the letters counts.
const Answer kAnswers[] = {
    {"GIFT100", "congratulation you have got 100 coins!", "مبروك لقد حصلت على 100 قطعة نقدية!", 100},
    {"GIFT50", "congratulation you have got 50 coins!", "مبروك لقد حصلت على 50 قطعة نقدية!", 50},
    {"NOADS", "Ads successfuly removed", "تم الغاء الاعلانات بنجاح", 0},
    {"SKIN", "Please use valid code", "الرجاء استخدام رمز صالح", 0},
    {"NOSUCHCODE", "Please use valid code", "الرجاء استخدام رمز صالح", 0},
    {"GIFT100", "Already used", " تم استخدام هذا الرمز مسبقا", 0},
    {"gift50", "Please use valid code", "الرجاء استخدام رمز صالح", 0},
};

// The parameter is the LanguageIndex preference: 0 for English, 1 for Arabic.
class PromoAnswers : public PromoCodes, public ::testing::WithParamInterface<int> {};

TEST_P(PromoAnswers, EveryAnswerShowsItsMessageAndGrantsOnlyWhatItSays) {
  const int language = GetParam();
  MenuGame game(dir, Menu({"LanguageIndex=int:" + std::to_string(language)}));
  game.Play(R"([{"at":0.5,"click":"Promocode_Btn"}])", 1.2);
  int coins = 10;
  for (const Answer& a : kAnswers) {
    Apply(game, a.code);
    coins += a.coins;
    // The table keeps Arabic in logical order while the panel holds the shaped line, so the
    // expected text goes through the shaper first.
    EXPECT_EQ(Message(), language == 0 ? std::string(a.english) : ShapeArabicLine(a.arabic)) << a.code;
    EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), coins) << a.code;
  }
  // Read after the last row, so it also shows that the codes refused after NOADS left the flag
  // alone.
  EXPECT_EQ(PlayerPrefs::GetString("Promocode_AdsOff"), "true");
  EXPECT_EQ(MainMenuButtonManager::mainMenuButtonManager->CurrentMoneyText->text, std::to_string(coins));

  server->Stop();
  // GIFT50 was redeemed above, so a running server would call it used. The general failure text
  // shows that the panel has no answer of its own to fall back on.
  Apply(game, "GIFT50");
  EXPECT_EQ(Message(), language == 0 ? std::string("Something went wrong, try later")
                                     : ShapeArabicLine("حدث خطأ ما ، يرجى المحاوله لاحقاً"));
  EXPECT_EQ(PlayerPrefs::GetInt("MoneySocre1"), coins);
}

INSTANTIATE_TEST_SUITE_P(Languages, PromoAnswers, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "Arabic"; });

TEST_F(PromoCodes, AnEmptyFieldSendsNothingAndLeavingThePanelClearsIt) {
  MenuGame game(dir, Menu());
  game.Play(R"([{"at":0.5,"click":"Promocode_Btn"},{"at":1.2,"click":"PromoApply_Btn"}])", 1.6);
  EXPECT_EQ(Message(), ".");
  // Puts a real message in the panel first; without it, finding "." after leaving would prove
  // nothing.
  Apply(game, "NOSUCHCODE");
  EXPECT_EQ(Message(), "Please use valid code");
  game.Play(R"([{"click":"PromoBack_Btn"}])", 0.6);
  EXPECT_EQ(Message(), ".");
  EXPECT_EQ(Active(std::string(kPanel) + "PromoField")->GetComponent<InputField>()->text, "");
}

}  // namespace
}  // namespace menus_test
