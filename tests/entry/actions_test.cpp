// Adding, finding, changing and deleting whole orders.

#include "entry_fixture.h"
#include "records/control.h"

namespace podesk::entry {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Begins an add and takes vendor 42, whose record fills in header defaults. The tests append their
// own keys and let F1 write the order.
const std::string NewOrder = "<Alt-A>42<Enter>";

class ActionsTest : public EntryTest {
 protected:
  // A float holds five-digit numbers exactly, so EXPECT_EQ against whole numbers needs no
  // tolerance.
  float Counter() { return company_.Get("APONE", "R2")[CounterRecord::NextOrderNumber]; }
  void SetCounter(std::string_view next) { company_.Change("APONE", "R2", {{"next_order", next}}); }
};

// Types one order over all three screens and compares the whole stored records. Short entries come
// back padded: the account halves 12 and 3 as 00120003, job 7 and phase 10 as 0000070010. The
// first row of the lines screen is skipped with Down and makes no record.
TEST_F(ActionsTest, AddStoresEveryByteInItsPlace) {
  UseJobCost();
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}});
  Start().Press(NewOrder + "<Down><Enter><Enter>77<Enter><PgDn><Enter*2>040126<Enter>9<Enter><F4>");
  rig_.Press("<Alt-2><Down>31<Enter>BOLTS<Enter*3>1.25<Enter>8<Enter*2>12<Enter>3<Enter>6<Enter>");
  rig_.Press("<F5>12.5<Enter><Alt-4>7<Enter>10<Enter>MCY<Enter>4<Enter*2>10<Enter*2><Esc><F1>");

  const std::string vendor =
      "00042" + FitText("AMERICAN STEEL", 120) + FitText("TOLEDO", 15) + "OH";
  const std::string shipTo = "00002" + FitText("DEPOT", 120) + "AKRON";
  // The explicit lengths 8 and 4 keep the zero bytes in. A string built from the literal alone
  // would end at the first of them.
  const std::string freight("\0\0\0\0\0\0\x29\x40", 8), integers("\x01\0\xFF\xFF", 4);
  EXPECT_EQ(company_.Get("POHDR", "00001").Bytes(),
            FitText(vendor, 184) + FitText(shipTo, 184) + "00001000077 NNATD2%         " +
                "031526040126123199000009" + Blanks(33) + "00002     0000110000100" + Blanks(34) +
                freight + Blanks(6) + integers + Blanks(22));
  EXPECT_THAT(
      company_.All("POLIN"),
      testing::ElementsAre(Record("00001000000000000000031" + FitText("BOLTS", 40) +
                                  "000010401261.25       8      8      00120003000068       ")));
  EXPECT_THAT(company_.All("POJC"),
              testing::ElementsAre(Record("00001" + FitText("0000070010", 20) + "MCY" +
                                          FitText("CONCRETE", 40) +
                                          "4         4         10        10        "
                                          "4         10          ")));
  // The add took number 1 and moved the counter on. The two checks that follow show that the
  // screens were emptied for the next order.
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(rig_.At(6, 10, 5), Blanks(5));
  EXPECT_THAT(rig_.Press("<Alt-2>").Line(21), HasSubstr("SUB TOTAL:         0.00"));
}

// A number on the screen is not reserved. While 99998 is shown here, the second user saves first
// and gets it, so this order is stored as 99999. After that the counter starts over at 1.
TEST_F(ActionsTest, TheNumberComesFromTheCounterUnlessItWasTyped) {
  SetCounter("99998");
  Start().Press(NewOrder + ToNumber + "<Enter>");
  EXPECT_EQ(ShownNumber(), "99998");
  test::Rig(company_, "bob").Start("ORDLOAD").Press(NewOrder + "<F1>");
  EXPECT_THAT(rig_.Press("<F1>").TextOfPauses(), HasSubstr("99999"));

  // A typed number leaves the counter alone: it still reads the 1 it went to after 99999.
  rig_.Press(NewOrder + ToNumber + "50<F1>");
  EXPECT_EQ(Counter(), 1);
  // With its record gone, numbering begins at 1, and the save creates the record again with 2 in
  // it.
  company_.Remove("APONE", "R2");
  rig_.Press(NewOrder + "<F1>");
  EXPECT_EQ(StoredNumbers(), "99998|99999|00050|00001|");
  EXPECT_EQ(Counter(), 2);
}

