#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/file_descriptor.h"

namespace podesk {

// Why a printout failed. A print command's failure names the command and its port, since the
// code alone does not say which setting to mend. Reads like a std::error_code.
struct PrintFailure {
  std::error_code Code;
  std::string Printer;  // Such as "lp (LPT1)"; empty unless the command failed.

  explicit operator bool() const { return static_cast<bool>(Code); }
  int value() const { return Code.value(); }
  std::string message() const;
};

// A printout on its way to a file or a print command. Text gathers in memory until it is flushed.
// Nothing is lost in a failed Flush or Close, so either can be tried again. A printout that is
// destroyed before it is closed never reaches its command.
class OutputFile {
 public:
  std::error_code Replace(const std::filesystem::path& path);
  std::error_code AppendTo(const std::filesystem::path& path);
  // The command runs at Close, with the whole printout as its standard input. `port` is the
  // setting that named it.
  std::error_code SpoolFor(std::vector<std::string> command,
                           const std::filesystem::path& spoolDirectory, std::string_view port);

  void Add(std::string_view text) { gathered_ += text; }
  bool NeedsFlush() const { return gathered_.size() >= FlushSize; }
  std::error_code Flush();
  PrintFailure Close();

 private:
  static constexpr std::size_t FlushSize = 64 * 1024;

  FileDescriptor file_;
  std::vector<std::string> command_;
  std::string port_;
  std::string gathered_;
};

}  // namespace podesk
