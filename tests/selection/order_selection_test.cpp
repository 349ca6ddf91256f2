/*
 * Tests the selection of purchase orders for receipt by typing into PICKLOAD and comparing screen
 * and files. An order is inquired, its invoice, lines, serial numbers and job costs are filled in,
 * and the selection then checks and writes them together, while unselecting takes the receipt
 * back. Many tests compare the whole contents of the company before and after, so that a stray
 * write shows up wherever it lands. The job-cost tests build on the same orders and add the
 * installation options, a job and one stored cost row.
 */
#include <gmock/gmock.h>

#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk {
namespace {

using test::MakeRecord;
using test::Rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// From the order number on: the invoice number and the four default dates.
constexpr std::string_view Invoice = "<PgDn>INV-7<Enter*5>";
// A command takes two keys: the first chooses it and F1 carries it out. F1 alone then repeats it.
constexpr std::string_view Select = "<Alt-S><F1>", Unselect = "<Alt-U><F1>";

// A serialised item has a record of quantity 1 for each piece, while a lot has one record with the
// full quantity.
Record Serial(std::string_view item, std::string_view number, std::string_view quantity = "1") {
  return MakeRecord(
      "POSER",
      {{"order", "00042"}, {"item", item}, {"serial_number", number}, {"quantity", quantity}});
}

// Order 42 has a plain, a serialised and a lot line; 41 and 43 have no lines.
class SelectionTest : public testing::Test {
 protected:
  // The lines come to 10 at 1.50, 3 at 100 and 20 at 2, or 355.00, and the freight adds 12.50. The
  // totals in the tests below follow from these. The cost and quantity of BOLT are stored with
  // leading blanks, so right-aligned numbers are read as well.
  SelectionTest() {
    company_.Add("APVEND", {{"key", "00007"}, {"name", "ACME TOOLS EAST"}, {"retention", "2.5"}});
    company_.Add("APVEND", {{"key", "00009"}, {"name", "ACME TOOLS WEST"}});
    company_.Add("APDEFLTS", {{"terms", "A"}, {"discount_days", "10"}, {"net_days", "45"}});
    AddOrder("00041", "00009", "ACME TOOLS WEST");
    AddOrder("00042", "00007", "ACME TOOLS EAST");
    AddOrder("00043", "00009", "ACME TOOLS WEST");
    AddLine("BOLT", "N", "       1.50", "     10");
    AddLine("DRILL", "Y", "100", "3");
    AddLine("GLUE", "L", "2", "20");
  }

  void AddOrder(std::string_view number, std::string_view vendor, std::string_view name) {
    company_.Add("POHDR", {{"order", number},
                           {"vendor", vendor},
                           {"vendor_name", name},
                           {"status", "NP"},
                           {"terms", "A"},
                           {"discount", "2%"},
                           {"freight", "12.5"},
                           {"amount_factor", "1"}});
  }

  // The quantity ordered is 99 and differs from what remains, so taking the wrong one would spoil
  // the totals. Only serialised lines are on account 14000100, which the balance of work in
  // progress relies on.
  void AddLine(std::string_view item, std::string_view type, std::string_view cost,
               std::string_view quantity) {
    company_.Add("POLIN", {{"order", "00042"},
                           {"item", item},
                           {"description", Join("BEST ", item)},
                           {"required_date", "040126"},
                           {"unit_cost", cost},
                           {"ordered", "99"},
                           {"remaining", quantity},
                           {"to_receive", quantity},
                           {"account", type == "Y" ? "14000100" : "50000100"},
                           {"requisition", "00555"},
                           {"item_type", type}});
  }

  Rig& Start() { return rig_.Start("PICKLOAD"); }
  Rig& Inquire(std::string_view number) {
    // F2 clears the screen first, so nothing of an earlier order is left in the key fields.
    return rig_.Press("<F2><Alt-I>").Press(number).Press("<F1>");
  }
  // Everything that selecting all of order 42 takes.
  Rig& FillIn() {
    // DRILL takes three serial rows, one for each piece, and GLUE a single one for its lot.
    return Inquire("42").Press(Invoice).Press("<Alt-3>D1<Down>D2<Down>D3<Down>G1<Esc>");
  }

