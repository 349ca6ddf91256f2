/*
 * Turns drive-and-backslash paths into paths below the data root and does the file work there.
 * Apart from FindProgram, which looks up a bare name in the program folder, the methods reach the
 * host's files through HostPath. Reading reports failure as an empty optional and writing as an
 * error code, while removing work files passes over errors.
 */
#include "platform/disk/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "platform/store/file_descriptor.h"
#include "platform/store/suite_path.h"

namespace podesk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ProgramFolder = "PROGRAMS";
constexpr char EndOfText = '\x1A';

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

fs::path Disk::HostPath(std::string_view path) const {
  auto name = CanonicalPath(path);
  if (!name) return {};
  std::ranges::replace(*name, '\\', '/');
  fs::path host = name->starts_with(HomeDrive) ? root_ : root_ / ("DRIVE_" + name->substr(0, 1));
  // Plain appending, since the rest starts with a slash and the / operator would then drop the
  // root. D:\DATA\A.DAT becomes DRIVE_D/DATA/A.DAT below the root, and the same path on C: becomes
  // DATA/A.DAT.
  host += name->substr(HomeDrive.size());
  // A closing dot only says that the name has no extension, but a user may well have kept it.
  const fs::path withDot = host.string() + '.';
  return path.ends_with('.') && IsFile(withDot) ? withDot : host;
}

bool Disk::FileExists(std::string_view path) const { return IsFile(HostPath(path)); }

std::optional<std::string> Disk::ReadFile(std::string_view path) const {
  FileDescriptor file;
  // The test also turns away directories, which could be opened for reading.
  if (!FileExists(path) || file.Open(HostPath(path), O_RDONLY)) return std::nullopt;
  std::string bytes;
  char block[16384];
  for (ssize_t count = 0; (count = read(file.Get(), block, sizeof block)) != 0;) {
    if (count < 0) return std::nullopt;
    bytes.append(block, count);
  }
  return bytes;
}

std::optional<std::vector<std::string>> Disk::ReadLines(std::string_view path) const {
  const auto bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  // Without an end mark find gives npos, and substr then takes the whole text.
  std::istringstream text(bytes->substr(0, bytes->find(EndOfText)));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::error_code Disk::WriteFile(std::string_view path, std::string_view bytes) const {
  const fs::path host = HostPath(path);
  std::error_code error;
  fs::create_directories(host.parent_path(), error);
  FileDescriptor file;
  // Truncates on opening, so the earlier contents are gone even if the write then fails.
  if (!error) error = file.Open(host, O_WRONLY | O_CREAT | O_TRUNC);
  return error ? error : WriteAll(file.Get(), bytes);
}

std::error_code Disk::MakeDirectory(std::string_view path) const {
  std::error_code error;
  fs::create_directories(HostPath(path), error);
  return error;
}

void Disk::RemoveWorkFiles(std::string_view directory) const {
  const fs::path host = HostPath(directory);
  std::error_code ignored;
  // If the directory cannot be opened, the iterator equals the end and the loop does not run.
  for (fs::directory_iterator entry(host, ignored), end; entry != end; entry.increment(ignored)) {
    if (entry->path().extension() == ".TMP") fs::remove(entry->path(), ignored);
  }
  // Removes a directory only when it is empty; otherwise the error is ignored and it stays.
  fs::remove(host, ignored);
}

std::optional<fs::path> Disk::FindProgram(std::string_view name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  const fs::path folder = root_ / ProgramFolder;
  for (const fs::path& program : {folder / name, folder / (std::string(name) + ".EXE")}) {
    // The exact name is tried before the one with .EXE. An absolute path stays right for a child
    // started in another directory.
    if (IsFile(program) && access(program.c_str(), X_OK) == 0) return fs::absolute(program);
  }
  return std::nullopt;
}

std::error_code WriteAll(int descriptor, std::string_view& bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return LastSystemError();
    // A write may take only part: 4 of 10 bytes leaves 6 for the next round. An interrupted one
    // counts as 0 and is repeated.
    bytes.remove_prefix(std::max<ssize_t>(count, 0));
  }
  return {};
}

}  // namespace podesk
