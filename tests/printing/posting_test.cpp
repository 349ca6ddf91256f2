/*
 * Prints orders through the program's own screens, posts them, and checks what the posting leaves
 * in the company's data files. The fixture tests add orders, print them to the screen, press Post
 * on the options that follow, and compare single records or whole files with those held before.
 * Byte positions in the expected records count from 1. A separate table of dates checks how the
 * next date of a recurring order is found.
 */
#include "printing_fixture.h"
#include "records/control.h"
#include "records/inventory.h"
#include "records/order_status.h"
#include "records/payables_activity.h"
#include "reports/order_printing/recurrence.h"

namespace podesk::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// After the viewer closes, the first option prints again and the second one posts, so one step
// down reaches it.
constexpr std::string_view Post = "<Down><Enter>";

// The bytes of `count` equal 8-byte numbers.
std::string Doubles(double value, int count = 1) {
  std::string bytes;
  while (count-- > 0) bytes += Record().Set(DoubleField{1}, value).Bytes();
  return bytes;
}

// FitText fills the joined parts up to the full record length, so a comparison also covers the
// bytes behind the last part.
template <typename... Parts>
Record Padded(int length, const Parts&... parts) {
  return Record(FitText(Join(parts...), length));
}

// Takes the record by value, so the caller's image from before the posting stays as it was. Calls
// can be nested, each laying its bytes over the result of the inner one.
Record With(Record record, int position, std::string_view bytes) {
  return record.Set(TextField{position, Length(bytes)}, bytes);
}

// A and an unknown letter add the interval in days: 12/20/91 plus 14 is 01/03/92. B takes the
// interval as a day of the next month, cut to that month's length, so 31 after 01/31/91 gives
// 02/28/91. C goes to the last day of the next month, D to the next 1st or 15th, and E to the next
// 15th or month end.
TEST(RecurringDateTest, FollowsTheFrequency) {
  const struct {
    const char* From;
    char Frequency;
    int Interval;
    const char* Next;
  } cases[] = {
      {"122091", 'A', 14, "010392"}, {"022892", 'A', 2, "030192"},  {"010191", '?', 400, "020592"},
      {"012591", 'B', 10, "021091"}, {"013191", 'B', 31, "022891"}, {"120591", 'B', 31, "013192"},
      {"011592", 'C', 0, "022992"},  {"120191", 'D', 0, "121591"},  {"122091", 'D', 0, "010192"},
      {"021592", 'E', 0, "022992"},  {"021591", 'E', 0, "022891"},  {"022891", 'E', 0, "031591"}};
  for (const auto& [from, frequency, interval, next] : cases) {
    EXPECT_EQ(NextRecurringDate(Date::FromText(from).value(), frequency, interval).Text(), next);
  }
}

class PostingTest : public PrintingTest {
 protected:
  // Copies of recurring orders are numbered from 100. A BOLT ordered counts as 12 on order, and
  // the 5 already there show that a posting adds to the figure instead of replacing it.
  PostingTest() {
    company_.Change("APONE", "R2", {{"next_order", "100"}});
    company_.Change("APONE", "R3", {{"create_locations", "Y"}, {"location_code", "CODE1"}});
    company_.Add("IVMAST", {{"item", "BOLT"}, {"conversion_factor", "12"}});
    company_.Add("IVLOC", {{"item", "BOLT"}, {"location", "WEST"}, {"on_order", "5"}});
  }

