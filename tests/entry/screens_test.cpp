// The defaults, checks and keys of the three screens.

#include "entry_fixture.h"
#include "support/golden.h"

namespace podesk::entry {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// After the keys, `Text` stands at `Place` and the cursor at `Cursor`.
struct Case {
  std::string Keys;
  ScreenPlace Place;
  std::string Text;
  ScreenPlace Cursor;
  // Whether a tone sounds anywhere in the keys, however often.
  bool Tone = false;
};

class ScreensTest : public EntryTest {
 protected:
  // Runs each case in a new session, so the cases cannot disturb each other on the screen. The
  // files are shared, though: an order saved by one case is there for the next.
  void Expect(const std::string& start, const std::vector<Case>& cases) {
    for (const auto& [keys, place, text, cursor, tone] : cases) {
      SCOPED_TRACE(keys);
      Start().Press(start + keys);
      // Only as many cells as the text is long are compared. Trailing blanks in an expected text
      // therefore check that nothing follows the value.
      EXPECT_EQ(rig_.At(place.Row, place.Column, Length(text)), text);
      EXPECT_EQ(rig_.Cursor(), cursor);
      EXPECT_EQ(rig_.Tones() > 0, tone);
    }
  }

  void UseInventoryAndLedger() {
    company_.Change("APONE", "R0", {{"inventory", "Y"}, {"ledger", "Y"}});
    company_.Add("IVMAST", {{"item", "BOLT"},
                            {"description", "HEX BOLT, ZINC PLATED, 10 MM"},
                            {"second_description", "IN BOXES"},
                            {"conversion_factor", "12"},
                            {"type", "Y"}});
    company_.Add("IVMAST", {{"item", "BOLT2"}, {"description", "HEX BOLT, ZINC PLATED, 12 MM"}});
    company_.Add("IVLOCD", {{"key", "00001"}, {"description", "WAREHOUSE"}});
    company_.Add("IVLOCD", {{"key", "00002"}, {"description", "YARD"}});
    // These figures carry several tests. Stock is 1000 + 200 - 30 - 4 = 1166. With the item's
    // factor of 12, the last cost of 2 gives a unit cost of 24 and the standard cost of 1.25 gives
    // 15.
    company_.Add("IVLOC", {{"item", "BOLT"},
                           {"location", "00001"},
                           {"account", "13000000"},
                           {"last_cost", "2"},
                           {"standard_cost", "1.25"},
                           {"on_hand", "1000"},
                           {"on_order", "200"},
                           {"committed", "30"},
                           {"reserved", "4"}});
    // Too large for the eleven columns of the unit cost, which stays blank with a tone when this
    // item is looked up.
    company_.Add("IVLOC",
                 {{"item", "BOLT2"}, {"location", "00001"}, {"last_cost", "1000000000000"}});
    company_.Add("GLCHART", {{"account", "13000000"}, {"description", "STOCK"}});
    company_.Add("GLCHART", {{"account", "50000100"}, {"description", "SUPPLIES"}});
  }
};

// Collects the screens into one text and compares it with the stored file. The lines screen is
// taken twice, the second time in a new session with requisition numbers switched on.
TEST_F(ScreensTest, ShowsAnOrderOnAllThree) {
  UseJobCost();
  AddOrder("00042", "NP");
  company_.Change("POHDR", "00042",
                  {{"vendor_name", "AMERICAN STEEL"}, {"terms", "A"}, {"freight", "1200.5"}});
  company_.Add("POJC", {{"order", "00042"},
                        {"job_key", "0000070010"},
                        {"cost_type", "M"},
                        {"amount_ordered", "     12.50"},
                        {"amount_remaining", "     10.00"}});
  std::string screens = Inquire(Start(), "42").Text();
  screens += rig_.Press("<Alt-2>").Text();
  screens += rig_.Press("<Alt-4><Enter*3>").Text();
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}});
  screens += Inquire(Start(), "42").Press("<Alt-2>").Text();
  EXPECT_EQ(screens, test::Golden("entry/golden/screens.txt"));
}

