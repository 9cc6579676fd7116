/*
 * Instance, once set, makes each later copy destroy its own object.
 */
#include "menus/BGMusicDDOL.h"

#include "platform/core/GameObject.h"

using namespace engine;

void BGMusicDDOL::Awake() {
  DontDestroyOnLoad(&gameObject());
  if (Instance) {
    Destroy(gameObject());
  } else {
    Instance = this;
  }
}
