/*
 * Drives the ITEMCHG program by keystrokes against a company built by the fixture, and checks the
 * screen, the cursor, the tones and the records left in POTRAN. Most tests type into the grid,
 * press F1 to record, and read the file back. Others change the company's options first, or let
 * another user alter the file while the grid is open. The key strings depend on the order of the
 * cells, so a new cell in the grid would shift many of them.
 */
#include "changes_fixture.h"
#include "support/golden.h"

namespace podesk::changes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ChangeEntryTest : public ChangesFixture {
 protected:
  // The order that the typed 12 stands for: the program pads it to 00012.
  ChangeEntryTest() { AddOrder("00012", "NP"); }

  test::Rig& Start() { return rig_.Start("ITEMCHG"); }

  // With the quantities 1 to `count`.
  void AddChanges(int count) {
    for (int i = 1; i <= count; ++i) company_.Add("POTRAN", BoltChange("00012", std::to_string(i)));
  }

  std::vector<std::string> Quantities() { return Column("POTRAN", PendingChange::QuantityChange); }
};

// Enter on a found item skips the description it filled in, so the four Enters leave item,
// location, date and cost, and -3 lands in the quantity. The last Enter wraps to the next row.
// Comparing whole records also checks the fields that were never typed.
TEST_F(ChangeEntryTest, FillsARowFromTheOrderVendorAndItem) {
  Start().Press("12<Enter>BOLT<Enter><Enter><Enter><Enter>-3<Enter><Enter>");
  EXPECT_EQ(rig_.Text(), test::Golden("changes/golden/grid.txt"));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{6, 1}));
  EXPECT_TRUE(rig_.Press("<F1>").HasEnded());
  EXPECT_THAT(company_.All("POTRAN"), ElementsAre(BoltChange("00012", "-3")));
}

// Each option shows in one place: the extra REQ # column, the cost .75 where other tests get 12.5,
// the account 1300-0000, and a second record that carries only the order and BOX OF 12. The 77 is
// recorded as 00077 though no Enter follows it.
TEST_F(ChangeEntryTest, FollowsTheCompanysOptions) {
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}, {"unit_cost_source", "S"}});
  company_.Change("APONE", "R0", {{"account_source", "I"}});
  company_.Change("APONE", "R3", {{"description_lines", "2"}});
  Start().Press("12<Enter>BOLT<Enter><Enter><Enter><Enter>5<Enter><Enter>77");
  EXPECT_EQ(rig_.Line(3),
            "PO NO.     ITEM KEY   DESCRP. LOC   REQ DATE  UNIT COST  QTY ORD ACCOUNT  REQ #");
  EXPECT_EQ(rig_.Line(5),
            "00012│BOLT              │HEX │MAIN │04/01/26│.75        │5      │1300-0000│77");
  rig_.Press("<F1>");
  EXPECT_THAT(Column("POTRAN", PendingChange::RequisitionNumber), ElementsAre("00077", "00000"));
  EXPECT_THAT(Column("POTRAN", Spanning(PendingChange::OrderNumber, PendingChange::Description)),
              ElementsAre(StartsWith("00012BOLT"), "00012" + Blanks(18) + "BOX OF 12"));
}

// BOLT has a second description and NUT has none. Browsing past BOLT and settling on NUT must
// leave one change, without BOX OF 12.
TEST_F(ChangeEntryTest, AddsNoRowForAnItemBrowsedPastOrWithoutASecondDescription) {
  company_.Change("APONE", "R3", {{"description_lines", "2"}});
  company_.Add("IVMAST", {{"item", "NUT"}, {"description", "CAP NUT"}});
  Start().Press("12<Enter><F7><F8><Enter><F1>");
  EXPECT_THAT(Column("POTRAN", PendingChange::Description), ElementsAre("CAP NUT"));
}

