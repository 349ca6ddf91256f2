#pragma once

#include <memory>

#include "platform/terminal/console.h"

namespace podesk {

// Takes over the terminal on standard input and output until the console is destroyed or a signal
// ends the process. Throws std::runtime_error when there is no usable terminal.
std::unique_ptr<Console> OpenCursesConsole();

}  // namespace podesk