  std::string OrderShown() const { return rig_.At(6, 18, 5); }
  // Reads the flag from the file, not the screen: blank before a first selection, then S or U.
  char Flag(std::string_view order) {
    return company_.Get("POHDR", order)[OrderHeader::SelectionFlag];
  }
  // Also answers the message.
  std::string Message() {
    const std::string line = rig_.Line(25);
    rig_.Press("<Enter>");
    return line;
  }

  test::TestCompany company_;
  Rig rig_{company_};
};

// Expected records are built from those read at the start by setting just the fields that may
// change. As whole records are compared, a change to another byte fails the test.
TEST_F(SelectionTest, SelectsAndUnselectsToTheByte) {
  Record header = company_.Get("POHDR", "00042");
  std::vector<Record> lines = company_.All("POLIN");
  Start();
  Inquire("42").Press(Invoice).Press("8.25<Enter>3%");
  // With the quantity of DRILL lowered to 2, two serial numbers are enough.
  rig_.Press("<Alt-2><Down>95<Enter>2<Alt-3>D1<Down>D2<Down>G1<Alt-1>").Press(Select);

  EXPECT_EQ(rig_.Line(22),
            "│ STATUS: NEW - PRINTED                  FREIGHT:                        8.25 │");
  // 15.00 for BOLT, 2 at 95 for DRILL, 40.00 for GLUE and 8.25 freight make 253.25.
  EXPECT_EQ(rig_.Line(23),
            "│         SELECTED                       FULL ORDER TOTAL:             253.25 │");
  // The block holds the invoice number in ten places and four dates. From 15 March 2026 the vendor
  // terms give 45 days net, 29 April, and 10 days for the discount, 25 March.
  header.Set(OrderHeader::SelectionFlag, 'S')
      .Set(OrderHeader::Discount, "3%")
      .Set(OrderHeader::ReceiptBlock, "INV-7     031526042926032526031526")
      .Set(OrderHeader::Freight, 8.25);
  lines[1].Set(OrderLine::UnitCost, "95").Set(OrderLine::QuantityToReceive, "2");
  EXPECT_EQ(company_.Get("POHDR", "00042"), header);
  EXPECT_EQ(company_.All("POLIN"), lines);
  EXPECT_THAT(company_.All("POSER"), ElementsAre(Serial("DRILL", "D1"), Serial("DRILL", "D2"),
                                                 Serial("GLUE", "G1", "20")));

  // Selecting again must change nothing, neither at once nor after a new inquiry.
  const auto selected = company_.Contents();
  rig_.Press(Select);
  Inquire("42").Press(Select);
  EXPECT_EQ(company_.Contents(), selected);
  EXPECT_THAT(rig_.Line(14), HasSubstr("03/25/26"));

  rig_.Press(Unselect);
  // Unselecting does not restore the order as it was: the freight becomes 0, not 12.50, and the
  // new discount and unit cost stay. The quantity to receive goes back to the 3 that remain.
  header.Set(OrderHeader::SelectionFlag, 'U')
      .Clear(OrderHeader::ReceiptBlock)
      .Set(OrderHeader::Freight, 0);
  lines[1].Set(OrderLine::QuantityToReceive, "3");
  EXPECT_THAT(rig_.Line(23), HasSubstr("UNSELECTED"));
  EXPECT_EQ(company_.Get("POHDR", "00042"), header);
  EXPECT_EQ(company_.All("POLIN"), lines);
  EXPECT_THAT(company_.All("POSER"), IsEmpty());
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
}

TEST_F(SelectionTest, TheStatusBoxNamesNoStatusBeforeAnOrderIsShown) {
  Start();
  EXPECT_EQ(rig_.Line(22),
            "│ STATUS: UNKNOWN                        FREIGHT:                        0.00 │");
  EXPECT_EQ(rig_.Line(23),
            "│         UNSELECTED                     FULL ORDER TOTAL:               0.00 │");
  // A status code that is not known shows as UNKNOWN, but the selection flag beside it is still
  // read.
  company_.Add("POHDR", {{"order", "00044"}, {"status", "ZZ"}, {"selection", "S"}});
  Inquire("44");
  EXPECT_THAT(rig_.Line(22), StartsWith("│ STATUS: UNKNOWN   "));
  EXPECT_THAT(rig_.Line(23), StartsWith("│         SELECTED   "));
}

// There is no inquiry in between, so the program must itself know of the serial records it has
// just written.
TEST_F(SelectionTest, UnselectingRightAfterSelectingLeavesNoSerialNumbers) {
  Start();
  FillIn().Press(Select).Press(Unselect);
  EXPECT_EQ(Flag("00042"), 'U');
  EXPECT_THAT(company_.All("POSER"), IsEmpty());
}

TEST_F(SelectionTest, SelectsAnOrderWithoutLines) {
  const auto lines = company_.All("POLIN");
  Start();
  Inquire("41").Press(Invoice).Press(Select);
  EXPECT_EQ(Flag("00041"), 'S');
  EXPECT_EQ(company_.All("POLIN"), lines);
}

// The refusal leaves zeros in the date. They must still count as blank, or Enter would not fill in
// today.
TEST_F(SelectionTest, ADateRefusedAsBlankStillGetsItsDefault) {
  Start();
  Inquire("41").Press(Select);
  EXPECT_THAT(rig_.Line(12), HasSubstr("00/00/00"));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{12, 21}));
  rig_.Press("<Up><Enter>");
  EXPECT_THAT(rig_.Line(12), HasSubstr("03/15/26"));
}

