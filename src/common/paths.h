#pragma once

// Where the suite keeps a file follows from its name alone.

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

namespace podesk {

// The directories of one user of one company.
class DataPaths {
 public:
  DataPaths(const Settings& settings, std::string utilityDirectory, std::string workDirectory = {});
  explicit DataPaths(const Runtime& runtime);

  struct DataFilePath {
    std::string Directory;  // Empty when the name has its own drive.
    std::string OwnerName;
  };

  // For the zoom window: definitions and dictionaries lie in the resource directory, the suite's
  // own "UT" files in the utility directory, other names with a dot in the work directory, and the
  // rest, with the ledger's, in the company's.
  DataFilePath BuildDataFilePath(std::string_view fileName, std::string ownerName = {}) const;

  // For the file slots: as above, except that a "UT" name is a utility file when it has a dot and
  // a company file when it has none.
  std::string BuildSlotDirectory(std::string_view fileName) const;

  // The whole path of a file in its slot directory.
  std::string PathOf(std::string_view fileName) const;

  std::string ResourceDirectory() const;
  // Where this application's work files and disk output go.
  std::string WorkDirectory() const { return BuildSlotDirectory("PO.TMP"); }

 private:
  std::string Directory(std::string_view locationKey, std::string_view name) const;

  SharedProgramArea drives_;
  std::string company_, utility_, work_, dictionaryOwner_;
};

}  // namespace podesk
