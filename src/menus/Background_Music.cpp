/*
 * Passes its own object to the shared keep-one helper in Awake.
 */
#include "menus/Background_Music.h"

#include "menus/PersistentObject.h"

void Background_Music::Awake() { menus::KeepOnlyOne(gameObject()); }