TEST_F(ScreensTest, LooksUpVendorAndShipTo) {
  Start();
  // Enter checks a field and moves on, while Down leaves 44 standing without a check or a tone. A
  // name is matched by its beginning: AM finds 00042, the first such vendor, and AMERICAN SU finds
  // 00043. F8 steps to the next one. Enter on an empty ship-to name takes the first branch, or the
  // vendor's own branch 00002 once vendor 42 is in.
  Expect("", {{"42<Enter>", {19, 12}, "A 2/10 NET 3", {6, 50}},
              {"43<Enter>", {21, 64}, "1020-0200", {6, 50}},
              {"44<Enter>", {6, 10}, "44   ", {6, 10}, true},
              {"44<Down>", {6, 10}, "44   ", {7, 10}},
              {"<F7><F8>", {7, 10}, "AMERICAN SUPPLY", {6, 10}},
              {"<Enter>AM<Enter>", {6, 10}, "00042", {6, 50}},
              {"<Enter>AMERICAN SU<Enter>", {6, 10}, "00043", {6, 50}},
              {"<Enter>AM<F8><F8>", {6, 10}, "00043", {7, 10}},
              {"<Alt-Z><Down><Enter>", {6, 10}, "00043", {6, 50}},
              {"<PgDn>1<Enter>", {11, 50}, "DAYTON", {15, 11}},
              {"<PgDn>9<Enter>", {6, 50}, "     ", {6, 50}, true},
              {"<PgDn><Down><Enter>", {7, 50}, "MAIN PLANT", {15, 11}},
              {"42<Enter><Down><Enter>", {7, 50}, "DEPOT", {15, 11}}});
}

// F4 switches drop shipment on and off. Even then key 1 means branch MAIN PLANT until receivables
// are on, when it means customer BAKER in LIMA. With source S it means that customer's shipping
// addresses, and the first code, 001, is taken unless a name or the list picks another.
TEST_F(ScreensTest, ADropShipOrderGoesToACustomer) {
  company_.Add("ARCUST", {{"key", "00001"}, {"name", "BAKER"}, {"city", "LIMA"}});
  company_.Add("ARSHIP", {{"key", "00001"}, {"code", "001"}, {"name", "BAKER EAST"}});
  company_.Add("ARSHIP", {{"key", "00001"}, {"code", "002"}, {"name", "BAKER WEST"}});
  Start();
  Expect("<PgDn>", {{"<F4>1<Enter>", {7, 50}, "MAIN PLANT", {15, 11}},
                    {"<F4>", {2, 69}, "DROP SHIP", {6, 50}},
                    {"<F4><F4>", {2, 69}, "         ", {6, 50}}});
  company_.Change("APONE", "P0", {{"receivables", "Y"}});
  Start();
  Expect("<PgDn>", {{"1<Enter>", {7, 50}, "MAIN PLANT", {15, 11}},
                    {"<F4>1<Enter>", {11, 50}, "LIMA", {15, 11}}});
  company_.Change("APONE", "P0", {{"ship_to_source", "S"}});
  Start();
  Expect("<PgDn><F4>", {{"1<Enter>", {7, 50}, "BAKER EAST", {15, 11}},
                        {"<Down>BAKER W<Enter>", {6, 50}, "00001", {15, 11}},
                        {"<Alt-Z><Down><Enter>", {7, 50}, "BAKER WEST", {15, 11}}});
}

// Each name here has a namesake, and a search by name would stop at the first. The record picked
// from the list must come in itself, told by its city or key: YORK, RENO and BOLT3. The last two
// cases leave the list with Esc, which keeps the account blank and the cursor in its second half.
TEST_F(ScreensTest, AZoomTakesTheRecordPickedAmongNamesakes) {
  UseInventoryAndLedger();
  company_.Change("APONE", "P0", {{"receivables", "Y"}, {"ship_to_source", "S"}});
  company_.Add("APVEND", {{"key", "00044"}, {"name", "AMERICAN STEEL"}, {"city", "YORK"}});
  company_.Add("ARSHIP", {{"key", "00001"}, {"name", "DOCK"}, {"city", "LIMA"}});
  company_.Add("ARSHIP", {{"key", "00002"}, {"code", "001"}, {"name", "OFFICE"}});
  company_.Add("ARSHIP", {{"key", "00002"}, {"code", "002"}, {"name", "DOCK"}, {"city", "RENO"}});
  company_.Add("IVMAST", {{"item", "BOLT3"}, {"description", "HEX BOLT, ZINC PLATED, 10 MM"}});
  Start();
  Expect("", {{"<Down><Alt-Z><Down*2><Enter>", {11, 10}, "YORK", {6, 50}},
              {"<F4><PgDn><Down><Alt-Z><Down><Enter>", {11, 50}, "RENO", {15, 11}},
              {"<Alt-2><Right><Alt-Z><Down*2><Enter>", {5, 1}, "BOLT3", {5, 29}},
              {"<Alt-2><End><Alt-Z><Esc>", {19, 72}, "    -    ", {19, 77}},
              {"<End><Alt-Z><Esc>", {21, 64}, "    -    ", {21, 69}}});
}

