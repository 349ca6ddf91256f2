#pragma once

// A file may have an owner name, a password that is asked for at every open. Only a salted hash of
// it is kept. No name has the empty hash.

#include <optional>
#include <string>

namespace podesk {

std::optional<std::string> HashOwnerName(const std::string& name);

// A file without an owner name opens with any name.
bool OwnerNameFits(const std::string& name, const std::string& hash);

}  // namespace podesk
