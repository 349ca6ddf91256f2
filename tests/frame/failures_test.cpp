/*
 * Tests what a unit of work leaves behind, and what the user is shown, when a lock, a conflict, a
 * failed write or a lost server gets in its way. The fixture's small program renames two records
 * in one unit, so a unit that was half applied would read "NEW OLD " in Names. The tests start it,
 * make a file operation fail or hold a lock, and then answer the prompts with keys. The outcome in
 * committed_ has three states: committed, given up, or not returned from at all.
 */
#include <gmock/gmock.h>

#include "frame/order_numbers.h"
#include "records/payables.h"
#include "support/rig.h"

namespace podesk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    company_.Add("APRSPB", {{"key", "A"}, {"name", "OLD"}});
    company_.Add("APRSPB", {{"key", "B"}, {"name", "OLD"}});
  }

  // One unit that renames both records.
  void StartRenaming() {
    rig_.Start([this](Frame& frame) {
      const SlotFile file = frame.File(Slot::Responsibilities);
      // Assigned only when RunUnit returns. If the program is left from inside the unit, the value
      // stays empty.
      committed_ = frame.RunUnit([&] {
        for (const Record& record : file.Matching("", Lock::Yes)) {
          file.Update(Record(record).Set(Responsibility::Name, "NEW"));
        }
      });
    });
  }

  std::string Names() {
    std::string names;
    for (const Record& record : company_.All("APRSPB"))
      names += record[Responsibility::Name.Part(0, 4)];
    return names;
  }

  test::TestCompany company_;
  std::optional<bool> committed_;
  // Declared last and so destroyed first, while the company and the result that its program refers
  // to still exist.
  test::Rig rig_{company_};
};

TEST_F(FrameTest, WaitsForALockOutsideTheUnitAndThenRunsItAgain) {
  const auto holder = company_.Open("APRSPB");
  ASSERT_EQ(holder->Get(Operation::GetEqual, 0, "B", Lock::Yes), Status::Ok);
  StartRenaming();
  EXPECT_EQ(rig_.Line(25), "LOCK ACTIVE" + Blanks(33) + "<Enter>=Retry,   <Esc>=Abort/Exit");
  EXPECT_EQ(Names(), "OLD OLD ");
  // This write would meet a lock if the waiting unit still held one on A. The final "NEW NEW "
  // then shows that the new run renamed A again.
  company_.Change("APRSPB", "A",
                  {{"name", "FREE"}});  // The prompt holds no lock and no transaction.

  EXPECT_THAT(rig_.Press("x<Enter>").Line(25), StartsWith("LOCK ACTIVE"));
  holder->Unlock();
  rig_.Press("<Enter>");
  EXPECT_EQ(committed_, true);
  EXPECT_EQ(Names(), "NEW NEW ");
}

TEST_F(FrameTest, EscAtALockLeavesTheProgram) {
  const auto holder = company_.Open("APRSPB");
  ASSERT_EQ(holder->Get(Operation::GetEqual, 0, "B", Lock::Yes), Status::Ok);
  StartRenaming();
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  EXPECT_EQ(committed_, std::nullopt);
  EXPECT_EQ(Names(), "OLD OLD ");
}

TEST_F(FrameTest, TellsTheCallerOfAConflict) {
  Status alone = Status::Ok;
  rig_.Start([&](Frame& frame) {
    const SlotFile file = frame.File(Slot::Responsibilities);
    // Read before the pause at ReadKey, during which the test changes B. The copy is out of date
    // by the time it is written.
    const Record stale = Record(*file.Find("B")).Set(Responsibility::Name, "NEW");
    frame.Services().ReadKey();
    alone = file.TryUpdate(stale);
    committed_ = frame.RunUnit([&] {
      // Written ahead of the conflicting update, so that there is something to roll back. The
      // comparison of the whole contents at the end would show a counter that had stayed raised.
      BumpParameterCounter(frame);
      file.Update(stale);
    });
  });
  company_.Change("APRSPB", "B", {{"name", "OWN"}});
  const auto before = company_.Contents();
  // The first Enter ends ReadKey and brings the message of TryUpdate. The second dismisses it and
  // brings that of the unit.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(rig_.Press("<Enter>").Line(25),
              "UPDATE CONFLICT - Must Re-Inquire & Update" + Blanks(19) + "<Enter>=Continue");
  }
  rig_.Press("<Enter>");
  EXPECT_EQ(alone, Status::Conflict);
  EXPECT_EQ(committed_, false);
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(FrameTest, AFailureAtAnyWriteOfAUnitLeavesNothing) {
  // The unit has two updates and a commit, which counts as a write too. The failure thus strikes
  // at the first update, the second and the commit.
  for (int succeeding = 0; succeeding < 3; ++succeeding) {
    rig_.Database().FailWriteAfter(succeeding);
    StartRenaming();
    EXPECT_THAT(rig_.Text(), HasSubstr("2 - INPUT/OUTPUT ERROR"));
    EXPECT_TRUE(rig_.Press("<Enter><Esc>").HasEnded());
    EXPECT_EQ(committed_, std::nullopt);
    EXPECT_EQ(Names(), "OLD OLD ");
  }
}

TEST_F(FrameTest, AFullDiskCanBeRetriedAndADeadlockIsRetriedSilently) {
  rig_.Database().FailWriteAfter(2, Status::DiskFull);
  StartRenaming();
  EXPECT_THAT(rig_.Text(), HasSubstr("DISK FULL"));
  EXPECT_EQ(Names(), "OLD OLD ");
  // The retry fails at its second write. One Enter is still enough to commit, so the deadlock
  // raised no prompt of its own.
  rig_.Database().FailWriteAfter(1, Status::Deadlock);
  rig_.Press("<Enter>");
  EXPECT_EQ(committed_, true);
  EXPECT_EQ(Names(), "NEW NEW ");
}

TEST_F(FrameTest, ALostServerEndsTheWorkstation) {
  rig_.Database().FailWriteAfter(1, Status::ServerLost);
  StartRenaming();
  EXPECT_THAT(rig_.Text(), HasSubstr("Server no longer active"));
  EXPECT_EQ(rig_.Line(25), "<Esc>=Return to Dos");
  EXPECT_THAT(rig_.Press("<Enter><Esc>").Failure(), HasSubstr("no longer active"));
}

TEST_F(FrameTest, RefusesASlotThatIsInUse) {
  rig_.Start([](Frame& frame) { frame.OpenFileSlot(Slot::Orders, "POTRAN"); });
  EXPECT_THAT(rig_.Text(), HasSubstr("0 - File No. 16 in use prior to open"));
}

TEST_F(FrameTest, TheOrderCounterStartsAtOneAndComesRoundToIt) {
  std::vector<std::string> numbers;
  const auto takeTwo = [&](Frame& frame) {
    for (int i = 0; i < 2; ++i) {
      committed_ = frame.RunUnit([&] { numbers.push_back(BumpParameterCounter(frame)); });
    }
  };
  company_.Change("APONE", "R2", {{"next_order", "99999"}});
  rig_.Start(takeTwo);
  // Without its record the counter begins at 1, the same number that follows 99999. There is no
  // order 00000.
  company_.Remove("APONE", "R2");
  rig_.Start(takeTwo);
  EXPECT_THAT(numbers, testing::ElementsAre("99999", "00001", "00001", "00002"));
}

}  // namespace
}  // namespace podesk
