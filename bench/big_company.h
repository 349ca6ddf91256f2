#pragma once

#include <string>

#include "support/test_company.h"

namespace podesk::bench {

inline constexpr int LinesPerOrder = 10;
inline constexpr int VendorCount = 500;
inline constexpr int ItemCount = 2000;

// Keys count from 1: vendor "00001", item "ITEM-00001". There is one of each code: class, branch,
// responsibility and location "00001", terms, FOB and ship-via "A", account 5000-0100.
std::string VendorKey(int number);
std::string ItemKey(int number);

Record OrderHeaderOf(int order, std::string_view status);
Record OrderLineOf(int order, int line);

// Fills a new company: inventory on, the codes, vendors and items above, and the orders 1 to
// `orderCount` in that status, spread over vendors, items and three years.
void FillCompany(test::TestCompany& company, int orderCount, std::string_view status = "NP");

}  // namespace podesk::bench
