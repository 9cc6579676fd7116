// The banner as the run shows it: on the pause menu, at the top of the
// screen, gone when play resumes, and never for an ad-free player.
#include <string>

#include "SceneGame.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace scenes_test {
namespace {

using namespace engine;

void Press(const std::string& button) { GameObject::Find(button)->GetComponent<Button>()->onClick.Invoke(); }

TEST(RunBanner, ThePauseMenuShowsTheBannerUnlessThePlayerIsAdFree) {
  struct Case {
    const char* pref;
    bool banner;
  };
  for (const Case c : {Case{"", true}, Case{"Purchase_AdsOff=string:true", false},
                       Case{"Promocode_AdsOff=string:true", false}}) {
    SCOPED_TRACE(c.pref);
    SceneGame game("NewGamePlay", 5, *c.pref ? std::vector<std::string>{c.pref} : std::vector<std::string>{});
    SceneGame::Seconds(1);  // the SDK is up
    Press("PauseButton");
    SceneGame::Seconds(1.5);  // the banner's load answers
    EXPECT_EQ(GameObject::Find("AdBanner") != nullptr, c.banner);
    Press("Resume_Btn");
    SceneGame::Seconds(0.1);
    EXPECT_EQ(GameObject::Find("AdBanner"), nullptr);
  }
}

}  // namespace
}  // namespace scenes_test
