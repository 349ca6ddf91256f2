/*
 * Builds the company that the benchmarks run on. The content of a vendor, item, order header or
 * order line follows from its number alone, so a benchmark can build a record again with the same
 * function instead of reading it back. FillCompany sets the options and the order counter, then
 * adds the codes, the vendors and items, the order headers and last the lines; each numbered file
 * is filled in a transaction of its own. It inserts fixed keys that count from 1, so it needs a
 * company that doesn't hold them yet.
 */
#include "big_company.h"

#include "common/dates.h"
#include "common/numbers.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"

namespace podesk::bench {
namespace {

using test::MakeRecord;

// The one key shared by class, branch, responsibility and location. The records below refer to
// each other through it, so it must stay the same in AddCodes, the vendors, the stock and the
// orders.
constexpr std::string_view One = "00001";

// 1096 days are the years 2024 to 2026, and 37 has no factor in common with 1096, so 1096 orders
// in a row fall on different days. Order 1 gets day 37, February 7, 2024; order 30 gets 1110 %
// 1096 = 14, January 15. The later days are added after the remainder, so a required date always
// follows its order date, if need be into January 2027.
std::string DateOf(int order, int daysLater) {
  const Date start(std::chrono::year(2024) / 1 / 1);
  return start.PlusDays(order * 37 % 1096 + daysLater).Text();
}

// Calls make with 1 to count and inserts what it returns. One transaction holds them all, so that
// there is a single commit instead of one for each record. A count of 0 commits an empty
// transaction.
template <typename Make>
void AddNumbered(test::TestCompany& company, std::string_view file, int count, Make make) {
  const auto open = company.Open(file);
  ScopedTransaction unit(company.Records(), TransactionKind::Unit);
  Status status = Status::Ok;
  // The first insert that fails ends the loop, and its status is kept for the check below.
  for (int number = 1; number <= count && status == Status::Ok; ++number) {
    status = open->Insert(make(number).Bytes());
  }
  // After a failed insert the commit is not tried, as the left side already decides.
  if (status != Status::Ok || unit.Commit() != Status::Ok) {
    throw std::runtime_error(Join("cannot fill ", file));
  }
}

// These are the codes that vendors, stock and orders name. Terms, FOB and ship-via share the file
// APDEFLTS, where each record fills just one of the three key fields.
void AddCodes(test::TestCompany& company) {
  company.Add("APCLASS", {{"key", One}, {"name", "TRADE"}, {"cash_account", "10000100"}});
  company.Add("APBRANCH", {{"key", One}, {"name", "MAIN PLANT"}, {"city", "DAYTON"}});
  company.Add("APRSPB", {{"key", One}, {"name", "PURCHASING"}});
  company.Add("APDEFLTS", {{"terms", "A"}, {"description", "NET 30"}, {"net_days", "30"}});
  company.Add("APDEFLTS", {{"fob", "A"}, {"description", "DESTINATION"}});
  company.Add("APDEFLTS", {{"ship_via", "A"}, {"description", "TRUCK"}});
  company.Add("IVLOCD", {{"key", One}, {"description", "WAREHOUSE"}});
}

void AddMasters(test::TestCompany& company) {
  AddNumbered(company, Vendor::FileName, VendorCount, [](int number) {
    return MakeRecord(Vendor::FileName, {{"key", VendorKey(number)},
                                         {"name", "V" + VendorKey(number) + " SUPPLY"},
                                         {"city", "TOLEDO"},
                                         {"terms", "A"},
                                         {"fob", "A"},
                                         {"ship_via", "A"},
                                         {"class", One},
                                         {"branch", One},
                                         {"location", One},
                                         {"expense_account", "50000100"}});
  });
  AddNumbered(company, Item::FileName, ItemCount, [](int number) {
    return MakeRecord(
        Item::FileName,
        {{"item", ItemKey(number)}, {"description", "PART " + ItemKey(number)}, {"type", "N"}});
  });
  // Each item has exactly one stock record, at the location that OrderLineOf puts on its lines. A
  // line therefore always finds its stock by item and location.
  AddNumbered(company, ItemLocation::FileName, ItemCount, [](int number) {
    return MakeRecord(ItemLocation::FileName, {{"item", ItemKey(number)},
                                               {"location", One},
                                               {"last_cost", "12.5"},
                                               {"on_hand", "100"},
                                               {"account", "50000100"}});
  });
}

}  // namespace

std::string VendorKey(int number) { return ZeroPadNumber(number, 5); }

std::string ItemKey(int number) { return "ITEM-" + ZeroPadNumber(number, 5); }

Record OrderHeaderOf(int order, std::string_view status) {
  // The fields that are equal in all orders are looked up by name only once, at the first call.
  // Each call then changes a copy, so nothing of one order shows up in the next.
  static const Record pattern =
      MakeRecord(OrderHeader::FileName, {{"vendor_address1", "100 MILL ROAD"},
                                         {"vendor_city", "TOLEDO"},
                                         {"vendor_state", "OH"},
                                         {"ship_to", One},
                                         {"ship_to_name", "MAIN PLANT"},
                                         {"terms", "A"},
                                         {"ship_via", "A"},
                                         {"fob", "A"},
                                         {"cancel_date", "123199"},
                                         {"branch", One},
                                         {"responsibility", One},
                                         {"class", One},
                                         {"cash_account", "10000100"},
                                         {"freight", "15"},
                                         {"amount_factor", "1"},
                                         {"drop_ship", "1"}});
  // 7 and 500 have no common factor, so 500 orders in a row go to 500 different vendors. Order 1
  // gets vendor 00008, order 500 gets 3500 % 500 + 1, vendor 00001.
  const std::string vendor = VendorKey(order * 7 % VendorCount + 1);
  return Record(pattern)
      .Set(OrderHeader::OrderNumber, ZeroPadNumber(order, 5))
      .Set(OrderHeader::VendorBlock.Key, vendor)
      .Set(OrderHeader::VendorBlock.Name, "V" + vendor + " SUPPLY")
      .Set(OrderHeader::OrderStatus, status)
      .Set(OrderHeader::OrderDate, DateOf(order, 0))
      .Set(OrderHeader::RequiredDate, DateOf(order, 14));
}

Record OrderLineOf(int order, int line) {
  const std::string item = ItemKey((order * 13 + line * 101) % ItemCount + 1);
  const std::string quantity = std::to_string(line % 50 + 1);
  return Record(OrderLine::RecordLength)
      .Set(OrderLine::OrderNumber, ZeroPadNumber(order, 5))
      .Set(OrderLine::ItemKey, item)
      .Set(OrderLine::Description, "PART " + item)
      .Set(OrderLine::Location, One)
      .Set(OrderLine::RequiredDate, DateOf(order, 14))
      .Set(OrderLine::UnitCost, "12.5")
      .Set(OrderLine::QuantityOrdered, quantity)
      .Set(OrderLine::QuantityRemaining, quantity)
      .Set(OrderLine::Account, "50000100")
      .Set(OrderLine::QuantityToReceive, quantity)
      .Set(OrderLine::ItemTypeFlag, Item::Plain);
}

void FillCompany(test::TestCompany& company, int orderCount, std::string_view status) {
  company.Change("APONE", "R0", {{"inventory", "Y"}});
  // The counter must be past the last order made here, or the next new order would get a number
  // already taken.
  company.Change("APONE", "R2", {{"next_order", std::to_string(orderCount + 1)}});
  AddCodes(company);
  AddMasters(company);
  AddNumbered(company, OrderHeader::FileName, orderCount,
              [&](int order) { return OrderHeaderOf(order, status); });
  AddNumbered(company, OrderLine::FileName, orderCount * LinesPerOrder, [](int number) {
    return OrderLineOf((number - 1) / LinesPerOrder + 1, (number - 1) % LinesPerOrder + 1);
  });
}

}  // namespace podesk::bench
