#pragma once

// What selection for receipt holds of an order while it is on the screen: the header screen's
// buffer and the rows of three work files.

#include "records/record.h"

namespace podesk::ReceiptHeader {
inline constexpr int RecordLength = 96;

inline constexpr TextField OrderNumber{1, 5};
inline constexpr TextField VendorKey{6, 5};
inline constexpr TextField VendorName{11, 30};
inline constexpr TextField InvoiceNumber{41, 10};
inline constexpr DateField InvoiceDate{51};
inline constexpr DateField DueDate{57};
inline constexpr DateField DiscountDate{63};
inline constexpr DateField AgeDate{69};
inline constexpr NumericText Freight{75, 11};
inline constexpr TextField Discount{86, 11};

// Laid out as in the order's header.
inline constexpr TextField ReceiptBlock = Spanning(InvoiceNumber, AgeDate);
}  // namespace podesk::ReceiptHeader

namespace podesk::ReceiptLineRow {
inline constexpr std::string_view FileName = "POSEL2.TMP";
inline constexpr int RecordLength = 83;

inline constexpr TextField ItemKey{1, 18};
inline constexpr TextField Description{19, 23};
// A company with requisition numbers has these two in the description's place.
inline constexpr TextField ShortDescription{19, 18};
inline constexpr TextField RequisitionNumber{37, 5};
inline constexpr TextField RequiredDate{42, 8};  // MM/DD/YY.
inline constexpr NumericText QuantityRemaining{50, 7};
inline constexpr NumericText UnitCost{57, 11};
inline constexpr NumericText QuantityToReceive{68, 7};
inline constexpr AccountField Account{75};
inline constexpr CharField ItemTypeFlag{83};
}  // namespace podesk::ReceiptLineRow

namespace podesk::ReceiptJobCostRow {
inline constexpr std::string_view FileName = "POSEL3.TMP";
inline constexpr int RecordLength = 123;

// From the job-cost key to the retention, laid out as in the stored row.
inline constexpr TextField Distribution{1, 63};
inline constexpr TextField Codes{1, 18};  // A row without any is not stored.
inline constexpr NumericText UnitsRemaining{64, 10};
inline constexpr NumericText UnitsToReceive{74, 10};
inline constexpr NumericText AmountRemaining{84, 10};
inline constexpr NumericText AmountToReceive{94, 10};
inline constexpr NumericText UnitsOrdered{104, 10};
inline constexpr NumericText AmountOrdered{114, 10};
}  // namespace podesk::ReceiptJobCostRow

namespace podesk::ReceiptSerialRow {
inline constexpr std::string_view FileName = "POSEL4.TMP";
inline constexpr int RecordLength = 45;

inline constexpr TextField ItemKey{1, 18};  // A row without one is not stored.
inline constexpr TextField SerialNumber{19, 20};
inline constexpr NumericText Quantity{39, 7};
}  // namespace podesk::ReceiptSerialRow
