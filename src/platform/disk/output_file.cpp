/*
 * Collects a printout and delivers it to a file or to a print command. One of Replace, AppendTo
 * and SpoolFor must open the target before Flush or Close can write. A successful Close resets the
 * object, ready for another printout.
 */
#include "platform/disk/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/disk/child_process.h"
#include "platform/disk/disk.h"

namespace podesk {

std::error_code OutputFile::Replace(const std::filesystem::path& path) {
  return file_.Open(path, O_WRONLY | O_CREAT | O_TRUNC);
}

std::error_code OutputFile::AppendTo(const std::filesystem::path& path) {
  std::error_code ignored;  // The open says what is wrong.
  std::filesystem::create_directories(path.parent_path(), ignored);
  return file_.Open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY);
}

std::string PrintFailure::message() const {
  return Printer.empty() ? Code.message() : Code.message() + ": " + Printer;
}

std::error_code OutputFile::SpoolFor(std::vector<std::string> command,
                                     const std::filesystem::path& spoolDirectory,
                                     std::string_view port) {
  std::string name = spoolDirectory / "print-job-XXXXXX";
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return LastSystemError();
  // The file loses its name at once and lives only as long as its descriptor, so no spool file is
  // left behind, even after a crash.
  unlink(name.c_str());
  file_ = FileDescriptor(descriptor);
  command_ = std::move(command);
  port_ = port;
  return {};
}

std::error_code OutputFile::Flush() {
  std::string_view unwritten = gathered_;
  const std::error_code error = WriteAll(file_.Get(), unwritten);
  // If 60 of 100 bytes went out before an error, those 60 are dropped and the next try starts with
  // the other 40.
  gathered_.erase(0, gathered_.size() - unwritten.size());
  return error;
}

PrintFailure OutputFile::Close() {
  if (const auto error = Flush()) return {error};
  if (!command_.empty()) {
    // The child shares the file position, which stands at the end after writing. Going back also
    // lets a repeated Close feed the command everything again.
    if (lseek(file_.Get(), 0, SEEK_SET) < 0) return {LastSystemError()};
    if (const auto error = RunChildProcess(command_, file_.Get())) {
      return {error, command_.front() + " (" + port_ + ")"};
    }
  }
  *this = {};
  return {};
}

}  // namespace podesk
