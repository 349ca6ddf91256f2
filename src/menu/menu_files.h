#pragma once

#include <string>

#include "frame/frame.h"
#include "menu/menu_definition.h"

namespace podesk::menu {

// The menu as this user of this company sees it. It has no groups when the menu definition file
// cannot be found or read.
Menu LoadMenu(Frame& frame);

// Needs no company and no menu definition file.
std::string ReadMenuTitle(Frame& frame);
std::string ReadVersionText(Frame& frame);

// The user's record for that command and code. Null, which means full access, when there is none
// or the security file is not in use.
const Record* FindSecurityRecord(Frame& frame, std::string_view command, int code);

}  // namespace podesk::menu