  // An order of 100.00 that calls for everything a posting can do.
  void AddFullOrder(std::string_view remainingAmount = "1000") {
    company_.Add(
        "APCLASS",
        {{"key", "TRADE"}, {"cash_account", "10000100"}, {"discount_account", "40000100"}});
    // Frequency B with interval 10 takes the order date 01/25/26 to 02/10/26. Because the entry is
    // limited, a posting lowers the remaining amount by the value of the order.
    company_.Add("APRECUR", {{"key", "MON"},
                             {"frequency", "B"},
                             {"interval", "10"},
                             {"limited", "Y"},
                             {"remaining_amount", remainingAmount}});
    AddOrder("00042", "NN",
             {{"check_number", "77"},
              {"check_amount", "40"},
              {"check_date", "012626"},
              {"discount_taken", "2"},
              {"recurring", "MON"},
              {"selection", "U"},
              {"invoice_number", "INV-9"},
              {"age_date", "030226"}});
    // The value of the order comes from what is still open: 4 at 12.50 and 2 at 25 make 100.00,
    // while the 6 ordered would make it 125.00.
    AddLine("00042", "BOLT", "HEX BOLT", "12.5", "6", "4");
    // NEW has no IVMAST record, so the posting has to create both the item and its location.
    AddLine("00042", "NEW", "NOT YET STOCKED", "25", "2");
  }

  // Each call starts a new workstation. A failed ASSERT_TRUE leaves just this helper, so the
  // calling test still runs on.
  void PrintAndPost() { ASSERT_TRUE(PrintOrders().Press(Post).HasEnded()) << rig_->Text(); }

  std::string StatusOf(std::string_view number) {
    return std::string(company_.Get("POHDR", number)[OrderHeader::OrderStatus]);
  }
  // Relies on the BOLT record from the constructor being the first in IVLOC; one created for NEW
  // comes after it.
  double BoltsOnOrder() { return company_.All("IVLOC").front()[ItemLocation::OnOrder]; }
};

TEST_F(PostingTest, WritesEveryFileToTheByte) {
  AddFullOrder();
  auto before = company_.Contents();
  PrintAndPost();
  auto after = company_.Contents();

  const Record header = before["POHDR"].at(0);
  // The 37 bytes blanked from 415 hold the check and, at 449, the recurring key. With the key
  // gone, a later posting cannot copy this order again.
  const Record posted = With(With(header, 381, "NP"), 415, Blanks(37));
  // The copy starts from the posted image, so the check is already cleared. The blank ahead of NN
  // also clears the byte at 380, which the posted order keeps.
  Record copy = With(With(posted, 369, "00100"), 380, " NN");
  // The order date moves 16 days, from 01/25 to 02/10, and the required date moves with it from
  // 02/05 to 02/21. The cancel date 12/31/99 stays. MON is put back so that the copy recurs in its
  // turn.
  copy = With(With(With(copy, 397, "021026022126123199"), 449, "MON"), 477, Blanks(34));
  EXPECT_THAT(after["POHDR"], ElementsAre(posted, copy));

  const auto& lines = before["POLIN"];
  // A copied line is open in full again: the quantity ordered, at 86, replaces those at 93 and
  // 113, so the 4 left of 6 become 6.
  const auto copied = [](const Record& line) {
    const std::string_view ordered = line[TextField{86, 7}];
    return With(With(With(With(line, 1, "00100"), 69, "022126"), 93, ordered), 113, ordered);
  };
  EXPECT_THAT(after["POLIN"], ElementsAre(lines[0], lines[1], copied(lines[0]), copied(lines[1])));
  EXPECT_THAT(after["APRECUR"], ElementsAre(With(before["APRECUR"].at(0), 44, Doubles(900))));
  EXPECT_EQ(company_.Get("APONE", "R2")[CounterRecord::NextOrderNumber], 101);

  const std::string item = FitText("NEW", 18);
  EXPECT_THAT(after["IVMAST"],
              ElementsAre(before["IVMAST"].at(0), Padded(150, item, FitText("NOT YET STOCKED", 86),
                                                         std::string(14, '\0'), "NF")));
  // The 4 open BOLTs count 12 each on top of the 5, which makes 53. The line for NEW adds its 2 as
  // they are.
  EXPECT_THAT(after["IVLOC"],
              ElementsAre(With(before["IVLOC"].at(0), 159, Doubles(5 + 4 * 12)),
                          Padded(240, item, "WEST CODE1", Blanks(20), "ACME ", Blanks(63),
                                 std::string(2, '\0'), Doubles(0, 5), Doubles(2), Doubles(0, 6))));

  // ACME had no vendor record, so one is built from the first 184 bytes of the order header.
  EXPECT_THAT(after["APVEND"],
              ElementsAre(Padded(360, header[TextField{1, 184}], Blanks(128), Doubles(0), "N",
                                 Blanks(8), "TFVTRADE     MAIN TH")));
  EXPECT_THAT(after["APVENDH"],
              ElementsAre(Padded(180, "ACME       012626012626", Doubles(38), Doubles(0, 7),
                                 Doubles(2, 2), Doubles(0, 4), Doubles(40, 4))));
  // The check and its discount are booked as two records with negative amounts, P for the 40 and T
  // for the 2.
  const auto transaction = [](char type, double amount) {
    return Padded(100, "000077ONACT MAIN ACME TRADE", type, "00042", Blanks(10), "012626012626",
                  Blanks(12), "10000100", Doubles(amount), Doubles(0));
  };
  EXPECT_THAT(after["APTRAN"], ElementsAre(transaction('P', -40), transaction('T', -2)));
  const auto distribution = [](char type, const char* account, double amount) {
    return Padded(66, "000077MAIN TRADE", type, "ACME ", Blanks(10), "012626", account,
                  Doubles(amount));
  };
  EXPECT_THAT(after["APDIST"],
              ElementsAre(distribution('C', "10000100", -40), distribution('D', "40000100", -2)));
  EXPECT_THAT(after["APBB"], ElementsAre(Padded(60, "00007701262610000100",
                                                FitText("SMITH/ANN", 30), Doubles(-40))));
}

