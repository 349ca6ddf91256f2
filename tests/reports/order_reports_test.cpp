/*
 * Runs the open order report and the commitment report from their definition screens and checks
 * the printed text. A test fills the company, opens a report with Start, which also picks the
 * sequence, types the ranges and options, and sends the output to the screen, a disk file or the
 * printer. Layout is compared with golden files, while range and sequence tests reduce the print
 * to the order or item numbers in the order listed. Page tests repeat a report over many page
 * lengths, so that breaks fall at different places.
 */
#include <gmock/gmock.h>

#include "common/numbers.h"
#include "reports/setup/setup_program.h"
#include "reports/shared/range_report.h"
#include "support/golden.h"
#include "support/rig.h"
#include "utilities/index_program.h"

namespace podesk::reports {
namespace {

using test::Golden;
using testing::HasSubstr;
using testing::Not;

// F1 ends the entry of options and opens the choice of output, where the screen is the second row.
constexpr std::string_view ToScreen = "<F1><Down><Enter>";

class ReportTest : public testing::Test {
 protected:
  // Goes to the first range of that report's definition screen.
  test::Rig& Start(int report, int sequence) {
    rig_.emplace(company_).Start("RPTSETUP", report);
    return ChooseSequence(sequence);
  }

  // The first row is already marked when the screen opens, so sequence 3 takes two steps down.
  test::Rig& ChooseSequence(int sequence) {
    for (int row = 1; row < sequence; ++row) rig_->Press(Key::Down);
    return rig_->Press("<Enter><PgDn>");
  }

  // Without trailing blanks.
  std::string Printed(std::string_view file = "SCRN.TMP") const {
    const std::string text = rig_->WorkFileText(file);
    std::string trimmed;
    // Adds a line end after every piece, one more than the text had, and the pop_back below takes
    // the extra one away.
    for (const std::string_view line : Split(text, '\n')) trimmed += Join(TrimText(line), '\n');
    trimmed.pop_back();
    return trimmed;
  }

  // The word that follows `label` wherever a line begins with that.
  std::string WordsAfter(std::string_view label) const {
    const std::string text = Printed();
    std::string words;
    for (const std::string_view line : Split(text, '\n')) {
      if (!line.starts_with(label)) continue;
      words += Join(words.empty() ? "" : " ", Split(line.substr(label.size()), ' ').front());
    }
    return words;
  }

  // The four zeros belong to the label, so "PO NO.:   00002" yields 2. This works for order
  // numbers from 00001 to 00009.
  std::string OrdersListed() const { return WordsAfter("PO NO.:   0000"); }

  void ExpectWholePages(int pageSize) const {
    const std::string text = Printed();
    const auto lines = Split(text, '\n');
    // The text ends in a line end, so Split gives one empty piece after the last line. Three pages
    // of 18 lines make 55 pieces, and 55 modulo 18 is 1.
    EXPECT_EQ(std::ssize(lines) % pageSize, 1);
    for (int i = 0; i + 1 < std::ssize(lines); ++i) {
      // A heading must stand at the top of each page and nowhere else; a page one line too long or
      // too short shifts the headings that follow.
      EXPECT_EQ(lines[i].starts_with("03/15/26 "), i % pageSize == 0) << "line " << i + 1;
    }
  }

  // The quantity ordered is 100 whatever remains, so a report that used the wrong one of the two
  // would show it.
  void AddLine(std::string_view order, std::string_view item, std::string_view cost,
               std::string_view remaining, std::string_view date = "040126",
               std::string_view location = "00001") {
    company_.Add("POLIN", {{"order", order},
                           {"item", item},
                           {"description", Join(item, " WITH A DESCRIPTION THAT FILLS ITS FIELD")},
                           {"location", location},
                           {"required_date", date},
                           {"unit_cost", cost},
                           {"ordered", "100"},
                           {"remaining", remaining},
                           {"account", "50000100"},
                           {"requisition", "R0017"}});
  }

