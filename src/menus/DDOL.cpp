#include "menus/DDOL.h"

#include "menus/PersistentObject.h"

void DDOL::Start() { menus::KeepOnlyOne(gameObject()); }
