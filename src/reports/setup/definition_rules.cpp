/*
 * Checks the values of a report definition, brings its range bounds into stored form and turns
 * them into the criteria and answers for a report program. CheckRangeBound does the work for one
 * bound and may change the definition; IsReadyToRun applies it to the bounds in turn.
 * TakeScreenAnswers does no checking itself, so it expects a definition that has passed.
 */
#include "reports/setup/definition_rules.h"

#include <algorithm>

#include "common/dates.h"
#include "common/numbers.h"

namespace podesk::reports {
namespace {

bool HoldsAnyOf(std::string_view text, std::string_view characters) {
  return text.find_first_of(characters) != std::string_view::npos;
}

bool MeansToday(const DefinitionEntry& entry, const Record& definition) {
  return entry.IsDate && definition[entry.Place].starts_with('@');
}

// A pattern's parts are zero-filled too: "3 " would not match the month "03".
bool ValidateDate(DateField date, Record& definition) {
  const bool isPattern = HoldsAnyOf(definition[date], "?");
  for (const TextField part : {date.Month(), date.Day(), date.Year()}) {
    const std::string_view text = definition[part];
    definition.Set(part, isPattern ? ZeroFillNumber(text) : ZeroPadNumber(text, part.Length));
  }
  // A pattern cannot be read as a calendar date, so it passes once its parts are filled.
  return isPattern || Date::FromText(definition[date]);
}

// A bound in the form in which it is compared. A text is compared only as far as it goes, so the
// blanks that pad it to its field are not part of it: "PUMP" ends a range that holds "PUMP-C100".
SelectionValue ValueOf(const DefinitionEntry& bound, std::string_view text) {
  if (IsBlank(text)) {
    // An open bound sorts before or after ordinary keys: three characters wide, it is three blanks
    // as a beginning and "zzz" as an ending. The flag marks it as open.
    return {std::string(text.size(), bound.Kind == EntryKind::Beginning ? ' ' : 'z'), true};
  }
  return {bound.IsDate ? DateSortText(text) : std::string(TrimText(text))};
}

// Over the shorter length, since each end takes in every key that begins with it.
bool EndsBeforeItBegins(const DefinitionEntry& beginning, const DefinitionEntry& ending,
                        const Record& definition, std::optional<std::string_view> today) {
  // A beginning of "@" has no value until today is given, and the order of the range is then left
  // unchecked.
  const auto from = MeansToday(beginning, definition) ? today : definition[beginning.Place];
  const std::string_view to = definition[ending.Place];
  // Wildcards and values still to be asked for have no fixed place in the sort order.
  if (!from || HoldsAnyOf(*from, "?*!") || HoldsAnyOf(to, "?*!")) return false;
  const std::string first = ValueOf(beginning, *from).Value, last = ValueOf(ending, to).Value;
  const std::size_t length = std::min(first.size(), last.size());
  // From "PUMP-C100" to "PUMP" is accepted, since only "PUMP" is compared. From "PUMP" to "PIPE"
  // is refused.
  return last.compare(0, length, first, 0, length) < 0;
}

}  // namespace

std::optional<int> FirstAskedField(const DefinitionForm& form, const Record& definition) {
  for (int field = form.Table.FirstField; field <= form.Table.LastField(); ++field) {
    if (definition[form.Table[field].Place].starts_with('!')) return field;
  }
  return std::nullopt;
}

bool IsOptionLetter(EntryKind kind, char letter) {
  // "!" is a valid answer in both sets, as it puts the question off until the definition is used.
  // Small letters are accepted too.
  const std::string_view letters = kind == EntryKind::YesOrNo ? "YN!" : "ABCN!";
  return letters.find(UpperCase(letter)) != std::string_view::npos;
}

std::optional<int> CheckRangeBound(const DefinitionForm& form, const DefinitionEntry& bound,
                                   Record& definition, std::optional<std::string_view> today) {
  const std::string_view text = definition[bound.Place];
  if (IsBlank(text) || IsAsked(text) || MeansToday(bound, definition)) return std::nullopt;

  if (!bound.IsDate) {
    definition.ZeroFill(bound.Place);
  } else if (!ValidateDate(DateField(bound.Place.Position), definition)) {
    return bound.FirstField;
  }
  const DefinitionEntry& beginning = form.BeginningOf(bound.Range);
  // The order is tested from the ending alone. A beginning that is changed later is compared when
  // its ending is next checked.
  if (bound.Kind == EntryKind::Ending && EndsBeforeItBegins(beginning, bound, definition, today)) {
    // The cursor goes back to the ending for a date, but to the beginning for a text.
    return bound.IsDate ? bound.FirstField : beginning.FirstField;
  }
  return std::nullopt;
}

bool IsReadyToRun(const DefinitionForm& form, Record& definition, std::string_view today) {
  // With a value still to be asked for, no bound is touched. Otherwise the check stops at the
  // first bound refused, and those before it may already have been rewritten.
  return !FirstAskedField(form, definition) &&
         std::ranges::none_of(form.Entries, [&](const DefinitionEntry& entry) {
           return entry.IsBound() && CheckRangeBound(form, entry, definition, today);
         });
}

// Works on its own copy of the definition, so the caller's record keeps its "@" while the report
// gets the actual day.
void TakeScreenAnswers(const DefinitionForm& form, Record definition, std::string_view today,
                       ReportHandOver& handOver) {
  for (const DefinitionEntry& entry : form.Entries) {
    // Must come first, because both the criterion and the answers below are read from this place.
    if (MeansToday(entry, definition)) definition.Set(entry.Place, today);
    if (entry.IsBound()) {
      // The hand-over must already hold a criterion for each range of the form.
      SelectionCriterion& criterion = handOver.Criteria.at(entry.Range);
      (entry.Kind == EntryKind::Beginning ? criterion.Lower : criterion.Upper) =
          ValueOf(entry, definition[entry.Place]);
    }
    // Answers go by field number, so a date gives three of them: month, day and year.
    for (int field = entry.FirstField; field <= entry.LastField; ++field) {
      const std::string_view text = definition[form.Table[field].Place];
      handOver.Answers[field] = entry.IsOption() ? UpperCase(text) : std::string(text);
    }
  }
}

}  // namespace podesk::reports
