#pragma once

#include <filesystem>
#include <vector>

#include "platform/store/file_descriptor.h"

namespace podesk::suite {

// Gives a data root the files of a company all at once or not at all. They are made in a draft
// folder and then moved in, the settings last: a root has a company once it has settings.
//
// Failures throw std::runtime_error. What was not published goes with this object.
class NewRoot {
 public:
  // Fails when the root has a company, or is being given one at this moment.
  explicit NewRoot(std::filesystem::path root);
  NewRoot(const NewRoot&) = delete;
  NewRoot& operator=(const NewRoot&) = delete;
  ~NewRoot();

  const std::filesystem::path& Draft() const { return draft_; }

  // Fails when the root already has a file by the name of one in the draft.
  void CheckNothingIsInTheWay() const;
  // The draft's files must be closed.
  void Publish();

 private:
  void MoveIn() const;

  std::filesystem::path root_, draft_, finished_;
  std::vector<std::filesystem::path> madeFolders_;  // The root and its parents, innermost first.
  FileDescriptor lock_;
};

}  // namespace podesk::suite