// Numbers 1 and 2 are both taken. Refusing the typed 2 leaves the counter at 1. Refusing 1, the
// number the counter itself stands at, makes Enter offer 00003, the first free one, and the line
// typed at the start is still there to be saved.
TEST_F(ActionsTest, ANumberInUseIsReportedAndThenPassedOver) {
  AddOrder("00001");
  AddOrder("00002");
  Start().Press(NewOrder + "<Alt-2>NUT<Esc>" + ToNumber + "2<F1>");
  EXPECT_THAT(rig_.Line(25), StartsWith(FileStatusText(Status::DuplicateKey)));
  EXPECT_EQ(Counter(), 1);

  rig_.Press("<Enter>" + ToNumber + "1<F1>");
  EXPECT_THAT(rig_.Line(25), StartsWith(FileStatusText(Status::DuplicateKey)));
  rig_.Press("<Enter>");
  EXPECT_EQ(ShownNumber(), "00003");
  rig_.Press("<F1>");
  EXPECT_EQ(Column("POLIN", Spanning(OrderLine::OrderNumber, OrderLine::ItemKey)),
            "00001BOLT|00002BOLT|00003NUT|");
}

TEST_F(ActionsTest, ReadOnlyAccessAndEscWriteNothing) {
  AddOrder("00050");
  const auto before = company_.Contents();
  rig_.Start("ORDLOAD", 0, 'R');
  Inquire(rig_, "50");
  // A std::string, because the loop joins it to a literal with +, which two character pointers do
  // not allow.
  for (const std::string action : {"<Alt-C>", "<Alt-D>", "<F2><Alt-A>42<Enter>"}) {
    EXPECT_THAT(rig_.Press(action + "<F1>").Line(25), HasSubstr("Access Denied")) << action;
    rig_.Press("<Enter>");
  }
  EXPECT_TRUE(rig_.Press("<Alt-2>NUT<Esc><Esc>").HasEnded());
  EXPECT_EQ(company_.Contents(), before);
}

// By number the orders run 00049, 00051, 00052. By vendor they run 00051, 00052 for vendor 42 and
// then 00049 for 43. The steps share one session, so each goes on from where the last one stopped,
// and with empty keys F1 repeats the last action.
TEST_F(ActionsTest, FindsAndBrowsesAlongEitherKey) {
  AddOrder("00049", "NN", "00043");
  AddOrder("00051");
  AddOrder("00052");
  Start();
  const std::pair<std::string, std::string> steps[] = {
      {"<Alt-N>", "NO KEY GIVEN"},
      {"<Alt-I>", "NO KEY GIVEN"},
      {ToNumber + "<Down>7", "NO KEY GIVEN"},
      {"<Alt-F>", "NO KEY GIVEN"},
      {"<Alt-I>" + ToNumber + "50", "RECORD NOT FOUND"},
      {ToNumber + "51", "00051"},
      {"<Alt-P>", "00049"},
      {"", "   START OF KEY - 'P.O. NO'"},
      {"<Alt-L>", "00052"},
      {"<Alt-N>", "   END OF KEY - 'P.O. NO'"},
      {"<F2><Alt-I>42", "00051"},
      {"<Alt-D>", "00051"},
      {"<Alt-N>", "00052"},
      {"", "00049"},
      {"", "   END OF KEY - 'KEY   '"},
      {"<Alt-F>", "00052"},
      {"<F2>", "00049"}};
  for (const auto& [keys, expected] : steps) {
    rig_.Press(keys + "<F1>");
    // Five characters mean an order number, any other length the start of a message, which Enter
    // clears before the next step. The assertions stop the test because later steps depend on this
    // one.
    if (Length(expected) == 5) {
      ASSERT_EQ(ShownNumber(), expected) << keys;
    } else {
      ASSERT_THAT(rig_.Line(25), StartsWith(expected + " ")) << keys;
      rig_.Press("<Enter>");
    }
  }
  EXPECT_EQ(rig_.Display().At(15, 1).Colours, rig_.Colours().ReverseAccent);
  EXPECT_EQ(rig_.Display().At(6, 1).Colours, rig_.Colours().Reverse);
}

