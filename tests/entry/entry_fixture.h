/*
 * Fills the files of a small company and drives the ORDLOAD program on them by key presses, so
 * that tests can compare the screen with what is stored. The constructor and the helpers that add
 * or switch on something write straight to the files, past the program's checks and its order
 * counter. The rig then runs the program over the same files, and the remaining helpers read
 * results back from the screen or the records. Tests that alter an option midway start the program
 * again before relying on it. GoogleTest builds a new fixture for each test, so nothing carries
 * over.
 */
#pragma once

#include <gmock/gmock.h>

#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk::entry {

// From anywhere on the header screen to P.O. NO.
inline const std::string ToNumber = "<Home><PgDn*2>";

// A small company with inventory, job cost and the ledger off.
class EntryTest : public testing::Test {
 protected:
  EntryTest() {
    company_.Add("APCLASS", {{"key", "00001"}, {"name", "TRADE"}, {"cash_account", "10000100"}});
    company_.Add("APCLASS", {{"key", "00002"}, {"name", "RENT"}, {"cash_account", "10200200"}});
    company_.Add("APBRANCH", {{"key", "00001"}, {"name", "MAIN PLANT"}, {"city", "DAYTON"}});
    company_.Add("APBRANCH", {{"key", "00002"}, {"name", "DEPOT"}, {"city", "AKRON"}});
    company_.Add("APDEFLTS",
                 {{"terms", "A"}, {"description", "2/10 NET 30"}, {"discount_percent", "2"}});
    company_.Add("APDEFLTS", {{"fob", "D"}, {"description", "DOCK"}});
    company_.Add("APDEFLTS", {{"ship_via", "T"}, {"description", "TRUCK"}});
    company_.Add("APVEND", {{"key", "00042"},
                            {"name", "AMERICAN STEEL"},
                            {"city", "TOLEDO"},
                            {"state", "OH"},
                            {"terms", "A"},
                            {"fob", "D"},
                            {"ship_via", "T"},
                            {"class", "00001"},
                            {"branch", "00002"},
                            {"location", "00001"},
                            {"expense_account", "50000100"},
                            {"retention", "10"}});
    company_.Add("APVEND", {{"key", "00043"}, {"name", "AMERICAN SUPPLY"}, {"class", "00002"}});
  }

  // An order of vendor 42 with one line of 5 at 2.00.
  void AddOrder(std::string_view number, std::string_view status = "NN",
                std::string_view vendor = "00042") {
    // The vendor need not exist, which lets a test store an order with a code that is no longer on
    // file.
    company_.Add("POHDR", {{"order", number},
                           {"vendor", vendor},
                           {"status", status},
                           {"class", "00001"},
                           {"cash_account", "10000100"},
                           {"order_date", "030126"},
                           {"required_date", "040126"},
                           {"cancel_date", "123199"},
                           {"amount_factor", "1"},
                           {"drop_ship", "1"}});
    AddLine(number, "BOLT", "00001", "5");
  }

  void AddLine(std::string_view number, std::string_view item, std::string_view location,
               std::string_view quantity) {
    // The quantity to receive is 1 whatever was ordered, so a test can tell whether a change has
    // reset it.
    company_.Add("POLIN", {{"order", number},
                           {"item", item},
                           {"location", location},
                           {"required_date", "040126"},
                           {"unit_cost", "2"},
                           {"ordered", quantity},
                           {"remaining", quantity},
                           {"account", "50000100"},
                           {"to_receive", "1"}});
  }

  // Jobs of six characters with phases of four, and the cost types L and M.
  void UseJobCost() {
    // Job 000007 and phase 0010 join to the key 0000070010. JCLVLUNT holds phases and units alike,
    // told apart by the field that is filled.
    company_.Change("APONE", "R0", {{"job_cost", "Y"}});
    company_.Add("JCONE", {{"id", "R2"},
                           {"level1_length", "6"},
                           {"level1_name", "JOB"},
                           {"level1_description", "JOB"},
                           {"level2_length", "4"},
                           {"level2_name", "PHASE"},
                           {"level2_description", "PHASE"}});
    company_.Add("JCONE", {{"id", "R3"}, {"type1_code", "L"}, {"type2_code", "M"}});
    company_.Add("JCJOBMST", {{"job", "000007"}, {"name", "RIVER BRIDGE"}});
    company_.Add("JCLVLUNT", {{"level2", "0010"}, {"name", "FOOTINGS"}});
    company_.Add("JCLVLUNT", {{"unit", "CY"}, {"name", "CU YARD"}, {"description", "CONCRETE"}});
  }

  // Calling it again gives a fresh session, while the files keep what earlier ones saved.
  test::Rig& Start() { return rig_.Start("ORDLOAD"); }

  static test::Rig& Inquire(test::Rig& rig, const std::string& number) {
    // F2 clears the screen first, so that no earlier entry takes part in the search. A short
    // number will do: 1 finds 00001.
    return rig.Press("<F2><Alt-I>" + ToNumber + number + "<F1>");
  }

  // That field of every record of a file, each followed by a bar.
  std::string Column(std::string_view file, TextField field) {
    // A blank field still adds its bar, so 1|5||| means four records, the last two blank.
    std::string texts;
    for (const Record& record : company_.All(file)) texts += Join(TrimText(record[field]), '|');
    return texts;
  }
  std::string StoredNumbers() { return Column("POHDR", OrderHeader::OrderNumber); }
  std::string ShownNumber() { return rig_.At(15, 11, 5); }

  // Declared before the rig, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  test::TestCompany company_;
  test::Rig rig_{company_};
};

}  // namespace podesk::entry