TEST_F(SelectionTest, StepsAlongTheKeyOfTheInquiry) {
  Start().Press("<Alt-N><F1>");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{25, 59}));  // The last blank of the prompt at column 34.
  EXPECT_THAT(Message(), StartsWith("NO KEY GIVEN"));
  // An inquiry needs the cursor in a key field, and the invoice number is none.
  rig_.Press("<PgDn>X<Alt-I><F1>");
  EXPECT_THAT(Message(), StartsWith("NO KEY GIVEN"));

  Inquire("");
  EXPECT_EQ(OrderShown(), "00041");
  rig_.Press("<Alt-P><F1>");
  EXPECT_THAT(Message(), StartsWith("   START OF KEY - 'P.O. NO     '"));

  // The inquiry by vendor 9 also makes the vendor the key for the steps that follow, and the
  // colour of its label shows this.
  Inquire("<Down>9");
  EXPECT_EQ(OrderShown(), "00041");
  EXPECT_EQ(rig_.Display().At(7, 2).Colours, rig_.Colours().ReverseAccent);
  // The order shown is gone from the file, yet Next goes on from its place. By vendor that leads
  // to 43, as 42 belongs to vendor 7.
  company_.Remove("POHDR", "00041");
  rig_.Press("<Alt-N><F1>");
  EXPECT_EQ(OrderShown(), "00043");
  rig_.Press("<F1>");
  EXPECT_THAT(Message(), StartsWith("   END OF KEY - 'VENDOR KEY'"));
  EXPECT_EQ(OrderShown(), "00043");
  rig_.Press("<Alt-F><F1>");
  // By vendor the first order is 42, not the lowest order number.
  EXPECT_EQ(OrderShown(), "00042");
  rig_.Press("<F10><F1>");
  EXPECT_EQ(OrderShown(), "00043");
}

