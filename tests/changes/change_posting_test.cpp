/*
 * Posts pending changes to purchase orders through the CHGPOST program and checks what happens to
 * lines, order headers, inventory and the pending file. The fixture's order has one line with 10
 * ordered and 4 remaining, and 100 bolts are on order at 12 to the unit; the expected numbers
 * build on these. Later tests cover failing writes, two users at once, the printed listing and
 * users who may only read.
 */
#include "changes/change_poster.h"
#include "changes/change_session.h"
#include "changes_fixture.h"
#include "support/golden.h"

namespace podesk::changes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ChangePostingTest : public ChangesFixture {
 protected:
  ChangePostingTest() {
    company_.Change("APONE", "P0", {{"fill_received", "N"}});
    AddOrder("00012", "BP");
    company_.Add("POLIN", BoltLine("00012", "     10", "      4"));
  }

  // Adds to what is already pending, then chooses the posting option. The rig is returned as the
  // program left it, which may be at a message and not at its end.
  test::Rig& Post(const std::vector<Record>& changes) {
    company_.AddAll("POTRAN", changes);
    return rig_.Start("CHGPOST").Press("<Down><Enter>");
  }

  std::vector<std::string> Remaining() { return Column("POLIN", OrderLine::QuantityRemaining); }
};

TEST_F(ChangePostingTest, ChangesTheLineOnOrderAndStatus) {
  company_.Add("POLIN", BoltLine("00012", "1", "1"));
  // The change of -3 turns 10 and 4 into 7 and 1, and 100 into 100 - 3 * 12 = 64. Only the first
  // of two equal lines takes it. Order 00099 does not exist, and its change is dropped.
  EXPECT_TRUE(Post({BoltChange("00012", "-3"), BoltChange("00099", "5")}).HasEnded());
  EXPECT_THAT(company_.All("POLIN"),
              ElementsAre(BoltLine("00012", "7", "1"), BoltLine("00012", "1", "1")));
  EXPECT_EQ(BoltsOnOrder(), 64);
  EXPECT_THAT(Column("POHDR", OrderHeader::OrderStatus), ElementsAre("AN"));
  EXPECT_THAT(company_.All("POTRAN"), IsEmpty());
}

// The cases post to the same order one after another. The three that match raise the first line
// from 4 to 7, and each of the others adds a line of its own, the last of them with requisition
// 00001.
TEST_F(ChangePostingTest, AddsALineUnlessOneDiffersOnlyInHowItIsWritten) {
  using namespace PendingChange;
  const struct {
    TextField Field;
    const char* Text;
    bool Matches;
  } cases[] = {{UnitCost, "12.50", true},          {UnitCost, "       12.5", true},
               {RequisitionNumber, "00000", true}, {UnitCost, "12.51", false},
               {Description, "BOLT", false},       {Location, "EAST", false},
               {RequiredDate, "040226", false},    {Account, "50000101", false},
               {RequisitionNumber, "00001", false}};
  company_.Change("POLIN", "00012", {{"requisition", "00000"}});
  for (const auto& [field, text, matches] : cases) {
    const std::size_t before = Remaining().size();
    Post({BoltChange("00012", "1").Set(field, text)});
    EXPECT_EQ(Remaining().size(), before + (matches ? 0 : 1)) << text;
  }
  EXPECT_EQ(Remaining().front(), "7");
  EXPECT_EQ(company_.All("POLIN").back(),
            BoltLine("00012", "1", "1").Set(OrderLine::RequisitionNumber, "00001"));
}

// An account of zeros in the change and a blank one on the line count as equal, so 4 becomes 5 and
// no line is added.
TEST_F(ChangePostingTest, FindsALineWithoutAnAccount) {
  company_.Change("POLIN", "00012", {{"account", ""}});
  Post({BoltChange("00012", "1").Set(PendingChange::Account, "00000000")});
  EXPECT_THAT(Remaining(), ElementsAre("5"));
}

// 4 - 4.5 leaves -.5 to receive, so an amount below zero is offered as it is. The other cost puts
// the second change on a line of its own.
TEST_F(ChangePostingTest, OffersWhatRemainsForReceipt) {
  company_.Change("APONE", "P0", {{"fill_received", "Y"}});
  Post({BoltChange("00012", "-4.5"), BoltChange("00012", "2").Set(PendingChange::UnitCost, "1")});
  EXPECT_THAT(Column("POLIN", OrderLine::QuantityToReceive), ElementsAre("-.5", "2"));
}

// An order with status NN has not been counted in inventory yet. Its first change brings in the 4
// already on the line as well as its own 1, and the second adds only 2. Counting the line again
// would give more than 184.
TEST_F(ChangePostingTest, PutsANewOrdersLinesOnOrderOnce) {
  company_.Change("POHDR", "00012", {{"status", "NN"}});
  Post({BoltChange("00012", "1"), BoltChange("00012", "2").Set(PendingChange::UnitCost, "1")});
  EXPECT_EQ(BoltsOnOrder(), 100 + (4 + 1 + 2) * 12);
}

