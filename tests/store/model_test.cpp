// Long random sequences of operations, each checked against a model that is too simple to be wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "support/bare_database.h"

namespace podesk::test {
namespace {

using enum Operation;

// Bytes 1-4 are unique and fixed, 5 repeats, 7 with 5-6 repeats unless blank, 8-9 are unique unless
// blank. Up to 11 more may follow.
const FileLayout Layout{9,
                        {{.Segments = {{1, 4}}, .Fixed = true},
                         {.Segments = {{5, 1}}, .Duplicates = true},
                         {.Segments = {{7, 1}, {5, 2}}, .Duplicates = true, .SkipsBlanks = true},
                         {.Segments = {{8, 2}}, .SkipsBlanks = true}},
                        20};
constexpr int KeyCount = 4;

std::string KeyOf(int key, const std::string& record) {
  const std::string values[] = {record.substr(0, 4), record.substr(4, 1),
                                record.substr(6, 1) + record.substr(4, 2), record.substr(7, 2)};
  return values[key];
}

bool IsOnKey(int key, const std::string& record) {
  return key < 2 || KeyOf(key, record).find_first_not_of(' ') != std::string::npos;
}

using Records = std::map<RecordPosition, std::string>;
using Place = std::pair<std::string, RecordPosition>;

// The file as one workstation sees it, and that workstation's current record.
struct Model {
  Status Get(Operation operation, int key, std::string value) {
    const bool steps = operation == GetNext || operation == GetPrevious;
    if (steps && Position == 0) return Status::NoCurrentRecord;
    value.resize(Layout.Keys[key].Length(), ' ');
    const Place from{key == Key ? Value : KeyOf(key, Bytes), Position};
    const auto fits = [&](const Place& place) {
      switch (operation) {
        case GetEqual: return place.first == value;
        case GetNext: return place > from;
        case GetPrevious: return place < from;
        case GetGreaterOrEqual: return place.first >= value;
        case GetLessOrEqual: return place.first <= value;
        default: return true;
      }
    };
    std::set<Place> fitting;
    for (const auto& [position, record] : File) {
      const Place place{KeyOf(key, record), position};
      if (IsOnKey(key, record) && fits(place)) fitting.insert(place);
    }
    if (fitting.empty()) return operation == GetEqual ? Status::KeyNotFound : Status::EndOfFile;
    const bool last =
        operation == GetPrevious || operation == GetLessOrEqual || operation == GetLast;
    return GetDirect(last ? fitting.rbegin()->second : fitting.begin()->second, key);
  }

  Status GetDirect(RecordPosition position, int key) {
    if (!File.contains(position)) return Status::InvalidPosition;
    Position = position;
    Bytes = File[position];
    Key = key;
    Value = KeyOf(key, Bytes);
    Deleted = false;
    return Status::Ok;
  }

  Status StepNext() {
    const auto next = File.upper_bound(Position);
    return next == File.end() ? Status::EndOfFile : GetDirect(next->first, 0);
  }

  Status Insert(const std::string& record, RecordPosition position) {
    if (record.size() > 20) return Status::WrongRecordLength;
    if (Clashes(record, 0)) return Status::DuplicateKey;
    File[position] = record;
    return GetDirect(position, 0);
  }

  Status Update(const std::string& record) {
    if (Position == 0 || Deleted) return Status::NoCurrentRecord;
    if (record.size() > 20) return Status::WrongRecordLength;
    if (KeyOf(0, record) != KeyOf(0, Bytes)) return Status::KeyNotModifiable;
    if (IsStale()) return Status::Conflict;
    if (Clashes(record, Position)) return Status::DuplicateKey;
    File[Position] = Bytes = record;
    return Status::Ok;
  }

  Status Delete() {
    if (Position == 0 || Deleted) return Status::NoCurrentRecord;
    if (IsStale()) return Status::Conflict;
    File.erase(Position);
    Deleted = true;
    return Status::Ok;
  }

  bool IsStale() const { return !File.contains(Position) || File.at(Position) != Bytes; }

  bool Clashes(const std::string& record, RecordPosition own) const {
    return std::ranges::any_of(File, [&](const auto& other) {
      const auto same = [&](int key) { return KeyOf(key, record) == KeyOf(key, other.second); };
      return other.first != own && (same(0) || (IsOnKey(3, record) && same(3)));
    });
  }

  Records File;
  RecordPosition Position = 0;
  std::string Bytes = std::string(9, ' '), Value;
  int Key = 0;
  bool Deleted = false;
};

class RandomOperations : public testing::TestWithParam<StoreKind> {
 protected:
  void TakeOneStep() {
    const int choice = Below(100);
    if (choice < 55) return Read();
    if (choice < 92) return Write();
    if (choice < 96) return WriteAsAnotherUser();
    if (transaction_) return EndTransaction();
    BeginTransaction();
  }

  void ExpectSameState() {
    ASSERT_EQ(file_->GetPosition(), model_.Position);
    if (model_.Position == 0) return;
    EXPECT_EQ(file_->CurrentRecord(), model_.Bytes);
    EXPECT_EQ(file_->CurrentKey(), model_.Value);
  }