// With two description lines, BOLT's second one would go into the row below. In the first run that
// row belongs to order 00013, in the second to item NUT of the same order; both must keep their
// blank description.
TEST_F(ChangeEntryTest, PutsASecondDescriptionIntoNoChangeOfAnotherItemOrOrder) {
  company_.Change("APONE", "R3", {{"description_lines", "2"}});
  AddOrder("00013", "NP");
  company_.Add("POTRAN", BoltChange("00012", "1"));
  company_.Add("POTRAN", {{"order", "00013"}, {"change", "2"}});
  Start().Press("<Right>BOLT<Enter><F1>");
  company_.Add("POTRAN", {{"order", "00012"}, {"item", "NUT"}, {"change", "3"}});
  Start().Press("<Right>BOLT<Enter><F1>");
  EXPECT_THAT(Column("POTRAN", Spanning(PendingChange::OrderNumber, PendingChange::Description)),
              ElementsAre(StartsWith("00012BOLT"), "00012NUT", "00013"));
}

TEST_F(ChangeEntryTest, HoldsTheCursorInACellThatFailsItsCheck) {
  company_.Change("APONE", "R0", {{"ledger", "Y"}});
  // The date is three cells, at 43, 46 and 49, and the account two, at 72 and 77. Seven times
  // Right from the order therefore reaches the cost at 52, and nine times the account. 02/29/26
  // fails because 2026 is no leap year, and the cursor goes back to the month.
  const struct {
    const char *Keys, *Shown;
    int Column, Tones;
  } cases[] = {
      {"13<Enter>", "***** ORDER NOT FOUND *****", 1, 2},
      {"12<Enter>7<Enter>", "00012│000000000000000007", 7, 2},
      {"<Right*2>ZINC<Enter>", "ZINC", 26, 1},
      {"12<Enter>BOLT<Enter>9<Enter>", "│00009│", 37, 1},
      {"<Right*4>2<Enter>2926", "02/29/26", 43, 1},
      {"<Right*9>9<Enter>1<Enter>", "G/L ACCT: NOT FOUND", 77, 1},
      {"<F3>", "", 1, 1},
      {"<Right*7><F8>", "", 52, 1},
  };
  for (const auto& [keys, shown, column, tones] : cases) {
    SCOPED_TRACE(keys);
    EXPECT_THAT(Start().Press(keys).Text(), HasSubstr(shown));
    EXPECT_EQ(rig_.Cursor(), (ScreenPlace{5, column}));
    EXPECT_EQ(rig_.Tones(), tones);
  }
}

// Nothing is looked up here, so an unknown item, description and location all stand. A numeric
// item is still padded to 18 digits, and 022928 passes as a real leap day. Taking the record from
// position 1 over its full length compares everything in one string.
TEST_F(ChangeEntryTest, TakesWhatIsTypedWithoutInventory) {
  company_.Change("APONE", "R0", {{"inventory", "N"}});
  Start().Press("12<Right>7<Enter>ANY<Enter>X<Enter>022928<F1>");
  EXPECT_THAT(Column("POTRAN", {1, PendingChange::RecordLength}),
              ElementsAre(Join("00012000000000000000007", FitText("ANY", 40), "X    022928",
                               Blanks(18), "00000000")));
}