TEST_F(ActionsTest, ChangesTwiceRunningAndThenDeletes) {
  UseJobCost();
  AddOrder("00001");
  AddOrder("00002");
  company_.Add("POJC", {{"order", "00001"}, {"amount_remaining", "10"}});
  company_.Change("POHDR", "00001", {{"invoice_number", "INV-1"}, {"back_order_sequence", "2"}});
  const Record header = company_.Get("POHDR", "00001");

  // The order stays on the screen after F1, so the second change needs no new inquiry.
  Inquire(Start(), "1").Press("<Alt-C><Alt-2><Down>NUT<Esc><F1><Alt-2><PgDn>WASHER<Esc><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::ItemKey), "BOLT|BOLT|NUT|WASHER|");
  // The first line is that of 00002, still with its 1. The lines of 00001 follow it because a
  // change deletes them and writes them again, and the quantity to receive becomes the line's 5 on
  // the way.
  EXPECT_EQ(Column("POLIN", OrderLine::QuantityToReceive), "1|5|||");
  EXPECT_EQ(Column("POJC", JobCostLine::AmountToReceive), "10|");
  EXPECT_EQ(company_.Get("POHDR", "00001"), header);

  rig_.Press("<Alt-D><F1>");
  EXPECT_EQ(ShownNumber(), "00001");
  EXPECT_EQ(StoredNumbers() + Column("POLIN", OrderLine::OrderNumber), "00002|00002|");
  EXPECT_TRUE(company_.All("POJC").empty());
}

// Job cost stays off here, so the delete leaves the POJC record behind, and the selection mark
// keeps the change from raising the quantity to receive from 1 to 5.
TEST_F(ActionsTest, LeavesAloneWhatSelectionAndJobCostOwn) {
  AddOrder("00001");
  company_.Change("POHDR", "00001", {{"selection", "S"}});
  company_.Add("POJC", {{"order", "00001"}});
  Inquire(Start(), "1").Press("<Alt-C><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::QuantityToReceive), "1|");
  rig_.Press("<Alt-D><F1>");
  EXPECT_EQ(StoredNumbers() + Column("POJC", JobCostLine::OrderNumber), "00001|");
}

TEST_F(ActionsTest, ChangeAndDeleteTouchOnlyTheShownOrder) {
  AddOrder("00050");
  AddOrder("00051");
  Start();
  // Each way ends with a number on the screen that does not belong to an order read under it: 51
  // typed over 50, 50 typed after a clear, and 50 typed after an add. The typed order exists, yet
  // both actions must refuse.
  const std::string ways[] = {ToNumber + "51", "<F2>42<Enter>" + ToNumber + "50",
                              "<Alt-A>" + ToNumber + "60<F1>42<Enter>" + ToNumber + "50"};
  for (const std::string& keys : ways) {
    Inquire(rig_, "50").Press(keys);
    // Taken after the keys, because the third way itself adds order 00060.
    const auto before = company_.Contents();
    for (const char* action : {"<Alt-C><F1>", "<Alt-D><F1>"}) {
      EXPECT_THAT(rig_.Press(action).Line(25), StartsWith("RECORD NOT FOUND")) << keys;
      rig_.Press("<Enter>");
    }
    EXPECT_EQ(company_.Contents(), before);
  }
}

TEST_F(ActionsTest, AnotherUsersChangeIsNeverOverwritten) {
  UseJobCost();
  AddOrder("00001");
  test::Rig other(company_, "bob");
  other.Start("ORDLOAD");
  Start();
  // The order of the list matters: the last change removes the POJC record that the one before it
  // added.
  const std::function<void()> changes[] = {
      [&] {
        company_.Change("POHDR", "00001", {{"status", "NP"}});
      },
      [&] { Inquire(other, "1").Press("<Alt-C><Alt-2>NUT<Esc><F1>"); },
      [&] { AddLine("00001", "PIN", "00001", "1"); },
      [&] {
        company_.Add("POJC", {{"order", "00001"}});
      },
      [&] { company_.Remove("POJC", "00001"); }};
  for (const auto& change : changes) {
    // Reading the order again accepts the previous change, so that only the new one can cause the
    // conflict.
    Inquire(rig_, "1");
    change();
    const auto theirs = company_.Contents();
    for (const char* action : {"<Alt-C><F1>", "<Alt-D><F1>"}) {
      EXPECT_THAT(rig_.Press(action).Line(25), StartsWith("UPDATE CONFLICT"));
      rig_.Press("<Enter>");
    }
    EXPECT_EQ(company_.Contents(), theirs);
  }
  // Once another user has deleted it, there is no record left to write.
  Inquire(other, "1").Press("<Alt-D><F1>");
  const auto gone = company_.Contents();
  for (const char* action : {"<Alt-C><F1>", "<Alt-D><F1>"}) {
    EXPECT_THAT(rig_.Press(action).Line(25), StartsWith(FileStatusText(Status::NoCurrentRecord)));
    rig_.Press("<Enter>");
  }
  EXPECT_EQ(company_.Contents(), gone);
}

TEST_F(ActionsTest, AFailedWriteAtAnyStepLeavesTheFilesAsTheyWere) {
  UseJobCost();
  AddOrder("00050");
  company_.Add("POJC", {{"order", "00050"}, {"amount_remaining", "10"}});
  // With the number of writes that each makes, the commit included.
  const std::pair<std::string, int> actions[] = {
      {"<Alt-A>" + ToNumber + " ", 5}, {"<Alt-C>", 6}, {"<Alt-D>", 4}};
  // An add writes the header, one line, one job cost line and the counter, which makes five with
  // the commit. A change deletes and rewrites both lines but leaves the counter, which makes six.
  // The blank typed over 00050 makes the add take its number from the counter.
  for (const auto& [keys, writes] : actions) {
    const auto before = company_.Contents();
    // Step 0 fails the first write, and the last step fails the commit itself.
    for (int step = 0; step < writes; ++step) {
      Inquire(Start(), "50").Press(keys);
      rig_.Database().FailWriteAfter(step);
      EXPECT_THAT(rig_.Press("<F1>").Text(), HasSubstr(FileStatusText(Status::IoError)));
      EXPECT_EQ(company_.Contents(), before) << keys << step;
    }
  }
}

TEST_F(ActionsTest, BrowsingFollowsAnOrderToItsNewVendor) {
  AddOrder("00001");
  AddOrder("00002");
  // The change moves 00001 from vendor 42 to 43. The order before it by vendor is then 00002,
  // still under 42. From its old place there would be none before it.
  Start().Press("42<F1><Alt-C>43<Enter><F1><Alt-P><F1>");
  EXPECT_EQ(ShownNumber(), "00002");
}

TEST_F(ActionsTest, AfterAFullDiskTheSameOrderIsSavedOnce) {
  Start().Press(NewOrder + "<Alt-2>NUT<Esc>");
  // Two writes succeed and the third fails, so there is something to take back. Enter at the
  // message then saves the order without another F1, under the number it would have had.
  rig_.Database().FailWriteAfter(2, Status::DiskFull);
  rig_.Press("<F1>");
  EXPECT_EQ(StoredNumbers(), "");
  rig_.Press("<Enter>");
  EXPECT_EQ(StoredNumbers() + Column("POLIN", OrderLine::ItemKey), "00001|NUT|");
  EXPECT_EQ(Counter(), 2);
}

}  // namespace
}  // namespace podesk::entry