TEST_F(SelectionTest, ActsOnlyOnTheOrderOnTheScreen) {
  const auto before = company_.Contents();
  Start();
  Inquire("40");
  EXPECT_THAT(Message(), StartsWith("RECORD NOT FOUND"));
  // In turn: no order was found, the screen is empty, the screen was cleared after an inquiry, and
  // another number was typed over that of the order shown.
  for (const char* keys : {"<Alt-U><F1>", "<Alt-S><F1>", "<F2>43<Alt-I><F1><F2><Alt-U><F1>",
                           "43<Alt-I><F1>41<Alt-U><F1>"}) {
    rig_.Press(keys);
    EXPECT_THAT(Message(), StartsWith("NO KEY GIVEN")) << keys;
  }
  EXPECT_EQ(company_.Contents(), before);

  // A failed inquiry brings back the order shown before, so the command acts on 43 and not on the
  // 41 typed last.
  rig_.Press("40<Alt-I><F1><Enter>");
  EXPECT_EQ(OrderShown(), "00043");
  rig_.Press(Unselect);
  EXPECT_EQ(Flag("00041"), ' ');
  EXPECT_EQ(Flag("00043"), 'U');
}

TEST_F(SelectionTest, AReadOnlyUserCanLookButNotWrite) {
  const auto before = company_.Contents();
  rig_.Start("PICKLOAD", 0, 'R');
  FillIn();
  // All fields are filled in, so the refusal can come from the missing right alone and not from
  // another check.
  for (const std::string_view keys : {Select, Unselect}) {
    rig_.Press(keys);
    EXPECT_THAT(Message(), HasSubstr("Access Denied"));
  }
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(SelectionTest, AnotherUsersChangeIsAConflict) {
  // The changes pile up, since each round reads the order as the last one left it. Removing the
  // header has to come last, because the order cannot be inquired after that.
  const std::function<void()> changes[] = {
      [&] {
        company_.Change("POHDR", "00042", {{"status", "AN"}});
      },
      [&] {
        company_.Change("POLIN", "00042", {{"remaining", "4"}});
      },
      [&] { AddLine("NUT", "N", "1", "1"); }, [&] { company_.Add("POSER", Serial("DRILL", "X")); },
      [&] { company_.Remove("POHDR", "00042"); }};
  Start();
  for (const auto& change : changes) {
    FillIn();
    change();
    const auto before = company_.Contents();
    rig_.Press(Select);
    EXPECT_THAT(Message(), StartsWith("UPDATE CONFLICT"));
    EXPECT_THAT(rig_.Line(23), HasSubstr("UNSELECTED"));
    // The conflict must be noticed before anything is written, as even the header or one serial
    // record would show here.
    EXPECT_EQ(company_.Contents(), before);
  }
}

TEST_F(SelectionTest, AFailedWriteLeavesTheOrderAsItWas) {
  const auto before = company_.Contents();
  // Each round lets one more write succeed and fails the next, until a selection gets through with
  // no failure. So the writes of the selection fail one after another without the test having to
  // know their number.
  for (int succeeding = 0;; ++succeeding) {
    Start();
    // The new unit cost makes sure that a line is written too.
    FillIn().Press("<Alt-2>2<Esc>").Database().FailWriteAfter(succeeding);
    if (!rig_.Press(Select).Database().HasFailed()) break;
    ASSERT_EQ(company_.Contents(), before) << succeeding;
  }
  EXPECT_EQ(Flag("00042"), 'S');
}

TEST_F(SelectionTest, MissingSerialNumbersAndBadDatesStopTheSelection) {
  Start();
  Inquire("42").Press(Select);
  // The serial numbers are checked before the dates, as the invoice date is blank here as well.
  // The message stands for a pause and then goes by itself.
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("─SERIAL #'S NOT FILLED IN─"));
  EXPECT_THAT(rig_.Text(), Not(HasSubstr("NOT FILLED")));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{7, 18}));

  // 2027 has no 29 February, but 2028 has, so the mended date below differs in the year alone.
  FillIn().Press("<PgDn><Down*4>022927");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{13, 18}));
  // As after any failed check of the selection, the cursor goes on to the day.
  rig_.Press("<Home>").Press(Select);
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{13, 21}));
  EXPECT_EQ(Flag("00042"), ' ');
  rig_.Press("<Left>022928").Press(Select);
  EXPECT_EQ(Flag("00042"), 'S');
}

