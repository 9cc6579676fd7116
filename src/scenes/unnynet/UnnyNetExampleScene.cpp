/*
 * Lays out a test screen for the social backend and connects it to UnnyNet_Manager, which does the
 * requests and fills in the answers. Three top places, a scrolling list and the player's own row
 * share one row layout, built by a single helper. The builder creates empty rows and stores
 * pointers to them in the manager, whose Start then attaches the button handlers and asks for the
 * first scores.
 */
#include "scenes/unnynet/UnnyNetExampleScene.h"

#include "localisation/LanguageManager2.h"
#include "localisation/MenuTextKeys.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"
#include "scenes/kit/SocialServices.h"
#include "social/UnnyNet_Manager.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

namespace {

// A leaderboard row as the kit's panel fills it: rank, name, score, avatar.
GameObject* Row(const std::string& name, Transform* parent, bool asTemplate) {
  // A template is the pattern UnnyNet_Manager::FillRecord copies for each record; the other rows
  // are ordinary objects that are filled in place.
  GameObject* row = asTemplate ? GameObject::CreateTemplate(name, parent) : GameObject::Create(name, parent);
  kit::Rect(*row, Anchor::Top(), {}, {860, 110});
  row->AddComponent<Image>()->color = palette::kPanel;
  // The order of the four children is a contract: UnnyNet_Manager finds them by index, 0 rank, 1
  // name, 2 score, 3 avatar. Inserting or reordering a child here puts values on the wrong label.
  kit::Label("Rank", *row, "", 44, Anchor::Stretch(), {-360, 0}, {-720, 0}, palette::kAccent);
  kit::Label("Name", *row, "", 44, Anchor::Stretch(), {40, 0}, {-400, 0}, Color::white(), TextAnchor::MiddleLeft)
      ->bestFit = true;
  kit::Label("Score", *row, "", 44, Anchor::Stretch(), {-40, 0}, {-80, 0}, Color::white(), TextAnchor::MiddleRight);
  // With stretched anchors the sizes are relative to the 860 by 110 row: -780 and -20 leave an 80
  // by 90 picture. Centred at -250 it spans -290 to -210, between the rank, which ends at -290,
  // and the name, which starts at -190.
  kit::Picture("Avatar", *row, kit::SpritePath("menu", "icon_profile"), Anchor::Stretch(), {-250, 0}, {-780, -20});
  return row;
}

}  // namespace

void BuildUnnyNetExampleScene() {
  kit::AddLocalisation();
  // Started on its own (--scene), the scene still has a signed-in guest.
  kit::EnsureSocialServices();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform.localPosition = {0, 0, -10};
  cameraObject->AddComponent<Camera>()->backgroundColor = palette::kNight;

  GameObject* canvas = kit::Canvas("ExampleCanvas", 0);
  Text* title = kit::Label("Title", *canvas, "SOCIAL BACKEND", 88, Anchor::Top(), {0, -120}, {1000, 140},
                           palette::kAccent);
  title->bold = true;
  // Added before its fields are filled, which works because the manager uses them from Start
  // onwards and not in its constructor.
  auto* manager = canvas->AddComponent<UnnyNet_Manager>();
  for (int place = 0; place < 3; ++place) {
    GameObject* row = Row("Top" + std::to_string(place + 1), &canvas->transform, false);
    // Row leaves its position at zero, so each caller places its own. The three places land at
    // -300, -430 and -560, which leaves 20 between rows 110 high.
    row->GetComponent<RectTransform>()->anchoredPosition = {0, -300.0f - 130.0f * static_cast<float>(place)};
    manager->Top3[static_cast<size_t>(place)] = row;
  }
  GameObject* rows = kit::ScrollingColumn("RecordsView", "Records", *canvas, {0, -80}, {880, 700}, palette::kShade, 20);
  manager->recordsHolder = rows;
  manager->newRecord = Row("Record", &rows->transform, true);
  GameObject* mine = Row("MyRecord", &canvas->transform, false);
  mine->GetComponent<RectTransform>()->anchoredPosition = {0, -1350};
  manager->MyRecord = mine;

  // Both buttons are only stored here; the manager's Start adds their click handlers if they are
  // set.
  manager->m_LeadersGet = kit::ArtButton("GetLeaders_Btn", *canvas, "GET LEADERS", Anchor::Bottom(), {-220, 260},
                                         {420, 140}, palette::kGo);
  manager->m_OpenUnnyNetBtn = kit::ArtButton("OpenSocial_Btn", *canvas, "OPEN SOCIAL SCREEN", Anchor::Bottom(),
                                             {220, 260}, {420, 140}, palette::kCalm);
  // Leaving the scene also ends the manager on its canvas, whose OnDestroy gives the backend its
  // earlier configuration back.
  kit::ArtButton("ExampleBack_Btn", *canvas, "BACK", Anchor::Bottom(), {0, 90}, {500, 140}, palette::kStop)
      ->onClick.AddListener([] { SceneManager::LoadScene("MainMenu"); });
  kit::LocaliseLabels(*canvas, {{"Title", text_keys::BackendTitle},
                                {"GetLeaders_Btn/Text", text_keys::GetLeaders},
                                {"OpenSocial_Btn/Text", text_keys::OpenSocialScreen},
                                {"ExampleBack_Btn/Text", text_keys::Back}});
  // Its labels are all key-based; the manager puts it in the game's language.
  kit::AddLanguageManager<LanguageManager2>(*canvas, {});
}

}  // namespace scenes
