#include <gmock/gmock.h>

#include "records/order_line.h"
#include "records/selection_rows.h"
#include "selection/receipt_amounts.h"
#include "selection/receipt_dates.h"
#include "selection/receipt_rows.h"
#include "selection/serial_rows.h"

namespace podesk::selection {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ReceiptDates, DueDateFollowsTheCalendar) {
  const struct {
    const char* Invoice;
    int NetDays;
    const char* Due;
  } cases[] = {
      {"011589", 30, "021489"},  {"011589", 0, "021489"},   {"122589", 30, "012490"},
      {"012589", -10, "022889"}, {"010589", -10, "013189"}, {"012189", -10, "022889"},
      {"012089", -10, "013189"}, {"012528", -10, "022928"}, {"122589", -10, "013190"},
      {"120128", 30, "123128"},  {"123127", 60, "022928"},  {"010126", 800, "031128"},
  };
  for (const auto& [invoice, netDays, due] : cases) {
    EXPECT_EQ(DefaultDueDate(Date::FromText(invoice).value(), {.NetDays = netDays}).Text(), due)
        << invoice << " net " << netDays;
  }
}

Record CostRow(std::string_view cost, std::string_view quantity, std::string_view account = "") {
  using namespace ReceiptLineRow;
  return Record(RecordLength)
      .Set(UnitCost, cost)
      .Set(QuantityToReceive, quantity)
      .Set(Account, account);
}

TEST(ReceiptBalance, DependsOnTheMode) {
  const std::string_view lines = "LINE ITEMS DO NOT BALANCE TO JOB COST!";
  const std::string_view wip = "W.I.P. DOES NOT BALANCE TO JOB COST!";
  const struct {
    char Mode;
    std::vector<Record> Rows;
    double JobCost;
    std::string_view Message;
  } cases[] = {
      {'L', {CostRow("9.99", "10")}, 0, ""},
      {'L', {CostRow("9.99", "10")}, 100, lines},
      {'L', {CostRow("10.00", "10")}, 100.0049, ""},
      {'L', {CostRow("10.00", "10")}, 100.005, lines},
      {'L', {CostRow("0.00", "5")}, 5, ""},
      {'L', {CostRow(".333", "1"), CostRow(".333", "1")}, 0.66, ""},
      {'W', {CostRow("7", "1", "50000100")}, 0, ""},
      {'W', {CostRow("7", "1", "50000100")}, 0.01, wip},
      {'W', {CostRow("7", "1", "14000100")}, 0, wip},
      {'W', {CostRow("7", "2", "14000100"), CostRow("9", "1", "50000100")}, 14, ""},
      {' ', {CostRow("7", "1")}, 100, ""},
  };
  for (const auto& [mode, rows, jobCost, message] : cases) {
    const SystemCommon company{.JobCostBalanceMode = mode, .WipAccounts = {"14000100", "14000100"}};
    EXPECT_EQ(CheckJobCostBalance(rows, jobCost, company).value_or(""), message)
        << mode << ' ' << jobCost;
  }
}

Record Line(std::string_view item, char type, std::string_view quantity) {
  return CostRow("", quantity)
      .Set(ReceiptLineRow::ItemKey, item)
      .Set(ReceiptLineRow::ItemTypeFlag, type);
}

Record Serial(std::string_view item, std::string_view number, std::string_view quantity = "1") {
  using namespace ReceiptSerialRow;
  return Record(RecordLength).Set(ItemKey, item).Set(SerialNumber, number).Set(Quantity, quantity);
}

std::vector<Record> Build(const std::vector<Record>& lines, const std::vector<double>& before,
                          const std::vector<Record>& rows = {}) {
  return BuildSerialRows(lines, before, rows).value();
}

TEST(SerialRows, OneForEachUnitAndOneForEachLot) {
  EXPECT_THAT(
      Build({Line("A", 'Y', "2.5"), Line("B", 'N', "4"), Line("C", 'L', "12.5")}, {0, 0, 0}),
      ElementsAre(Serial("A", ""), Serial("A", ""), Serial("C", "", "12.5")));
  EXPECT_THAT(Build({Line("A", 'Y', "-999999"), Line("C", 'L', "")}, {0, 0}), IsEmpty());
  EXPECT_FALSE(BuildSerialRows({{Line("A", 'Y', "9999999")}}, {{0.0}}, {}));
}

TEST(SerialRows, NumbersStayWithTheirLine) {
  const std::vector rows = {Serial("A", ""), Serial("A", "a2"), Serial("B", "b1"),
                            Serial("A", "a3")};
  const auto lines = [](std::string_view first) {
    return std::vector{Line("A", 'Y', first), Line("B", 'Y', "1"), Line("A", 'Y', "1")};
  };
  EXPECT_THAT(Build(lines("1"), {2, 1, 1}, rows), ElementsAre(rows[1], rows[2], rows[3]));
  EXPECT_THAT(Build(lines("0"), {2, 1, 1}, rows), ElementsAre(rows[2], rows[3]));
  EXPECT_THAT(Build(lines("3"), {2, 1, 1}, rows),
              ElementsAre(rows[0], rows[1], Serial("A", ""), rows[2], rows[3]));
}

TEST(SerialRows, ASplitLotLastsUntilItsQuantityChanges) {
  const std::vector rows = {Serial("C", "lot1", "6"), Serial("C", "lot2", "4")};
  EXPECT_THAT(Build({Line("C", 'L', "10"), Line("A", 'Y', "1")}, {10, 0}, rows),
              ElementsAre(rows[0], Serial("A", ""), rows[1]));
  EXPECT_THAT(Build({Line("C", 'L', "8")}, {10}, rows), ElementsAre(Serial("C", "lot1", "8")));
}

TEST(SerialRows, AQuantityIsStoredRightOrNotAtAll) {
  const std::pair<const char*, const char*> cases[] = {{"1", "1 "},     {"     12", "12"},
                                                       {"40.00", "40"}, {"0.5", ".5"},
                                                       {"150", "  "},   {"12.5", "  "}};
  for (const auto& [quantity, stored] : cases) {
    const StoredOrder order = Selected({}, {.Serials = {Serial("C", "lot", quantity)}});
    EXPECT_EQ(order.Serials.at(0).Text(SerialLine::Quantity), stored) << quantity;
  }
}

}  // namespace
}  // namespace podesk::selection