TEST_F(SelectionTest, SerialRowsOnPagesNeverShownAreChecked) {
  Start();
  // 14 rows for DRILL and one for GLUE are filled. Raising the quantity to 15 then puts an empty
  // row between them, as row 15, and moves GLUE to row 16. The selection has to find it without
  // the serial screen being opened again.
  Inquire("42").Press(Invoice).Press("<Alt-2><Down><Right>14<Alt-3>");
  for (int row = 1; row <= 15; ++row) rig_.Press("X<Down>");
  rig_.Press("<Alt-2><Right><Down>15<Esc>").Press(Select);
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("SERIAL #'S NOT FILLED IN"));
  rig_.Press("<Alt-3><Down*14>LAST<Esc>").Press(Select);
  const auto serials = company_.All("POSER");
  ASSERT_EQ(serials.size(), 16);
  EXPECT_EQ(serials[14], Serial("DRILL", "LAST"));
  EXPECT_EQ(serials[15], Serial("GLUE", "X", "20"));
}

TEST_F(SelectionTest, RetypingAQuantityMakesTheSerialRowsThatAreMissing) {
  Start();
  FillIn().Press(Select);
  // Takes away the first record, D1, so that the file holds fewer serial numbers than the line has
  // pieces.
  company_.Remove("POSER", "00042");
  // Typing the same quantity of 3 adds the third row, which is empty and stops the selection until
  // D4 is in it.
  Inquire("42").Press("<Alt-2><Down><Right>3<Esc>").Press(Select);
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("SERIAL #'S NOT FILLED IN"));
  rig_.Press("<Alt-3><Down*2>D4<Esc>").Press(Select);
  EXPECT_THAT(company_.All("POSER"),
              ElementsAre(Serial("DRILL", "D2"), Serial("DRILL", "D3"), Serial("DRILL", "D4"),
                          Serial("GLUE", "G1", "20")));
}

TEST_F(SelectionTest, AHugeSerialisedQuantityIsRefused) {
  Start();
  FillIn().Press("<Alt-2><Right><Down>9999999<Alt-3>");
  // The refusal leaves the line without a full set of rows, so the selection is stopped too. With
  // 3 typed again, the numbers entered earlier serve, and three for DRILL and one for GLUE are
  // stored.
  EXPECT_THAT(Message(), StartsWith("TOO MANY SERIAL #'S"));
  rig_.Press("<Esc>").Press(Select);
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("SERIAL #'S NOT FILLED IN"));
  rig_.Press("<Alt-2><Right><Down>3<Esc>").Press(Select);
  EXPECT_EQ(company_.All("POSER").size(), 4);
}

TEST_F(SelectionTest, TheLineTotalFollowsTheLinesAndNothingElse) {
  Start();
  Inquire("42").Press("<Alt-2>");
  EXPECT_EQ(rig_.Line(6),
            "DRILL             │BEST DRILL             │04/01/26│3      │100        │3");
  EXPECT_THAT(rig_.Line(23), HasSubstr("FULL ORDER TOTAL:             355.00"));
  // BOLT becomes 5 at 2.00, which lowers 355.00 to 350.00. The sevens go to row 8, below the last
  // line, where nothing may be typed or counted.
  rig_.Press("2<Enter>5<Down*3><Left>7<Enter>7");
  EXPECT_EQ(rig_.Tones(), 1);
  EXPECT_THAT(rig_.Line(23), HasSubstr(" 350.00"));
  EXPECT_THAT(rig_.Line(8), Not(HasSubstr("7")));
  EXPECT_EQ(rig_.Press("<F1>").Tones(), 1);
}

