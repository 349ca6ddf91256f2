// What workstations that share a file may expect of each other, on either store.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "support/bare_database.h"

namespace podesk::test {
namespace {

using enum Status;
using enum TransactionKind;

// A key of one byte and three bytes of data.
const FileLayout Layout{4, {{.Segments = {{1, 1}}}}};
const std::vector<std::string> ThreeRecords = {"A000", "B000", "C000"};

Status Find(KeyedFile& file, std::string_view key, Lock lock = Lock::No) {
  return file.Get(Operation::GetEqual, 0, key, lock);
}

Status Take(KeyedFile& file, std::string_view key) { return Find(file, key, Lock::Yes); }

Status Rewrite(KeyedFile& file, std::string_view record) {
  const Status status = Find(file, record.substr(0, 1));
  return status == Ok ? file.Update(record) : status;
}

std::vector<std::string> Contents(Session& session) {
  const auto file = session.Open("F");
  std::vector<std::string> records;
  while (file->StepNext() == Ok) records.emplace_back(file->CurrentRecord());
  return records;
}

class TwoWorkstations : public testing::TestWithParam<StoreKind> {
 protected:
  // The keys of the records that Bob cannot lock.
  std::string LockedForBob() {
    std::string keys;
    for (const char* key : {"A", "B", "C"}) {
      if (Take(*bobs_, key) == RecordLocked) keys += key;
    }
    bobs_->Unlock();
    return keys;
  }