// However the cursor left a cell, what was typed into it is checked before the rows are recorded:
// the tone sounds, and the cursor is on the cell, on its page, which holds what was typed.
TEST_F(ChangeEntryTest, NothingTypedIsRecordedUnchecked) {
  // Each case leaves a bad cell by an arrow or a page key, not by Enter, and then presses F1.
  // Place is where the evidence shows, and Cursor where the program must return to. The last case
  // goes back to page 1 first, since F1 records only from there, and must end on page 2 again.
  company_.Change("APONE", "R0", {{"ledger", "Y"}});
  const struct {
    const char *Keys, *Shown;
    ScreenPlace Place, Cursor;
  } cases[] = {
      {"12<Enter><Right*3>13<Right*2><F1>", "13/  /  ", {5, 43}, {5, 43}},
      {"12<Enter><Right*3>1<Down><F1>", "1 /  /  ", {5, 43}, {5, 43}},
      {"13<Right><F1>", "***** ORDER NOT FOUND *****", {23, 1}, {5, 1}},
      {"12<Enter>7<Right><F1>", "7                 ", {5, 7}, {5, 7}},
      {"12<Enter>BOLT<Enter>9<Left><F1>", "9    ", {5, 37}, {5, 37}},
      {"<Right*9>9<Right>1<Right><F1>", "G/L ACCT: NOT FOUND", {23, 1}, {5, 77}},
      {"<PgDn><Down>13<Right><PgUp><F1>", "PAGE  2", {1, 73}, {6, 1}},
  };
  for (const auto& [keys, shown, place, cursor] : cases) {
    SCOPED_TRACE(keys);
    Start().Press(keys);
    EXPECT_EQ(rig_.At(place.Row, place.Column, Length(shown)), shown);
    EXPECT_EQ(rig_.Cursor(), cursor);
    EXPECT_GT(rig_.Tones(), 0);
  }
  // Asked after all the cases, so that one record from any of them fails the test.
  EXPECT_THAT(company_.All("POTRAN"), IsEmpty());

  // Once mended, the row goes through.
  Start().Press("12<Enter><Right*3>13<Right*2><F1>040126<F1>");
  EXPECT_THAT(Column("POTRAN", PendingChange::RequiredDate), ElementsAre("040126"));
}

// A check that runs at F1, for a cell left without it, fills in what the buyer has not typed and
// nothing else. A search by description is no check, and nothing is owed for it.
TEST_F(ChangeEntryTest, ALateCheckKeepsWhatWasTyped) {
  // DOME NUT comes next after CUSTOM BOLT in the alphabet, so a search started by mistake would
  // turn the second row's item into NUT.
  company_.Add("IVMAST", {{"item", "NUT"}, {"description", "DOME NUT"}});
  // MAIN is left by Right, so its check is still owed at F1 and must not replace the typed 99.00.
  // In the second run the description is left the same way, and the cost, never typed, is filled
  // with 12.5.
  Start().Press("12<Enter>BOLT<Enter>MAIN<Right><Enter>99.00<Enter>4<Enter*2><F1>");
  Start().Press("<Down>12<Enter>BOLT<Enter><Left>CUSTOM BOLT<Right><Enter*3>1<Enter*2><F1>");
  EXPECT_THAT(Column("POTRAN", PendingChange::UnitCost), ElementsAre("99.00", "12.5"));
  EXPECT_THAT(Column("POTRAN", PendingChange::ItemKey), ElementsAre("BOLT", "BOLT"));
  EXPECT_THAT(Column("POTRAN", PendingChange::Description.Part(0, 11)),
              ElementsAre("HEX BOLT, Z", "CUSTOM BOLT"));
}

// A row into which the buyer typed nothing, and that only a default has filled, is no change. A
// row read from the file is kept as it was.
TEST_F(ChangeEntryTest, PassesOverARowThatOnlyDefaultsFilled) {
  company_.Add("POTRAN",
               Record(PendingChange::RecordLength).Set(PendingChange::RequiredDate, "050126"));
  // Row 6 gets only an order. Row 7 is crossed with Enter alone, which fills in the default date.
  Start().Press("<Down>12<Enter><Down><Left><Enter*5>");
  EXPECT_EQ(rig_.At(7, 43, 8), "04/01/26");
  // Row 8 is crossed in the same way but gets a 5 as its cost. So the file ends with the old
  // record, row 6 without a date, and row 8 with the default one; row 7 is missing.
  rig_.Press("<Down><Left*7><Enter*5>5<F1>");
  EXPECT_THAT(Column("POTRAN", PendingChange::RequiredDate), ElementsAre("050126", "", "040126"));
}

