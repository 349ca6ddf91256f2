#pragma once

// Where the fields of the header and line screens stand, and the numbers by which they go. Zoom
// definitions are named after these numbers.

#include <string_view>

#include "frame/field_table.h"

namespace podesk::entry {

// A date has the number of its month, an account that of its first half.
namespace HeaderField {
inline constexpr int VendorKey = 2, VendorName = 3, ShipToKey = 12, ShipToName = 13;
inline constexpr int OrderNumber = 22, ApplyTo = 23, Status = 25, Terms = 26, ShipVia = 27,
                     Fob = 28;
inline constexpr int Discount = 29, OrderDate = 30, RequiredDate = 33, CancelDate = 36;
inline constexpr int CheckNumber = 39, CheckDate = 41, RecurringKey = 45;
inline constexpr int Comment = 46, Branch = 47, Responsibility = 48, VendorClass = 49;
inline constexpr int CashAccount = 50, CashAccountEnd = 51;
}  // namespace HeaderField

namespace LineField {
inline constexpr int ItemKey = 1, Description = 2, Location = 3, RequiredDate = 4, UnitCost = 7;
inline constexpr int QuantityOrdered = 8, QuantityRemaining = 9, Account = 10, AccountEnd = 11;
}  // namespace LineField

inline constexpr int LineRowsPerPage = 15;

FieldTable ReadHeaderFieldDefs();

// With requisition numbers the description gives way to a last column for them.
FieldTable ReadRowFieldDefs(bool requisitionNumbers);
std::string_view LineHeading(bool requisitionNumbers);

}  // namespace podesk::entry
