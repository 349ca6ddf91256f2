#pragma once

// The ways in which the menu ends with its files closed. Its next start is then a full one.

#include <string_view>

#include "frame/frame.h"
#include "menu/menu_definition.h"

namespace podesk::menu {

// Has the workstation run the command, which must fit a run request, and then the menu again.
[[noreturn]] void LeaveToRun(Frame& frame, MenuPosition position, std::string_view command,
                             std::string_view message = {});

[[noreturn]] void ReturnToMasterMenu(Frame& frame, MenuPosition position = {});
[[noreturn]] void ReturnToOperatingSystem(Frame& frame, MenuPosition position);

}  // namespace podesk::menu
