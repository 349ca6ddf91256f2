/*
 * Sets up a company with its codes and one printing workstation for the tests of the order print.
 * Tests first add orders and lines to the company, then start the print through PrintOrders or
 * StartOrders, and read the result from the screen, the work file or the spool file. The company
 * outlives each workstation, so what one run writes is there for the next.
 */
#pragma once

#include <gmock/gmock.h>

#include "records/order_header.h"
#include "records/order_line.h"
#include "reports/shared/output_selection.h"
#include "support/rig.h"

namespace podesk::reports {

// Answers to the choice of output: s picks the screen, and Enter alone takes the printer offered
// first.
inline constexpr std::string_view ToScreen = "s<Enter>", ToPrinter = "<Enter>";

// A company with one of each code, and orders from one vendor.
class PrintingTest : public testing::Test {
 protected:
  // The R0 record holds the aging limits 30, 60 and 90, and it switches on inventory and the bank
  // book. Tests that need other settings change these records before they print.
  PrintingTest() {
    company_.Change("APONE", "R0",
                    {{"name", "NORTH MILL CO"},
                     {"address", "1 RIVER ROAD"},
                     {"city", "DAYTON"},
                     {"state", "OH"},
                     {"zip", "45401"},
                     {"inventory", "Y"},
                     {"bank_book", "Y"},
                     {"aging_days1", "30"},
                     {"aging_days2", "60"},
                     {"aging_days3", "90"}});
    company_.Change("APONE", "P0",
                    {{"resale_number", "RESALE-77"},
                     {"print_company_name", "Y"},
                     {"print_vendor_item", "Y"},
                     {"print_fully_received", "N"},
                     {"update_on_order", "N"}});
    company_.Add("APBRANCH", {{"key", "MAIN"}, {"name", "MAIN PLANT"}});
    company_.Add("APRSPB", {{"key", "PAT"}, {"name", "PAT BUYER"}});
    company_.Add("APCMNT", {{"key", "TH"}, {"line1", "THANK YOU"}, {"line2", "CALL FIRST"}});
    // Terms, FOB and shipping codes share one file; each record fills the key column of its own
    // kind.
    company_.Add("APDEFLTS", {{"terms", "T"}, {"description", "NET 30"}});
    company_.Add("APDEFLTS", {{"fob", "F"}, {"description", "DESTINATION"}});
    company_.Add("APDEFLTS", {{"ship_via", "V"}, {"description", "TRUCK"}});
  }

  // Writes a complete header first and then lays the given columns over it, so a test names just
  // what matters to it. An empty value blanks a default, as with a required date of "".
  void AddOrder(std::string_view number, std::string_view status, test::Columns columns = {}) {
    company_.Add("POHDR", {{"order", number},
                           {"status", status},
                           {"vendor", "ACME"},
                           {"vendor_name", "SMITH/ANN"},
                           {"vendor_address1", "9 FORGE LANE"},
                           {"vendor_address3", "DOCK 4"},
                           {"vendor_city", "TOLEDO"},
                           {"vendor_state", "OH"},
                           {"vendor_zip", "436041234"},
                           {"vendor_attention", "SALES"},
                           {"ship_to_name", "NORTH MILL"},
                           {"ship_to_city", "WINDSOR"},
                           {"ship_to_state", "ON"},
                           {"ship_to_zip", "N9A6K3"},
                           {"ship_to_country", "CAN"},
                           {"terms", "T"},
                           {"fob", "F"},
                           {"ship_via", "V"},
                           {"order_date", "012526"},
                           {"required_date", "020526"},
                           {"cancel_date", "123199"},
                           {"comment", "TH"},
                           {"branch", "MAIN"},
                           {"responsibility", "PAT"},
                           {"class", "TRADE"}});
    company_.Change("POHDR", number, columns);
  }

  // Of `quantity` ordered, `remaining` are still open and to be received; by default all.
  void AddLine(std::string_view number, std::string_view item, std::string_view description,
               std::string_view cost, std::string_view quantity, std::string_view remaining = {}) {
    // An empty text stands for "not given", so a fully received line has to pass "0".
    if (remaining.empty()) remaining = quantity;
    company_.Add("POLIN", {{"order", number},
                           {"item", item},
                           {"description", description},
                           {"location", "WEST"},
                           {"required_date", "020526"},
                           {"unit_cost", cost},
                           {"ordered", quantity},
                           {"remaining", remaining},
                           {"to_receive", remaining},
                           {"account", "50000100"}});
  }

  // A line without an item, quantity or cost is a remark; its description is all it has.
  void AddComment(std::string_view number, std::string_view text) {
    company_.Add("POLIN", {{"order", number}, {"description", text}});
  }

  // A printer whose control texts can be read: <job>, [wide] and {special}.
  void AddPrinter() {
    // The control texts are given as decimal character codes: 60 and 62 are the angle brackets, 91
    // and 93 the square ones, 123 and 125 the braces.
    company_.Add("UTDEVICE", {{"key", "1"},
                              {"name", "FORMS"},
                              {"device", "LPT1:"},
                              {"start6", "60"},
                              {"wide_on6", "91"},
                              {"wide_off6", "93"},
                              {"special_on6", "123"},
                              {"special_off6", "125"},
                              {"finish6", "62"}});
  }

  // Gives an empty text when nothing was spooled, so a test can check for that without a failure
  // on the way.
  std::string Spooled() { return company_.Files().ReadFile("C:\\SPOOL\\LPT1.PRN").value_or(""); }
  // Needs a workstation in rig_, so one must have been started through NewRig or PrintOrders.
  std::string Shown() { return rig_->WorkFileText("SCRN.TMP"); }

  // Starts ORDPRINT as report selection does, as far as the choice of output.
  static test::Rig& StartOrders(test::Rig& rig, std::string group, std::string last = "zzzzz",
                                char accessLetter = ' ') {
    // Captures by value, so the program has its own copies of the group and the last number
    // however long it runs.
    return rig.Start([=](Frame& frame) {
      frame.Common().AccessLetter = accessLetter;
      // Without a choice of output the program ends here and ORDPRINT is not started.
      if (!SelectReportOutput(frame, PrintWidth::Special)) return;
      // The range is open below and ends at the last number. The default zzzzz sorts after digits
      // and capitals, so it takes in the order numbers used here.
      frame.Common().Extension =
          ReportHandOver{.Criteria = {{{{OrderHeader::OrderNumber}, {.Open = true}, {last}}}},
                         .Answers = {{4, group}}};
      // The chosen output and the hand-over must be in place before the transfer, because ORDPRINT
      // starts from them.
      frame.PassOutputOn();
      frame.TransferTo("ORDPRINT");
    });
  }

  // Replaces the workstation of an earlier run; the company's files stay as that run left them.
  test::Rig& NewRig() { return rig_.emplace(company_); }

  // Prints to the screen and leaves the viewer, so that the options show.
  test::Rig& PrintOrders(std::string group = "A") {
    return StartOrders(NewRig(), std::move(group)).Press(ToScreen).Press("<Esc>");
  }

  // Declared ahead of rig_, so it is destroyed after the workstation that works on it.
  test::TestCompany company_;
  std::optional<test::Rig> rig_;
};

}  // namespace podesk::reports
