#pragma once

// The payables system's master and code files. Only the fields that purchasing uses have names.

#include "records/address.h"

namespace podesk {
// The keys of every file that begins with an address block.
inline constexpr int ByCode = 0, ByName = 1;
}  // namespace podesk

namespace podesk::Vendor {
inline constexpr std::string_view FileName = "APVEND";
inline constexpr int RecordLength = 360;

inline constexpr AddressFields Address{1};
inline constexpr DoubleField Balance{313};
inline constexpr CharField Flag{321};
inline constexpr AccountField ExpenseAccount{322};
inline constexpr TextField Terms{330, 1};
inline constexpr TextField Fob{331, 1};
inline constexpr TextField ShipVia{332, 1};
inline constexpr TextField ClassKey{333, 5};
inline constexpr TextField Location{338, 5};
inline constexpr TextField BranchKey{343, 5};
inline constexpr TextField CommentCode{348, 2};
inline constexpr NumericText Retention{350, 10};
}  // namespace podesk::Vendor

namespace podesk::VendorClass {
inline constexpr std::string_view FileName = "APCLASS";
inline constexpr int RecordLength = 91;

inline constexpr TextField Key{1, 5};
inline constexpr TextField Name{6, 30};
inline constexpr AccountField CashAccount{36};
inline constexpr AccountField DiscountAccount{60};
}  // namespace podesk::VendorClass

namespace podesk::Branch {
inline constexpr std::string_view FileName = "APBRANCH";
inline constexpr int RecordLength = 185;

inline constexpr AddressFields Address{1};
}  // namespace podesk::Branch

namespace podesk::Responsibility {
inline constexpr std::string_view FileName = "APRSPB";
inline constexpr int RecordLength = 35;

inline constexpr TextField Key{1, 5};
inline constexpr TextField Name{6, 30};
}  // namespace podesk::Responsibility

namespace podesk::Comment {
inline constexpr std::string_view FileName = "APCMNT";
inline constexpr int RecordLength = 62;

inline constexpr TextField Key{1, 2};
inline constexpr TextField Line1{3, 30};
inline constexpr TextField Line2{33, 30};
}  // namespace podesk::Comment

// A terms, FOB or ship-via code. A record holds one of the three and is on that key alone.
namespace podesk::CodeDescription {
inline constexpr std::string_view FileName = "APDEFLTS";
inline constexpr int RecordLength = 30;
inline constexpr int ByTerms = 0, ByFob = 1, ByShipVia = 2;

inline constexpr TextField Terms{1, 1};
inline constexpr TextField Fob{2, 1};
inline constexpr TextField ShipVia{3, 1};
inline constexpr TextField Description{4, 15};
}  // namespace podesk::CodeDescription

// What a terms code has besides.
namespace podesk::TermsRecord {
inline constexpr IntegerField DiscountDays{19};
inline constexpr SingleField DiscountPercent{21};
inline constexpr IntegerField NetDays{25};  // Negative: due at a month's end.
}  // namespace podesk::TermsRecord

namespace podesk::RecurringEntry {
inline constexpr std::string_view FileName = "APRECUR";
inline constexpr int RecordLength = 60;

inline constexpr TextField Key{1, 3};
inline constexpr TextField Description{4, 30};
inline constexpr CharField Frequency{34};
inline constexpr IntegerField Interval{35};  // Days for frequency A, the day of the month for B.
inline constexpr DateField EndDate{37};
inline constexpr CharField Limited{43};  // Y: it runs until the remaining amount is used up.
inline constexpr DoubleField RemainingAmount{44};
}  // namespace podesk::RecurringEntry
