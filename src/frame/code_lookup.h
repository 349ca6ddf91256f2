#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/slot_file.h"

namespace podesk {

// F7 and F8 step through the codes that a field can take.
enum class Browse { None, Previous, Next };

// Why a field's check runs.
struct FieldVisit {
  Browse Browsing = Browse::None;
  bool Typed = false;  // The cursor is not at the field's first position.
  // The field was left earlier without its check, which runs now only to tell whether the value may
  // be stored: it fills in no default.
  bool Late = false;

  bool IsBrowse() const { return Browsing != Browse::None; }
};

// The record that a code stands for, or null. Without browsing that is the record with this very
// code. Browsing from no code, Previous gives the first record and Next the last; from a code just
// typed, the nearest record at or beyond it; otherwise the neighbour, round the ends of the file.
// The code of the record found is the file's CurrentKey.
const Record* LookupCodeField(SlotFile file, int keyNumber, std::string_view code,
                              FieldVisit visit);

// The same for a list of codes: the index of the code, or of the one that browsing leads to. A code
// that is not in the list browses as no code does.
std::optional<int> LookUpInList(std::span<const std::string> codes, std::string_view code,
                                Browse browse);

}  // namespace podesk
