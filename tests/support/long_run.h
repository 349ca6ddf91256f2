#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace podesk::test {

// Whether the long forms of the tests were asked for, with PODESK_LONG=1.
inline bool IsLongRun() {
  const char* choice = std::getenv("PODESK_LONG");
  return choice != nullptr && std::string_view(choice) == "1";
}

inline std::string SeedOfRun() {
  const char* seed = std::getenv("PODESK_SEED");
  return seed != nullptr ? seed : "1";
}

}  // namespace podesk::test
