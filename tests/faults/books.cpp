/*
 * Builds orders whose contents all follow from a mark, and later audits the files by working the
 * same values out again, so the audit needs no record of what ran in between. An order keeps its
 * mark in the header and each line keeps one in its description. OpenBooks has to come before any
 * order, since it sets up the items, the class and the conversion factor that orders and checks
 * count on. ExpectSoundBooks then hands one copy of the files to four checks, which compare totals
 * by order or item.
 */
#include "faults/books.h"

#include <gmock/gmock.h>

#include <map>

#include "entry/order_store.h"
#include "records/inventory.h"
#include "records/order_line.h"
#include "records/order_status.h"
#include "records/payables_activity.h"

namespace podesk::faults {
namespace {

using Files = std::map<std::string, std::vector<Record>>;
// By order number or item. A total of 0 is left out.
using Totals = std::map<std::string, double, std::less<>>;

constexpr std::string_view Items[] = {"BOLT", "NUT", "WASHER"};
constexpr int UnitsPerBox = 12;
// Tells lines typed through EnterLine from lines that a posted change adds. Only the first kind is
// counted in the header, so ExpectWholeOrders must be able to leave out the second.
constexpr std::string_view EnteredAccount = "50000100", ChangedAccount = "60000100";
constexpr TextField OrderMark = OrderHeader::VendorBlock.Attention;
// NewOrder puts no freight on its orders, which leaves this field free to count the lines that
// EnterLine adds.
constexpr DoubleField EnteredLines = OrderHeader::Freight;

// Mark 8 gives 8 % 3 = 2, a WASHER. A mark must not be negative, or the index would be too.
std::string_view ItemOf(Mark mark) { return Items[mark % std::ssize(Items)]; }
// From 1 to 7 and never 0, so a new order always has a deposit to book; mark 8 gives 8 % 7 + 1 =
// 2.
int QuantityOf(Mark mark) { return static_cast<int>(mark % 7) + 1; }

// Leaving out zeros lets two totals be compared as whole maps: an item with nothing on order
// equals an item that no line mentions.
void Count(Totals& totals, std::string_view key, double amount = 1) {
  if (amount != 0) totals[std::string(TrimText(key))] += amount;
}

// The header's own count is the yardstick: an order saved without one of its lines or job-cost
// rows gives a smaller total than promised, and a row saved twice a larger one.
void ExpectWholeOrders(const Files& files) {
  Totals promised, lines, jobCostRows;
  for (const Record& header : files.at("POHDR")) {
    Count(promised, header[OrderHeader::OrderNumber], header[EnteredLines]);
  }
  for (const Record& line : files.at("POLIN")) {
    const std::string_view number = line[OrderLine::OrderNumber];
    EXPECT_TRUE(promised.contains(number)) << "a line without a header: " << line.Bytes();
    EXPECT_EQ(line[OrderLine::QuantityRemaining], QuantityOf(MarkOfLine(line))) << line.Bytes();
    if (line[OrderLine::Account] == EnteredAccount) Count(lines, number);
  }
  for (const Record& row : files.at("POJC")) Count(jobCostRows, row[JobCostLine::OrderNumber]);
  EXPECT_EQ(lines, promised);
  EXPECT_EQ(jobCostRows, promised);
}

// Booking a deposit must also clear the check amount in the header and move the status on from
// New. A posting cut off between these steps shows up as a mismatch here.
void ExpectDepositsBookedOnce(const Files& files) {
  Totals booked;
  for (const Record& transaction : files.at("APTRAN")) {
    const std::string_view number = transaction[DepositActivityRecord::OrderNumber];
    EXPECT_FALSE(booked.contains(number)) << "the deposit of " << number << " is booked twice";
    Count(booked, number, -transaction[DepositActivityRecord::Amount]);
  }
  for (const Record& header : files.at("POHDR")) {
    const std::string_view number = header[OrderHeader::OrderNumber];
    const bool isBooked = booked.contains(number);
    EXPECT_EQ(header[OrderHeader::CheckAmount] == 0, isBooked) << number;
    // Rules out one status on each side: a booked order can't still be New, and an unbooked one
    // can't be NewPrinted. Other statuses pass.
    EXPECT_NE(header[OrderHeader::OrderStatus],
              isBooked ? OrderStatus::New : OrderStatus::NewPrinted)
        << number;
  }
}

// One payment leaves its amount in four files, positive in the vendor history and negative in the
// other three. The amounts are small whole numbers, so adding them as doubles is exact and
// EXPECT_EQ will do.
void ExpectPayablesToAgree(const Files& files) {
  const auto sum = [&](const std::string& file, DoubleField amount) {
    double total = 0;
    for (const Record& record : files.at(file)) total += record[amount];
    return total;
  };
  const double paid = sum("APVENDH", VendorHistoryRecord::PaymentTotals[0]);
  EXPECT_EQ(sum("APTRAN", DepositActivityRecord::Amount), -paid);
  EXPECT_EQ(sum("APDIST", DepositDistribution::Amount), -paid);
  EXPECT_EQ(sum("APBB", BankRecord::Amount), -paid);
}

// Lines count boxes and locations count units: 2 boxes remaining have to appear as 24 on order.
// Lines of New orders and lines without an item are passed over, as they have put nothing there.
void ExpectQuantitiesOnOrder(const Files& files) {
  Totals notNew, ordered, onOrder;
  for (const Record& header : files.at("POHDR")) {
    if (header[OrderHeader::OrderStatus] == OrderStatus::New) continue;
    Count(notNew, header[OrderHeader::OrderNumber]);
  }
  for (const Record& line : files.at("POLIN")) {
    if (IsBlank(line[OrderLine::ItemKey]) || !notNew.contains(line[OrderLine::OrderNumber]))
      continue;
    Count(ordered, line[OrderLine::ItemKey], line[OrderLine::QuantityRemaining] * UnitsPerBox);
  }
  for (const Record& location : files.at("IVLOC")) {
    Count(onOrder, location[ItemLocation::ItemKey], location[ItemLocation::OnOrder]);
  }
  EXPECT_EQ(onOrder, ordered);
}

}  // namespace

void OpenBooks(test::TestCompany& company) {
  company.Change("APONE", "R0", {{"inventory", "Y"}, {"job_cost", "Y"}, {"bank_book", "Y"}});
  company.Add("APCLASS", {{"key", "TRADE"}, {"cash_account", "10000100"}});
  for (const std::string_view item : Items) {
    company.Add("IVMAST", {{"item", item}, {"conversion_factor", std::to_string(UnitsPerBox)}});
    company.Add("IVLOC", {{"item", item}, {"location", "MAIN"}});
  }
}

StoredOrder NewOrder(Mark mark) {
  using namespace OrderHeader;
  StoredOrder order{.Header = entry::NewOrderHeader()};
  order.Header.Set(OrderMark, std::to_string(mark))
      .Set(VendorBlock.Key, ItemOf(mark))
      .Set(ClassKey, "TRADE")
      .Set(OrderHeader::OrderStatus, OrderStatus::New)
      .Set(OrderDate, test::TodayText)
      .Set(CheckNumber, "77")
      .Set(CheckDate, test::TodayText)
      .Set(CheckAmount, std::to_string(QuantityOf(mark)));
  // The status has to be set by now, because EnterLine reads it to decide whether the line gets an
  // item.
  EnterLine(order, mark);
  EnterLine(order, mark + 1);
  return order;
}

void EnterLine(StoredOrder& order, Mark mark) {
  const bool isNew = order.Header[OrderHeader::OrderStatus] == OrderStatus::New;
  order.Lines.push_back(test::MakeRecord("POLIN", {{"item", isNew ? ItemOf(mark) : ""},
                                                   {"description", std::to_string(mark)},
                                                   {"location", "MAIN"},
                                                   {"ordered", std::to_string(QuantityOf(mark))},
                                                   {"remaining", std::to_string(QuantityOf(mark))},
                                                   {"account", EnteredAccount}}));
  order.JobCostLines.push_back(test::MakeRecord("POJC", {{"description", std::to_string(mark)}}));
  order.Header.Set(EnteredLines, order.Header[EnteredLines] + 1);
}

Record NewChange(std::string_view number, Mark mark) {
  return test::MakeRecord("POTRAN", {{"order", number},
                                     {"item", ItemOf(mark)},
                                     {"description", std::to_string(mark)},
                                     {"location", "MAIN"},
                                     {"change", std::to_string(QuantityOf(mark))},
                                     {"account", ChangedAccount}});
}

Mark MarkOfOrder(const Record& header) { return std::stoll(std::string(header[OrderMark])); }

// Also reads pending changes, which works only while POTRAN keeps its description where POLIN
// does.
Mark MarkOfLine(const Record& line) {
  return std::stoll(std::string(line[OrderLine::Description]));
}

void AddOrders(test::TestCompany& company, int count) {
  test::Rig(company).Start([count](Frame& frame) {
    for (Mark mark = 1; mark <= count; ++mark) {
      StoredOrder order = NewOrder(mark);
      // A failed ASSERT leaves only the lambda; AddOrders still returns normally, with the failure
      // recorded.
      ASSERT_EQ(entry::OrderStore(frame).Add(order), entry::SaveResult::Saved);
    }
  });
}

test::Rig& PrintNewOrders(test::Rig& rig) {
  rig.Start("RPTSETUP", 4).Press("<PgDn>N<F1>s<Enter><Esc><Down>");
  EXPECT_THAT(rig.Text(), testing::HasSubstr("POST ORDERS"));
  return rig;
}

void ExpectSoundBooks(test::TestCompany& company) {
  const Files files = company.Contents();
  ExpectWholeOrders(files);
  ExpectDepositsBookedOnce(files);
  ExpectPayablesToAgree(files);
  ExpectQuantitiesOnOrder(files);
}

}  // namespace podesk::faults