TEST_F(ScreensTest, ChecksTheHeadersCodes) {
  Start();
  // Enter on the blank status fills in NN. XX fills the two-character field, so it is checked
  // without Enter.
  Expect(ToNumber + "<Down*3>", {{"<Enter>", {18, 12}, "NN NEW - NOT P", {19, 12}},
                                 {"XX", {18, 15}, "INVALID    ", {18, 12}, true},
                                 {"<F8><F8>", {18, 12}, "NN", {18, 12}},
                                 {"<Down>Z", {19, 12}, "Z NOT FOUND ", {19, 12}, true},
                                 {"<Down>Z<F8>", {19, 12}, "A 2/10", {19, 12}},
                                 {"<Up><F8>", {17, 12}, " ", {17, 12}, true}});
  // The class 00000 passes as no class and shows no name. An account is checked by halves: 1020
  // begins the cash account of class 2, so the cursor goes on to the second half. In 10200100 each
  // half occurs in some class, but the pair does not, and the cursor stays on the second half.
  Expect("<End><Up*4>", {{"2<Enter>", {18, 64}, "00002 DEPOT", {19, 64}},
                         {"00000", {18, 64}, Blanks(16), {19, 64}},
                         {"<F8>", {18, 64}, "00002", {18, 64}},
                         {"<Down*2>2<Enter><Enter>", {21, 64}, "1020-0200", {21, 69}},
                         {"<Down*3>9999", {21, 75}, "BAD", {21, 64}, true},
                         {"<Down*3>1020", {21, 75}, "   ", {21, 69}},
                         {"<Down*3>10200100", {21, 75}, "BAD", {21, 69}, true},
                         {"<End><F7><F8>", {21, 64}, "1020-0200", {21, 69}}});
}

TEST_F(ScreensTest, DefaultsAndChecksTheHeadersDates) {
  Start();
  // Enter on a blank date fills in the day of the session, 03/15/26, and on the cancel date
  // 12/31/99. A month typed as 2 becomes 02. February 30 is refused, February 29 of 2028 is taken,
  // and an all-zero date passes.
  Expect("42<Enter><PgDn*2>", {{"<Enter>", {15, 38}, "2% ", {16, 38}},
                               {"<Enter*2>", {16, 38}, "03/15/26", {17, 38}},
                               {"<Enter><Right>", {16, 38}, "  /  /  ", {16, 41}},
                               {"<Enter><Right*3><Enter>", {16, 38}, "00/00/00", {16, 41}},
                               {"<Enter*4>", {18, 38}, "12/31/99", {19, 38}},
                               {"<Enter>2<Enter>3099", {16, 38}, "02/30/99", {16, 38}, true},
                               {"<Enter>022928", {16, 38}, "02/29/28", {17, 38}},
                               {"<Enter*9>", {21, 38}, "  /  /  ", {15, 64}},
                               {"<Enter*6>130126", {21, 38}, "13/01/26", {21, 38}, true}});
}

// F1 runs the checks even when the cursor never passed through a field, and puts it on the first
// that fails. The files are shared by the four cases, so the one look at the end covers them all.
TEST_F(ScreensTest, AFaultyHeaderIsNotSaved) {
  Start();
  Expect("<Alt-A>", {{"<F1>", {20, 64}, "     ", {20, 64}, true},
                     {"42<Enter><End><Up*4>7<F1>", {18, 70}, "NOT FOUND", {18, 64}, true},
                     {"42<Enter><End>1<F1>", {21, 75}, "BAD", {21, 64}, true},
                     {"42<Enter><PgDn*2><Enter*2>13<F1>", {17, 38}, "13/00/00", {17, 38}, true}});
  EXPECT_EQ(StoredNumbers(), "");
}