  // Five open orders, in another order by each of their fields, and two that are finished.
  void AddOrdersToSort() {
    // The columns are order, status, vendor, order date, required date, cancel date, branch and
    // buyer. Orders 00003 and 00005 share order date and buyer, which shows how equal keys are
    // listed, and blank dates and a blank branch show where empty keys go.
    const std::array<const char*, 8> orders[] = {
        {"00003", "NN", "BOLT", "123125", "020126", "", "B2", "R1"},
        {"00001", "BP", "COIL", "010226", "113025", "063027", "B3", "R2"},
        {"00002", "AN", "ACME", "061525", "010127", "123126", "B2", "R3"},
        {"00005", "NP", "ACME", "123125", "013126", "010126", "B1", "R1"},
        {"00004", "BN", "BELL", "031526", "", "070126", "", "R2"},
        {"00006", "C ", "ACME", "123125", "013126", "070126", "B1", "R1"},
        {"00007", "F ", "ACME", "123125", "013126", "070126", "B1", "R1"}};
    for (const auto& [order, status, vendor, ordered, required, cancel, branch, buyer] : orders) {
      company_.Add("POHDR", {{"order", order},
                             {"status", status},
                             {"vendor", vendor},
                             {"vendor_name", Join("CO./", vendor)},
                             {"order_date", ordered},
                             {"required_date", required},
                             {"cancel_date", cancel},
                             {"branch", branch},
                             {"responsibility", buyer}});
    }
  }

  test::TestCompany company_;
  std::optional<test::Rig> rig_;
};

class OpenOrderReportTest : public ReportTest {
 protected:
  // Order 00001 fills nearly all header fields and has lines of different kinds, while 00002 has
  // few fields and no lines. Together they show the layout with and without its optional parts.
  void AddFullOrders() {
    company_.Add("APCLASS", {{"key", "TRADE"}, {"name", "TRADE SUPPLIERS OF ALL KINDS"}});
    company_.Add("APBRANCH", {{"key", "MAIN"}, {"name", "MAIN PLANT"}});
    company_.Add("APRSPB", {{"key", "ANN"}, {"name", "ANN BUYER"}});
    company_.Add("APDEFLTS", {{"terms", "A"}, {"description", "NET 30"}});
    company_.Add("APDEFLTS", {{"fob", "B"}, {"description", "DESTINATION"}});
    company_.Add("APDEFLTS", {{"ship_via", "C"}, {"description", "TRUCK"}});
    company_.Add("IVLOCD", {{"key", "00002"}, {"description", "YARD"}});
    // clang-format off
    company_.Add("POHDR", {
        {"order", "00001"}, {"status", "BP"}, {"selection", "S"}, {"vendor", "SMITH"},
        {"vendor_name", "SMITH/JOHN"}, {"vendor_address1", "1 MILL ROAD"},
        {"vendor_address3", "DOCK 4"}, {"vendor_city", "TOLEDO"}, {"vendor_state", "OH"},
        {"vendor_zip", "436041234"}, {"vendor_country", "USA"}, {"vendor_attention", "SALES"},
        {"ship_to", "MAIN"}, {"ship_to_name", "MAIN PLANT"}, {"ship_to_city", "DAYTON"},
        {"ship_to_state", "OH"}, {"ship_to_zip", "45402"}, {"terms", "A"}, {"fob", "B"},
        {"ship_via", "C"}, {"discount", "2%"}, {"order_date", "030126"},
        {"required_date", "040126"}, {"cancel_date", "123199"}, {"check_number", "001234"},
        {"check_amount", "250"}, {"check_date", "030226"}, {"discount_taken", "5.5"},
        {"comment", "C1"}, {"branch", "MAIN"}, {"responsibility", "ANN"}, {"class", "TRADE"},
        {"cash_account", "10000100"}, {"invoice_number", "INV-77"}, {"freight", "12.5"},
        {"back_order_sequence", "1"}});
    company_.Add("POHDR", {{"order", "00002"}, {"status", "NN"}, {"vendor", "ACME"},
                           {"vendor_name", "ACME"}, {"discount", "15.00"}, {"freight", "7"}});
    // clang-format on
    AddLine("00001", "BOLT", "12.5", "79");
    // This line has no location, the next is a remark without an item, and the last has nothing
    // remaining and lies at another location.
    AddLine("00001", "4711", ".125", "100", "");
    company_.Add("POLIN", {{"order", "00001"}, {"description", "A REMARK"}});
    AddLine("00001", "NUT", "3", "0", "040126", "00002");
  }

