#pragma once

#include <gmock/gmock.h>

#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"

namespace podesk::changes {

// A company with inventory and one vendor. Bolts are bought by the dozen; 100 are on order at MAIN.
class ChangesFixture : public testing::Test {
 protected:
  ChangesFixture() {
    company_.Change("APONE", "R0", {{"inventory", "Y"}});
    company_.Add("APVEND",
                 {{"key", "ACME"}, {"location", "MAIN"}, {"expense_account", "50000100"}});
    company_.Add("IVLOCD", {{"key", "MAIN"}});
    company_.Add("IVMAST", {{"item", "BOLT"},
                            {"description", "HEX BOLT, ZINC PLATED, HALF INCH"},
                            {"second_description", "BOX OF 12"},
                            {"conversion_factor", "12"},
                            {"type", "L"}});
    company_.Add("IVLOC", {{"item", "BOLT"},
                           {"location", "MAIN"},
                           {"account", "13000000"},
                           {"last_cost", "12.5"},
                           {"standard_cost", "0.75"},
                           {"on_order", "100"}});
  }

  void AddOrder(std::string_view number, std::string_view status, test::Columns columns = {}) {
    company_.Add("POHDR", {{"order", number},
                           {"status", status},
                           {"vendor", "ACME"},
                           {"vendor_name", "SUPPLY/ACME"},
                           {"order_date", "010526"},
                           {"required_date", "040126"},
                           {"drop_ship", "1"}});
    company_.Change("POHDR", number, columns);
  }

  static Record BoltLine(std::string_view order, std::string_view ordered,
                         std::string_view remaining) {
    return test::MakeRecord("POLIN", {{"order", order},
                                      {"item", "BOLT"},
                                      {"description", "HEX BOLT, ZINC PLATED, HALF INCH"},
                                      {"location", "MAIN"},
                                      {"required_date", "040126"},
                                      {"unit_cost", "12.5"},
                                      {"account", "50000100"},
                                      {"item_type", "L"}})
        .Set(OrderLine::QuantityOrdered, ordered)
        .Set(OrderLine::QuantityRemaining, remaining);
  }

  // A change that matches BoltLine.
  static Record BoltChange(std::string_view order, std::string_view quantity) {
    const TextField shared = Spanning(PendingChange::OrderNumber, PendingChange::UnitCost);
    return Record(PendingChange::RecordLength)
        .Set(shared, BoltLine(order, "", "")[shared])
        .Set(PendingChange::QuantityChange, quantity)
        .Set(PendingChange::Account, "50000100")
        .Set(PendingChange::ItemTypeFlag, 'L');
  }

  double BoltsOnOrder() {
    return company_.Get("IVLOC", FitText("BOLT", 18) + "MAIN")[ItemLocation::OnOrder];
  }

  // That field of every record of the file, without trailing blanks.
  std::vector<std::string> Column(std::string_view file, TextField field) {
    std::vector<std::string> texts;
    for (const Record& record : company_.All(file)) texts.emplace_back(TrimText(record[field]));
    return texts;
  }

  // Fails each write of `run` in turn, until it gets through. A run that fails must change nothing.
  void ExpectAllOrNothing(std::string_view program, std::string_view keysBefore,
                          std::string_view keysToWrite, int leastWrites) {
    const auto before = company_.Contents();
    for (int succeeding = 0;; ++succeeding) {
      rig_.Start(program).Press(keysBefore);
      rig_.Database().FailWriteAfter(succeeding);
      rig_.Press(keysToWrite);
      if (!rig_.Database().HasFailed()) {
        EXPECT_GE(succeeding, leastWrites);
        return;
      }
      ASSERT_EQ(company_.Contents(), before) << "after " << succeeding << " writes";
    }
  }

  test::TestCompany company_;
  test::Rig rig_{company_};
};

}  // namespace podesk::changes
