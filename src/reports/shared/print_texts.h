#pragma once

// How amounts, names and addresses look in print.

#include <string>
#include <string_view>
#include <vector>

#include "records/address.h"

namespace podesk::reports {

enum class Decimals { AsTheyAre, AtLeastTwo };

// The value's shortest text, right-aligned. Decimals give way to the width; a whole part that is
// too long prints in full.
std::string AmountInWidth(double value, int width, Decimals decimals = Decimals::AsTheyAre);

// "SMITH/ANN" is "ANN SMITH". A name without a slash is kept as it is.
std::string TurnSlashName(std::string_view name);

enum class LongZip {
  AlwaysSplit,
  SplitAtHome,  // Only when the country is "USA" or blank.
};

// Those that are not blank of the turned name, the three address lines, the city line and the
// attention line.
std::vector<std::string> AddressLines(const Record& record, const AddressFields& address,
                                      LongZip longZip = LongZip::AlwaysSplit);

}  // namespace podesk::reports
