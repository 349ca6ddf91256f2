#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/file_descriptor.h"

namespace podesk {

// A printout on its way to a file or a print command. Text gathers in memory until it is flushed.
// Nothing is lost in a failed Flush or Close, so either can be tried again. A printout that is
// destroyed before it is closed never reaches its command.
class OutputFile {
 public:
  std::error_code Replace(const std::filesystem::path& path);
  std::error_code AppendTo(const std::filesystem::path& path);
  // The command runs at Close, with the whole printout as its standard input.
  std::error_code SpoolFor(std::vector<std::string> command,
                           const std::filesystem::path& spoolDirectory);

  void Add(std::string_view text) { gathered_ += text; }
  bool NeedsFlush() const { return gathered_.size() >= FlushSize; }
  std::error_code Flush();
  std::error_code Close();

 private:
  static constexpr std::size_t FlushSize = 64 * 1024;

  FileDescriptor file_;
  std::vector<std::string> command_;
  std::string gathered_;
};

}  // namespace podesk
