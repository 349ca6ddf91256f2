/*
 * Maps the bytes of three inventory files (items, items at one location, location names) to typed
 * fields that a Record reads and writes. Positions count from 1 and are the stored format, so
 * moving one misreads records already on disk. The item key is 18 characters and the location 5
 * wherever they occur, so a value from one record fits the matching field of another unchanged.
 */
#pragma once

#include "records/record.h"

namespace podesk::Item {
inline constexpr std::string_view FileName = "IVMAST";
inline constexpr int RecordLength = 150;
inline constexpr int ByKey = 0, ByDescription = 1;

inline constexpr TextField Key{1, 18};
inline constexpr TextField Description{19, 40};
// Overlaps the first 20 characters of Description, so setting either one changes both.
inline constexpr TextField ShortDescription{19, 20};  // The key by description.
inline constexpr TextField SecondDescription{59, 40};
inline constexpr SingleField ConversionFactor{105};  // Stock units in one purchased unit.
inline constexpr DoubleField Amount{109};
inline constexpr IntegerField Number{117};
inline constexpr CharField Type{119};
inline constexpr CharField Flag{120};

inline constexpr char Serialised = 'Y', LotControlled = 'L', Plain = 'N';
}  // namespace podesk::Item

// An item at one location. Key 0 is the item key followed by the location.
namespace podesk::ItemLocation {
inline constexpr std::string_view FileName = "IVLOC";
inline constexpr int RecordLength = 240;

inline constexpr TextField ItemKey{1, 18};
inline constexpr TextField Location{19, 5};
inline constexpr TextField Code{24, 5};
inline constexpr TextField FirstVendor{49, 5};
inline constexpr TextField FirstVendorItem{54, 18};
inline constexpr TextField SecondVendor{72, 5};
inline constexpr TextField SecondVendorItem{77, 18};
inline constexpr AccountField Account{103};
inline constexpr IntegerField Number{117};

// The record's costs and quantities. `index` counts from 0.
inline constexpr int AmountCount = 13;
// The doubles lie end to end, 8 bytes each: index 4 starts at 151, and the last, index 12, at 215,
// ending at 222 of 240. The index is not range-checked.
constexpr DoubleField Amount(int index) { return DoubleField{119 + 8 * index}; }

inline constexpr DoubleField AverageCost = Amount(1);
inline constexpr DoubleField LastCost = Amount(2);
inline constexpr DoubleField StandardCost = Amount(3);
inline constexpr DoubleField OnHand = Amount(4);
inline constexpr DoubleField OnOrder = Amount(5);
inline constexpr DoubleField Committed = Amount(8);
inline constexpr DoubleField Reserved = Amount(9);
}  // namespace podesk::ItemLocation

namespace podesk::LocationName {
inline constexpr std::string_view FileName = "IVLOCD";
inline constexpr int RecordLength = 50;

inline constexpr TextField Key{1, 5};
inline constexpr TextField Description{6, 30};
}  // namespace podesk::LocationName
