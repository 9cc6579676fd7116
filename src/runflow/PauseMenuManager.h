#pragma once
// Marks the pause panel. Showing or hiding the panel needs nothing of its
// own: the pause rests on the time scale alone (ButtonManager).
#include "platform/routines/MonoBehaviour.h"

class PauseMenuManager : public engine::Script<PauseMenuManager> {};