  BareDatabase database_{GetParam()};
  Session alice_{database_}, bob_{database_};
  std::unique_ptr<KeyedFile> alices_ = alice_.Make("F", Layout, ThreeRecords);
  std::unique_ptr<KeyedFile> bobs_ = bob_.Open("F");
};

TEST_P(TwoWorkstations, ALockKeepsOthersFromLockingAndChangingButNotFromReading) {
  ASSERT_EQ(Take(*alices_, "A"), Ok);
  ASSERT_EQ(Take(*bobs_, "B"), Ok);
  EXPECT_EQ(Take(*bobs_, "A"), RecordLocked);
  EXPECT_EQ(bobs_->CurrentRecord(), "B000");
  EXPECT_EQ(Take(*alices_, "B"), RecordLocked) << "a refusal must not cost Bob his lock";
  EXPECT_EQ(Rewrite(*bobs_, "A111"), RecordLocked);
  EXPECT_EQ(bobs_->Delete(), RecordLocked);
  EXPECT_EQ(Contents(bob_), ThreeRecords);

  EXPECT_EQ(Take(*alices_, "C"), Ok);
  EXPECT_EQ(LockedForBob(), "C");
  EXPECT_EQ(alices_->Update("C111"), Ok);
  EXPECT_EQ(LockedForBob(), "");

  // A lock that two of one workstation's files hold ends with the second.
  auto again = alice_.Open("F");
  ASSERT_EQ(Take(*alices_, "A"), Ok);
  ASSERT_EQ(Take(*again, "A"), Ok);
  alices_->Unlock();
  EXPECT_EQ(LockedForBob(), "A");
  again.reset();
  EXPECT_EQ(LockedForBob(), "");
}

TEST_P(TwoWorkstations, AUnitThatIsRolledBackKeepsTheLockThatItFoundAndNoOther) {
  ASSERT_EQ(Take(*alices_, "A"), Ok);
  for (const bool commits : {false, true}) {
    ASSERT_EQ(alice_->Begin(Unit), Ok);
    EXPECT_EQ(alices_->Update("A111"), Ok);
    EXPECT_EQ(Take(*alices_, "B"), Ok);
    EXPECT_EQ(alices_->Update("B111"), Ok);
    EXPECT_EQ(LockedForBob(), "AB");
    EXPECT_EQ(Contents(bob_), ThreeRecords);
    if (commits) {
      EXPECT_EQ(alice_->Commit(), Ok);
    }
    alice_->Rollback();
    EXPECT_EQ(LockedForBob(), commits ? "" : "A");
  }
  EXPECT_EQ(Contents(bob_), (std::vector<std::string>{"A111", "B111", "C000"}));
}

TEST_P(TwoWorkstations, AWriteThatGaveUpWaitingForAUnitDoesNotHoldUpLaterOnes) {
  ASSERT_EQ(alice_->Begin(Unit), Ok);
  EXPECT_EQ(bobs_->Insert("D000"), FileLocked);
  EXPECT_EQ(alice_->Commit(), Ok);
  EXPECT_EQ(Rewrite(*bobs_, "A111"), Ok);
  EXPECT_EQ(Contents(alice_), (std::vector<std::string>{"A111", "B000", "C000"}));
}

TEST_P(TwoWorkstations, ASnapshotIsOfItsStartEvenForAFileThatIsOpenedOrEmptiedLater) {
  alices_.reset();
  ASSERT_EQ(alice_->Begin(Snapshot), Ok);
  EXPECT_EQ(alice_->Begin(Unit), TransactionActive);
  EXPECT_EQ(bobs_->Recreate(), Ok);
  EXPECT_EQ(bobs_->Insert("D000"), Ok);
  EXPECT_EQ(bob_->Create("G", Layout), Ok);
  EXPECT_EQ(Contents(alice_), ThreeRecords);
  EXPECT_EQ(alice_->TestFileExists("G"), FileNotFound);
  EXPECT_EQ(alice_->Create("H", Layout), AccessDenied);
  EXPECT_EQ(alice_->Commit(), Ok);
  EXPECT_EQ(alice_->Commit(), NoTransaction);
  EXPECT_EQ(Contents(alice_), std::vector<std::string>{"D000"});
}

TEST_P(TwoWorkstations, AFileIsCreatedAnewOnlyWhileNobodyElseHasItOpen) {
  EXPECT_EQ(alices_->Recreate(), CreateRefused);
  EXPECT_EQ(alice_->Create("F", Layout), CreateRefused);
  alices_.reset();
  EXPECT_EQ(alice_->Create("c:\\f.", Layout), CreateRefused);
  EXPECT_EQ(Contents(alice_), ThreeRecords);

  ASSERT_EQ(bob_->Begin(Unit), Ok);
  EXPECT_EQ(Find(*bobs_, "A"), Ok);
  EXPECT_EQ(bobs_->Recreate(), Ok);
  EXPECT_EQ(Find(*bobs_, "A"), KeyNotFound);
  EXPECT_EQ(bob_->Create("G", Layout), Ok);
  bob_->Rollback();
  EXPECT_EQ(Contents(alice_), ThreeRecords);
  EXPECT_EQ(bob_->TestFileExists("G"), FileNotFound);

  bobs_.reset();
  const FileLayout another{2, {{.Segments = {{2, 1}}, .Duplicates = true}, {.Segments = {{1, 2}}}}};
  alice_.Make("F", another, {"AA", "BA"});
  EXPECT_EQ(bob_.Open("F")->Stat(), another);
  EXPECT_EQ(Contents(bob_), (std::vector<std::string>{"AA", "BA"}));
}

TEST_P(TwoWorkstations, OwnerNamesReadOnlyFilesAndDirectories) {
  std::unique_ptr<KeyedFile> file;
  ASSERT_EQ(alice_->Create("\\CO\\SECRET", Layout, "sesame"), Ok);
  EXPECT_EQ(bob_->Open("SECRET", file), FileNotFound);
  EXPECT_EQ(bob_->SetDirectory("co"), Ok);
  EXPECT_EQ(bob_->GetDirectory(), "\\CO");
  EXPECT_EQ(bob_->Open("SECRET", file, OpenMode::Normal, "Sesame"), WrongOwner);
  EXPECT_EQ(bob_->Create("SECRET", Layout), WrongOwner);
  EXPECT_EQ(bob_->TestFileExists("SECRET"), Ok);
  EXPECT_EQ(alice_->Create("\\CO\\SECRET", Layout, "sesame"), Ok) << "Bob must not have it open";
  EXPECT_EQ(bob_->Open("SECRET", file, OpenMode::Normal, "sesame"), Ok);
  StoredFile stored;
  ASSERT_EQ(database_.Connect()->Open("C:\\CO\\SECRET", stored), Ok);
  EXPECT_EQ(stored.OwnerHash.find("sesame"), std::string::npos);

  EXPECT_EQ(bob_->Open("..\\F", file), InvalidFileName);
  EXPECT_EQ(bob_->Create("G", {4, {{.Segments = {{4, 2}}}}}), InvalidLayout);

  file = bob_.Open("\\F", OpenMode::ReadOnly);
  EXPECT_EQ(file->Get(Operation::GetFirst, 1), InvalidKeyNumber);
  EXPECT_EQ(Rewrite(*file, "A111"), AccessDenied);
  EXPECT_EQ(file->Delete(), AccessDenied);
  EXPECT_EQ(file->Insert("D000"), AccessDenied);
  EXPECT_EQ(file->Recreate(), AccessDenied);
}

// Without any lock: a unit that reads a counter and writes it back must never meet a conflict.
TEST_P(TwoWorkstations, UnitsRunAsIfAlone) {
  constexpr int Workstations = 4, UnitsEach = 50;
  const auto count = [&] {
    Session session(database_);
    const auto file = session.Open("F");
    for (int done = 0; done < UnitsEach;) {
      ScopedTransaction unit(session.Records(), Unit);
      if (unit.Begun() == FileLocked) continue;
      ASSERT_EQ(Find(*file, "A"), Ok);
      const int next = std::stoi(std::string(file->CurrentRecord().substr(1))) + 1;
      ASSERT_EQ(file->Update("A" + std::to_string(1000 + next).substr(1)), Ok);
      ASSERT_EQ(unit.Commit(), Ok);
      ++done;
    }
  };
  std::vector<std::jthread> threads;
  for (int i = 0; i < Workstations; ++i) threads.emplace_back(count);
  threads.clear();
  EXPECT_EQ(Contents(alice_).front(), "A200");
}

TEST_P(TwoWorkstations, OneThatWritesUnitAfterUnitLetsAnotherIn) {
  constexpr int Turns = 30;
  constexpr std::chrono::milliseconds Work(40);
  int alicesUnits = 0;
  std::jthread alice([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); ++alicesUnits) {
      const ScopedTransaction unit(alice_.Records(), Unit);
      std::this_thread::sleep_for(Work);
    }
  });
  for (int turns = 0; turns < Turns;) {
    std::this_thread::sleep_for(Work / 4);
    if (ScopedTransaction(bob_.Records(), Unit).Begun() == Ok) ++turns;
  }
  alice.request_stop();
  alice.join();
  EXPECT_LT(alicesUnits, 3 * Turns);
}

