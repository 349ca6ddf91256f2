// The checks that run at the writing key, for fields that were left without theirs, on every
// family of data-entry screens: order entry's header, lines and job cost, the line changes, and the
// selection's job cost.

#include <gmock/gmock.h>

#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk {
namespace {

// Entry, from the vendor on, to an order's line screen and to its job-cost screen.
const std::string NewOrder = "<Alt-A>42<Enter><PgDn*2><Enter*3>";
const std::string Lines = NewOrder + "<Alt-2>";
const std::string JobCost = NewOrder + "<Alt-4>";
// Selection of order 42, to its job-cost screen.
const std::string ChosenOrder = "<Alt-I>42<F1><PgDn>INV-7<Enter*5><Alt-4>";
const std::string Select = "<Alt-1><Alt-S><F1>";

// Order 42 of vendor 42 ships to the depot. Bolts cost 2 in the warehouse and 3 in the yard; nuts
// are found by their description. Jobs have no levels below them.
class LateChecksTest : public testing::Test {
 protected:
  LateChecksTest() {
    company_.Change("APONE", "R0", {{"inventory", "Y"}, {"job_cost", "Y"}});
    company_.Add("APCLASS", {{"key", "00001"}, {"name", "TRADE"}, {"cash_account", "10000100"}});
    company_.Add("APBRANCH", {{"key", "00002"}, {"name", "DEPOT"}});
    company_.Add("APVEND", {{"key", "00042"},
                            {"name", "AMERICAN STEEL"},
                            {"class", "00001"},
                            {"branch", "00002"},
                            {"location", "00001"}});
    company_.Add("IVLOCD", {{"key", "00001"}, {"description", "WAREHOUSE"}});
    company_.Add("IVLOCD", {{"key", "00002"}, {"description", "YARD"}});
    company_.Add("IVMAST", {{"item", "BOLT"}, {"description", "HEX BOLT"}, {"type", "N"}});
    company_.Add("IVMAST", {{"item", "NUT"}, {"description", "CAP NUT"}, {"type", "N"}});
    company_.Add("IVLOC", {{"item", "BOLT"}, {"location", "00001"}, {"last_cost", "2"}});
    company_.Add("IVLOC", {{"item", "BOLT"}, {"location", "00002"}, {"last_cost", "3"}});
    company_.Add("IVLOC", {{"item", "NUT"}, {"location", "00001"}, {"last_cost", "0.5"}});
    company_.Add("JCONE", {{"id", "R2"}, {"level1_length", "6"}, {"level1_name", "JOB"}});
    company_.Add("JCONE", {{"id", "R3"}, {"type2_code", "M"}});
    company_.Add("JCJOBMST", {{"job", "000100"}, {"name", "HARBOUR WALL"}});
    company_.Add("JCLVLUNT", {{"unit", "HR"}, {"name", "HOUR"}, {"description", "HOURS"}});
    company_.Add("JCLVLUNT", {{"unit", "W"}, {"name", "WEEK"}, {"description", "WEEKS"}});
    company_.Add("POHDR", {{"order", "00042"},
                           {"vendor", "00042"},
                           {"vendor_name", "AMERICAN STEEL"},
                           {"ship_to", "00002"},
                           {"ship_to_name", "DEPOT"},
                           {"status", "NP"},
                           {"class", "00001"},
                           {"cash_account", "10000100"},
                           {"order_date", "030126"},
                           {"required_date", "040126"},
                           {"cancel_date", "123199"},
                           {"amount_factor", "1"},
                           {"drop_ship", "1"}});
    company_.Add("POLIN", {{"order", "00042"},
                           {"item", "BOLT"},
                           {"location", "00001"},
                           {"required_date", "040126"},
                           {"unit_cost", "2"},
                           {"ordered", "5"},
                           {"remaining", "5"},
                           {"to_receive", "5"}});
    company_.Add("POJC", {{"order", "00042"},
                          {"job_key", "000100"},
                          {"cost_type", "M"},
                          {"amount_ordered", "10"},
                          {"amount_remaining", "10"},
                          {"amount_to_receive", "10"}});
  }

  test::TestCompany company_;
  test::Rig rig_{company_};
};

// What a check wrote into a field, from a file, is the check's: a later check writes it again, as
// Enter would, though the buyer had typed into that field before.
TEST_F(LateChecksTest, ALaterCheckReplacesWhatACheckFilledIn) {
  const struct {
    std::string_view Program;
    std::string Keys;
    std::string_view File;
    TextField Place;
    std::string_view Stored;
  } cases[] = {
      {"ORDLOAD", Lines + "<Right>CAP<Enter><Left*2>BOLT<Right><Alt-1><F1>", "POLIN",
       OrderLine::Description, "HEX BOLT"},
      {"ORDLOAD", Lines + "BOLT<Enter><Right>0401269<Left*4>2<Enter><Left>1<Right><Alt-1><F1>",
       "POLIN", OrderLine::UnitCost, "2"},
      {"ORDLOAD", JobCost + "100<Enter>M<Right>ABC<Left>HR<Left>W<Right><Alt-1><F1>", "POJC",
       Spanning(JobCostLine::UnitCode, JobCostLine::Description), "W WEEKS"},
      {"ITEMCHG", "42<Enter><Right>CAP<Enter><Left*2>BOLT<Right><F1>", "POTRAN",
       PendingChange::Description, "HEX BOLT"},
      {"ITEMCHG", "42<Enter>BOLT<Enter><Right*4>9<Left*4>2<Enter><Left>1<Right><F1>", "POTRAN",
       PendingChange::UnitCost, "2"},
      {"PICKLOAD", ChosenOrder + "<Right*3>ABC<Left>HR<Left>W<Right>" + Select, "POJC",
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
// included, so that the next writing key refuses again.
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
      {"ORDLOAD", JobCost + "8<Right><Alt-1><F1>", {5, 2}, "8     ", {5, 2}, "<Alt-1><F1>"},
      {"ITEMCHG", "42<Enter>BOLT<Enter>9<Right><F1>", {5, 37}, "9    ", {5, 37}, "<F1>"},
      {"PICKLOAD", ChosenOrder + "<Right>Q<Down>" + Select, {5, 9}, "Q", {5, 9}, Select},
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
