#include "scenes/unnynet/UnnyNetExampleScene.h"

#include "localisation/MenuTextKeys.h"
#include "menus/UnnyNet_Manager.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"

namespace scenes {

using namespace engine;
using kit::Anchor;
namespace palette = kit::palette;

void BuildUnnyNetExampleScene() {
  kit::AddLocalisation();
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform.localPosition = {0, 0, -10};
  cameraObject->AddComponent<Camera>()->backgroundColor = palette::kNight;

  GameObject* canvas = kit::Canvas("ExampleCanvas", 0);
  Text* title = kit::Label("Title", *canvas, "SOCIAL BACKEND", 88, Anchor::Top(), {0, -160}, {1000, 140},
                           palette::kAccent);
  title->bold = true;
  Text* who = kit::Label("GuestName", *canvas, "", 56, Anchor::Center(), {0, 300}, {1000, 200});
  Text* status = kit::Label("Status", *canvas, "", 64, Anchor::Center(), {0, 80}, {1000, 100}, palette::kAccent);
  auto* manager = canvas->AddComponent<UnnyNet_Manager>();
  manager->GuestNameText = who;
  manager->StatusText = status;
  kit::ArtButton("ReportBest_Btn", *canvas, "REPORT MY BEST", Anchor::Center(), {0, -150}, {760, 160}, palette::kGo)
      ->onClick.AddListener(manager, &UnnyNet_Manager::ReportBest);
  kit::ArtButton("ExampleBack_Btn", *canvas, "BACK", Anchor::Bottom(), {0, 120}, {500, 140}, palette::kStop)
      ->onClick.AddListener(manager, &UnnyNet_Manager::BackToMenu);
  kit::LocaliseLabels(*canvas, {{"Title", text_keys::BackendTitle},
                                {"ReportBest_Btn/Text", text_keys::ReportBest},
                                {"ExampleBack_Btn/Text", text_keys::Back}});
}

}  // namespace scenes
