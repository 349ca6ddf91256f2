#pragma once

#include <string>
#include <string_view>

namespace podesk::test {

// The contents of a file below tests/, such as "reports/golden/open_orders.txt".
std::string Golden(std::string_view name);

}  // namespace podesk::test