  // The last row goes to order 00002 and the others to 00001; with a single row, 00001 gets none.
  void AddJobCost(int rows) {
    company_.Change("APONE", "R0", {{"inventory", "Y"}, {"job_cost", "Y"}});
    // The lengths 6, 4 and 7 divide the job key into J10001, P001 and CC-0001, and the third
    // level, with length 0, takes no characters.
    company_.Add("JCONE", {{"id", "R2"},
                           {"level1_length", "6"},
                           {"level1_name", "JOB"},
                           {"level2_length", "4"},
                           {"level2_name", "PHASE"},
                           {"level3_length", "0"},
                           {"level5_length", "7"}});
    for (int row = 0; row < rows; ++row) {
      company_.Add("POJC", {{"order", row + 1 < rows ? "00001" : "00002"},
                            {"job_key", "J10001P001CC-0001"},
                            {"cost_type", "M"},
                            {"unit", "EA"},
                            {"description", "MATERIAL FOR THE NORTH WALL"},
                            {"retention", "1.5"},
                            {"units_ordered", "10"},
                            {"units_remaining", "8"},
                            {"units_to_receive", "2"},
                            {"amount_ordered", "125.25"},
                            {"amount_remaining", "100.20"},
                            {"amount_to_receive", "25.05"}});
    }
  }

  // The serial numbers run from SN-001 upward, so the last one shows whether the list was printed
  // to its end.
  void AddSerials(int count) {
    for (int i = 1; i <= count; ++i) {
      company_.Add(
          "POSER",
          {{"order", "00001"}, {"item", "BOLT"}, {"serial_number", "SN-" + ZeroPadNumber(i, 3)}});
    }
  }
};

TEST_F(OpenOrderReportTest, PrintsTheBareOrders) {
  AddFullOrders();
  // Golden files hold page breaks too, so the page length is fixed for the comparison.
  company_.Installation().ScreenPageSize = 44;
  Start(3, 1).Press("1<Enter><Enter>NNNA").Press(ToScreen);
  EXPECT_EQ(Printed(), Golden("reports/golden/open_orders_bare.txt"));
}

TEST_F(OpenOrderReportTest, PrintsEveryOptionJobCostAndSerialNumbersOverAPageBreak) {
  AddFullOrders();
  AddJobCost(4);
  AddSerials(3);
  company_.Change("APONE", "R4", {{"retention", "Y"}});
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}});
  company_.Installation().DiskPageSize = 38;
  // SMITH fills the vendor field, so the entry moves on without Enter and YYYA answers the
  // options. End goes to the last output choice, a disk file, and the name FULL becomes FULL.OUT.
  Start(3, 2).Press("<Enter>SMITHYYYA<F1><End><Enter>FULL<Enter>");
  EXPECT_EQ(Printed("FULL.OUT"), Golden("reports/golden/open_orders_full.txt"));
}

TEST_F(OpenOrderReportTest, KeepsEveryPageAsLongAsThePaper) {
  AddFullOrders();
  AddJobCost(12);
  AddSerials(25);
  // With 12 job cost rows and 25 serial numbers, the 25 page lengths let breaks fall in different
  // parts of an order. Finding SN-025 shows that the list was not cut short at a break.
  for (int pageSize = 18; pageSize <= 42; ++pageSize) {
    SCOPED_TRACE(pageSize);
    company_.Installation().ScreenPageSize = pageSize;
    Start(3, 1).Press("<Enter*2>YYNA").Press(ToScreen);
    ExpectWholePages(pageSize);
    EXPECT_THAT(Printed(), HasSubstr("SN-025"));
  }
}