  std::set<Status> seen_;

 private:
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  // Few values, so that keys meet often; among them those that text comparisons get wrong.
  std::string RandomBytes(int length) {
    constexpr std::string_view Alphabet("  \0a\xFF", 5);
    std::string bytes;
    while (std::ssize(bytes) < length) bytes += Alphabet[Below(Alphabet.size())];
    return bytes;
  }

  std::string RandomRecord() {
    std::string record = RandomBytes(9 + Below(13));
    if (Below(4) != 0) record.replace(7, 2, "  ");
    return record;
  }

  void Expect(Status actual, Status expected) {
    EXPECT_EQ(FileStatusText(actual), FileStatusText(expected));
    seen_.insert(actual);
  }

  void Read() {
    constexpr Operation Reads[] = {GetEqual, GetGreaterOrEqual, GetLessOrEqual, GetFirst,
                                   GetLast,  GetNext,           GetPrevious};
    const int key = Below(3) == 0 ? Below(KeyCount) : model_.Key;
    const Lock lock = Below(10) == 0 ? Lock::Yes : Lock::No;
    const int choice = Below(10);
    if (choice == 7) return Expect(file_->StepNext(), model_.StepNext());
    if (choice == 8) {
      const RecordPosition position = Below(highest_ + 2);
      return Expect(file_->GetDirect(position, key, lock), model_.GetDirect(position, key));
    }
    if (choice == 9) {
      std::int64_t count = 0;
      Expect(file_->Count(count), Status::Ok);
      EXPECT_EQ(count, std::ssize(model_.File));
      return;
    }
    const Operation read = Reads[choice];
    const std::string value = RandomBytes(Below(6));
    for (int times = read == GetNext || read == GetPrevious ? Below(20) : 1; times > 0; --times) {
      Expect(file_->Get(read, key, value, lock), model_.Get(read, key, value));
      ExpectSameState();
    }
  }

  void Write() {
    std::string record = RandomRecord();
    if (transaction_ == TransactionKind::Snapshot) {
      return Expect(Below(2) == 0 ? file_->Insert(record) : file_->Delete(), Status::AccessDenied);
    }
    const int choice = Below(10);
    if (choice < 5) {
      const Status status = file_->Insert(record);
      Expect(status, model_.Insert(record, file_->GetPosition()));
      if (status != Status::Ok) return;
      EXPECT_GT(model_.Position, std::exchange(highest_, model_.Position));
    } else if (choice < 8) {
      if (Below(10) != 0) record.replace(0, 4, model_.Bytes, 0, 4);
      Expect(file_->Update(record), model_.Update(record));
    } else {
      Expect(file_->Delete(), model_.Delete());
    }
  }

  // Changes or deletes the current record. A snapshot must not see that before it ends.
  void WriteAsAnotherUser() {
    if (transaction_ == TransactionKind::Unit) return;
    file_->Unlock();
    Model other{.File = transaction_ ? atStart_.File : model_.File};
    Expect(otherFile_->GetDirect(model_.Position, 0), other.GetDirect(model_.Position, 0));
    if (other.Position == 0) return;
    const std::string record = other.Bytes.substr(0, 4) + RandomRecord().substr(4);
    if (Below(3) == 0) {
      Expect(otherFile_->Delete(), other.Delete());
    } else {
      Expect(otherFile_->Update(record), other.Update(record));
    }
    (transaction_ ? atStart_.File : model_.File) = other.File;
  }

  void BeginTransaction() {
    transaction_ = Below(3) == 0 ? TransactionKind::Snapshot : TransactionKind::Unit;
    Expect(session_->Begin(*transaction_), Status::Ok);
    atStart_ = model_;
    highestAtStart_ = highest_;
  }

  void EndTransaction() {
    if (Below(2) == 0) {
      session_->Rollback();
      model_ = atStart_;
      highest_ = highestAtStart_;
    } else {
      Expect(session_->Commit(), Status::Ok);
      if (transaction_ == TransactionKind::Snapshot) model_.File = atStart_.File;
    }
    transaction_.reset();
  }

  std::mt19937 random_{2024};
  BareDatabase database_{GetParam()};
  Session session_{database_}, other_{database_};
  std::unique_ptr<KeyedFile> file_ = session_.Make("F", Layout), otherFile_ = other_.Open("F");
  Model model_, atStart_;
  RecordPosition highest_ = 0, highestAtStart_ = 0;
  std::optional<TransactionKind> transaction_;
};

TEST_P(RandomOperations, AgreeWithTheModel) {
  for (int step = 0; step < 8000 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    TakeOneStep();
    ExpectSameState();
  }
  using enum Status;
  EXPECT_EQ(seen_,
            std::set({Ok, KeyNotFound, DuplicateKey, NoCurrentRecord, EndOfFile, KeyNotModifiable,
                      WrongRecordLength, InvalidPosition, AccessDenied, Conflict}));
}

ON_BOTH_STORES(RandomOperations);

}  // namespace
}  // namespace podesk::test