ON_BOTH_STORES(TwoWorkstations);

// A workstation in a process of its own. SQLite's connections must not cross a fork, so this is
// made before the test connects.
class OtherProcess {
 public:
  using Work = std::function<bool(RecordManager&, KeyedFile&)>;

  OtherProcess(const BareDatabase& database, const Work& work) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot fork");
    if (id_ == 0) Live(database, work);
    AwaitPause();
  }
  ~OtherProcess() { Kill(); }

  // True when the work succeeded. The process stays, with all that it holds.
  bool Run() {
    kill(id_, SIGCONT);
    return AwaitPause();
  }

  void Kill() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    waitpid(std::exchange(id_, 0), nullptr, 0);
  }

 private:
  [[noreturn]] static void Live(const BareDatabase& database, const Work& work) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    raise(SIGSTOP);
    Session session(database);
    const auto file = session.Open("F");
    if (work(session.Records(), *file)) raise(SIGSTOP);
    _exit(EXIT_FAILURE);
  }

  bool AwaitPause() {
    int status = 0;
    waitpid(id_, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) id_ = 0;
    return id_ != 0;
  }

  pid_t id_;
};

// A server needs a moment to notice that a client is dead.
Status OnceFree(const std::function<Status()>& attempt) {
  Status status = attempt();
  for (int tries = 0; tries < 1000 && (status == RecordLocked || status == FileLocked); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    status = attempt();
  }
  return status;
}

class TwoProcesses : public testing::TestWithParam<StoreKind> {
 protected:
  void Start(const OtherProcess::Work& work) {
    other_.emplace(database_, work);
    file_ = session_.emplace(database_).Make("F", Layout, ThreeRecords);
  }

  BareDatabase database_{GetParam()};
  std::optional<OtherProcess> other_;
  std::optional<Session> session_;
  std::unique_ptr<KeyedFile> file_;
};

TEST_P(TwoProcesses, LocksDieWithTheirHolder) {
  Start([](RecordManager&, KeyedFile& file) { return Take(file, "A") == Ok; });
  ASSERT_TRUE(other_->Run());
  EXPECT_EQ(Take(*file_, "A"), RecordLocked);
  EXPECT_EQ(file_->Recreate(), CreateRefused);
  other_->Kill();
  EXPECT_EQ(OnceFree([&] { return Take(*file_, "A"); }), Ok);
}

TEST_P(TwoProcesses, AStaleChangeIsAConflict) {
  Start([](RecordManager&, KeyedFile& file) { return Rewrite(file, "A111") == Ok; });
  ASSERT_EQ(Find(*file_, "A"), Ok);
  ASSERT_TRUE(other_->Run());
  EXPECT_EQ(file_->Update("A222"), Conflict);
  EXPECT_EQ(file_->Delete(), Conflict);
  EXPECT_EQ(Contents(*session_).front(), "A111");
}

TEST_P(TwoProcesses, AUnitKilledHalfWayLeavesNothing) {
  Start([](RecordManager& records, KeyedFile& file) {
    return records.Begin(Unit) == Ok && file.Insert("D000") == Ok && Rewrite(file, "A111") == Ok &&
           Take(file, "B") == Ok && file.Delete() == Ok;
  });
  ASSERT_TRUE(other_->Run());
  other_->Kill();
  EXPECT_EQ(OnceFree([&] { return Rewrite(*file_, "B000"); }), Ok);
  EXPECT_EQ(Contents(*session_), ThreeRecords);
}

ON_BOTH_STORES(TwoProcesses);

}  // namespace
}  // namespace podesk::test
