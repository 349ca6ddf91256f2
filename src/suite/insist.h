#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/runtime/text.h"
#include "platform/store/status.h"

namespace podesk::suite {

// For the commands, which have no screen: any status but Ok becomes a std::runtime_error.
inline void Insist(Status status, std::string_view place) {
  if (status == Status::Ok) return;
  throw std::runtime_error(Join(place, ": ", FileStatusText(status), " (status ",
                                std::to_string(static_cast<int>(status)), ")"));
}

}  // namespace podesk::suite
