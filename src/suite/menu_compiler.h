#pragma once

#include <string>
#include <string_view>

namespace podesk::suite {

// The bytes of a menu definition file, from text written as in data/menu.toml. Throws
// std::runtime_error that names the line of a mistake.
std::string CompileMenu(std::string_view text);

}  // namespace podesk::suite
