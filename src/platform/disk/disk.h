#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace podesk {

// The plain files below a data root, named by drive-and-backslash paths. Drive C: is the root
// itself, any other drive X: its folder DRIVE_X. No path leads out of the root.
class Disk {
 public:
  explicit Disk(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  // For an ill-formed path this is the empty path, on which every operation fails.
  std::filesystem::path HostPath(std::string_view path) const;

  bool FileExists(std::string_view path) const;
  std::optional<std::string> ReadFile(std::string_view path) const;
  // The lines of a text file, whichever way they end.
  std::optional<std::vector<std::string>> ReadLines(std::string_view path) const;

  // Makes the file's directory too.
  std::error_code WriteFile(std::string_view path, std::string_view bytes) const;
  std::error_code MakeDirectory(std::string_view path) const;

  // Removes the directory's ".TMP" files, and the directory if nothing else is in it.
  void RemoveWorkFiles(std::string_view directory) const;

  // The executable of that name in the root's program folder.
  std::optional<std::filesystem::path> FindProgram(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

// Writes all of `bytes` unless it fails; what was written is taken off their front.
std::error_code WriteAll(int descriptor, std::string_view& bytes);

}  // namespace podesk
