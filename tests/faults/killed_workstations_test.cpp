// Eight workstations add, change, post and purge at once, and are killed at random.

#include <gmock/gmock.h>

#include <iostream>
#include <set>

#include "faults/office.h"
#include "records/control.h"
#include "records/order_line.h"
#include "records/payables_activity.h"
#include "support/long_run.h"

namespace podesk::faults {
namespace {

using namespace std::chrono_literals;

// Turns the padded text into the number that the journal holds: "00012" becomes 12.
int OrderOf(const Record& record, TextField number) {
  return std::stoi(std::string(record[number]));
}

// What is on file, in the journal's terms.
struct OnFile {
  // Reads everything up front, so it describes one moment only if no workstation is writing
  // meanwhile.
  explicit OnFile(test::TestCompany& company)
      : NextNumber(static_cast<int>(company.Get("APONE", "R2")[CounterRecord::NextOrderNumber])) {
    for (const Record& header : company.All("POHDR")) {
      Orders[OrderOf(header, OrderHeader::OrderNumber)] = MarkOfOrder(header);
    }
    for (const Record& line : company.All("POLIN")) Lines.insert(MarkOfLine(line));
    for (const Record& change : company.All("POTRAN")) Pending.insert(MarkOfLine(change));
    for (const Record& deposit : company.All("APTRAN")) {
      Deposits.insert(OrderOf(deposit, DepositActivityRecord::OrderNumber));
    }
  }

  // Tells whether the files agree with what a buyer was told. An order that is gone excuses most
  // notes, because another buyer may have removed it since; ExpectNothingLost checks that such a
  // removal was announced.
  bool BearsOut(const Note& note) const {
    const bool gone = !Orders.contains(note.Order);
    const std::size_t lines = Lines.count(note.Subject), pending = Pending.count(note.Subject);
    switch (note.What) {
      case Event::Added: return gone || Orders.at(note.Order) == note.Subject;
      case Event::LineEntered:
      // Exactly one line must carry the mark: 0 means the change was lost, 2 that it was applied
      // twice. It may not be pending any more either.
      case Event::ChangePosted: return pending == 0 && (gone || lines == 1);
      // Another buyer may have posted the change by now, so it is either pending (0 + 1) or a line
      // (1 + 0), but never both.
      case Event::ChangeRecorded: return gone || lines + pending == 1;
      // Being gone is no excuse here, since the deposit stays on file when its order is removed.
      case Event::Posted: return Deposits.contains(note.Order);
      case Event::Removed: return gone;
      default: return true;
    }
  }

  int NextNumber;
  std::map<int, Mark> Orders;
  // Multisets, because a set would hide a line that was written twice.
  std::multiset<Mark> Lines, Pending;
  std::set<int> Deposits;
};

class KilledWorkstations : public testing::TestWithParam<test::StoreKind> {
 protected:
  KilledWorkstations() { OpenBooks(company_); }

  // Checks in both directions: every note must be borne out by the files, and every order number
  // given out must be accounted for. The journal is kept from round to round, so earlier work is
  // checked again each time.
  void ExpectNothingLost() {
    const OnFile onFile(company_);
    std::set<int> given, removing;
    for (const Note& note : journal_.Notes()) {
      EXPECT_TRUE(onFile.BearsOut(note)) << "event " << static_cast<int>(note.What) << " of order "
                                         << note.Order << ", mark " << note.Subject;
      if (note.What == Event::Removing) removing.insert(note.Order);
      if (note.What != Event::Added) continue;
      EXPECT_TRUE(given.insert(note.Order).second) << note.Order << " was given twice";
      EXPECT_LT(note.Order, onFile.NextNumber);
    }
    // Needs no note of the adding, as a buyer may be killed before writing it. For a missing
    // order, Removing is enough, since the kill may have come before Removed was written.
    for (int number = 1; number < onFile.NextNumber; ++number) {
      EXPECT_TRUE(onFile.Orders.contains(number) || removing.contains(number))
          << number << " was taken, and its order is lost";
    }
  }

  // Locks each record in turn up to the end of the file. A lock that a killed workstation left
  // behind ends the walk early with another status than EndOfFile.
  void ExpectNoLock() {
    for (const char* name : {"APONE", "POHDR", "POLIN", "POJC", "POTRAN", "IVLOC", "APVENDH"}) {
      const auto file = company_.Open(name);
      Status status = LockOnceFree(*file, Operation::GetFirst);
      while (status == Status::Ok) status = LockOnceFree(*file, Operation::GetNext);
      EXPECT_EQ(status, Status::EndOfFile) << name;
    }
  }

  // A server takes a moment to notice that a workstation is gone.
  static Status LockOnceFree(KeyedFile& file, Operation operation) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (true) {
      const Status status = file.Get(operation, 0, {}, Lock::Yes);
      // Only a locked record is worth waiting for; any other status, the end of the file included,
      // is returned at once. The ten seconds start anew for each record.
      if (status != Status::RecordLocked || std::chrono::steady_clock::now() > deadline) {
        return status;
      }
      std::this_thread::sleep_for(10ms);
    }
  }

  // Counts notes, so work whose buyer was killed before noting it is not included.
  void PrintFigures(const Office& office) {
    const std::vector<Note> notes = journal_.Notes();
    const auto count = [&](Event what) { return std::ranges::count(notes, what, &Note::What); };
    std::cout << "Killed: " << office.KillsFromOutside() << " from outside, "
              << office.KillsAtAWrite() << " at a write. Orders: " << count(Event::Added)
              << " added, " << count(Event::LineEntered) << " changed, " << count(Event::Posted)
              << " postings, " << count(Event::Removed)
              << " removed. Changes: " << count(Event::ChangeRecorded) << " recorded, "
              << count(Event::ChangePosted) << " posted. Conflicts: " << count(Event::Conflict)
              << ".\n";
  }

  test::TestCompany company_{GetParam()};
  Journal journal_;
};

TEST_P(KilledWorkstations, LoseNothingAndLeaveNothingHalfDone) {
  constexpr int KillsPerRound = 20;
  // At 20 kills a round, a long run asks for 1000 and a normal one for 20.
  const int rounds = test::IsLongRun() ? 50 : 1;
  // Shows the seed with any failure, so that a run can be started again with the same one.
  SCOPED_TRACE("PODESK_SEED=" + test::SeedOfRun());
  Office office(company_, journal_, std::stoul(test::SeedOfRun()));
  // Stops after the first round that fails, before further work can cover up the state that broke
  // a check.
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    // The test itself holds no connection while the workstations run.
    company_.Disconnect();
    office.WorkThrough(KillsPerRound);
    company_.Reconnect();
    // Has to come before everything is shut down below, which would release the locks it looks
    // for.
    ExpectNoLock();

    // With nobody left, the next connection has to recover the database.
    company_.Disconnect();
    office.KillAll();
    company_.Reconnect();
    ExpectSoundBooks(company_);
    ExpectNothingLost();
  }
  PrintFigures(office);
}

ON_BOTH_STORES(KilledWorkstations);

}  // namespace
}  // namespace podesk::faults
