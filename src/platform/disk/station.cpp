/*
 * Gives a process the names of its directories. A station takes the lowest number whose exclusive
 * lock it can get and keeps the lock file as a member, so the claim and the work directory's name
 * belong together.
 */
#include "platform/disk/station.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace podesk {

std::string LoginName() {
  const passwd* user = getpwuid(geteuid());
  return user != nullptr ? user->pw_name : "u" + std::to_string(geteuid());
}

std::string UtilityDirectoryOf(std::string_view login) {
  std::string name;
  // The unsigned type keeps bytes above 127 within the range that isalnum and toupper accept.
  for (const unsigned char c : login.substr(0, 8)) {
    name += std::isalnum(c) != 0 || c == '-' ? static_cast<char>(std::toupper(c)) : '_';
  }
  return name;
}

Station::Station(std::string_view login, LockFile claims)
    : claims_(std::move(claims)), utilityDirectory_(UtilityDirectoryOf(login)) {
  int number = 1;
  while (!claims_.TryExclusive(number)) {
    if (++number > 999) throw std::runtime_error("all 999 stations are in use; close one first");
  }
  // Adding 1000 and dropping the first digit pads with zeros: 7 gives "1007", then "007".
  workDirectory_ = utilityDirectory_ + std::to_string(1000 + number).substr(1);
}

}  // namespace podesk