TEST_F(SelectionTest, HomeAndPageUpTurnBackOnlyFromALaterPage) {
  Start();
  EXPECT_EQ(Inquire("42").Press("<Alt-2><Down><Right><PgUp>").Cursor(), (ScreenPlace{6, 73}));
  // The first Home comes from a lower row and stays on page 2, and the next one turns back to page
  // 1.
  EXPECT_THAT(rig_.Press("<PgDn><Down><Home>").Line(1), HasSubstr("PAGE  2"));
  EXPECT_THAT(rig_.Press("<Right><Home>").Line(1), HasSubstr("PAGE  1"));
}

TEST_F(SelectionTest, TheOptionsShapeTheLineScreen) {
  company_.Change("APONE", "P0",
                  {{"show_cost", "N"}, {"fill_received", "N"}, {"requisition_numbers", "Y"}});
  Start();
  Inquire("42").Press("<Alt-2><Left>");
  // The cost is covered by a bar, the quantity to receive starts out empty, and the description
  // gives up room to the requisition number. The cursor passes over the covered column.
  EXPECT_EQ(rig_.Line(5),
            "BOLT              │BEST BOLT         │00555│04/01/26│     10│───────────│");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{5, 74}));
}

TEST_F(SelectionTest, LooksUpVendors) {
  Start().Press("<Down>8<Enter>");
  EXPECT_THAT(rig_.Line(7), HasSubstr("NOT FOUND"));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{7, 18}));
  // No vendor 8 exists, so F8 goes on to the next number, 9, and F7 steps back from there to 7.
  rig_.Press("8<F8>");
  EXPECT_THAT(rig_.Line(7), testing::EndsWith("00009"));
  rig_.Press("<F7><Enter>");
  EXPECT_THAT(rig_.Line(8), HasSubstr("ACME TOOLS EAST"));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{11, 18}));

  // The list opened from the name is in order of name, so Down reaches the second, ACME TOOLS
  // WEST.
  rig_.Press("<F2><Down*2><Alt-Z><Down><Enter>");
  EXPECT_THAT(rig_.Line(7), testing::EndsWith("00009"));
}

class JobCostSelectionTest : public SelectionTest {
 protected:
  JobCostSelectionTest() {
    company_.Change("APONE", "R0", {{"job_cost", "Y"}});
    company_.Change("APONE", "R4", {{"retention", "Y"}, {"wip_account1", "14000100"}});
    company_.Add("JCONE", {{"id", "R2"},
                           {"level1_length", "6"},
                           {"level1_name", "JOB"},
                           {"level2_length", "0"},
                           {"level3_length", "0"},
                           {"level4_length", "0"},
                           {"level5_length", "0"}});
    company_.Add("JCONE", {{"id", "R3"}, {"type2_code", "M"}});
    company_.Add("JCJOBMST", {{"job", "000100"}, {"name", "HARBOUR WALL"}});
    company_.Add("JCLVLUNT", {{"unit", "EA"}, {"name", "EACH"}, {"description", "SINGLE PIECES"}});
    // The stored row is a member with an initializer, so it is complete before this body runs.
    company_.Add("POJC", stored_);
  }

  // The row that the tests type in below the stored one, job 100, M, EA and the vendor's
  // retention, with no remaining units or amount.
  static Record TypedRow(std::string_view unitsToReceive, std::string_view amountToReceive) {
    return MakeRecord("POJC", {{"order", "00042"},
                               {"job_key", "000100"},
                               {"cost_type", "M"},
                               {"unit", "EA"},
                               {"description", "SINGLE PIECES"},
                               {"retention", "2.5"},
                               {"units_to_receive", unitsToReceive},
                               {"amount_to_receive", amountToReceive}});
  }

  // The amounts to receive start at 1 while 3 units and 300 remain. A test can thus see that the
  // remaining values take their place.
  Record stored_ = MakeRecord("POJC", {{"order", "00042"},
                                       {"job_key", "000100"},
                                       {"cost_type", "M"},
                                       {"units_ordered", "9"},
                                       {"units_remaining", "3"},
                                       {"amount_ordered", "900"},
                                       {"amount_remaining", "300"},
                                       {"units_to_receive", "1"},
                                       {"amount_to_receive", "1"}});
};