TEST_F(OpenOrderReportTest, ListsExactlyTheRangeInItsSequence) {
  AddOrdersToSort();
  // Keys hold the two bounds and then four option letters. The last letter picks by status: A
  // lists all open orders, B those with BP or BN, C the AN one, and N those with NN or NP. Orders
  // 00006 and 00007 are finished and must not appear. In a bound, ? stands for any one character
  // and * for any rest, so ?O to ?OZ finds BOLT and COIL. Dates fill their field and need no
  // Enter; "010100013126" is 01/01/00 to 01/31/26.
  const struct {
    int Sequence;
    const char *Keys, *Orders;
  } cases[] = {{1, "<Enter*2>NNNA", "1 2 3 4 5"},
               {1, "2<Enter>4<Enter>NNNA", "2 3 4"},
               {1, "<Enter*2>NNNB", "1 4"},
               {1, "<Enter*2>NNNC", "2"},
               {1, "<Enter*2>NNNN", "3 5"},
               {2, "<Enter*2>NNNA", "2 5 4 3 1"},
               {2, "B*<Enter>B*<Enter>NNNA", "4 3"},
               {2, "?O<Enter>?OZ<Enter>NNNA", "3 1"},
               {3, "<Right*2>NNNA", "2 3 5 1 4"},
               {3, "123125010226NNNA", "3 5 1"},
               {3, "010126<Enter>NNNA", "1 4"},
               {3, "12????12????NNNA", "3 5"},
               {4, "<Right*2>NNNA", "4 1 5 3 2"},
               {4, "010100013126NNNA", "1 5"},
               {5, "070126<Right>NNNA", "4 2 1"},
               {6, "<Enter*2>NNNA", "4 5 2 3 1"},
               {6, "B2?<Enter>B2?X<Enter>NNNA", "2 3"},
               {7, "R2<Enter><Enter>NNNA", "1 4 2"},
               // An end takes in every key that begins with it, along a key and through the index.
               {2, "<Enter>AC<Enter>NNNA", "2 5"},
               {2, "B<Enter>B<Enter>NNNA", "4 3"},
               {6, "<Enter>B<Enter>NNNA", "4 5 2 3 1"},
               {6, "B2<Enter>B<Enter>NNNA", "2 3 1"},
               {7, "R2<Enter>R<Enter>NNNA", "1 4 2"}};
  for (const auto& [sequence, keys, orders] : cases) {
    Start(3, sequence).Press(keys).Press(ToScreen);
    EXPECT_EQ(OrdersListed(), orders) << sequence << ": " << keys;
  }
}

TEST_F(OpenOrderReportTest, TakesARangeOfADescendingSequence) {
  AddOrdersToSort();
  // The code 105 turns the order date sequence round, so 01/02/26 comes ahead of 12/31/25. The
  // bounds are still typed with the earlier date first, and the two orders of equal date keep
  // their number order.
  company_.Change("POKEYS", "POHDR   04", {{"code1", "105"}});
  Start(3, 3).Press("123125010226NNNA").Press(ToScreen);
  EXPECT_EQ(OrdersListed(), "1 3 5");
}

TEST_F(OpenOrderReportTest, KeepsItsOptionsWhateverTheSortKeysSay) {
  AddOrdersToSort();
  // The sort key record changes between the two runs, but the option letter must still pick by
  // status: B gives 00001 and 00004, N gives 00003 and 00005.
  company_.Change("POKEYS", "POHDR   04", {{"code1", "3"}});
  Start(3, 3).Press("<Right*2>NNNB").Press(ToScreen);
  EXPECT_EQ(OrdersListed(), "1 4");

  // Sequence 6 now sorts by the six bytes at 397, where the header keeps the order date, instead
  // of by branch.
  company_.Change("POKEYS", "POHDR   07", {{"position1", "397"}, {"length1", "6"}, {"code1", "5"}});
  Start(3, 6).Press("<Enter*2>NNNN").Press(ToScreen);
  EXPECT_EQ(OrdersListed(), "3 5");
}

TEST_F(OpenOrderReportTest, PassesOverOrdersThatLeftTheRangeSinceTheIndexWasMade) {
  AddOrdersToSort();
  // Runs setup and index generation itself, so that the orders can change after the index is made
  // and before the report reads them. The keys pressed below feed the setup.
  rig_.emplace(company_).Start([this](Frame& frame) {
    frame.Services().Area().Write(Shared::ItemParameter, 3);
    RunReportSetup(frame);
    utilities::RunIndexGeneration(frame);
    // Both changed orders were in the range 01/01/25 to 01/02/26 when the index was made. One is
    // then gone and the other dated 2030, so the report must check each order again and list just
    // 00005 and 00001.
    company_.Remove("POHDR", "00002");
    company_.Change("POHDR", "00003", {{"order_date", "010130"}});
  });
  ChooseSequence(3).Press("010125010226NNNA").Press(ToScreen);
  EXPECT_EQ(OrdersListed(), "5 1");
}

