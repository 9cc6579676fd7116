/*
 * Builds three objects meant to outlast a scene: the menu music, the loading bar and the start
 * jingle. Each function first looks for an earlier copy and returns early when it finds one, so a
 * scene may call it on every build. The first two go by a static Instance, the jingle by its
 * object's name.
 */
#include "scenes/kit/PersistentObjects.h"

#include "localisation/MenuTextKeys.h"
#include "menus/BGMusicDDOL.h"
#include "menus/Background_Music.h"
#include "menus/ProgressSceneLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "scenes/kit/Localise.h"
#include "scenes/kit/SceneKit.h"

namespace scenes::kit {

using namespace engine;

namespace {
constexpr const char* kJingle = "StartJingle";
}

void EnsureMenuMusic() {
  if (BGMusicDDOL::Instance) return;
  GameObject* go = GameObject::Create("BG_Music");
  go->SetTag("BG_Music");
  auto* music = go->AddComponent<AudioSource>();
  music->clip = &AudioClip::Of(GameSound::MenuMusic);
  music->loop = true;
  music->volume = 0.6f;
  go->AddComponent<BGMusicDDOL>();
}

// A bar filling over the screen, above every other canvas, while a scene loads.
void EnsureSceneLoader() {
  if (ProgressSceneLoader::Instance) return;
  GameObject* root = GameObject::Create("SceneLoader");
  GameObject* canvas = Canvas("LoaderCanvas", 100);
  canvas->transform.SetParent(&root->transform);
  Panel("Shade", *canvas, Anchor::Stretch(), {}, {}, palette::kNight);
  Label("Caption", *canvas, "LOADING", 64, Anchor::Center(), {0, 120}, {900, 100}, palette::kAccent)->bold = true;
  GameObject* track = Panel("Bar", *canvas, Anchor::Center(), {0, 0}, {800, 56}, palette::kPanel);
  // The negative size insets the fill by 6 on each side of the stretched track, so 800x56 becomes
  // 788x44.
  GameObject* fill = Panel("Fill", *track, Anchor::Stretch(), {}, {-12, -12}, palette::kGo);
  auto* bar = fill->GetComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  LocaliseLabels(*canvas, {{"Caption", text_keys::Loading}});
  canvas->SetActive(false);
  // The loader sits on the root rather than on the canvas, so hiding the canvas does not
  // deactivate it.
  auto* loader = root->AddComponent<ProgressSceneLoader>();
  loader->sliderImage = bar;
}

AudioSource* EnsureStartJingle() {
  // A jingle found by name counts only if it already lives across loads; otherwise a new one is
  // made.
  if (GameObject* kept = GameObject::Find(kJingle); kept && kept->livesAcrossLoads()) {
    return kept->GetComponent<AudioSource>();
  }
  GameObject* go = GameObject::Create(kJingle);
  auto* jingle = go->AddComponent<AudioSource>();
  jingle->clip = &AudioClip::Of(GameSound::Jingle);
  go->AddComponent<Background_Music>();
  return jingle;
}

}  // namespace scenes::kit
