/*
 * Checks a PostgreSQL address in three steps: the scheme, a search of the raw text for a password,
 * and libpq's own parser.
 */
#include "platform/store/postgres_address.h"

#include <libpq-fe.h>

#include <memory>

namespace podesk {
namespace {

constexpr std::string_view NotAnAddress =
    "must have the form postgresql://USER@HOST:PORT/DATABASE, without a password";
constexpr std::string_view HoldsPassword =
    "must not hold a password; put that in ~/.pgpass (see docs/postgresql.md)";

// libpq takes a password with a slash in it for a port and a database, and would show it as such.
bool HasColonBeforeAtSign(std::string_view address) {
  // Drops the scheme, whose colon must not count. In what is left, such as ann:a/b@host, a first
  // colon before the last @ is taken for the start of a password.
  address.remove_prefix(address.find("//"));
  const std::size_t atSign = address.rfind('@');
  return atSign != std::string_view::npos && address.find(':') < atSign;
}

}  // namespace

std::optional<std::string_view> FaultInPostgresAddress(const std::string& address) {
  if (!address.starts_with("postgresql://") && !address.starts_with("postgres://")) {
    return NotAnAddress;
  }
  if (HasColonBeforeAtSign(address)) return HoldsPassword;

  const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
      PQconninfoParse(address.c_str(), nullptr), PQconninfoFree);
  if (!options) return NotAnAddress;
  for (const PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
    const bool secret = std::string_view(option->dispchar) == "*";
    // PQconninfoParse fills in no defaults, so a value here was written in the address, for
    // instance as a parameter after the question mark.
    if (secret && option->val != nullptr) return HoldsPassword;
  }
  return std::nullopt;
}

}  // namespace podesk
