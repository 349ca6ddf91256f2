#pragma once

#include <string_view>
#include <vector>

#include "fuzz/dice.h"
#include "platform/terminal/key.h"

namespace podesk::test {

// The keys that lead from anywhere in the menu to an item that runs the program. An empty name
// stands for any program.
std::vector<Key> WayTo(std::string_view program, Dice& dice);

// A few keys that get some work done in that program of the sample company, if it is in the right
// state for them.
std::vector<Key> PurposefulKeys(std::string_view program, Dice& dice);

// Any key at all, one key many times, or a code, number, date or text that some field might take.
std::vector<Key> AimlessKeys(Dice& dice);

}  // namespace podesk::test
