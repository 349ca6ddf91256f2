#pragma once

#include <string_view>

#include "menu/menu_definition.h"
#include "platform/runtime/runtime.h"

namespace podesk::menu {

// The whole screen: the current group's box on top of those of the groups that lead to it. A box
// is kept on the screen, and scrolls if it has more items than fit.
void DrawMenuScreen(Runtime& runtime, const Menu& menu, MenuPosition position,
                    std::string_view versionText);

// Marks the current item of a menu just drawn.
void HighlightItem(Runtime& runtime, const MenuGroup& group, int item);

void ShowVersionText(Runtime& runtime, std::string_view versionText);

}  // namespace podesk::menu
