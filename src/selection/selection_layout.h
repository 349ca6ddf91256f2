#pragma once

// The numbers on which the selection loader and the selection program agree.

#include "frame/file_slot_table.h"

namespace podesk::selection {

inline constexpr std::string_view SelectionTitle = "PURCHASE ORDER SELECTION";

inline constexpr Slot TermsSlot{12}, LineRowSlot{20}, JobCostRowSlot{21}, SerialRowSlot{22};

// Of the line and serial screens.
inline constexpr int RowsPerPage = 15;

// The values are part of the zoom names.
enum class ScreenNo { Header = 1, Lines = 2, JobCost = 3, Serials = 4 };

// A date's number is that of its month; the day and the year follow.
namespace HeaderField {
inline constexpr int OrderNumber = 2, VendorKey = 3, VendorName = 4, InvoiceNumber = 5;
inline constexpr int InvoiceDate = 6, DueDate = 9, DiscountDate = 12, AgeDate = 15;
inline constexpr int Freight = 18, Discount = 19;
}  // namespace HeaderField

namespace SerialField {
inline constexpr int ItemKey = 1, SerialNumber = 2;
}

}  // namespace podesk::selection
