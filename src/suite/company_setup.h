#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/settings.h"

namespace podesk::suite {

struct InitOptions {
  bool Sample = false;
  std::string Database;  // Empty for SQLite.
};

// Creates a company in the data root, with the utility files of `login`. Throws std::runtime_error,
// leaving nothing behind, when the root already holds one or cannot be written.
void CreateCompany(const std::filesystem::path& root, std::string_view login,
                   const InitOptions& options);

// Makes the user's utility files unless they are there. Throws std::runtime_error.
void PrepareUser(Store& store, const Settings& settings, std::string_view login);

}  // namespace podesk::suite
