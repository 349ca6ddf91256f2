#pragma once

// The payables files into which a deposit paid with an order is booked.

#include <array>

#include "records/record.h"

namespace podesk {

// The first letter of each is a transaction's type.
inline constexpr std::array<std::string_view, 6> PayablesDocumentTypes = {
    "DEBIT MEMO ", "INVOICE    ", "PAYMENT    ", "HOLD INVOIC", "T - DISC TK", "VOID CHECK "};

// The first letter of each is a distribution's type.
inline constexpr std::array<std::string_view, 3> DistributionTypes = {
    "CASH          ", "DISCOUNT TAKEN", "EXPENSE       "};

}  // namespace podesk

namespace podesk::VendorHistoryRecord {
inline constexpr std::string_view FileName = "APVENDH";
inline constexpr int RecordLength = 180;

inline constexpr TextField VendorKey{1, 5};
inline constexpr DateField LatestDeposit{12};
inline constexpr DateField AgingBase{18};

// The record's amounts, all 0 when it is new. `index` counts from 0.
inline constexpr int AmountCount = 18;
constexpr DoubleField Amount(int index) { return DoubleField{24 + 8 * index}; }

inline constexpr DoubleField ByAge[] = {Amount(0), Amount(1), Amount(2), Amount(3)};
inline constexpr DoubleField DiscountTotals[] = {Amount(8), Amount(9)};
inline constexpr DoubleField PaymentTotals[] = {Amount(14), Amount(15), Amount(16), Amount(17)};
}  // namespace podesk::VendorHistoryRecord

// A payables transaction; posting writes those of deposits.
namespace podesk::DepositActivityRecord {
inline constexpr std::string_view FileName = "APTRAN";
inline constexpr std::string_view HistoryFileName = "APTRANH";
inline constexpr int RecordLength = 100;
inline constexpr int ByVoucher = 0, ByApplyTo = 1, ByVendor = 2;

inline constexpr TextField Voucher{1, 6};  // Of a deposit: its check number.
inline constexpr TextField ApplyTo{7, 6};
inline constexpr TextField BranchKey{13, 5};
inline constexpr TextField VendorKey{18, 5};
inline constexpr TextField ClassKey{23, 5};
inline constexpr CharField Type{28};
inline constexpr TextField OrderNumber{29, 5};
inline constexpr TextField InvoiceNumber{34, 10};
inline constexpr DateField TransactionDate{44};
inline constexpr DateField AgeDate{50};
inline constexpr DateField DueDate{56};
inline constexpr DateField DiscountDate{62};
inline constexpr AccountField Account{68};
inline constexpr DoubleField Amount{76};
inline constexpr DoubleField SecondAmount{84};
}  // namespace podesk::DepositActivityRecord

namespace podesk::DepositDistribution {
inline constexpr std::string_view FileName = "APDIST";
inline constexpr std::string_view CashFileName = "APCDIST";
inline constexpr int RecordLength = 66;

inline constexpr TextField CheckNumber{1, 6};
inline constexpr TextField BranchKey{7, 5};
inline constexpr TextField ClassKey{12, 5};
inline constexpr CharField Type{17};
inline constexpr TextField VendorKey{18, 5};
inline constexpr DateField CheckDate{33};
inline constexpr AccountField Account{39};
inline constexpr DoubleField Amount{47};
}  // namespace podesk::DepositDistribution

namespace podesk::BankRecord {
inline constexpr std::string_view FileName = "APBB";
inline constexpr int RecordLength = 60;

inline constexpr TextField CheckNumber{1, 6};
inline constexpr DateField CheckDate{7};
inline constexpr AccountField Account{13};
inline constexpr TextField VendorName{21, 30};
inline constexpr DoubleField Amount{51};
}  // namespace podesk::BankRecord

// Kept open for the suite's other programs; purchasing reads none of it.
namespace podesk::InvoiceLineHistory {
inline constexpr std::string_view FileName = "APLINH";
inline constexpr int RecordLength = 110;

inline constexpr TextField Voucher{1, 6};
}  // namespace podesk::InvoiceLineHistory