TEST_F(JobCostSelectionTest, LinesMustBalanceAndRowsAreStoredOnce) {
  Start();
  // The lines come to 355.00 and the stored row to 300.00. The row typed below brings the missing
  // 55.00.
  FillIn().Press(Select);
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("LINE ITEMS DO NOT BALANCE TO JOB COST!"));

  rig_.Press("<Alt-4><PgDn>100<Enter>MEA");
  EXPECT_THAT(rig_.Line(19), HasSubstr("-HARBOUR WALL"));
  EXPECT_THAT(rig_.Line(22), StartsWith("TRAN TYPE -MATERIAL"));
  EXPECT_THAT(rig_.Line(23), StartsWith("UNIT TYPE -SINGLE PIECES"));
  rig_.Press("<Enter*2>4<Enter>55<Enter>");
  EXPECT_THAT(rig_.Line(19), HasSubstr("J/C TOTAL:       355.00"));
  // This total includes the freight of 12.50, while the balance is struck without it.
  EXPECT_THAT(rig_.Line(23), HasSubstr("FULL ORDR:       367.50"));
  // A second selection must not add the typed row again. Unlike serial numbers, the job-cost rows
  // stay on file after unselecting.
  rig_.Press("<Esc>").Press(Select).Press(Select).Press(Unselect);

  stored_.Set(JobCostLine::UnitsToReceive, "3").Set(JobCostLine::AmountToReceive, "300");
  EXPECT_THAT(company_.All("POJC"), ElementsAre(stored_, TypedRow("4", "55")));
}

TEST_F(JobCostSelectionTest, WorkInProgressBalancesByAccountAlsoWithRequisitions) {
  company_.Change("APONE", "R4", {{"balance_mode", "W"}});
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}});
  Start();
  // In this mode just the lines on the work-in-progress account count, and DRILL is the one there.
  // 3 at 90 make 270 against a row of 300. Once the row says 270 the order passes, though its
  // lines come to 325.
  FillIn().Press("<Alt-2><Down>90<Esc>").Press(Select);
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("W.I.P. DOES NOT BALANCE TO JOB COST!"));
  rig_.Press("<Alt-4><Right*6>270<Esc>").Press(Select);
  EXPECT_EQ(Flag("00042"), 'S');
}

// However the cursor left a field, what was typed into it is checked at the selection, with no
// default filled in: the screen of the field shows, with the tone and what was typed, and after a
// wrong date the cursor is on its day.
TEST_F(JobCostSelectionTest, NothingTypedIsSelectedUnchecked) {
  const auto before = company_.Contents();
  const std::string select(Select), invoice(Invoice);
  // The blanks are typed over month, day and year one after another, so the default date is wiped
  // out and not merely skipped.
  const std::string blankInvoiceDate = invoice + "<Home><PgDn><Down> <Right> <Right> <Up>";
  const struct {
    std::string Keys;
    std::string_view Shown;
    ScreenPlace Place, Cursor;
  } cases[] = {
      {"<PgDn>INV-7<Enter>13<Down><Alt-2><Alt-1>" + select, "13/  /  ", {12, 18}, {12, 21}},
      {"<PgDn>INV-7<Enter>13<Down>" + select, "13/  /  ", {12, 18}, {12, 21}},
      {blankInvoiceDate + select, "  /  /  ", {12, 18}, {12, 21}},
      {"<Down>8<Right>" + invoice + select, "NOT FOUND", {7, 24}, {7, 18}},
      {invoice + "<Alt-4>8<Right><Alt-1>" + select, "* NOT FOUND *", {19, 42}, {5, 1}},
      {invoice + "<Alt-4>8<Right><PgDn><Esc>" + select, "PAGE  1", {1, 72}, {5, 1}},
  };
  for (const auto& [keys, shown, place, cursor] : cases) {
    SCOPED_TRACE(keys);
    Start();
    Inquire("41").Press(keys);
    // Reads just as many characters as are expected, so the typed text must stand at that very
    // place.
    EXPECT_EQ(rig_.At(place.Row, place.Column, Length(shown)), shown);
    EXPECT_EQ(rig_.Cursor(), cursor);
    EXPECT_GT(rig_.Tones(), 0);
  }
  EXPECT_EQ(company_.Contents(), before);

  // Once mended, the same order goes through.
  Start();
  // Order 41 has no lines, so a row without an amount balances. The job typed as 100 is stored as
  // 000100.
  Inquire("41").Press("<Down>9<Right>" + invoice + "<Alt-4>100<Right><Alt-1>" + select);
  EXPECT_EQ(Flag("00041"), 'S');
  EXPECT_THAT(company_.All("POJC").back().Bytes(), StartsWith("00041000100"));
}

