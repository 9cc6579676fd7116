/*
 * Hands its game object to KeepOnlyOne as soon as it wakes.
 */
#include "menus/DDOL.h"

#include "menus/PersistentObject.h"

void DDOL::Awake() { menus::KeepOnlyOne(gameObject()); }
