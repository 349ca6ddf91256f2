#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace podesk {

// Why the text cannot serve as the address of a PostgreSQL database, as the rest of a sentence
// about it; nothing when it can. It never repeats any of the text, which may hold a password.
std::optional<std::string_view> FaultInPostgresAddress(const std::string& address);

}  // namespace podesk