TEST_F(ScreensTest, RefusesKeysThatMeanNothingHere) {
  Start();
  // All the keys go to one session, so their order matters: from the entry with Alt-2 on they
  // reach the lines screen, which only the Esc after the loop leaves. Alt-4 is refused on both
  // screens because job cost is off.
  for (const char* keys : {"<F6>", "<Alt-3>", "<Alt-4>", "<Alt-2><F1>", "<F10>", "<Alt-4>", "<F3>",
                           "<Down><F3>", "<F4>x", "<Unknown>"}) {
    EXPECT_EQ(rig_.Press(keys).Tones(), 1) << keys;
  }
  EXPECT_THAT(rig_.Press("<F4><Esc>").Line(2), HasSubstr("Screen 1 of 4"));
}

TEST_F(ScreensTest, LooksUpItemsLocationsAndAccounts) {
  UseInventoryAndLedger();
  Start();
  // Item, then Enter for the default location, date and unit cost, then a quantity of 3, which
  // brings the cursor to the account. At a unit cost of 24 the extension is 72.00.
  const std::string toAccount = "BOLT<Enter*4>3<Enter*2>";
  // An unknown item key is refused, but a description without a match only leaves the key blank
  // and moves on. Enter on the blank account takes the vendor's 5000-0100. As in the header, the
  // halves are checked in turn: 6000 fails at once, 50000200 only at its second half. A
  // description typed by hand survives the later fields.
  Expect("42<Enter><PgDn*2><Enter*3><Alt-2>",
         {{"BOLT<Enter>", {5, 20}, "HEX BOLT", {5, 29}},
          {"NUT<Enter>", {5, 1}, "NUT", {5, 1}, true},
          {"<Enter>HEX<Enter>", {5, 1}, "BOLT ", {5, 29}},
          {"<Enter>HEN<Enter>", {5, 1}, "     ", {5, 29}},
          {"BOLT2<Enter><Left><Enter>", {5, 1}, "BOLT2", {5, 29}},
          {"BOLT<Enter*2>", {22, 7}, "WAREHOUSE", {5, 35}},
          {"BOLT<Enter*3>", {5, 35}, "03/15/26", {5, 44}},
          {"BOLT<Enter*2>", {5, 44}, "24 ", {5, 35}},
          {"BOLT2<Enter*2>", {5, 44}, Blanks(11), {5, 35}, true},
          {"BOLT<Enter>2<Enter>", {22, 7}, "******* NOT FOUND *******", {5, 29}, true},
          {"BOLT<Enter*2>023026", {5, 35}, "02/30/26", {5, 35}, true},
          {toAccount, {21, 33}, "EXTENSION:        72.00", {5, 72}},
          {toAccount + "<Enter>", {23, 1}, "G/L ACCT: SUPPLIES", {6, 1}},
          {"<Down*14>" + toAccount + "<Enter>", {19, 72}, "5000-0100", {5, 1}},
          {toAccount + "5000100<Enter>", {5, 72}, "5000-0100", {6, 1}},
          {toAccount + "6000", {23, 1}, "G/L ACCT: NOT FOUND", {5, 72}, true},
          {toAccount + "50000200", {23, 1}, "G/L ACCT: NOT FOUND", {5, 77}, true},
          {toAccount + "<Right><Alt-Z><Enter>", {5, 72}, "1300-0000", {6, 1}},
          {"BOLT<Enter><Left>MINE<Enter*4>3<Enter*2>", {5, 20}, "MINE ", {5, 72}}});

  // Now the standard cost counts, so the unit cost is 1.25 times 12, or 15, and Enter on the
  // account brings 1300-0000 from the item's location instead of the vendor's account.
  company_.Change("APONE", "P0", {{"unit_cost_source", "S"}});
  company_.Change("APONE", "R0", {{"account_source", "L"}});
  Start();
  Expect("42<Enter><PgDn*2><Enter*3><Alt-2>" + toAccount,
         {{"", {5, 44}, "15 ", {5, 72}}, {"<Enter>", {5, 72}, "1300-0000", {6, 1}}});
}

