#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/frame.h"

namespace podesk::reports {

// The saved definitions of one report in one sequence. `keyNumber` orders them by report key or by
// description.
class SavedDefinitions {
 public:
  SavedDefinitions(Frame& frame, SlotFile file, std::string reportTypeCode)
      : frame_(frame), file_(file), typeCode_(std::move(reportTypeCode)) {}

  std::vector<Record> All(int keyNumber) const;

  // The first whose key begins with the text.
  std::optional<Record> Find(int keyNumber, std::string_view text) const;
  std::optional<Record> First(int keyNumber) const { return Find(keyNumber, ""); }
  std::optional<Record> Last(int keyNumber) const;
  // The definition given need not be on file any more.
  std::optional<Record> After(int keyNumber, const Record& definition) const;
  std::optional<Record> Before(int keyNumber, const Record& definition) const;

  // Conflict, about which the user has then been told, when `asRead` is no longer what is on file.
  Status Add(const Record& definition) const { return file_.TryInsert(definition); }
  Status Change(const Record& asRead, const Record& definition) const;
  Status Delete(const Record& asRead) const;

 private:
  Status WriteOver(const Record& asRead, const std::function<Status()>& write) const;

  Frame& frame_;
  SlotFile file_;
  std::string typeCode_;
};

}  // namespace podesk::reports
