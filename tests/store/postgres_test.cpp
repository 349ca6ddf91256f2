// What only a store on a server has to cope with.

#include <gmock/gmock.h>

#include "platform/store/postgres_store.h"
#include "platform/store/read_ahead.h"
#include "support/bare_database.h"

namespace podesk::test {
namespace {

using enum Status;
using enum TransactionKind;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const FileLayout Layout{6, {{.Segments = {{1, 6}}}}};

std::string Numbered(int number) { return std::to_string(100000 + number); }

std::string FailureOfOpening(const std::string& address) {
  try {
    OpenPostgresStore(address, IfMissing::Fail);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "none";
}

TEST(PostgresAddress, APasswordIsRefusedAndNeverRepeated) {
  for (const char* address : {
           "postgresql://ann:s3cret@host/books",
           "postgres://:s3cret@host/books",
           "postgresql://ann:s3cret/x@host/books",
           "postgresql://ann:s3cret?x@host/books",
           "postgresql://ann@host/books?password=s3cret",
           "postgresql://host/books?sslmode=require&%70assword=s3cret",
           "postgresql://host/books?sslpassword=s3cret",
           "postgresql://host/books?password=s3cret%zz",
           "postgresql://host/books?PASSWORD=s3cret",
           "host=host password=s3cret",
       }) {
    EXPECT_THAT(FailureOfOpening(address),
                AllOf(HasSubstr("the database address must"), Not(HasSubstr("s3cret"))))
        << address;
  }
}

TEST(PostgresStart, AFailureIsOneLine) {
  PostgresServer server;
  const auto says = [](const char* text) { return AllOf(HasSubstr(text), Not(HasSubstr("\n"))); };
  EXPECT_THAT(FailureOfOpening(server.Address()), says("holds no company"));
  EXPECT_THAT(FailureOfOpening(server.Address("stranger")), says("password"));
  server.Freeze();
  EXPECT_THAT(FailureOfOpening(server.Address() + "&connect_timeout=2"), says("timeout expired"));
  server.Kill();
  EXPECT_THAT(FailureOfOpening(server.Address()), says("cannot connect to the database"));
}

class OnPostgres : public testing::Test {
 protected:
  std::int64_t CountOnFile() {
    std::int64_t count = -1;
    EXPECT_EQ(Session(database_).Open("F")->Count(count), Ok);
    return count;
  }

  BareDatabase database_{StoreKind::Postgres};
  PostgresServer& server_ = database_.Server();
  Session session_{database_};
  std::unique_ptr<KeyedFile> file_ = session_.Make("F", Layout, {Numbered(0)});
};

TEST_F(OnPostgres, ACommitWithoutAServerIsLostAndSoIsAllThatFollows) {
  ASSERT_EQ(session_->Begin(Unit), Ok);
  ASSERT_EQ(file_->Insert(Numbered(1)), Ok);
  server_.Kill();
  EXPECT_EQ(session_->Commit(), ServerLost);
  server_.Start();
  EXPECT_EQ(file_->Get(Operation::GetFirst, 0), ServerLost);
  EXPECT_EQ(session_->Begin(Unit), ServerLost);
  EXPECT_EQ(CountOnFile(), 1);
}

TEST_F(OnPostgres, ASessionThatTheServerEndsIsLost) {
  server_.Execute(
      "SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity"
      " WHERE application_name = 'podesk'");
  EXPECT_EQ(file_->Insert(Numbered(1)), ServerLost);
}

TEST_F(OnPostgres, ASilentServerIsLost) {
  Session impatient(OpenPostgresStore(server_.Address(), IfMissing::Fail, std::chrono::seconds(3)));
  const auto file = impatient.Open("F");
  server_.Freeze();
  EXPECT_EQ(file->Get(Operation::GetFirst, 0), ServerLost);
  server_.Kill();
}

TEST_F(OnPostgres, AUnitThatTheServerGivesUpCannotCommitAndLeavesNoLock) {
  Session other(database_);
  const auto others = other.Open("F");
  for (const std::string error : {"deadlock_detected", "serialization_failure"}) {
    server_.Execute(
        "CREATE OR REPLACE FUNCTION fail() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN RAISE " +
        error +
        "; END'; CREATE OR REPLACE TRIGGER fail BEFORE DELETE ON podesk.file1"
        " EXECUTE FUNCTION fail()");
    ASSERT_EQ(session_->Begin(Unit), Ok);
    EXPECT_EQ(file_->Insert(Numbered(1)), Ok);
    EXPECT_EQ(file_->Get(Operation::GetFirst, 0, {}, Lock::Yes), Ok);
    EXPECT_EQ(file_->Delete(), Deadlock);
    file_->Unlock();
    EXPECT_NE(session_->Commit(), Ok);
    EXPECT_EQ(others->Get(Operation::GetFirst, 0, {}, Lock::Yes), Ok);
    others->Unlock();
  }
  EXPECT_EQ(CountOnFile(), 1);
}

// The server has room for some ten thousand locks.
TEST_F(OnPostgres, AUnitCanLockAndDeleteFiftyThousandRecords) {
  server_.Execute(
      "INSERT INTO podesk.file1 (record, key0) SELECT n::text::bytea, n::text::bytea"
      " FROM generate_series(100001, 149999) n");
  ScopedTransaction unit(session_.Records(), Unit);
  Status read = file_->Get(Operation::GetFirst, 0, {}, Lock::Yes);
  for (; read == Ok; read = file_->Get(Operation::GetNext, 0, {}, Lock::Yes)) {
    ASSERT_EQ(file_->Delete(), Ok);
  }
  EXPECT_EQ(read, EndOfFile);
  EXPECT_EQ(unit.Commit(), Ok);
  EXPECT_EQ(CountOnFile(), 0);
}

// Of a file that holds every tenth number up to 100,000.
int FetchesToSeek(const std::vector<int>& numbers) {
  ReadAhead fetched(Direction::Forward, Layout);
  int fetches = 0;
  for (const int number : numbers) {
    const int nearest = (number + 9) / 10 * 10;
    const auto fetch = [&](std::size_t limit, std::vector<ReadAhead::Entry>& entries) {
      ++fetches;
      for (int next = nearest; next <= 100000 && entries.size() < limit; next += 10) {
        entries.push_back({{Numbered(next), 1}, {1, Numbered(next)}});
      }
      return Ok;
    };
    StoredRecord found;
    EXPECT_EQ(fetched.Seek({Numbered(number)}, found, fetch), number <= 100000 ? Ok : EndOfFile);
    EXPECT_EQ(found.Bytes, number <= 100000 ? Numbered(nearest) : "");
  }
  return fetches;
}

TEST(ReadAhead, ServesRisingSeeksAndRepeatedOnesWhetherTheyFindARecordOrNot) {
  std::vector<int> rising, repeated;
  for (int number = 0; number < 110000; number += 7) {
    rising.push_back(number);
    repeated.push_back(number % 5 * 25000 + 3);
  }
  EXPECT_LT(FetchesToSeek(rising), 12);
  EXPECT_EQ(FetchesToSeek(repeated), 5);
}

}  // namespace
}  // namespace podesk::test