// Whatever was typed on the job-cost screen, Esc goes back to the header, and from there leaves.
TEST_F(JobCostSelectionTest, EscLeadsOutFromTheJobCostScreen) {
  Start();
  Inquire("41").Press(std::string(Invoice) + "<Alt-4>Q<Down>8<Down><PgDn>8<Right><Esc>");
  EXPECT_EQ(OrderShown(), "00041");
  EXPECT_FALSE(rig_.HasEnded());
  rig_.Press("<Esc>");
  EXPECT_TRUE(rig_.HasEnded());
}

TEST_F(JobCostSelectionTest, NarrowColumnsShowRightAlignedNumbersWhole) {
  // Ten characters do not fit a column of seven. The leading blanks must give way, not the digits,
  // and 1230.50 just fills the width.
  company_.Change("POJC", "00042",
                  {{"units_remaining", "         3"}, {"amount_remaining", "   1230.50"}});
  Start();
  Inquire("42").Press("<Alt-4>");
  EXPECT_THAT(rig_.Line(5), HasSubstr("│      3│      3│1230.50│   1230.50"));
}

TEST_F(JobCostSelectionTest, TheTotalFollowsTheRowKeys) {
  Start();
  Inquire("42").Press("<Alt-4><Down><Right*6><F3>");
  // F3 makes a second row of 300.00. After F9 and F2 a single 300 is left, on row 7 and no longer
  // on row 5, and the total has to follow both steps.
  EXPECT_THAT(rig_.Line(19), HasSubstr(" 600.00"));
  rig_.Press("<Up><F9><Down><F2>");
  EXPECT_THAT(rig_.Line(19), HasSubstr(" 300.00"));
  EXPECT_THAT(rig_.Line(7), HasSubstr("│300"));
}

// What remains of a row is only shown. The cursor passes over it both ways, on the stored row and
// on a new one, so what is typed lands in the columns to receive, and the selection stores the
// remaining units and amount as they were.
TEST_F(JobCostSelectionTest, TheRemainingColumnsAreOnlyShown) {
  Start();
  FillIn().Press("<Alt-4><Right*6><Left>");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{5, 54}));  // RCV UNT.
  // The first ten digits fill the units to receive, and the cursor moves on by itself. The
  // remaining 350 must land in the amount to receive, although the remaining amount lies between.
  rig_.Press("0000000001350<Enter>");
  // The new row brings 5, which with 350 balances the 355.00 of the lines.
  rig_.Press("100<Enter>MEA<Enter*3>5<Enter><Esc>").Press(Select);
  EXPECT_EQ(Flag("00042"), 'S');

  stored_.Set(JobCostLine::UnitsToReceive, "0000000001").Set(JobCostLine::AmountToReceive, "350");
  EXPECT_THAT(company_.All("POJC"), ElementsAre(stored_, TypedRow("", "5")));
}

}  // namespace
}  // namespace podesk
