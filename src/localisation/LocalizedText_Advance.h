#pragma once
// A marker scenes may put on labels; it has no behaviour of its own.
#include "platform/routines/MonoBehaviour.h"

class LocalizedText_Advance : public engine::Script<LocalizedText_Advance> {};
