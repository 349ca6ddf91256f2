#pragma once

// What the menu says when it cannot go on. Each notice waits for the user.

#include <string_view>

#include "frame/frame.h"
#include "menu/menu_definition.h"

namespace podesk::menu {

void ShowNoCompanyData(Frame& frame, std::string_view menuTitle);
void ShowNoMenuFile(Frame& frame);

// True when the user chose to convert.
bool AskToConvert(Frame& frame, std::string_view versionText);

void ShowMissingProgramFile(Frame& frame, std::string_view itemText, std::string_view groupTitle,
                            std::string_view program);

}  // namespace podesk::menu
