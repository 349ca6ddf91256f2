#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/key.h"

namespace podesk::test {

// Keys written as text: characters stand for themselves and names in angle brackets for the other
// keys, as in "42<Enter><Alt-A><F1>". "<Down*3>" is that key three times. Beyond ASCII, the text
// is UTF-8 and holds only characters of code page 437; "<Unknown>" is what the terminal gives for
// any other, and for a key without a code. "<#201>" is the key of that number.
std::vector<Key> ParseKeys(std::string_view text);

// The keys written so, as ParseKeys reads them back.
std::string KeysText(const std::vector<Key>& keys);

}  // namespace podesk::test