TEST_F(PostingTest, BooksNothingTwiceForASecondWorkstationOrASecondRun) {
  AddFullOrder();
  test::Rig second(company_, "bob");
  // Bob prints while the order is still unposted, so his run holds an order that the other
  // workstation then posts first.
  StartOrders(second, "N").Press(ToScreen).Press("<Esc>");
  PrintAndPost();
  const auto once = company_.Contents();

  EXPECT_TRUE(second.Press(Post).HasEnded());
  EXPECT_EQ(company_.Contents(), once);
  // The range ends at 00042 to keep out the copy 00100, which is a new order and would be posted
  // in its own right.
  StartOrders(second, "A", "00042").Press(ToScreen).Press("<Esc>").Press(Post);
  EXPECT_EQ(company_.Contents(), once);
}

TEST_F(PostingTest, AFailureAtAnyWriteLeavesTheOrderUntouched) {
  // Supplies the expected outcome from a second company, set up by the same constructor. The empty
  // TestBody is needed because testing::Test leaves it pure virtual.
  class Undisturbed : public PostingTest {
    void TestBody() override {}

   public:
    auto Files() {
      AddFullOrder();
      PrintAndPost();
      return company_.Contents();
    }
  };
  AddFullOrder();
  const auto before = company_.Contents();
  int writes = 0;
  // Each round allows one write more than the last and, if the posting fails, must find the files
  // as they were. The loop ends at the first allowance that lets the posting finish.
  for (;; ++writes) {
    PrintOrders().Database().FailWriteAfter(writes);
    if (rig_->Press(Post).HasEnded()) break;
    ASSERT_TRUE(rig_->Database().HasFailed());
    ASSERT_EQ(company_.Contents(), before) << writes;
  }
  // Catches a loop that stops too early, for example because no write was made to fail and round 0
  // already finished.
  EXPECT_GE(writes, 17);
  EXPECT_EQ(company_.Contents(), Undisturbed().Files());
}

