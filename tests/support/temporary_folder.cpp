/*
 * Makes a uniquely named directory with mkdtemp and deletes it with all its contents on
 * destruction, where errors are ignored.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "platform/store/file_descriptor.h"

namespace podesk::test {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  std::string name = parent / "podesk-test-XXXXXX";
  // mkdtemp replaces the X's in place, so name then holds the real path.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(LastSystemError(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace podesk::test
