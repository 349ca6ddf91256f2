#pragma once

// Keeps workstations from running menu items that must not run at the same time.

#include "frame/frame.h"
#include "menu/menu_definition.h"

namespace podesk::menu {

// Takes the lock of the item's lock group, if it has one, and records who holds it. The lock lasts
// until Slot::Locks is unlocked or closed. False, with no lock kept, after telling the user who is
// in the way.
bool TakeMenuItemLock(Frame& frame, const MenuItem& item);

}  // namespace podesk::menu