TEST_F(ChangeEntryTest, BrowsesAndZoomsThroughTheCodes) {
  company_.Change("APONE", "R0", {{"ledger", "Y"}});
  company_.Add("GLCHART.DAT", {{"account", "50000100"}, {"description", "SUPPLIES"}});
  company_.Add("IVMAST", {{"item", "NUT"}, {"description", "CAP NUT"}});
  // The browse runs by description: CAP NUT, then the two bolts. These differ only near the end,
  // beyond what the key tells apart, so Enter on BOLT2 must not fall back to BOLT.
  company_.Add("IVMAST", {{"item", "BOLT2"}, {"description", "HEX BOLT, ZINC PLATED, ONE INCH"}});
  EXPECT_THAT(Start().Press("<F7>").Line(23), StartsWith("VEND:SUPPLY/ACME"));
  EXPECT_EQ(rig_.Press("<Enter><F8>").At(5, 7, 5), "NUT  ");
  EXPECT_EQ(rig_.Press("<F8>").At(5, 7, 5), "BOLT ");
  EXPECT_EQ(rig_.Press("<Right><F8>").At(5, 7, 5), "BOLT2");
  EXPECT_EQ(rig_.Press("<Enter>").At(5, 7, 5), "BOLT2") << "though BOLT has the same key";
  EXPECT_EQ(rig_.Press("<Left>C<Enter>").At(5, 7, 5), "NUT  ");

  rig_.Press("<Down><Left*3>");
  // Zooms in turn on order, item, location and account. Each choice moves the cursor on as Enter
  // does; after the location it stands on the month, from where five times Right reaches the
  // account and leaves the date blank.
  for (const char* toNext : {"", "", "<Right*5>", ""}) {
    rig_.Press("<Alt-Z><Enter>").Press(toNext);
  }
  EXPECT_EQ(rig_.Line(6),
            "00012│BOLT              │HEX BOLT, │MAIN │  /  /  │12.5       │       │5000-0100");
  EXPECT_THAT(rig_.Line(23), StartsWith("G/L ACCT: SUPPLIES"));

  // From the second half of the account, leaving the zoom keeps the cursor there, and choosing
  // fills both halves.
  EXPECT_EQ(rig_.Press("<Right*10><Alt-Z><Esc>").Cursor(), (ScreenPlace{7, 77}));
  EXPECT_EQ(rig_.Press("<Alt-Z><Enter>").At(7, 72, 9), "5000-0100");
}

TEST_F(ChangeEntryTest, EditsTheWholeCell) {
  AddChanges(1);
  EXPECT_EQ(Start().Press("<Del>").At(5, 1, 5), "0012 ");
  // Inserting pushes the rest to the right and the last digit out of the cell, while Backspace
  // blanks a character without closing the gap.
  EXPECT_EQ(rig_.Press("<Ins>98").At(5, 1, 5), "98001");
  EXPECT_EQ(rig_.Press("<Backspace>").At(5, 1, 5), "9 001");
  EXPECT_THAT(rig_.Press("<F4>").Line(5), HasSubstr("ZINC PLATED, HALF INCH"));
  EXPECT_EQ(rig_.Press("<F4>").At(5, 26, 16), "HEX BOLT, │MAIN ");
}

