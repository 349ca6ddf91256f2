#pragma once

// Starting a program ends the menu. These return only after telling the user why it cannot start.

#include "frame/frame.h"
#include "menu/menu_definition.h"

namespace podesk::menu {

// For an item that is not a link.
void RunMenuSelection(Frame& frame, const Menu& menu, MenuPosition position);

// Starts the return bridge with nothing to show.
void StartBridge(Frame& frame, const Menu& menu, MenuPosition position);

}  // namespace podesk::menu
