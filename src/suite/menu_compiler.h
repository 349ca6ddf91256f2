#pragma once

#include <string>
#include <string_view>

#include "common/paths.h"

namespace podesk::suite {

// The bytes of a menu definition file, from text written as in data/menu.toml. Throws
// std::runtime_error that names the line of a mistake.
std::string CompileMenu(std::string_view text);

// Writes the menu definition file and the version file. Throws std::runtime_error.
void InstallMenu(const Disk& disk, const DataPaths& paths);

}  // namespace podesk::suite
