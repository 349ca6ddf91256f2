#pragma once

// The text files of data/, compiled into the program.

#include <span>
#include <string_view>
#include <vector>

namespace podesk::suite {

struct EmbeddedFile {
  std::string_view Name;  // Relative to data/.
  std::string_view Text;
};

// In the order of their names.
std::span<const EmbeddedFile> AllEmbeddedFiles();

std::vector<EmbeddedFile> EmbeddedFilesIn(std::string_view folder);

// The file must exist.
std::string_view EmbeddedText(std::string_view name);

}  // namespace podesk::suite