TEST_F(OpenOrderReportTest, PrintsAnAmountThatIsTooWideInFull) {
  AddOrdersToSort();
  // 12345678901 times 20 is 246913578020, wider than its column. The figure must push the account
  // to the right and not lose digits.
  AddLine("00001", "PLANT", "12345678901", "20");
  Start(3, 1).Press("<Enter*2>NYNA").Press(ToScreen);
  EXPECT_THAT(Printed(), HasSubstr(" 20 12345678901 246913578020 5000-0100"));
  EXPECT_THAT(Printed(), HasSubstr("Order Value:  246913578020.00"));
}

TEST(RangeReportTest, HeadsADateRangeWithWhatTheBoundsHold) {
  // Bounds are kept as year, month, day: "261229" is shown as 12/29/26. The single 1 falls in the
  // year, and month and day stay blank around their slashes.
  const SelectionCriterion range{.Field = {.Place = {397, 6}, .Type = SortType::Date},
                                 .Lower = {.Value = "261229"},
                                 .Upper = {.Value = "1"}};
  EXPECT_EQ(BeginningText(range), "12/29/26");
  EXPECT_EQ(EndingText(range), "  /  /1 ");
}

TEST_F(OpenOrderReportTest, AnEmptyRangeLeadsBackToTheSelection) {
  AddOrdersToSort();
  // Starts at 01/01/30, later than any order date on file, and leaves the end open.
  Start(3, 3).Press("010130<Right>NNNA").Press(ToScreen);
  EXPECT_THAT(rig_->Line(13), HasSubstr("NO ITEMS WITHIN SPECIFIED RANGE"));
  EXPECT_EQ(rig_->Press("<Esc>").Line(25), "<Enter> = Re-enter Selections");
  EXPECT_THAT(rig_->Press("<Enter>").Text(), HasSubstr("SEQUENCE BY:"));
}

TEST_F(OpenOrderReportTest, EscAbortsThePrintAtTheNextOrder) {
  AddOrdersToSort();
  // The Esc waits while the print runs and is noticed after order 00002. The abort question offers
  // Y, so one Enter confirms it.
  Start(3, 1).Press("<Enter*2>NNNA<F1>").TypeAhead("<Esc>", 2);
  EXPECT_EQ(rig_->Press("<Enter>").Line(25), "Abort Print? (Y/N) Y");
  EXPECT_THAT(rig_->Press("<Enter>").Text(), HasSubstr("SEQUENCE BY:"));
  const std::string job = company_.Files().ReadFile("C:\\SPOOL\\LPT1.PRN").value();
  EXPECT_THAT(job, HasSubstr("PO NO.:   00002"));
  EXPECT_THAT(job, Not(HasSubstr("PO NO.:   00003")));
  // The aborted job still comes to 66 lines, so the count also fixes what an abort leaves on the
  // page it broke off.
  EXPECT_EQ(std::ranges::count(job, '\n'), 66);
}

class CommitmentReportTest : public ReportTest {
 protected:
  // Each item covers a case of its own: I-1 has several lines, I-2 belongs to a finished order,
  // I-3 has a line without a date, I-4 is ordered for another location, and I-5 has no location
  // record.
  CommitmentReportTest() {
    AddOrdersToSort();
    company_.Add("IVLOCD", {{"key", "00001"}, {"description", "MAIN WAREHOUSE"}});
    AddItem("I-1", "WASHER, FLAT, ZINC PLATED, TEN MM");
    AddItem("I-2", "BOLT");
    AddItem("I-3", "NUT");
    AddItem("I-4", "ONLY ELSEWHERE");
    company_.Add("IVMAST", {{"item", "I-5"}, {"description", "NOT STOCKED"}});
    AddLine("00002", "I-1", ".125", "100", "123125");
    AddLine("00001", "I-1", "2.5", "10.5", "010226");
    AddLine("00001", "I-1", "2.5", "4", "010226");
    // Nothing remains on this line, so its date of 04/01/26 must not bring I-1 into a range that
    // starts on 01/03/26.
    AddLine("00004", "I-1", "9", "0");
    AddLine("00009", "I-1", "9", "9");  // Its order is not on file.
    AddLine("00006", "I-2", "40", "3", "061526");
    AddLine("00003", "I-3", "1", "7", "");
    AddLine("00001", "I-4", "9", "9", "010226", "00002");
    AddLine("00001", "I-5", "9", "9");
  }