TEST_F(PostingTest, WaitsForALockWithNothingWritten) {
  AddFullOrder();
  const auto before = company_.Contents();
  auto entries = company_.Open("APRECUR");
  // Locks the very entry that the posting has to lower.
  ASSERT_EQ(entries->Get(Operation::GetEqual, 0, "MON", Lock::Yes), Status::Ok);
  EXPECT_THAT(PrintOrders().Press(Post).Text(), HasSubstr("LOCK ACTIVE"));
  EXPECT_EQ(company_.Contents(), before);
  // Closing the file gives up the lock, and Enter then tries again. The 53 below is 5 plus 4 times
  // 12, so the first attempt added nothing.
  entries.reset();
  EXPECT_TRUE(rig_->Press("<Enter>").HasEnded());
  EXPECT_EQ(BoltsOnOrder(), 53);
}

TEST_F(PostingTest, PostsOnlyWhatWasPrinted) {
  for (const char* number : {"00001", "00002", "00003", "00004", "00005"}) AddOrder(number, "NN");
  PrintOrders();
  company_.Remove("POHDR", "00001");
  AddLine("00002", "BOLT", "ADDED SINCE", "1", "1");
  company_.Change("POHDR", "00003", {{"check_amount", "10"}});
  AddLine("00004", "BOLT", "ADDED AND REPRINTED", "1", "2");
  company_.Change("POHDR", "00005", {{"selection", "S"}, {"invoice_number", "INV-9"}});
  // Takes the first option and prints the range from 4 to 4, so the run now knows 00004 with its
  // new line.
  rig_->Press("<Enter>4<Enter>4<Enter>").Press(ToScreen).Press("<Esc>");

  EXPECT_THAT(rig_->Press(Post).Text(), HasSubstr("00002 00003"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());
  // 00002 and 00003 stay new because a line or the check amount changed after printing. A changed
  // selection or invoice number does not hold back 00005.
  EXPECT_EQ(StatusOf("00002") + StatusOf("00003") + StatusOf("00004") + StatusOf("00005"),
            "NNNNNPNP");
  // Counts the 2 BOLTs of 00004 but not the one added to 00002.
  EXPECT_EQ(BoltsOnOrder(), 5 + 2 * 12);
  EXPECT_THAT(company_.All("APTRAN"), IsEmpty());
}

TEST_F(PostingTest, AReadOnlyUserPrintsButDoesNotPost) {
  AddOrder("00001", "NN");
  StartOrders(NewRig(), "N", "zzzzz", 'R').Press(ToScreen).Press("<Esc>");
  EXPECT_THAT(rig_->Press(Post).Line(25), HasSubstr("Access Denied"));
  EXPECT_THAT(rig_->Press("<Enter>").Text(), HasSubstr("POST ORDERS"));
  EXPECT_EQ(StatusOf("00001"), "NN");
}

TEST_F(PostingTest, KeepsFinalStatusesAndPutsOnlyNewStockOrdersOnOrder) {
  const std::pair<const char*, const char*> statuses[] = {{"AN", "AP"}, {"BN", "BP"}, {"C ", "C "},
                                                          {"F ", "F "}, {"NP", "NP"}, {"NN", "NP"}};
  for (const auto& [status, posted] : statuses) {
    const std::string number = Join("PO-", status);
    // The order whose status equals New gets -1 here, the others 1. Each order has a BOLT line
    // that could add 12, yet the quantity on order must stay at 5.
    AddOrder(number, status, {{"drop_ship", status == OrderStatus::New ? "-1" : "1"}});
    AddLine(number, "BOLT", "HEX BOLT", "1", "1");
  }
  PrintAndPost();
  for (const auto& [status, posted] : statuses) EXPECT_EQ(StatusOf(Join("PO-", status)), posted);
  EXPECT_EQ(BoltsOnOrder(), 5);
  EXPECT_THAT(company_.All("APDIST"), IsEmpty());
}

TEST_F(PostingTest, PostsMoreThanThreeHundredOrders) {
  std::vector<Record> headers;
  // Both ends count, which makes 301 orders. The last one is checked, since a limit of 300 would
  // leave it at NN.
  for (int number = 10001; number <= 10301; ++number) {
    headers.push_back(test::MakeRecord(
        "POHDR", {{"order", std::to_string(number)}, {"status", "NN"}, {"vendor", "ACME"}}));
  }
  company_.AddAll("POHDR", headers);
  PrintAndPost();
  EXPECT_EQ(StatusOf("10301"), "NP");
}

TEST_F(PostingTest, AgesADepositByTheVendorsBaseDate) {
  company_.Change("APONE", "R0", {{"bank_book", "N"}});
  company_.Add("APVENDH", {{"vendor", "ACME"}, {"aging_base", "043026"}});
  // Counted back from 04/30/26 the checks are -1, 30, 31, 61 and 91 days old, so they lie on both
  // sides of the limits 30, 60 and 90. The amounts are powers of two, so a sum tells which checks
  // it holds: 3 is 1 plus 2.
  const std::pair<const char*, const char*> checks[] = {
      {"050126", "1"}, {"033126", "2"}, {"033026", "4"}, {"022826", "8"}, {"012926", "16"}};
  for (const auto& [date, amount] : checks) {
    AddOrder(Join("PO", AlignRight(amount, 3)), "NN",
             {{"check_date", date}, {"check_amount", amount}});
  }
  PrintAndPost();
  const Record history = company_.Get("APVENDH", "ACME");
  const auto& byAge = VendorHistoryRecord::ByAge;
  EXPECT_THAT(
      (std::array{history[byAge[0]], history[byAge[1]], history[byAge[2]], history[byAge[3]]}),
      ElementsAre(3, 4, 8, 16));
  EXPECT_EQ(company_.All("APTRAN").at(0)[DepositActivityRecord::Account], "00000000");
  EXPECT_THAT(company_.All("APBB"), IsEmpty());
}

TEST_F(PostingTest, TheLastCopyTakesWhatIsLeftUnderAFreeNumber) {
  // Once the 100.00 is taken, 30.50 is left, less than the order is worth. The copy's first line
  // then becomes 1 unit at 30.5, and its second line loses cost and quantities.
  AddFullOrder("130.5");
  // Occupies the number that is next in line, so the copy has to move on to 00101.
  AddOrder("00100", "F ");
  PrintAndPost();
  const auto lines = company_.All("POLIN");
  ASSERT_EQ(lines.size(), 4);
  const auto amounts = [](const Record& line) {
    return Join(line[OrderLine::OrderNumber], line[TextField{75, 25}], line[TextField{113, 7}]);
  };
  EXPECT_EQ(amounts(lines[2]), "0010130.5       1      1      1      ");
  EXPECT_EQ(amounts(lines[3]), "00101" + Blanks(32));

  // Posting the copy uses up the last 30.50, so the entry is removed and no further order joins
  // the three on file.
  PrintAndPost();
  EXPECT_THAT(company_.All("APRECUR"), IsEmpty());
  EXPECT_EQ(company_.All("POHDR").size(), 3);
}

TEST_F(PostingTest, RecursUpToTheEndDate) {
  // Seven days after the order date of 01/25/26 is 02/01/26, the end date itself, which still gets
  // a copy.
  company_.Add("APRECUR",
               {{"key", "WK"}, {"frequency", "A"}, {"interval", "7"}, {"end_date", "020126"}});
  AddOrder("00042", "NN", {{"recurring", "WK"}, {"required_date", ""}, {"cancel_date", "022526"}});
  PrintAndPost();
  // A blank required date stays blank, while the cancel date moves by the same 7 days, from 02/25
  // to 03/04.
  EXPECT_EQ((company_.Get("POHDR", "00100")[TextField{397, 18}]), "020126      030426");
  // The next date would be 02/08, past the end, so no copy is made. The entry stays on file,
  // unlike one whose amount has run out.
  PrintAndPost();
  EXPECT_EQ(company_.All("POHDR").size(), 2);
  EXPECT_EQ(company_.All("APRECUR").size(), 1);
}

}  // namespace
}  // namespace podesk::reports
