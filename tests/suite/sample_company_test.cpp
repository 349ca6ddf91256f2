// The sample company's files must agree with each other as if the programs had written them.

#include <gmock/gmock.h>

#include <set>

#include "records/control.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/order_status.h"
#include "support/test_company.h"

namespace podesk::test {
namespace {

// Checks the sample company by reading its files back through a TestCompany. Google Test builds
// the fixture anew for each test, so no test sees what another one did to the records.
class SampleCompany : public testing::Test {
 protected:
  // Of "FILE.column", without the blank one.
  std::set<std::string> Values(std::string_view place) {
    // The place is cut at its dot: "POHDR.vendor" becomes the file POHDR and its column vendor,
    // and both have to be known.
    const auto names = Split(place, '.');
    const TextField field = FindFileDefinition(names[0])->FindColumn(names[1])->Place;
    // The set drops duplicates and keeps the values in text order, which the check of the next
    // order number relies on.
    std::set<std::string> values;
    for (const Record& record : company_.All(names[0])) {
      if (!IsBlank(record[field])) values.emplace(record[field]);
    }
    return values;
  }

  TestCompany company_{{.Sample = true}};
};

TEST_F(SampleCompany, NamesOnlyCodesThatExist) {
  // Each row gives a master column and then the columns that may hold only its values. Two pairs
  // stand in both directions, so their sets must be equal: an item in IVMAST needs a record in
  // IVLOC, and an order in POHDR needs at least one line in POLIN.
  const std::pair<std::string_view, std::vector<std::string_view>> references[] = {
      {"APVEND.key", {"POHDR.vendor", "IVLOC.vendor1", "APTRAN.vendor"}},
      {"APDEFLTS.terms", {"APVEND.terms", "POHDR.terms"}},
      {"APDEFLTS.fob", {"APVEND.fob", "POHDR.fob"}},
      {"APDEFLTS.ship_via", {"APVEND.ship_via", "POHDR.ship_via"}},
      {"APCLASS.key", {"APVEND.class", "POHDR.class", "APTRAN.class"}},
      {"APCLASS.cash_account", {"POHDR.cash_account"}},
      {"APBRANCH.key", {"APVEND.branch", "POHDR.branch", "APTRAN.branch"}},
      {"APCMNT.key", {"APVEND.comment", "POHDR.comment"}},
      {"APRSPB.key", {"POHDR.responsibility"}},
      {"APRECUR.key", {"POHDR.recurring"}},
      {"ARCUST.key", {"ARSHIP.key"}},
      {"GLCHART.account",
       {"APCLASS.cash_account", "APCLASS.discount_account", "APVEND.expense_account",
        "IVLOC.account", "POLIN.account", "APTRAN.account"}},
      {"IVMAST.item", {"IVLOC.item", "POLIN.item", "POSER.item"}},
      {"IVLOC.item", {"IVMAST.item"}},
      {"IVLOCD.key", {"IVLOC.location", "APVEND.location"}},
      {"JCLVLUNT.unit", {"POJC.unit"}},
      {"POHDR.order", {"POLIN.order", "POJC.order", "POSER.order", "APTRAN.order"}},
      {"POLIN.order", {"POHDR.order"}},
  };
  for (const auto& [master, users] : references) {
    for (const std::string_view user : users) {
      // An empty set is a subset of every set, so a column without values would pass with nothing
      // checked. That is why it has to be filled as well.
      EXPECT_THAT(Values(user), AllOf(Not(testing::IsEmpty()), testing::IsSubsetOf(Values(master))))
          << user;
    }
  }
  // A job key holds two keys in one: its first six characters must find a record in JCJOBMST and
  // the rest one in JCLVLUNT.
  for (const std::string& key : Values("POJC.job_key")) {
    EXPECT_TRUE(company_.Find("JCJOBMST", key.substr(0, 6))) << key;
    EXPECT_TRUE(company_.Find("JCLVLUNT", key.substr(6))) << key;
  }
}

TEST_F(SampleCompany, HasQuantitiesAndAmountsThatAddUp) {
  std::map<std::string, double> onOrder, lineTotals, jobTotals;
  for (const Record& line : company_.All("POLIN")) {
    const std::string order(line[OrderLine::OrderNumber]);
    const std::string status(company_.Get("POHDR", order)[OrderHeader::OrderStatus]);
    const double remaining = line[OrderLine::QuantityRemaining];
    const double factor = company_.Get("IVMAST", line[OrderLine::ItemKey])[Item::ConversionFactor];
    // As a factor below, this counts as 1 or 0. Lines of new orders and of orders with a final
    // status add nothing to the stock on order.
    const bool posted = status != OrderStatus::New && !IsFinalStatus(status);
    // Five remaining with a factor of 12 add 60 on a posted order and 0 on a new one. Even the 0
    // creates an entry, so the item and location of every line must have their record in IVLOC.
    onOrder[Join(line[OrderLine::ItemKey], line[OrderLine::Location])] +=
        posted * remaining * factor;
    // Amounts take the quantity without the conversion factor, and orders of every status count
    // here.
    lineTotals[order] += remaining * line[OrderLine::UnitCost];
  }
  for (const Record& stock : company_.All("IVLOC")) {
    const std::string key = Join(stock[ItemLocation::ItemKey], stock[ItemLocation::Location]);
    // For a key without lines the map gives 0, so such stock must show nothing on order.
    EXPECT_EQ(stock[ItemLocation::OnOrder], onOrder[key]) << key;
    // Whatever has been compared is taken out. An entry that is left belongs to an order line
    // whose location has no stock record.
    onOrder.erase(key);
  }
  EXPECT_THAT(onOrder, testing::IsEmpty());
  for (const Record& row : company_.All("POJC")) {
    jobTotals[Join(row[JobCostLine::OrderNumber])] += row[JobCostLine::AmountRemaining];
  }
  // Only orders with rows in POJC are compared, since others need no job costs. The tolerance
  // absorbs the rounding of sums of fractions.
  for (const auto& [order, total] : jobTotals)
    EXPECT_NEAR(total, lineTotals[order], 0.001) << order;
}

TEST_F(SampleCompany, HasOrdersInEveryStatusAndIsReadyForTheNext) {
  EXPECT_THAT(Values("POHDR.status"), testing::UnorderedElementsAreArray(OrderStatusCodes));
  // The last value of the set is the highest number as long as all are written at the same width.
  // If it is 000123, the counter must stand at 124.
  EXPECT_EQ(company_.Get("APONE", CounterRecord::Id)[CounterRecord::NextOrderNumber],
            NumberValue(*Values("POHDR.order").rbegin()) + 1);
  EXPECT_EQ(TrimText(company_.Get("APONE", CompanyRecord::Id)[CompanyRecord::Name]),
            company_.Installation().CompanyName);
}

}  // namespace
}  // namespace podesk::test
