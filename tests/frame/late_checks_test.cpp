// The checks that run at the writing key, for fields that were left without theirs, on every
// family of data-entry screens: order entry's header, lines and job cost, the line changes, and the
// selection's job cost.

#include "entry/entry_fixture.h"
#include "records/inventory.h"

namespace podesk {
namespace {

// Entry, from the vendor on, to an order's line screen and to its job-cost screen.
const std::string NewOrder = "<Alt-A>42<Enter><PgDn*2><Enter*3>";
const std::string Lines = NewOrder + "<Alt-2>";
const std::string JobCost = NewOrder + "<Alt-4>";
// Selection of order 42, to its job-cost screen.
const std::string ChosenOrder = "<Alt-I>42<F1><PgDn>INV-7<Enter*5><Alt-4>";
const std::string Select = "<Alt-1><Alt-S><F1>";

// Order 42 ships to the depot, and its one line is balanced by a job-cost row. Bolts cost 2 in the
// warehouse and 3 in the yard; nuts, found by their description, are only in the warehouse, and so
// are washers, whose second description takes a line of its own.
class LateChecksTest : public entry::EntryTest {
 protected:
  LateChecksTest() {
    UseJobCost();
    company_.Change("APONE", "R0", {{"inventory", "Y"}});
    company_.Add("IVLOCD", {{"key", "00001"}, {"description", "WAREHOUSE"}});
    company_.Add("IVLOCD", {{"key", "00002"}, {"description", "YARD"}});
    company_.Add("IVMAST", {{"item", "BOLT"}, {"description", "HEX BOLT"}, {"type", "N"}});
    company_.Add("IVMAST", {{"item", "NUT"}, {"description", "CAP NUT"}, {"type", "N"}});
    company_.Add("IVLOC", {{"item", "BOLT"}, {"location", "00001"}, {"last_cost", "2"}});
    company_.Add("IVLOC", {{"item", "BOLT"}, {"location", "00002"}, {"last_cost", "3"}});
    company_.Add("IVLOC", {{"item", "NUT"}, {"location", "00001"}, {"last_cost", "0.5"}});
    company_.Change("APONE", "R3", {{"description_lines", "2"}});
    company_.Add("IVMAST", {{"item", "WASHER"},
                            {"description", "FLAT WASHER"},
                            {"second_description", "BOX OF 100"},
                            {"type", "N"}});
    company_.Add("IVLOC", {{"item", "WASHER"}, {"location", "00001"}, {"last_cost", "0.1"}});
    company_.Add("JCLVLUNT", {{"unit", "W"}, {"name", "WEEK"}, {"description", "WEEKS"}});
    AddOrder("00042", "NP");
    company_.Change("POHDR", "00042", {{"ship_to", "00002"}, {"ship_to_name", "DEPOT"}});
    company_.Add("POJC", {{"order", "00042"},
                          {"job_key", "0000070010"},
                          {"cost_type", "M"},
                          {"amount_ordered", "10"},
                          {"amount_remaining", "10"},
                          {"amount_to_receive", "10"}});
  }
};

// What a check wrote into a field, from a file, is the check's: a later check writes it again, as
// Enter would, though the buyer had typed into that field before, and even typed just what the
// file holds, or pressed F8 in it where there is nothing to step through. So is a name that its
// search refused, until the buyer types another, and the code of what its late search finds comes
// with it. The location's check reads the item, and runs again for an item changed in any way,
// even after a refusal on the way. The line of an item's second description goes to the order
// that its row's check passed, not to one it refused.
TEST_F(LateChecksTest, ALaterCheckReplacesWhatACheckFilledIn) {
  const struct {
    std::string_view Program;
    std::string Keys;
    std::string_view File;
    TextField Place;
    std::string_view Stored;
  } cases[] = {
      {"ORDLOAD", "<Alt-A><Down>AMERICAN STEEL<Enter><Home>43<Down><PgDn*2><Enter*3><F1>", "POHDR",
       OrderHeader::VendorBlock.Name, "AMERICAN SUPPLY"},
      {"ORDLOAD", "<Alt-A><Down>american<Enter><Up>43<Down><PgDn*2><Enter*3><F1>", "POHDR",
       OrderHeader::VendorBlock.Name, "AMERICAN SUPPLY"},
      {"ORDLOAD", "<Alt-A>43<Enter><Home><Down>A<F7><PgDn*2><Enter*3><F1>", "POHDR",
       OrderHeader::VendorBlock.Key, "00042"},
      {"ORDLOAD", "<Alt-A>42<Enter><Home>43<Down*5><F8><PgDn*2><Enter*3><F1>", "POHDR",
       OrderHeader::VendorBlock.City, ""},
      {"ORDLOAD", Lines + "<Right>CAP<Enter><Left*2>BOLT<Right><Alt-1><F1>", "POLIN",
       OrderLine::Description, "HEX BOLT"},
      {"ORDLOAD", Lines + "<Right>CAP NUT<Enter><Left*2>BOLT<Right><Alt-1><F1>", "POLIN",
       OrderLine::Description, "HEX BOLT"},
      {"ORDLOAD", Lines + "BOLT<Enter><Right>0401269<Left*4>2<Enter><Left>1<Right><Alt-1><F1>",
       "POLIN", OrderLine::UnitCost, "2"},
      {"ORDLOAD", Lines + "BOLT<Enter><Right>0401263<Left*4>2<Enter><Left>1<Right><Alt-1><F1>",
       "POLIN", OrderLine::UnitCost, "2"},
      {"ORDLOAD", Lines + "BOLT<Enter>1<Enter><Left>3<Enter><F7>1<Right><Alt-1><F1>", "POLIN",
       OrderLine::UnitCost, "2"},
      {"ORDLOAD", Lines + "BOLT<Enter>1<Enter><Left*3>NUT<Right><Alt-1><F1>", "POLIN",
       OrderLine::UnitCost, ".5"},
      {"ORDLOAD", Lines + "BOLT<Enter>1<Enter><Left*3><F8><Alt-1><F1>", "POLIN",
       OrderLine::UnitCost, ".5"},
      {"ORDLOAD", Lines + "BOLT<Enter>1<Enter><Enter><F8><Left*6>NUT<Right><Alt-1><F1>", "POLIN",
       OrderLine::UnitCost, ".5"},
      {"ORDLOAD", Lines + "BOLT<Enter>1<Enter><Left*2>CAP<Enter><Alt-1><F1>", "POLIN",
       OrderLine::UnitCost, ".5"},
      {"ORDLOAD", Lines + "NUT<Enter>1<Enter><Down><Left*3>BOLT<Enter><Left><F3><Alt-1><F1>",
       "POLIN", OrderLine::UnitCost, ".5"},
      {"ORDLOAD", Lines + "BOLT<Right*3><Alt-1><F1>", "POLIN", OrderLine::Location, "00001"},
      {"ORDLOAD", Lines + "WASHER<Enter>1<Enter><Left*3>BOLT<Enter><Enter><Alt-1><F1>", "POLIN",
       OrderLine::Description, "HEX BOLT"},
      {"ORDLOAD", JobCost + "7<Enter>10<Enter>M<Right>ABC<Left>CY<Left>W<Right><Alt-1><F1>", "POJC",
       Spanning(JobCostLine::UnitCode, JobCostLine::Description), "W WEEKS"},
      {"ORDLOAD", JobCost + "7<Enter>10<Enter>M<Right>CONCRETE<Left>CY<Left>W<Right><Alt-1><F1>",
       "POJC", Spanning(JobCostLine::UnitCode, JobCostLine::Description), "W WEEKS"},
      {"ITEMCHG", "42<Enter><Right>CAP<Enter><Left*2>BOLT<Right><F1>", "POTRAN",
       PendingChange::Description, "HEX BOLT"},
      {"ITEMCHG", "42<Enter><Right>CAP NUT<Enter><Left*2>BOLT<Right><F1>", "POTRAN",
       PendingChange::Description, "HEX BOLT"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Right*4>9<Left*4>2<Enter><Left>1<Right><F1>", "POTRAN",
       PendingChange::UnitCost, "2"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Right*4>3<Left*4>2<Enter><Left>1<Right><F1>", "POTRAN",
       PendingChange::UnitCost, "2"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Enter><Left*3>NUT<Enter><Right><F1>", "POTRAN",
       PendingChange::UnitCost, ".5"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Enter><Enter><F8><Left*6>NUT<Enter><Right><F1>", "POTRAN",
       PendingChange::UnitCost, ".5"},
      {"ITEMCHG", "42<Enter>WASHER<Enter><Enter><Left*3>BOLT<Enter><Right><F1>", "POTRAN",
       PendingChange::Description, "HEX BOLT"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Enter><Left*2>xyz<Enter>A<Right><F1>", "POTRAN",
       PendingChange::Description, "A"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Left>A<F7><F1>", "POTRAN", PendingChange::ItemKey, "NUT"},
      {"ITEMCHG", "99<Enter><Right>WASHER<Enter><Left*3>42<Enter><F1>", "POTRAN",
       PendingChange::OrderNumber, "00042"},
      {"ITEMCHG", "99<Enter><Right>WASHER<Enter><Left*3><F8><F1>", "POTRAN",
       PendingChange::OrderNumber, "00042"},
      {"PICKLOAD", ChosenOrder + "<Right*4>ABC<Left>CY<Left>W<Right>" + Select, "POJC",
       Spanning(JobCostLine::UnitCode, JobCostLine::Description), "W WEEKS"},
      {"PICKLOAD", ChosenOrder + "<Right*4>CONCRETE<Left>CY<Left>W<Right>" + Select, "POJC",
       Spanning(JobCostLine::UnitCode, JobCostLine::Description), "W WEEKS"},
  };
  for (const auto& [program, keys, file, place, stored] : cases) {
    SCOPED_TRACE(keys);
    rig_.Start(program).Press(keys);
    ASSERT_FALSE(company_.All(file).empty());
    EXPECT_EQ(TrimText(company_.All(file).back()[place]), stored);
  }
}

// A late check that refuses leaves the screen as it found it, what its failure path blanked
// included, so that the next writing key refuses again. So does a code stepped to with F7 or F8
// that its check refused, even once typed over with itself, a name that its search refused, a
// location where the row's new item is not stocked, and a refused date in which F8 then only
// sounded the tone. An item's second description takes no row that the buyer typed into, and the
// order that its line took from a row whose order had not passed is checked at the writing key.
TEST_F(LateChecksTest, ARefusedLateCheckChangesNothing) {
  const auto before = company_.Contents();
  const struct {
    std::string_view Program;
    std::string Keys;
    ScreenPlace Place;
    std::string_view Shown;
    ScreenPlace Cursor;
    std::string Again;
  } cases[] = {
      {"ORDLOAD",
       "<Alt-I><Home><PgDn*2>42<F1><Alt-C><PgDn>8888<Alt-2><Alt-1><F1>",
       {7, 50},
       "DEPOT",
       {6, 50},
       "<F1>"},
      {"ORDLOAD",
       Lines + "BOLT<Enter>9<Right><Alt-1><F1>",
       {5, 29},
       "9    ",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD",
       Lines + "NUT<Enter><F8><Right><Alt-1><F1>",
       {5, 29},
       "00002",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD",
       Lines + "NUT<Enter><F8>2<Right><Alt-1><F1>",
       {5, 29},
       "2    ",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD",
       "<Alt-A><Down>american<Enter><Down><PgDn*2><Enter*3><F1>",
       {7, 10},
       "american",
       {7, 10},
       "<F1>"},
      {"ORDLOAD",
       Lines + "BOLT<Enter>2<Enter><Left*3>NUT<Enter><Enter><Alt-1><F1>",
       {5, 29},
       "00002",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD",
       Lines + "BOLT<Enter>2<Enter><Left*3>NUT<Right><Alt-1><F1>",
       {5, 29},
       "00002",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD",
       Lines + "BOLT<Enter>2<Enter><Left*3><F8><Alt-1><F1>",
       {5, 29},
       "00002",
       {5, 29},
       "<Alt-1><F1>"},
      {"ORDLOAD", JobCost + "8<Right><Alt-1><F1>", {5, 1}, "8     ", {5, 1}, "<Alt-1><F1>"},
      {"ITEMCHG", "42<Enter>BOLT<Enter>9<Right><F1>", {5, 37}, "9    ", {5, 37}, "<F1>"},
      {"ITEMCHG",
       "<Down>99999<Enter><Up>42<Enter>WASHER<Enter><F1>",
       {6, 1},
       "99999",
       {6, 1},
       "<F1>"},
      {"ITEMCHG", "99<Enter><Right>WASHER<Enter><F2><F1>", {6, 1}, "00099", {6, 1}, "<F1>"},
      {"ITEMCHG",
       "42<Enter>BOLT<Enter><Enter>133199<F8><Right*3><F1>",
       {5, 43},
       "13/31/99",
       {5, 43},
       "<F1>"},
      {"PICKLOAD", ChosenOrder + "<Right*2>Q<Down>" + Select, {5, 13}, "Q", {5, 13}, Select},
  };
  for (const auto& [program, keys, place, shown, cursor, again] : cases) {
    SCOPED_TRACE(keys);
    rig_.Start(program).Press(keys);
    for (const std::string& writingKey : {std::string(), again}) {
      rig_.Press(writingKey);
      EXPECT_EQ(rig_.At(place.Row, place.Column, Length(shown)), shown);
      EXPECT_EQ(rig_.Cursor(), cursor);
      EXPECT_GT(rig_.Tones(), 0);
    }
    EXPECT_EQ(company_.Contents(), before);
  }
}

}  // namespace
}  // namespace podesk
