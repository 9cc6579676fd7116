#pragma once
// Marks the start scene's root: the one scene the game opens at launch. It
// does nothing itself; the scene's SplashScreenFade decides where to go.
#include "platform/routines/MonoBehaviour.h"

class StartupManager : public engine::Script<StartupManager> {};
