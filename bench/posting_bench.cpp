/*
 * Posts 1000 new orders with the program's own OrderPoster and with a few plain SQL statements,
 * and reports how many times as long the first takes. PlainPoster copies the company's records
 * into a database of its own before anything is posted, so both sides start from the same orders
 * and stock. Each order is then posted on one side and at once on the other, each timed by itself.
 */
#include "big_company.h"
#include "figures.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "reports/order_printing/order_poster.h"
#include "support/rig.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

constexpr int OrderCount = 1000;

// The reads and writes of posting a new order, on a copy of the company's records.
class PlainPoster {
 public:
  explicit PlainPoster(test::TestCompany& company) : sql_(company.Root() / "plain.db") {
    // This BEGIN lasts until the COMMIT below, so that the whole copy is one transaction. The
    // tables must exist before the inserts into them are prepared.
    sql_.Execute(
        "BEGIN; CREATE TABLE vendors (record BLOB, key BLOB UNIQUE);"
        "CREATE TABLE items (record BLOB, key BLOB UNIQUE);"
        "CREATE TABLE stock (record BLOB, key BLOB UNIQUE);");
    const auto copy = [&](std::string_view file, const char* insertSql, TextField key) {
      const auto insert = sql_.Prepare(insertSql);
      // Keeps the whole record as a blob beside its key, so that a lookup needs only the key's
      // index.
      for (const Record& row : company.All(file)) sql_.Run(insert, {row.Bytes(), row[key]});
    };
    copy(Vendor::FileName, "INSERT INTO vendors VALUES (?, ?)", Vendor::Address.Key);
    copy(Item::FileName, "INSERT INTO items VALUES (?, ?)", Item::Key);
    // The key is item and location together, as one block of the record. Post joins the same two
    // fields of an order line and must arrive at the same bytes.
    copy(ItemLocation::FileName, "INSERT INTO stock VALUES (?, ?)",
         Spanning(ItemLocation::ItemKey, ItemLocation::Location));
    for (const Record& header : company.All(OrderHeader::FileName)) sql_.InsertOrder(header);
    for (const Record& line : company.All(OrderLine::FileName)) sql_.InsertLine(line);
    sql_.Execute("COMMIT");

    order_ = sql_.Prepare("SELECT record FROM orders WHERE number = ?");
    lines_ = sql_.Prepare("SELECT record FROM lines WHERE number = ?");
    vendor_ = sql_.Prepare("SELECT record FROM vendors WHERE key = ?");
    item_ = sql_.Prepare("SELECT record FROM items WHERE key = ?");
    stock_ = sql_.Prepare("SELECT record FROM stock WHERE key = ?");
    setOrder_ = sql_.Prepare("UPDATE orders SET record = ?, status = ? WHERE number = ?");
    setStock_ = sql_.Prepare("UPDATE stock SET record = ? WHERE key = ?");
  }

  // The order must be in the copy, and so must the stock of each of its lines: at(0) throws if no
  // row comes back.
  void Post(std::string_view number) {
    sql_.Execute("BEGIN IMMEDIATE");
    Record header = sql_.Run(order_, {number}).at(0);
    // The vendor, like the items below, is read only for the cost of reading; the result is not
    // used.
    sql_.Run(vendor_, {header[OrderHeader::VendorBlock.Key]});
    // The status is held twice, in the record and in a column of its own, so both change in one
    // statement, here to NP.
    sql_.Run(setOrder_, {header.Set(OrderHeader::StatusPrinted, 'P').Bytes(), "NP", number});
    for (const Record& line : sql_.Run(lines_, {number})) {
      sql_.Run(item_, {line[OrderLine::ItemKey]});
      const std::string key = Join(line[OrderLine::ItemKey], line[OrderLine::Location]);
      // The stock is read anew for each line. If two lines have the same item, the second sees
      // what the first has written: 10 on order become 12 after a line with 2 remaining, and the
      // next line adds to 12.
      Record stock = sql_.Run(stock_, {key}).at(0);
      const double onOrder = stock[ItemLocation::OnOrder] + line[OrderLine::QuantityRemaining];
      sql_.Run(setStock_, {stock.Set(ItemLocation::OnOrder, onOrder).Bytes(), key});
    }
    sql_.Execute("COMMIT");
  }

 private:
  // Declared before the statements prepared on it, so that they are destroyed first.
  PlainSql sql_;
  PlainSql::Statement order_, lines_, vendor_, item_, stock_, setOrder_, setStock_;
};

// The aim is at most three times plain SQL.
void Post1000Orders(benchmark::State& state) {
  test::TestCompany company;
  FillCompany(company, OrderCount, "NN");
  // Must come before the posting below, as it copies the orders while they are still unposted.
  PlainPoster plain(company);
  test::Rig(company).Start([&](Frame& frame) {
    const reports::OrderPoster poster(frame);
    double ownSeconds = 0, plainSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
      // The headers are all read before the first order is posted, so posting does not disturb the
      // reading.
      for (const Record& header : frame.File(Slot::Orders).ReadAll()) {
        const std::string_view number = header[OrderHeader::OrderNumber];
        // The order and its lines are put together before the clock starts.
        const reports::PrintedOrder order{header, frame.File(Slot::Lines).ReadAll(number)};
        ownSeconds += SecondsOf([&] {
          if (poster.Post(order) != reports::PostResult::Posted) state.SkipWithError("not posted");
        });
        plainSeconds += SecondsOf([&] { plain.Post(number); });
      }
      // The time of an iteration is the sum over all 1000 orders.
      state.SetIterationTime(ownSeconds);
    }
    ReportFigure(state, "times as long as plain SQL", ownSeconds / plainSeconds, 3);
  });
}
// One iteration only: after it the orders are posted, and a second would no longer find new ones.
BENCHMARK(Post1000Orders)->UseManualTime()->Iterations(1);

}  // namespace
}  // namespace podesk::bench