TEST_F(ChangePostingTest, LeavesInventoryAloneWhereItDoesNotCount) {
  // Allows records to be created, so that a location made by mistake would show in the comparison
  // below.
  company_.Change("APONE", "R3", {{"create_locations", "Y"}});
  company_.Change("APONE", "P0", {{"update_on_order", "N"}});
  AddOrder("00013", "NP", {{"drop_ship", "-1"}});
  const auto before = company_.All("IVLOC");
  Post({BoltChange("00013", "1"), BoltChange("00012", "1").Clear(PendingChange::ItemKey)});
  company_.Change("APONE", "R0", {{"inventory", "N"}});
  Post({BoltChange("00012", "1")});
  // The lines are still changed: 5 is the bolt line after the last post, and the other two were
  // added for the change without an item and for order 00013.
  EXPECT_THAT(Remaining(), ElementsAre("5", "1", "1"));
  EXPECT_EQ(company_.All("IVLOC"), before);
}

// The first post adds the order line but finds no location to count in. The second may create the
// item and its location, and counts only its own 3 there, not the 3 posted before.
TEST_F(ChangePostingTest, CreatesMissingInventoryRecordsOnlyWhereAllowed) {
  const Record change = BoltChange("00012", "3").Set(PendingChange::ItemKey, "NUT");
  Post({change});
  EXPECT_THAT(Column("IVLOC", ItemLocation::ItemKey), ElementsAre("BOLT"));
  company_.Change("APONE", "R3", {{"create_locations", "Y"}});
  Post({change});
  EXPECT_THAT(Column("IVMAST", Item::Key), ElementsAre("BOLT", "NUT"));
  EXPECT_EQ(company_.All("IVLOC").back()[ItemLocation::OnOrder], 3);
}