// Only the NN orders add to the 1166 in stock: 5 and 7 from 00002 and 5 from 00005 make 1183. The
// lines at location 00002 or for BOLT2 do not count, nor do orders with status NP or AN.
TEST_F(ScreensTest, AvailableCountsEveryLineOfNewOrdersAtTheLocation) {
  UseInventoryAndLedger();
  AddOrder("00001", "NP");
  AddOrder("00002");
  AddLine("00002", "BOLT", "00002", "100");
  AddLine("00002", "BOLT", "00001", "7");
  AddLine("00002", "BOLT2", "00001", "100");
  AddOrder("00003", "AN");
  // An order without lines, which must not end the count before 00005 is reached.
  company_.Add("POHDR", {{"order", "00004"}, {"status", "NN"}});
  AddOrder("00005");
  AddOrder("00006", "NP");
  EXPECT_THAT(Start().Press("<Alt-2>BOLT<Enter>1<Enter>").Line(23),
              StartsWith("QUAN:    1,000 AVAIL:     1,183"));
}

TEST_F(ScreensTest, ASecondDescriptionGoesIntoTheRowBelow) {
  UseInventoryAndLedger();
  company_.Change("APONE", "R3", {{"description_lines", "2"}});
  // F3 repeats the item together with its second description, so one typed item yields four
  // records. The type flag goes only to the rows that carry the item.
  Start().Press("<Alt-A>42<Enter><Alt-2>BOLT<Enter><Home><Down*14><F3><Esc><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::Description.Part(0, 8)),
            "HEX BOLT|IN BOXES|HEX BOLT|IN BOXES|");
  EXPECT_EQ(Column("POLIN", OrderLine::ItemTypeFlag), "Y||Y||");
}

// The steps build on each other in one session. Sixteen lines begin at 5 x 2 + 15 x 2 = 40.
// Raising the first quantity to 50 gives 130, copying that row over the second gives 228, and
// clearing the copy gives 128. A unit cost of .125 on the second page gives 126.125, shown
// rounded. Freight adds 1000, and Esc drops the 7 typed over it.
TEST_F(ScreensTest, TheTotalsAreTheSumsOverAllPages) {
  AddOrder("00001");
  for (int line = 2; line <= 16; ++line) AddLine("00001", "PIN", "00001", "1");
  Inquire(Start(), "1").Press("<Alt-2>");
  const std::pair<const char*, const char*> steps[] = {{"", "40.00"},
                                                       {"<Right*8>50<Down>", "130.00"},
                                                       {"<F3>", "228.00"},
                                                       {"<F2>", "128.00"},
                                                       {"<F9><F9>", "128.00"},
                                                       {"<PgDn><Right*6>.125<PgUp>", "126.13"},
                                                       {"<F5>1000<Enter>", "1,126.13"},
                                                       {"<F5>7<Esc>", "1,126.13"}};
  for (const auto& [keys, total] : steps) {
    EXPECT_EQ(rig_.Press(keys).At(23, 57, 23), "INV TOTAL:" + AlignRight(total, 13)) << keys;
  }
  // Back on the header the invoice total still includes the freight, so both screens must work
  // from the same sums.
  EXPECT_EQ(rig_.Press("<Esc>").Line(23),
            " FREIGHT:  1,000.00" + Blanks(29) + "INVOICE TOTAL:        1,126.13");
}