TEST_F(ChangeEntryTest, AsksBeforeDiscardingAnyEdit) {
  AddChanges(2);
  const auto before = company_.Contents();
  // Moving about is no edit, so Esc ends at once.
  EXPECT_TRUE(Start().Press("<Enter><Down><Esc>").HasEnded());
  // Typing, deleting, row keys, browsing and zooming must each count as an edit. The question
  // offers N, so a bare Enter returns to the grid.
  for (const char* edit : {"1", "<Del>", "<F2>", "<Down><F3>", "<F8>", "<Alt-Z><Enter>"}) {
    SCOPED_TRACE(edit);
    EXPECT_EQ(Start().Press(edit).Press("<Esc>").Line(25),
              "Abort without processing entries (Y/N)? N");
    EXPECT_THAT(rig_.Press("<Enter>").Line(25), HasSubstr("<F1>=Process"));
    EXPECT_TRUE(rig_.Press("<Esc>Y<Enter>").HasEnded());
  }
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(ChangeEntryTest, RecordsEveryPageFromTheFirstOnly) {
  AddChanges(18);
  // A page holds 16 rows. With the first change deleted, number 18 is the 17th row and opens page
  // 2.
  EXPECT_EQ(Start().Press("<F2><End><End>").At(1, 73, 7), "PAGE  2");
  EXPECT_EQ(rig_.At(5, 64, 2), "18");
  EXPECT_EQ(rig_.Press("<End><End>").Cursor(), (ScreenPlace{5, 1}));
  // F1 off the first page only sounds a tone. Esc goes back to page 1, where F1 records: 18
  // changes, less one deleted, plus the new 19, make 18 again.
  EXPECT_EQ(rig_.Press("<PgDn>12<Right*8>19<F1>").Tones(), 1);
  EXPECT_EQ(rig_.Press("<Esc>").At(1, 73, 7), "PAGE  1");
  rig_.Press("<F1>");
  const auto quantities = Quantities();
  ASSERT_EQ(quantities.size(), 18U);
  EXPECT_EQ(quantities.front(), "2");
  EXPECT_EQ(quantities.back(), "19");
}

TEST_F(ChangeEntryTest, ForgetsTheRowsOfAnEarlierRun) {
  // The first Esc only leaves page 2; the second asks. The next run visits both pages, so that any
  // row left over would be recorded.
  Start().Press("<Down>12<PgDn>12<Esc><Esc>Y<Enter>");
  Start().Press("<PgDn><PgUp><F1>");
  EXPECT_THAT(company_.All("POTRAN"), IsEmpty());
}

TEST_F(ChangeEntryTest, LosesNoChangeWhenAWriteFails) {
  AddChanges(3);
  // Each of the two calls ends with one deletion recorded: the first takes change 1, the second
  // change 2.
  ExpectAllOrNothing("ITEMCHG", "<F2>", "<F1>", 4);
  EXPECT_THAT(Quantities(), ElementsAre("2", "3"));

  const auto inUse = company_.Open("POTRAN");  // So the records must be deleted one by one.
  ExpectAllOrNothing("ITEMCHG", "<F2>", "<F1>", 5);
  EXPECT_THAT(Quantities(), ElementsAre("3"));
}

// Change 1 is loaded but not edited, and then disappears from the file, so recording must not
// write it again. The 9 added meanwhile is kept and follows this session's rows.
TEST_F(ChangeEntryTest, KeepsWhatOthersAddedAndDoesNotBringBackWhatTheyPosted) {
  AddChanges(2);
  Start().Press("<Down*2>12<Right*8>7");
  company_.Remove("POTRAN", "00012");
  company_.Add("POTRAN", BoltChange("00012", "9"));
  EXPECT_TRUE(rig_.Press("<F1>").HasEnded());
  EXPECT_THAT(Quantities(), ElementsAre("2", "7", "9"));
}

TEST_F(ChangeEntryTest, WarnsWhenAnEditedChangeWasPostedMeanwhile) {
  AddChanges(2);
  Start().Press("<Right*8>5");
  // Posts both changes while the first is being edited. F1 then records nothing, and the warning
  // removes the untouched second row from the grid. The edited row stays, so the next F1 can still
  // record it as a new change.
  test::Rig(company_, "bob").Start("CHGPOST").Press("<Down><Enter>");
  EXPECT_THAT(rig_.Press("<F1>").Line(25), StartsWith("UPDATE CONFLICT"));
  EXPECT_THAT(Quantities(), IsEmpty());
  EXPECT_EQ(rig_.Press("<Enter>").At(6, 1, 5), "     ");
  EXPECT_TRUE(rig_.Press("<F1>").HasEnded());
  EXPECT_THAT(Quantities(), ElementsAre("5"));
}

}  // namespace
}  // namespace podesk::changes
