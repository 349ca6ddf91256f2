/*
 * Finds the record or list entry for a code, or the one that F7 or F8 leads to from it. File
 * browsing works from the file's current position, list browsing from the index.
 */
#include "frame/code_lookup.h"

#include <algorithm>

namespace podesk {
namespace {

// Staying on the current record when it has the code lets browsing pass through equal names.
bool StandOnCode(SlotFile file, int keyNumber, std::string_view code) {
  const KeyLayout& key = file.Layout().Keys.at(keyNumber);
  const bool there =
      file.GetPosition() != 0 && key.ValueOf(file.Current().Bytes()) == FitText(code, key.Length());
  return there || file.Find(code, keyNumber) != nullptr;
}

}  // namespace

const Record* LookupCodeField(SlotFile file, int keyNumber, std::string_view code,
                              FieldVisit visit) {
  if (!visit.IsBrowse()) return file.Find(code, keyNumber);
  const bool back = visit.Browsing == Browse::Previous;
  if (IsZeroOrBlank(code)) {
    return file.Read(back ? Operation::GetFirst : Operation::GetLast, keyNumber);
  }
  const Operation nearest = back ? Operation::GetLessOrEqual : Operation::GetGreaterOrEqual;
  // Typed codes do not wrap: among A, C and E, Next from B gives C, but from F null.
  if (visit.Typed) return file.Read(nearest, keyNumber, code);

  const Operation step = back ? Operation::GetPrevious : Operation::GetNext;
  // Stepping needs the position that StandOnCode leaves on the code; a code not on file goes to
  // the nearest record instead.
  const Operation operation = StandOnCode(file, keyNumber, code) ? step : nearest;
  if (const Record* neighbour = file.Read(operation, keyNumber, code)) return neighbour;
  return file.Read(back ? Operation::GetLast : Operation::GetFirst, keyNumber);
}

std::optional<int> LookUpInList(std::span<const std::string> codes, std::string_view code,
                                Browse browse) {
  const int count = static_cast<int>(codes.size());
  const int index = static_cast<int>(std::ranges::find(codes, code) - codes.begin());
  if (index < count) {
    // Going back adds count - 1 so the sum never turns negative: from 0 of three, (0 + 2) % 3 is
    // 2.
    const int step = browse == Browse::None ? 0 : browse == Browse::Next ? 1 : count - 1;
    return (index + step) % count;
  }
  if (browse == Browse::None || count == 0) return std::nullopt;
  return browse == Browse::Previous ? 0 : count - 1;
}

}  // namespace podesk
