/*
 * Keeps the marks on a screen's fields and rows under row numbers that count all rows, not those
 * of the page. When a row is blanked or put in, ForgetRow and MoveRowsDown must therefore adjust
 * every set together, or marks would end up on the wrong row.
 */
#include "frame/buyer_marks.h"

#include <algorithm>
#include <iterator>

namespace podesk {
namespace {

std::int64_t MovedDown(std::int64_t number, std::int64_t from) {
  return number < from ? number : number + 1;
}

}  // namespace

bool BuyerMarks::Owes(FieldPlace unit, Debt why) const {
  const auto owed = owed_.find(unit);
  return owed != owed_.end() && owed->second.Why == why;
}

// The map sorts by row and then field, so its first entry is the topmost. The result is a copy and
// outlives a Settle of that unit.
std::optional<BuyerMarks::Owed> BuyerMarks::FirstOwed() const {
  if (owed_.empty()) return std::nullopt;
  const auto& [unit, owing] = *owed_.begin();
  return Owed{unit, owing.Why, owing.Before};
}

// Touch and Claim leave passedOver_ alone, so touched rows are left out here.
std::vector<std::int64_t> BuyerMarks::PassedOverRows() const {
  std::vector<std::int64_t> rows;
  std::ranges::copy_if(passedOver_, std::back_inserter(rows),
                       [this](std::int64_t number) { return !touched_.contains(number); });
  return rows;
}

void BuyerMarks::ForgetRow(std::int64_t rowNumber) {
  std::erase_if(owed_, [rowNumber](const auto& owed) { return owed.first.RowNumber == rowNumber; });
  std::erase_if(typed_, [rowNumber](FieldPlace typed) { return typed.RowNumber == rowNumber; });
  touched_.erase(rowNumber);
  claimed_.erase(rowNumber);
  passedOver_.erase(rowNumber);
}

// With a row put in at 4, marks on 3 stay and those on 4 go to 5. Keys of a map or set cannot be
// changed in place, so each is rebuilt.
void BuyerMarks::MoveRowsDown(std::int64_t rowNumber) {
  const auto moved = [rowNumber](FieldPlace place) {
    return FieldPlace{MovedDown(place.RowNumber, rowNumber), place.Field};
  };
  const auto movedRows = [rowNumber](const std::set<std::int64_t>& rows) {
    std::set<std::int64_t> result;
    for (const std::int64_t number : rows) result.insert(MovedDown(number, rowNumber));
    return result;
  };
  decltype(owed_) owed;
  for (const auto& [place, owing] : owed_) owed.emplace(moved(place), owing);
  decltype(typed_) typed;
  for (const FieldPlace place : typed_) typed.insert(moved(place));
  owed_ = std::move(owed);
  typed_ = std::move(typed);
  touched_ = movedRows(touched_);
  claimed_ = movedRows(claimed_);
  passedOver_ = movedRows(passedOver_);
}

}  // namespace podesk
