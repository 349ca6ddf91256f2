#pragma once

// What a report definition may hold, and what a report program is told of it.
//
// A value that begins with "!" is asked for each time the definition is used. A date that begins
// with "@" is the day on which the report is run. A blank bound leaves its end of the range open.

#include <optional>
#include <string_view>

#include "reports/setup/definition_form.h"

namespace podesk::reports {

// The first field that is yet to be asked for.
std::optional<int> FirstAskedField(const DefinitionForm& form, const Record& definition);

// Whether a value is exempt from its check, as one that is yet to be asked for.
inline bool IsAsked(std::string_view value) { return value.find('!') != std::string_view::npos; }

bool IsOptionLetter(EntryKind kind, char letter);

// Brings the bound into its stored form. When it is refused, gives the field to go back to.
// `today` is given when the report is about to run; until then "@" is no day in particular.
std::optional<int> CheckRangeBound(const DefinitionForm& form, const DefinitionEntry& bound,
                                   Record& definition, std::optional<std::string_view> today = {});

// Whether the definition can run as it is, without being shown. Checks its bounds to find out.
bool IsReadyToRun(const DefinitionForm& form, Record& definition, std::string_view today);

// Fills in the bounds of the hand-over's criteria, and its answers.
void TakeScreenAnswers(const DefinitionForm& form, Record definition, std::string_view today,
                       ReportHandOver& handOver);

}  // namespace podesk::reports
