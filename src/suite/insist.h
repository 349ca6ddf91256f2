#pragma once

#include <string_view>

#include "platform/store/status.h"

namespace podesk::suite {

// For the commands, which have no screen: any status but Ok becomes a std::runtime_error that says
// what failed at that place, and what to do about it.
void Insist(Status status, std::string_view place);

}  // namespace podesk::suite
