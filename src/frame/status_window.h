#pragma once

#include <string_view>

#include "frame/frame.h"

namespace podesk {

inline constexpr std::string_view ReturnToMenuHelp = "<Esc> = Return to Menu";

// Clears the screen to the title, the text in the middle and the key help.
void ShowWindow(Frame& frame, std::string_view text, std::string_view keyHelp);

// As ShowWindow, until the user presses Esc: says why there is nothing to do.
void ShowUntilEsc(Frame& frame, std::string_view text,
                  std::string_view keyHelp = "<Esc> = Return to  Menu");

}  // namespace podesk
