/*
 * Hashes owner names with crypt and checks a name by hashing it again under the stored hash.
 */
#include "platform/store/owner_name.h"

#include <crypt.h>

#include <memory>

namespace podesk {
namespace {

std::optional<std::string> Hash(const std::string& name, const char* setting) {
  const auto scratch = std::make_unique<crypt_data>();
  const char* hash = crypt_rn(name.c_str(), setting, scratch.get(), sizeof(crypt_data));
  return hash != nullptr ? std::optional<std::string>(hash) : std::nullopt;
}

}  // namespace

std::optional<std::string> HashOwnerName(const std::string& name) {
  if (name.empty()) return "";
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // The null arguments let the library choose the method and draw the random salt.
  if (crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt) == nullptr) return std::nullopt;
  return Hash(name, salt);
}

bool OwnerNameFits(const std::string& name, const std::string& hash) {
  // The stored hash serves as the setting because it carries its own method and salt.
  return hash.empty() || Hash(name, hash.c_str()) == hash;
}

}  // namespace podesk