// However the cursor left a field, what was typed into it is checked before the order is written:
// F1 shows the screen of the first field that fails, with the cursor on it and the tone. Only an
// account that ends a row holds the cursor however it leaves.
TEST_F(ScreensTest, NothingTypedIsSavedUnchecked) {
  UseInventoryAndLedger();
  UseJobCost();
  const std::string header = "<Alt-A>42<Enter><PgDn*2><Enter*3>";
  const std::string lines = header + "<Alt-2>";
  const std::string toAccount = lines + "BOLT<Enter*4>3<Enter*2>";
  // The arrows leave fields unchecked on purpose. F1 has to come back from another screen, and in
  // the PgDn case from the second page to PAGE 1. With a bad item and a bad job together, the item
  // is shown, as its screen comes first. Three account cases have no F1, because there the cursor
  // is held at once.
  const std::vector<Case> cases = {
      {lines + "BOLT<Enter><Right>13<Right*2><Alt-1><F1>", {5, 35}, "13/00/00", {5, 35}, true},
      {lines + "NUT<Enter><Right><Alt-1><F1>", {5, 1}, "NUT ", {5, 1}, true},
      {lines + "NUT<Enter><Right><PgDn><Esc><F1>", {1, 72}, "PAGE  1", {5, 1}, true},
      {lines + "BOLT<Enter>2<Right><Alt-1><F1>", {22, 7}, "******* NOT FOUND", {5, 29}, true},
      {toAccount + "6000<Right><Alt-1>", {23, 1}, "G/L ACCT: NOT FOUND", {5, 77}, true},
      {toAccount + "500002<Down>", {23, 1}, "G/L ACCT: NOT FOUND", {5, 77}, true},
      {toAccount + "500002<PgDn>", {1, 72}, "PAGE  1", {5, 77}, true},
      {header + "<Alt-4>8<Right><Alt-1><F1>", {19, 42}, "* NOT FOUND *", {5, 1}, true},
      {header + "<Alt-2>NUT<Right><Alt-4>8<Right><Alt-1><F1>", {5, 1}, "NUT ", {5, 1}, true},
      {"<Alt-A>42<Enter><PgDn*2><Enter*6>13<Up><F1>", {21, 38}, "13/  /  ", {21, 38}, true},
      {"<Alt-A>44<Down><F1>", {6, 10}, "44   ", {6, 10}, true},
      {"<Alt-A>44<Down><Alt-2><Alt-1><F1>", {6, 10}, "44   ", {6, 10}, true}};
  Expect("", cases);
  // Neither the failed F1 nor the account that was held may have left a header or a line behind.
  EXPECT_EQ(StoredNumbers() + Column("POLIN", OrderLine::OrderNumber), "");

  // Once mended, the same order goes through.
  Start().Press(lines + "BOLT<Enter><Right>13<Right*2><Alt-1><F1>123126<Alt-1><F1>");
  EXPECT_EQ(StoredNumbers() + Column("POLIN", OrderLine::RequiredDate), "00001|123126|");
}

// Typed in, left without a check, and checked at F1: the check fills in no default, and what the
// buyer typed elsewhere stays as typed. A search by name is no check, and nothing is owed for it.
TEST_F(ScreensTest, ALateCheckKeepsWhatWasTyped) {
  // In the first case the unit cost of 10 must outlast the late check of location 1, whose own
  // cost would be 24. In the cases with branch 1 and class 2, vendor 42 is checked only at F1: it
  // may fill in its name, but not put its own branch 00002 or class 00001 over what was typed.
  UseInventoryAndLedger();
  company_.Add("APBRANCH", {{"key", "00003"}, {"name", "ZED"}});
  const std::string lines = "<Alt-A>42<Enter><PgDn*2><Enter*3><Alt-2>";
  // A case names one stored field, and the same keys appear more than once where several fields
  // matter.
  const struct {
    std::string Keys;
    TextField Place;
    std::string_view File, Stored;
  } cases[] = {
      {lines + "BOLT<Enter>1<Right><Enter>10<Enter>3<Enter*3>", OrderLine::UnitCost, "POLIN", "10"},
      {lines + "BOLT<Right>MY OWN BOLT", OrderLine::Description, "POLIN", "MY OWN BOLT"},
      {lines + "BOLT<Enter><Left>HEX BOLT, ZINC PLATED, 12<Down>", OrderLine::ItemKey, "POLIN",
       "BOLT"},
      {"<Alt-A>42<Enter><Home><Down>AMERICAN SUPPLY CO<Down>", OrderHeader::VendorBlock.Name,
       "POHDR", "AMERICAN SUPPLY CO"},
      {"<Alt-A>42<Enter><Home><Down>AMERICAN SUPPLY CO<Down>", OrderHeader::ClassKey, "POHDR",
       "00001"},
      {"<Alt-A>42<Down><End><Up*4>1<Enter*2>2<Enter>", OrderHeader::BranchKey, "POHDR", "00001"},
      {"<Alt-A>42<Down><End><Up*4>1<Enter*2>2<Enter>", OrderHeader::ClassKey, "POHDR", "00002"},
      {"<Alt-A>42<Down><End><Up*4>1<Enter*2>2<Enter>", OrderHeader::VendorBlock.Name, "POHDR",
       "AMERICAN STEEL"},
      {"<Alt-A>42<Enter><Down>ZED YARD<Down>4 MILL ST<Down*3>TARNWICK",
       OrderHeader::ShipToBlock.Name, "POHDR", "ZED YARD"},
      {"<Alt-A>42<Enter><Down>ZED YARD<Down>4 MILL ST<Down*3>TARNWICK",
       OrderHeader::ShipToBlock.City, "POHDR", "TARNWICK"}};
  std::size_t orders = 0;
  for (const auto& [keys, place, file, stored] : cases) {
    SCOPED_TRACE(keys);
    Start().Press(keys + "<Alt-1><F1>");
    // Every case must add exactly one order. That makes the last record of the file the one this
    // case wrote, and a save that was refused stops the test here.
    ASSERT_EQ(company_.All("POHDR").size(), ++orders);
    EXPECT_EQ(TrimText(company_.All(file).back()[place]), stored);
  }
}

