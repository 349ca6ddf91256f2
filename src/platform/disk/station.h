#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/lock_file.h"

namespace podesk {

// The login under which this process runs.
std::string LoginName();

// The user's directory: the login in capitals, cut to 8 characters.
std::string UtilityDirectoryOf(std::string_view login);

// A user at one terminal. While it lives, no other terminal of the host has its number, so no two
// share a work directory.
class Station {
 public:
  // Throws std::runtime_error when no number can be claimed.
  Station(std::string_view login, LockFile claims);

  const std::string& UtilityDirectory() const { return utilityDirectory_; }
  // The utility directory's name followed by the station number in three digits.
  const std::string& WorkDirectory() const { return workDirectory_; }

 private:
  LockFile claims_;
  std::string utilityDirectory_;
  std::string workDirectory_;
};

}  // namespace podesk
