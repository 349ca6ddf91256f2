/*
 * Reads a whole test file in binary mode, so that line ends stay as they are, and throws when it
 * cannot be opened.
 */
#include "support/golden.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace podesk::test {

std::string Golden(std::string_view name) {
  const auto path = std::filesystem::path(PODESK_TESTS_DIR) / name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace podesk::test
