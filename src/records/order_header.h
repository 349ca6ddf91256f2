#pragma once

#include "records/address.h"

// POHDR: one record for each purchase order.
namespace podesk::OrderHeader {

inline constexpr std::string_view FileName = "POHDR";
inline constexpr int RecordLength = 550;
// Every key ends in the order number.
inline constexpr int ByNumber = 0, ByVendor = 1, ByStatus = 2, BySelection = 3;

inline constexpr AddressFields VendorBlock{1};
inline constexpr AddressFields ShipToBlock{185};
inline constexpr TextField OrderNumber{369, 5};
inline constexpr TextField ApplyTo{374, 6};
inline constexpr CharField SelectionFlag{380};
inline constexpr TextField OrderStatus{381, 2};
inline constexpr CharField StatusKind{381};     // N new, B back order, A adjusted, F, C.
inline constexpr CharField StatusPrinted{382};  // N not printed, P printed.
inline constexpr TextField Terms{383, 1};
inline constexpr TextField ShipVia{384, 1};
inline constexpr TextField Fob{385, 1};
inline constexpr TextField Discount{386, 11};  // An amount, or a percentage when it holds "%".
inline constexpr DateField OrderDate{397};
inline constexpr DateField RequiredDate{403};
inline constexpr DateField CancelDate{409};
inline constexpr TextField CheckNumber{415, 6};
inline constexpr NumericText CheckAmount{421, 11};
inline constexpr DateField CheckDate{432};
inline constexpr NumericText DiscountTaken{438, 11};
inline constexpr TextField RecurringKey{449, 3};
inline constexpr TextField CommentCode{452, 2};
inline constexpr TextField BranchKey{454, 5};
inline constexpr TextField ResponsibilityKey{459, 5};
inline constexpr TextField ClassKey{464, 5};
inline constexpr AccountField CashAccount{469};
inline constexpr TextField InvoiceNumber{477, 10};
inline constexpr DateField InvoiceDate{487};
inline constexpr DateField DueDate{493};
inline constexpr DateField DiscountDate{499};
inline constexpr DateField AgeDate{505};
inline constexpr DoubleField Freight{511};
inline constexpr NumericText BackOrderSequence{519, 6};
inline constexpr IntegerField HeaderInteger{
    525};  // Selection shows amounts times this; normally 1.
inline constexpr IntegerField DropShip{527};

// What selection for receipt adds.
inline constexpr TextField ReceiptBlock = Spanning(InvoiceNumber, AgeDate);

inline constexpr char Selected = 'S', Unselected = 'U';
inline constexpr std::int16_t NormalOrder = 1, DropShipOrder = -1;

}  // namespace podesk::OrderHeader
