#include "menus/Background_Music.h"

#include "menus/PersistentObject.h"

void Background_Music::Start() { menus::KeepOnlyOne(gameObject()); }
