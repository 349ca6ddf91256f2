#include "changes/purge_rules.h"
#include "changes_fixture.h"
#include "support/golden.h"

namespace podesk::changes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(PurgeRules, JudgeAnOrderByItsStatusAndDates) {
  using enum PurgeKind;
  const PurgeDates dates{*Date::FromText("013126"), *Date::FromText("022826")};
  const struct {
    const char *Status, *Ordered, *CancelBy, *BackOrders;
    PurgeKind Kind;
    bool Reverses;
  } cases[] = {{"F ", "013126", "", "", FullyShipped, false},
               {"F ", "020126", "", "", Keep, false},
               {"C ", "123125", "", "", Cancelled, true},
               {"CP", "123125", "", "", Cancelled, true},
               {"C ", "010127", "", "", Keep, false},
               {"NP", "010126", "022826", "000000", Cancelled, true},
               {"AN", "010126", "123125", "", Cancelled, true},
               {"NN", "010126", "022826", "", Cancelled, false},
               {"NP", "010126", "030126", "", Keep, false},
               {"BP", "010126", "010226", "000001", Keep, false},
               {"NP", "010126", "", "", Keep, false},
               {"NP", "010126", "000000", "", Keep, false}};
  for (const auto& [status, ordered, cancelBy, backOrders, kind, reverses] : cases) {
    SCOPED_TRACE(Join(status, ' ', ordered, ' ', cancelBy));
    const Record header = test::MakeRecord("POHDR", {{"status", status},
                                                     {"order_date", ordered},
                                                     {"cancel_date", cancelBy},
                                                     {"back_order_sequence", backOrders}});
    EXPECT_EQ(JudgeOrder(header, dates).Kind, kind);
    EXPECT_EQ(JudgeOrder(header, dates).ReverseOnOrder, reverses);
  }
}

class OrderPurgeTest : public ChangesFixture {
 protected:
  static constexpr std::string_view ThroughToday = "<Enter><Enter>", ToScreen = "<Down><Enter>";

  OrderPurgeTest() { company_.Change("APONE", "R0", {{"job_cost", "Y"}}); }

  // With two dozen bolts to come, and a job-cost row.
  void AddWholeOrder(std::string_view number, std::string_view status, test::Columns columns = {}) {
    AddOrder(number, status, columns);
    company_.AddAll("POLIN", {BoltLine(number, "5", "2"), BoltLine(number, "5", "-1")});
    company_.Add("POJC", {{"order", number}});
  }

  test::Rig& Start() { return rig_.Start("ORDCLEAN"); }
  std::vector<std::string> Orders() { return Column("POHDR", OrderHeader::OrderNumber); }
};

TEST_F(OrderPurgeTest, RemovesFinishedOrdersAndShowsTheRecap) {
  company_.Change("APONE", "P0", {{"update_on_order", "N"}});
  AddWholeOrder("00001", "F ", {{"vendor_name", "THIRTY LETTERS IN ITS NAME INC"}});
  AddWholeOrder("00002", "C ");
  AddWholeOrder("00003", "NP");
  AddWholeOrder("00004", "NN", {{"cancel_date", "020126"}});
  AddWholeOrder("00005", "C ", {{"drop_ship", "-1"}});
  Start().Press("01-31-26<Enter><Enter>").Press(ToScreen);
  EXPECT_THAT(rig_.Text(), HasSubstr("PURGED ORDERS RECAP"));
  EXPECT_EQ(rig_.WorkFileText("SCRN.TMP"), test::Golden("changes/golden/recap.txt"));
  EXPECT_THAT(Orders(), ElementsAre("00003"));
  EXPECT_THAT(Column("POLIN", OrderLine::OrderNumber), ElementsAre("00003", "00003"));
  EXPECT_THAT(Column("POJC", JobCostLine::OrderNumber), ElementsAre("00003"));
  EXPECT_EQ(BoltsOnOrder(), 76);
}

TEST_F(OrderPurgeTest, TakesOffOrderWhatChangesPutOn) {
  AddOrder("00001", "NN");
  company_.Add("POLIN", BoltLine("00001", "5", "5"));
  company_.Add("POTRAN", BoltChange("00001", "2.5"));
  rig_.Start("CHGPOST").Press("<Down><Enter>");
  EXPECT_EQ(BoltsOnOrder(), 190);
  company_.Change("POHDR", "00001", {{"status", "C "}});
  Start().Press(ThroughToday).Press(ToScreen);
  EXPECT_EQ(BoltsOnOrder(), 100);
}

TEST_F(OrderPurgeTest, AsksUntilTheDatesAreValid) {
  Start();
  for (const char* date : {"13/01/26", "02/29/26", "1/1/2026", "1/1/26", " "}) {
    EXPECT_THAT(rig_.Press(date).Press("<Enter>").TextOfPauses(), HasSubstr("INVALID DATE"))
        << date;
    EXPECT_THAT(rig_.Line(17), testing::EndsWith("PURGE THRU DATE: 03/15/26"));
  }
  EXPECT_THAT(rig_.Press("<Enter>").Line(25), HasSubstr("<Esc> = Re-Enter Selections"));
  EXPECT_EQ(rig_.Press("<Esc>").Line(19), "");
  EXPECT_THAT(rig_.Press(ThroughToday).Text(), HasSubstr("NO ORDERS ON FILE TO PURGE"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
}

TEST_F(OrderPurgeTest, PurgesNothingWithoutAnOutput) {
  AddWholeOrder("00001", "F ");
  EXPECT_TRUE(Start().Press(ThroughToday).Press("<Esc>").HasEnded());
  EXPECT_THAT(Orders(), ElementsAre("00001"));
}

TEST_F(OrderPurgeTest, KeepsAnOrderThatWasReopenedMeanwhile) {
  AddWholeOrder("00001", "F ");
  AddWholeOrder("00002", "F ");
  Start().Press(ThroughToday);
  company_.Change("POHDR", "00001", {{"status", "AN"}});
  rig_.Press(ToScreen);
  EXPECT_THAT(Orders(), ElementsAre("00001"));
  EXPECT_THAT(rig_.WorkFileText("SCRN.TMP"), Not(HasSubstr("00001")));
}

TEST_F(OrderPurgeTest, PurgesAnOrderWholeOrNotAtAll) {
  AddWholeOrder("00001", "C ");
  ExpectAllOrNothing("ORDCLEAN", ThroughToday, ToScreen, 6);
  EXPECT_THAT(company_.All("POLIN"), IsEmpty());
}

TEST_F(OrderPurgeTest, ShowsWhatWasPurgedBeforeAnAbortOrALock) {
  for (const char* number : {"00001", "00002", "00003"}) AddWholeOrder(number, "F ");
  Start().Press(ThroughToday).TypeAhead("<Esc>", 1);
  EXPECT_THAT(rig_.Press(ToScreen).Line(25), HasSubstr("Abort Print? (Y/N) Y"));
  EXPECT_THAT(rig_.Press("<Enter>").Text(), HasSubstr("00001 ACME SUPPLY"));

  const auto lines = company_.Open("POLIN");
  ASSERT_EQ(lines->Get(Operation::GetLast, 0, "", Lock::Yes), Status::Ok);
  EXPECT_THAT(Start().Press(ThroughToday).Press(ToScreen).Line(25), HasSubstr("LOCK ACTIVE"));
  EXPECT_THAT(rig_.Press("<Esc>").Text(), HasSubstr("00002 ACME SUPPLY"));
  EXPECT_THAT(Orders(), ElementsAre("00003"));
  EXPECT_EQ(company_.All("POLIN").size(), 2U);
}

}  // namespace
}  // namespace podesk::changes
