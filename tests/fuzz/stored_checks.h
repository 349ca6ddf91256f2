#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/field_table.h"
#include "fuzz/typed_texts.h"
#include "support/test_company.h"

namespace podesk::test {

using FileContents = std::map<std::string, std::vector<Record>, std::less<>>;

// The files whose records the checks compare before and after a write.
inline constexpr std::string_view WatchedFiles[] = {"POHDR", "POLIN", "POJC", "POTRAN"};

// What the checks need of the set-up that the program read.
struct CheckedSetUp {
  bool Inventory = false;
  bool JobCost = false;
  char UnitCostSource = 'N';
  FieldTable HeaderFields;  // Of order entry.
  int JobLength = 0;        // Of the job at the start of a job-cost key.
};

// What the files held before and after a write, and every record that they have held since the
// program started.
struct StoredRecords {
  const FileContents& Before;
  const FileContents& After;
  const FileContents& Seen;
};

// The faults, in words, of the records that a program wrote: those that `After` holds and
// `Before` did not. Codes must be on file, a line's item stocked where it is, a value that a file
// fills in that file's or the buyer's, and selection leaves what remains alone. What the files
// have held before is not the walk's doing.
std::vector<std::string> CheckStored(std::string_view program, const CheckedSetUp& setUp,
                                     const TypedTexts& typed, const StoredRecords& records,
                                     TestCompany& company);

}  // namespace podesk::test
