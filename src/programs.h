#pragma once

#include <span>

#include "frame/frame.h"

namespace podesk {

// Every program that a workstation can start by name.
std::span<const Program> AllPrograms();

}  // namespace podesk