  // All items are stocked at location 00001 with equal figures, so what differs between them in a
  // report comes from their order lines.
  void AddItem(std::string_view key, std::string_view description) {
    company_.Add("IVMAST", {{"item", key}, {"description", description}});
    company_.Add("IVLOC", {{"item", key},
                           {"location", "00001"},
                           {"average_cost", "1.239"},
                           {"on_hand", "50"},
                           {"on_order", "120"},
                           {"committed", "60.5"}});
  }
};

TEST_F(CommitmentReportTest, PrintsItemsAlone) {
  company_.Installation().ScreenPageSize = 26;
  // The 6 is the upper bound of the order numbers, the 1 is the location, and N leaves out the
  // orders of each item.
  Start(2, 1).Press("<Enter*3>6<Enter>1<Enter>N").Press(ToScreen);
  EXPECT_EQ(Printed(), Golden("reports/golden/commitments_bare.txt"));
}

TEST_F(CommitmentReportTest, PrintsTheOrdersOverAPageBreak) {
  company_.Installation().ScreenPageSize = 22;
  // B starts the first range, whose end stays open. The digits that follow are the cancel dates
  // 01/01/26 to 12/31/27 and then location 1, and Y asks for the orders.
  Start(2, 6).Press("B<Enter><Enter>0101261231271<Enter>Y").Press(ToScreen);
  EXPECT_EQ(Printed(), Golden("reports/golden/commitments_detail.txt"));
}

TEST_F(CommitmentReportTest, ListsExactlyTheRangesInItsSequence) {
  // Each sequence has two ranges, and the second one tests the order lines: orders 2 to 3 leave
  // I-1 and I-3, since I-2 is on 00006. I-2 is listed although its order is finished, whereas I-4
  // and I-5 must not appear.
  const struct {
    int Sequence;
    const char *Keys, *Items;
  } cases[] = {{1, "I-2<Enter*4>", "2 3"},          {1, "<Enter*2>2<Enter>3<Enter>", "1 3"},
               {2, "<Enter*2><Right*2>", "1 2 3"},  {2, "<Enter*2>010100123125", "1"},
               {2, "<Enter*2>010326<Right>", "2"},  {3, "<Enter*2>010100123026", "2"},
               {4, "<Enter*4>", "2 3 1"},           {5, "<Enter>N*<Enter><Right*2>", "2 3"},
               {6, "<Enter*2>070126123126", "2 1"}, {1, "<Enter>I<Enter*3>", "1 2 3"},
               {4, "<Enter>N<Enter*3>", "2 3"}};
  for (const auto& [sequence, keys, items] : cases) {
    // The location and the N for no detail are the same in all cases, so they are added here.
    Start(2, sequence).Press(keys).Press("1<Enter>N").Press(ToScreen);
    EXPECT_EQ(WordsAfter("I-"), items) << sequence << ": " << keys;
  }
}

TEST_F(CommitmentReportTest, BreaksBeforeAnItemThatDoesNotFit) {
  // Runs every length with and without the orders, since an item takes more lines with them and
  // breaks at other places.
  for (int pageSize = 15; pageSize <= 24; ++pageSize) {
    company_.Installation().ScreenPageSize = pageSize;
    for (const char* detail : {"N", "Y"}) {
      Start(2, 1).Press("<Enter*4>1<Enter>").Press(detail).Press(ToScreen);
      ExpectWholePages(pageSize);
    }
  }
}

TEST_F(CommitmentReportTest, AnEmptyOrAbortedReportLeadsBackToTheSelection) {
  // Z lies past the last item, so the report finds nothing to print.
  Start(2, 1).Press("Z<Enter*4>1<Enter>N").Press(ToScreen);
  EXPECT_EQ(rig_->Line(25), "<Esc> = Re-enter Selections");
  rig_->Press("<Esc>");
  // Carries on at the same workstation, which shows that the selection can be used again after an
  // empty report. The Esc is typed ahead and stops the next print, and Enter confirms the abort.
  ChooseSequence(1).Press("<Enter*4>1<Enter>N").TypeAhead("<Esc>");
  EXPECT_THAT(rig_->Press(ToScreen).Press("<Enter>").Text(), HasSubstr("SEQUENCE BY:"));
}

}  // namespace
}  // namespace podesk::reports