TEST_F(ChangePostingTest, DropsOnlyDecimalsAndKeepsAChangeThatDoesNotFit) {
  // 10 + 9999990 needs 8 digits where the field holds 7 characters, so that change stays pending.
  // The next gives 100000 and 99994. With .25 added, 99994.25 is cut to 99994.2, and inventory
  // follows the stored figure: 100 + (99994.2 - 4) * 12 = 1199982.4.
  Post({BoltChange("00012", "9999990"), BoltChange("00012", "99990"), BoltChange("00012", ".25")});
  EXPECT_THAT(rig_.Text(), HasSubstr("QUANTITY TOO LARGE - CHANGE NOT POSTED"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  EXPECT_THAT(company_.All("POTRAN"), ElementsAre(BoltChange("00012", "9999990")));
  EXPECT_THAT(company_.All("POLIN"), ElementsAre(BoltLine("00012", "100000", "99994.2")));
  EXPECT_DOUBLE_EQ(BoltsOnOrder(), 1199982.4);
}

// Status NN makes one posting touch the line, the header, the inventory and the pending file, so a
// write that fails has much to undo. The 5 at the end shows that the change counted once.
TEST_F(ChangePostingTest, PostsAChangeWholeOrNotAtAll) {
  company_.Change("POHDR", "00012", {{"status", "NN"}});
  company_.Add("POTRAN", BoltChange("00012", "1"));
  ExpectAllOrNothing("CHGPOST", "<Down>", "<Enter>", 6);
  EXPECT_THAT(Remaining(), ElementsAre("5"));
}

TEST_F(ChangePostingTest, PostsAChangeOnceWhenTwoUsersWaitForItsOrder) {
  const auto orders = company_.Open("POHDR");
  // Holds the order's header, so the first user has the change in hand but must wait. The second
  // posts it after the unlock; when the first tries again the line must stay at 5, not go to 6.
  ASSERT_EQ(orders->Get(Operation::GetFirst, 0, "", Lock::Yes), Status::Ok);
  EXPECT_THAT(Post({BoltChange("00012", "1")}).Line(25), HasSubstr("LOCK ACTIVE"));
  orders->Unlock();
  test::Rig(company_, "bob").Start("CHGPOST").Press("<Down><Enter>");
  EXPECT_TRUE(rig_.Press("<Enter>").HasEnded());
  EXPECT_THAT(Remaining(), ElementsAre("5"));
}

// A change session may write the file anew while the poster is between its read and its unit, and
// its positions start again from 1. Here the session puts a new change first.
TEST_F(ChangePostingTest, PostsNoOtherChangeInPlaceOfTheOneItRead) {
  const Record read = BoltChange("00012", "1"), put = BoltChange("00012", "2");
  company_.Add("POTRAN", read);
  const auto lines = company_.All("POLIN");
  rig_.Start([&](Frame& frame) {
    // The two waits for a key divide the poster's work: the first holds it back until the other
    // user has made the file anew, the second keeps it between its read and its posting.
    frame.Services().ReadKey();
    const ChangePoster poster(frame);
    const Record* change = poster.Pending().Read(Operation::GetFirst, 0);
    ASSERT_THAT(change, testing::Pointee(read));
    frame.Services().ReadKey();
    EXPECT_EQ(poster.PostCurrent(*change), PostOutcome::Overtaken);
  });
  test::Rig bob(company_, "bob");
  bob.Start([&](Frame& frame) {
    ChangeSession session(frame);
    // The new change goes in as row 1, ahead of the one already on file, and so takes the position
    // that the poster read from.
    session.Rows().InsertBlankRow(1);
    session.Rows().Row(1) = put;
    // Once the file is made anew, the poster opens and reads it before the session commits.
    bob.Database().InterruptAfter(1, [&] { rig_.Press("<Enter>"); });
    EXPECT_TRUE(session.RecordSession());
  });
  EXPECT_TRUE(rig_.Press("<Enter>").HasEnded());
  EXPECT_THAT(company_.All("POTRAN"), ElementsAre(put, read));
  EXPECT_EQ(company_.All("POLIN"), lines);
}

TEST_F(ChangePostingTest, ListsTheChangesAndOffersTheOptionsAgain) {
  using namespace PendingChange;
  company_.Change("APONE", "P0", {{"requisition_numbers", "Y"}});
  // The values strain the columns: an order that is not on file, a cost with and without a leading
  // zero, a quantity of seven digits, a blank date and a cost of nine digits before the point.
  company_.AddAll(
      "POTRAN",
      {BoltChange("00099", "1.5").Set(UnitCost, "12345.5").Set(RequisitionNumber, "00000"),
       BoltChange("00012", "-3").Set(RequisitionNumber, "00077"),
       BoltChange("00012", "2").Set(UnitCost, "0.25"),
       BoltChange("00012", "1234567").Set(UnitCost, ".125").Clear(RequiredDate),
       BoltChange("00012", "-5").Set(UnitCost, "123456789.5")});
  const auto before = company_.Contents();
  EXPECT_THAT(rig_.Start("CHGPOST").Press("<Enter><Down><Enter>").Text(),
              HasSubstr("ORDER NO. VENDOR"));
  EXPECT_EQ(rig_.WorkFileText("SCRN.TMP"), test::Golden("changes/golden/listing.txt"));
  EXPECT_THAT(rig_.Press("<Esc>").Text(), HasSubstr("PRINT & POST OPTIONS"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  // Listing changes nothing, not even the pending changes.
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(ChangePostingTest, BreaksALongListingIntoPagesAndCanAbortIt) {
  // Sixty changes do not fit on one page. A name typed without an extension gets .OUT.
  company_.AddAll("POTRAN", std::vector(60, BoltChange("00012", "1")));
  rig_.Start("CHGPOST").Press("<Enter><Down*2><Enter>ALL<Enter><Esc>");
  EXPECT_THAT(rig_.WorkFileText("ALL.OUT"), HasSubstr("PAGE   2"));

  // The Esc comes while the report is being written, and Enter accepts the Y offered. What was
  // printed up to then stays in SOME.OUT, but page 2 is never reached.
  rig_.Press("<Enter><Down*2><Enter>SOME").TypeAhead("<Esc>", 3);
  EXPECT_THAT(rig_.Press("<Enter>").Line(25), HasSubstr("Abort Print? (Y/N) Y"));
  rig_.Press("<Enter>");
  EXPECT_THAT(rig_.WorkFileText("SOME.OUT"), AllOf(HasSubstr("BOLT"), Not(HasSubstr("PAGE   2"))));
}

// Entry and posting open as usual and refuse only at the step that would write, while ORDCLEAN
// refuses at its start. Order 00013 with status C is there so that a purge would have something to
// remove.
TEST_F(ChangePostingTest, AReadOnlyUserCanLookButNotRecordPostOrPurge) {
  company_.Add("POTRAN", BoltChange("00012", "1"));
  AddOrder("00013", "C ");
  const auto before = company_.Contents();
  const auto denied = HasSubstr("Access Denied");
  EXPECT_THAT(rig_.Start("ITEMCHG", 0, 'R').Press("<F2><F1>").Line(25), denied);
  EXPECT_TRUE(rig_.Press("<Enter><Esc>Y<Enter>").HasEnded());
  EXPECT_THAT(rig_.Start("CHGPOST", 0, 'R').Press("<Down><Enter>").Line(25), denied);
  EXPECT_THAT(rig_.Press("<Enter><Enter><Down><Enter>").Text(), HasSubstr("ORDER NO. VENDOR"));
  EXPECT_THAT(rig_.Start("ORDCLEAN", 0, 'R').Line(25), denied);
  EXPECT_TRUE(rig_.Press("<Enter>").HasEnded());
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(ChangePostingTest, SaysWhenNothingIsPending) {
  // Listing and posting must both give the message, and Esc afterwards still ends the program.
  for (const char* option : {"<Enter>", "<Down><Enter>"}) {
    EXPECT_THAT(rig_.Start("CHGPOST").Press(option).Text(),
                HasSubstr("NO ADJUSTMENT TRANSACTIONS ON FILE"));
    EXPECT_TRUE(rig_.Press("<Enter><Esc>").HasEnded());
  }
}

}  // namespace
}  // namespace podesk::changes
