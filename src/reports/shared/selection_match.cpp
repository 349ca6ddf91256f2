/*
 * Tells whether a record's key lies in a criterion's range, is to be skipped, or lies above
 * everything still wanted. The field is first made into a key, then the field type selects a text
 * comparison with wildcards or a numeric one. Dates take the text way, because year, month and day
 * in that order sort as text.
 */
#include "reports/shared/selection_match.h"

#include <compare>

#include "common/dates.h"

namespace podesk::reports {
namespace {

struct Comparison {
  std::strong_ordering Order = std::strong_ordering::equal;
  bool AfterWildcard = false;
};

// Stops at the first difference, at `*` or at the end of the pattern, so the rest of the key does
// not count: SMITHSON equals SMITH.
Comparison CompareWithPattern(std::string_view key, std::string_view pattern) {
  Comparison result;
  for (std::size_t i = 0; i < pattern.size() && pattern[i] != '*' && std::is_eq(result.Order);
       ++i) {
    if (pattern[i] == '?') {
      result.AfterWildcard = true;
    } else {
      // The limit keeps substr from throwing on a short key. The empty piece then sorts below the
      // pattern's character, so AB comes before ABC.
      result.Order = key.substr(std::min(i, key.size()), 1) <=> pattern.substr(i, 1);
    }
  }
  return result;
}

Match CompareText(const SelectionCriterion& criterion, std::string_view key) {
  const auto& [field, lower, upper] = criterion;
  if (!lower.Open && std::is_lt(CompareWithPattern(key, lower.Value).Order)) return Match::Skip;
  const Comparison withUpper = CompareWithPattern(key, upper.Value);
  if (upper.Open || std::is_lteq(withUpper.Order)) return Match::Take;
  // Behind a `?` a higher key does not end the range: with A?C as the upper end, ABD is above it,
  // but the later ACA is inside.
  return withUpper.AfterWildcard ? Match::Skip : Match::Past;
}

template <typename Field>
Match CompareNumbers(const SelectionCriterion& criterion, std::string_view key) {
  const auto number = [](std::string_view bytes) { return Record(bytes)[Field{1}]; };
  if (number(key) > number(criterion.Upper.Value)) return Match::Past;
  return number(key) < number(criterion.Lower.Value) ? Match::Skip : Match::Take;
}

}  // namespace

std::string BuildSelectionKey(const SelectionCriterion& criterion, const Record& record) {
  const SortField& field = criterion.Field;
  if (field.Type == SortType::Date) return DateSortText(record[DateField{field.Place.Position}]);
  return std::string(record[field.Place]);
}

Match CompareSelectionKey(const SelectionCriterion& criterion, std::string_view key) {
  switch (criterion.Field.Type) {
    case SortType::Text:
    case SortType::Date: return CompareText(criterion, key);
    case SortType::Single: return CompareNumbers<SingleField>(criterion, key);
    case SortType::Double: return CompareNumbers<DoubleField>(criterion, key);
    default: return CompareNumbers<IntegerField>(criterion, key);
  }
}

}  // namespace podesk::reports
