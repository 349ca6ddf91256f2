#pragma once

// The records that belong to an order. All begin with its number, which is their key 0, and come
// back in the order in which they were inserted.

#include "records/record.h"

// POLIN: a line item.
namespace podesk::OrderLine {
inline constexpr std::string_view FileName = "POLIN";
inline constexpr int RecordLength = 120;
inline constexpr int ByOrder = 0, ByItem = 1;  // ByItem: item key, then order number.

inline constexpr TextField OrderNumber{1, 5};
inline constexpr TextField ItemKey{6, 18};
inline constexpr TextField Description{24, 40};
inline constexpr TextField Location{64, 5};
inline constexpr DateField RequiredDate{69};
inline constexpr NumericText UnitCost{75, 11};
inline constexpr NumericText QuantityOrdered{86, 7};
inline constexpr NumericText QuantityRemaining{93, 7};
inline constexpr AccountField Account{100};
inline constexpr TextField RequisitionNumber{108, 5};  // Blanks or zeros for none.
inline constexpr NumericText QuantityToReceive{113, 7};
inline constexpr CharField ItemTypeFlag{120};

// The line without its order number, as order entry's work file holds it.
inline constexpr TextField Row = Spanning(ItemKey, ItemTypeFlag);
}  // namespace podesk::OrderLine

// POJC: a row of the job-cost distribution.
namespace podesk::JobCostLine {
inline constexpr std::string_view FileName = "POJC";
inline constexpr int RecordLength = 130;

inline constexpr TextField OrderNumber{1, 5};
inline constexpr TextField JobCostKey{6, 20};  // Up to five level codes, the job first.
inline constexpr CharField CostType{26};
inline constexpr TextField UnitCode{27, 2};
inline constexpr TextField Description{29, 30};
inline constexpr NumericText Retention{59, 10};
inline constexpr NumericText UnitsOrdered{69, 10};
inline constexpr NumericText UnitsRemaining{79, 10};
inline constexpr NumericText AmountOrdered{89, 10};
inline constexpr NumericText AmountRemaining{99, 10};
inline constexpr NumericText UnitsToReceive{109, 10};
inline constexpr NumericText AmountToReceive{119, 10};

inline constexpr TextField Row{6, 125};
}  // namespace podesk::JobCostLine

namespace podesk {
// Where a field of either record lies in its row, which has no order number.
template <typename Field>
constexpr Field InRow(Field field) {
  return Shifted(field, -OrderLine::OrderNumber.Length);
}
}  // namespace podesk

// POSER: a serial or lot number of a selected order.
namespace podesk::SerialLine {
inline constexpr std::string_view FileName = "POSER";
inline constexpr int RecordLength = 45;

inline constexpr TextField OrderNumber{1, 5};
inline constexpr TextField ItemKey{6, 18};
inline constexpr TextField SerialNumber{24, 20};
inline constexpr NumericText Quantity{44, 2};
}  // namespace podesk::SerialLine

// POTRAN: a change to a line that waits to be posted.
namespace podesk::PendingChange {
inline constexpr std::string_view FileName = "POTRAN";
inline constexpr int RecordLength = 110;

inline constexpr TextField OrderNumber{1, 5};
inline constexpr TextField ItemKey{6, 18};
inline constexpr TextField Description{24, 40};
inline constexpr TextField Location{64, 5};
inline constexpr DateField RequiredDate{69};
inline constexpr NumericText UnitCost{75, 11};
inline constexpr NumericText QuantityChange{86, 7};
inline constexpr AccountField Account{93};
inline constexpr TextField RequisitionNumber{101, 5};
inline constexpr CharField ItemTypeFlag{106};
}  // namespace podesk::PendingChange