// What an order held when it was read is not checked again: only what the buyer typed. A field
// that holds again what it was read with owes nothing.
TEST_F(ScreensTest, AnOrderReadFromFileIsSavedWithItsOldCodes) {
  // Vendor 00099, item GONE and location 00009 are not on file, yet the change goes through
  // because only the new street and the new third line were typed. In the second change, 9 typed
  // over 00009 comes to the same padded value, so it is not looked up either.
  UseInventoryAndLedger();
  AddOrder("00007", "NN", "00099");
  AddLine("00007", "GONE", "00009", "1");
  Inquire(Start(), "7")
      .Press("<Alt-C><Down*2>NEW STREET<Alt-2><Down*2>BOLT<Right*2>1<Right><Alt-1><F1>");
  EXPECT_EQ(Column("POHDR", OrderHeader::VendorBlock.Line1), "NEW STREET|");
  EXPECT_EQ(Column("POLIN", OrderLine::ItemKey), "BOLT|GONE|BOLT|");
  Inquire(Start(), "7").Press("<Alt-C><Alt-2><Down><Right*2>9<Alt-1><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::Location), "00001|00009|00001|");
}

// Only rows that passing through filled in are no lines: a row read from the file is kept, however
// little it holds.
TEST_F(ScreensTest, PassingThroughABlankRowLeavesNoLine) {
  // Moving through a row fills in defaults such as the date and the account. Three different
  // routes do so, two over the lines and one over the jobs, and each saves a header with nothing
  // under it.
  UseJobCost();
  company_.Change("APONE", "R4", {{"retention", "Y"}});
  Start().Press("<Alt-A>42<Enter><Alt-2><Right*7><Down><Left><Esc><F1>");
  Start().Press("<Alt-A>42<Enter><PgDn*2><Enter*3><Alt-2><Enter*9><Esc><F1>");
  Start().Press("<Alt-A>42<Enter><Alt-4><Enter*4><Esc><F1>");
  EXPECT_EQ(StoredNumbers() + Column("POLIN", OrderLine::OrderNumber) +
                Column("POJC", JobCostLine::OrderNumber),
            "00001|00002|00003|");

  // These two lines hold only a date and an account, much like a row filled in by passing through.
  // They were read from the file, so the change must write both back.
  company_.Add("POLIN", {{"order", "00002"}, {"required_date", "123026"}, {"account", "13200000"}});
  company_.Add("POLIN", {{"order", "00002"}, {"required_date", "010527"}, {"account", "61100000"}});
  Inquire(Start(), "2").Press("<Alt-C><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::Account), "13200000|61100000|");
}

// Line data comes in from a file named APC and the check number, cut to eight characters: 123456
// opens APC12345. Its first row costs 3 for each of 4, hence the subtotal of 12.00, and the short
// row without a date is left out.
TEST_F(ScreensTest, ImportsLinesFromTheCheckNumbersFile) {
  const std::string dated = FitText("NUT", 63) + "0401263          4      4";
  for (const char* name : {"APC12345", "APC\\X"}) {
    ASSERT_FALSE(company_.Files().WriteFile(
        company_.Paths().BuildSlotDirectory("APVEND") + '\\' + name, dated + "\r\nNO DATE\r\n"));
  }
  const std::string toCheckNumber = "<F2><Alt-A>42<Enter><PgDn*2><Enter*4>";
  // The file APC\X exists, but a check number with a backslash brings in nothing.
  EXPECT_EQ(Start().Press(toCheckNumber + "\\X<Alt-2>").At(5, 1, 3), "   ");
  EXPECT_EQ(rig_.Press("<Esc><Home><PgDn*3><Down*10>123456<Alt-2>").At(5, 1, 3), "   ");

  // Starts over with F2 and a new add, after which the same number does bring the lines in.
  rig_.Press("<Esc>" + toCheckNumber + "123456<Alt-2>");
  EXPECT_THAT(rig_.Line(21), HasSubstr("SUB TOTAL:        12.00"));
  rig_.Press("<Esc><F1>");
  EXPECT_EQ(Column("POLIN", OrderLine::ItemKey), "NUT|");
}

TEST_F(ScreensTest, DistributesOverJobs) {
  UseJobCost();
  company_.Change("APONE", "R4", {{"retention", "Y"}});
  Start();
  const std::string toAmounts = "7<Enter>10<Enter>LCY<Enter>";
  // Enter on the retention brings the vendor's 10, and an amount of 4 is repeated in the next
  // column. F3 copies the 3 from the row above, making 6.00, and F2 empties the row, taking the
  // total back to zero.
  Expect("42<Enter><Alt-4>",
         {{"8<Enter>", {19, 42}, "* NOT FOUND *", {5, 1}, true},
          {"7<Enter>10<Enter>E", {22, 12}, "NOT FOUND", {5, 13}, true},
          {toAmounts + "<Enter>", {5, 38}, "10 ", {5, 46}},
          {toAmounts + "<Enter>4<Enter*2>", {5, 54}, "4 ", {5, 62}},
          {toAmounts + "<Enter*3>9.5<Enter*2>", {19, 57}, "J/C TOTAL:         9.50", {6, 1}},
          {"<End><Up>3<Down><F3>", {19, 57}, "J/C TOTAL:         6.00", {17, 70}},
          {"<End>3<F2>", {19, 57}, "J/C TOTAL:         0.00", {17, 1}}});
}

// The code X takes the place of M with a name of its own. The list opens on the code already in
// the field, so Enter alone keeps X, and Esc leaves a blank field blank.
TEST_F(ScreensTest, OffersTheCompanysOwnCostTypes) {
  UseJobCost();
  company_.Change("JCONE", "R3", {{"type2_code", "X"}, {"type2_name", "EXPLOSIVES"}});
  Start();
  Expect("<Alt-4><Right*2>", {{"<Alt-Z><Down><Enter>", {22, 12}, "EXPLOSIVES", {5, 15}},
                              {"X<Left><Alt-Z><Enter>", {5, 13}, "X", {5, 15}},
                              {"<Alt-Z><Esc>", {5, 13}, " ", {5, 13}}});
}

TEST_F(ScreensTest, JobCostWithoutSensibleLevelsHasNone) {
  UseJobCost();
  // A phase length of 8224 cannot fit the job key, which is stored in 20 characters. It is treated
  // like a missing record: the heading then starts at TYPE, with no job or phase column before it.
  company_.Change("JCONE", "R2", {{"level2_length", "8224"}});
  EXPECT_THAT(Start().Press("<Alt-4>").Line(3), testing::ContainsRegex("^ *TYPE "));
  company_.Remove("JCONE", "R2");
  EXPECT_THAT(Start().Press("<Alt-4>").Line(3), testing::ContainsRegex("^ *TYPE "));
}

}  // namespace
}  // namespace podesk::entry
