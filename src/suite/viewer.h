#pragma once

#include <string_view>

#include "platform/runtime/runtime.h"

namespace podesk::suite {

// Shows a text file, given by its drive-and-backslash path, until the user presses Esc.
void ViewFile(Runtime& runtime, std::string_view path);

}  // namespace podesk::suite
