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

enum class InitOutcome { Created, Joined };

// Creates a company in the data root, with the utility files of `login`. A database that already
// holds a company is left as it is, and the root joins that company. Throws std::runtime_error,
// leaving nothing behind, when the root already holds one or cannot be written.
InitOutcome CreateCompany(const std::filesystem::path& root, std::string_view login,
                          const InitOptions& options);

// Makes the user's utility files unless they are there. Throws std::runtime_error.
void PrepareUser(Store& store, const Settings& settings, std::string_view login);

}  // namespace podesk::suite
