/*
 * Looks up and changes the saved definitions of one report type. Each lookup reads all of them
 * again, sorts them in memory and searches the result, so it reflects the file at that moment and
 * no position is kept between calls. Change and Delete both go through WriteOver, which compares
 * the caller's earlier copy with the stored record before it writes.
 */
#include "reports/setup/saved_definitions.h"

#include <algorithm>

#include "records/report_files.h"

namespace podesk::reports {
namespace {

using namespace ReportDefinitionRecord;

// Gives what a definition is ordered by. Equal descriptions go by their report keys.
auto OrderOf(int keyNumber) {
  // Any number other than ByKey means by description. The report key as second part gives equal
  // descriptions a fixed order, which After and Before need to step through them one by one.
  return [field = keyNumber == ByKey ? ReportKey : Description](const Record& definition) {
    return std::pair(definition[field], definition[ReportKey]);
  };
}

}  // namespace

std::vector<Record> SavedDefinitions::All(int keyNumber) const {
  std::vector<Record> all = file_.ReadAll(typeCode_);
  std::ranges::sort(all, {}, OrderOf(keyNumber));
  return all;
}

// The list is sorted, so the first match is also the lowest: "AB" finds ABLE before ABOUT.
std::optional<Record> SavedDefinitions::Find(int keyNumber, std::string_view text) const {
  for (const Record& definition : All(keyNumber)) {
    if (OrderOf(keyNumber)(definition).first.starts_with(text)) return definition;
  }
  return std::nullopt;
}

std::optional<Record> SavedDefinitions::Last(int keyNumber) const {
  const std::vector<Record> all = All(keyNumber);
  return all.empty() ? std::nullopt : std::optional(all.back());
}

// Searches by order and not by identity. With keys A, C and D on file, the one after C is D, and
// the one after a deleted B is C.
std::optional<Record> SavedDefinitions::After(int keyNumber, const Record& definition) const {
  const std::vector<Record> all = All(keyNumber);
  const auto order = OrderOf(keyNumber);
  const auto next = std::ranges::upper_bound(all, order(definition), {}, order);
  return next == all.end() ? std::nullopt : std::optional(*next);
}

// The lower bound is the first definition that does not come before the given one, so its
// predecessor is the answer. With A, C and D, before C comes A, and before A there is nothing.
std::optional<Record> SavedDefinitions::Before(int keyNumber, const Record& definition) const {
  const std::vector<Record> all = All(keyNumber);
  const auto order = OrderOf(keyNumber);
  const auto place = std::ranges::lower_bound(all, order(definition), {}, order);
  return place == all.begin() ? std::nullopt : std::optional(*std::prev(place));
}

Status SavedDefinitions::Change(const Record& asRead, const Record& definition) const {
  return WriteOver(asRead, [&] { return file_.TryUpdate(definition); });
}

Status SavedDefinitions::Delete(const Record& asRead) const {
  return WriteOver(asRead, [&] { return file_.TryDelete(); });
}

// Finds the record by the key in `asRead`, so a changed key in the new definition does not mislead
// the search. Lookup, comparison and write share one unit, with the record locked.
Status SavedDefinitions::WriteOver(const Record& asRead,
                                   const std::function<Status()>& write) const {
  Status status = Status::Ok;
  const bool done = frame_.RunUnit([&] {
    const Record* stored = file_.FindLocked(Join(typeCode_, asRead[ReportKey]));
    // A record that is gone and one that differs in any way count alike as a conflict. The null
    // test has to come first, as the comparison dereferences the pointer.
    if (stored == nullptr || *stored != asRead) frame_.RaiseConflict();
    status = write();
  });
  // The status of the write counts only if the unit went through.
  return done ? status : Status::Conflict;
}

}  // namespace podesk::reports
