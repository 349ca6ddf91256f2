#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace podesk {

// A field of a screen, wherever its row stands among all the rows. A date or an account counts by
// its first part where a check is owed.
struct FieldPlace {
  std::int64_t RowNumber = 1;
  int Field = 1;

  auto operator<=>(const FieldPlace&) const = default;
};

// Why a field's check is owed.
enum class Debt {
  Typed,    // The buyer changed the field. Holding again what it held before settles it.
  Refused,  // Its check refused what it holds. A check that fills it from a file settles it.
  // Its check runs again as Enter would, however the field stands: it reads another field, which
  // has changed since, or holds what a check copied from a field whose check had not passed.
  Stale,
};

// What the buyer has done to the fields of one screen: the fields that hold what the buyer typed,
// picked or copied, those whose check is owed and why, the rows that the buyer touched, and the
// rows that leaving a field filled in while they were blank.
//
// The field editor keeps one; a copy taken before a check puts back all of it when that check
// refuses.
class BuyerMarks {
 public:
  struct Owed {
    FieldPlace Unit;
    Debt Why = Debt::Typed;
    std::string Before;  // What a typed field held when it was last in order.
  };

  // A check already owed stays owed as it was, and keeps what the field held before.
  void Owe(FieldPlace unit, std::string before) {
    owed_.try_emplace(unit, Owing{Debt::Typed, std::move(before)});
  }
  // Whatever was owed before, the check is now owed for this reason.
  void Owe(FieldPlace unit, Debt why) { owed_.insert_or_assign(unit, Owing{why, {}}); }
  void Settle(FieldPlace unit) { owed_.erase(unit); }
  bool OwesAny() const { return !owed_.empty(); }
  bool Owes(FieldPlace unit) const { return owed_.contains(unit); }
  bool Owes(FieldPlace unit, Debt why) const;
  // The first owed, row by row and field by field.
  std::optional<Owed> FirstOwed() const;

  void Type(FieldPlace field) { typed_.insert(field); }
  // A check wrote into the field, which is the check's from then on.
  void GiveToCheck(FieldPlace field) { typed_.erase(field); }
  bool IsTyped(FieldPlace field) const { return typed_.contains(field); }

  // The buyer did something to the row.
  void Touch(std::int64_t rowNumber) {
    touched_.insert(rowNumber);
    claimed_.erase(rowNumber);
  }
  // A check filled the row for the buyer, who counts as having touched it.
  void Claim(std::int64_t rowNumber) {
    touched_.insert(rowNumber);
    claimed_.insert(rowNumber);
  }
  // Whether a check claimed the row, and the buyer has done nothing to it since.
  bool IsOnlyClaimed(std::int64_t rowNumber) const { return claimed_.contains(rowNumber); }
  void PassOver(std::int64_t rowNumber) { passedOver_.insert(rowNumber); }
  // The rows passed over that the buyer has not touched since.
  std::vector<std::int64_t> PassedOverRows() const;

  void ForgetRow(std::int64_t rowNumber);
  // A blank row was put in at `rowNumber`: every mark from there on moves down a row.
  void MoveRowsDown(std::int64_t rowNumber);
  void Clear() { *this = {}; }

 private:
  struct Owing {
    Debt Why;
    std::string Before;
  };

  std::map<FieldPlace, Owing> owed_;
  std::set<FieldPlace> typed_;
  std::set<std::int64_t> touched_, claimed_, passedOver_;
};

}  // namespace podesk
