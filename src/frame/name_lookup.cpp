/*
 * Finds a record by name, preferring exact matches under the current code over names that begin
 * alike, while browsing goes by the name key alone.
 */
#include "frame/name_lookup.h"

#include "records/payables.h"

namespace podesk {

const Record* LookUpName(SlotFile file, TextField nameField, std::string_view name,
                         std::string_view currentCode, FieldVisit visit) {
  const std::string key = FitText(name, file.Layout().Keys.at(ByName).Length());
  if (visit.IsBrowse()) return LookupCodeField(file, ByName, key, visit);

  for (const Record& record : file.Matching(currentCode)) {
    if (record[nameField] == name) return &record;
  }
  for (const Record& record : file.Matching(key, Lock::No, ByName)) {
    if (record[nameField].starts_with(TrimText(name))) return &record;
  }
  // With no such match, the nearest record from that key onwards is given.
  return file.Read(Operation::GetGreaterOrEqual, ByName, key);
}

}  // namespace podesk
