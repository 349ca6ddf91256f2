/*
 * Finds the compiled-in texts by folder or by exact name.
 */
#include "suite/embedded_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/text.h"

namespace podesk::suite {

std::vector<EmbeddedFile> EmbeddedFilesIn(std::string_view folder) {
  std::vector<EmbeddedFile> files;
  for (const EmbeddedFile& file : AllEmbeddedFiles()) {
    // The slash keeps a folder from matching a longer name: "sample" does not take in
    // samples/a.csv.
    if (file.Name.starts_with(Join(folder, '/'))) files.push_back(file);
  }
  return files;
}

std::string_view EmbeddedText(std::string_view name) {
  const auto files = AllEmbeddedFiles();
  const auto file = std::ranges::find(files, name, &EmbeddedFile::Name);
  // A logic_error, because a wrong name is a mistake in the program.
  if (file == files.end()) throw std::logic_error(Join("data/", name, " is not compiled in"));
  return file->Text;
}

}  // namespace podesk::suite
