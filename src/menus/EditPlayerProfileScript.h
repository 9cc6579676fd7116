#pragma once
// Marks the profile panel that the player edits; it has no behaviour of its own.
#include "platform/routines/MonoBehaviour.h"

class EditPlayerProfileScript : public engine::Script<EditPlayerProfileScript> {};
