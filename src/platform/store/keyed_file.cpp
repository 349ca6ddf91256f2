/*
 * Serves the reads, writes and record locks of an open file on top of the manager's store, and
 * keeps one current record for it. Each read of a record passes through Read: a find fills found_,
 * the lock is settled, and MakeCurrent swaps the result into current_, so a failed read leaves the
 * current record as it was. Update and Delete work on current_. The first change of current_ in a
 * transaction saves the old one through JoinTransaction; EndTransaction puts it back on a rollback
 * and settles the locks.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/store/record_manager.h"

namespace podesk {
namespace {

std::optional<Direction> DirectionOf(Operation operation) {
  switch (operation) {
    case Operation::GetEqual:
    case Operation::GetNext:
    case Operation::GetGreaterOrEqual:
    case Operation::GetFirst: return Direction::Forward;
    case Operation::GetPrevious:
    case Operation::GetLessOrEqual:
    case Operation::GetLast: return Direction::Backward;
    default: return std::nullopt;
  }
}

bool IsStep(Operation operation) {
  return operation == Operation::GetNext || operation == Operation::GetPrevious;
}

bool LiesBeyond(const KeyPlace& place, const KeyPlace& from, Direction direction) {
  // Duplicates share a value, so the position decides between them: going forward, ("A", 5) lies
  // beyond ("A", 3).
  const auto order = std::tie(place.Value, place.Position) <=> std::tie(from.Value, from.Position);
  return direction == Direction::Forward ? std::is_gt(order) : std::is_lt(order);
}

}  // namespace

KeyedFile::KeyedFile(RecordManager& manager, const StoredFile& stored, OpenMode mode)
    : manager_(manager), stored_(stored), mode_(mode) {}

KeyedFile::~KeyedFile() {
  Unlock();
  manager_.Closed(*this);
}

Status KeyedFile::Count(std::int64_t& count) { return manager_.store_.Count(stored_, count); }

// Runs `find`, which reads a record into found_, and makes that record the current one.
template <typename Find>
Status KeyedFile::Read(int keyNumber, Lock lock, Find find) {
  Store& store = manager_.store_;
  Status status = find();
  while (status == Status::Ok && lock == Lock::Yes && !HasLockOn(found_.Position)) {
    const RecordPosition wanted = found_.Position;
    const bool alreadyOurs = manager_.HoldsLock(stored_, wanted);
    if (!alreadyOurs) status = store.Lock(stored_, wanted);
    if (status != Status::Ok) return status;
    // Its last holder may have changed or deleted the record between the read and the lock.
    if (!manager_.transaction_) status = find();
    // If record 7 was deleted meanwhile, the second find may give 9: the lock on 7 goes back and
    // the loop tries 9. If that find fails, its status ends the loop.
    if (status == Status::Ok && found_.Position == wanted) {
      KeepLock(wanted);
    } else if (!alreadyOurs) {
      store.Unlock(stored_, wanted);
    }
  }
  if (status == Status::Ok) MakeCurrent(keyNumber);
  return status;
}

Status KeyedFile::Get(Operation operation, int keyNumber, std::string_view keyValue, Lock lock) {
  const auto direction = DirectionOf(operation);
  if (!direction) return Status::InvalidOperation;
  if (!HasKey(keyNumber)) return Status::InvalidKeyNumber;
  // A deleted current record passes, since its place is still there to step from.
  if (IsStep(operation) && GetPosition() == 0) return Status::NoCurrentRecord;

  const KeyPlace from = StartOf(operation, keyNumber, keyValue);
  return Read(keyNumber, lock, [&] {
    const Status status =
        Checked(manager_.store_.Seek(stored_, keyNumber, *direction, from, found_));
    const bool exact = operation == Operation::GetEqual;
    if (status != Status::Ok)
      return exact && status == Status::EndOfFile ? Status::KeyNotFound : status;
    const KeyPlace place{Stat().Keys[keyNumber].ValueOf(found_.Bytes), found_.Position};
    // A record that disagrees with its index would send a walk along the key round for ever.
    if (!LiesBeyond(place, from, *direction)) return Status::DamagedFile;
    return exact && place.Value != from.Value ? Status::KeyNotFound : Status::Ok;
  });
}

Status KeyedFile::GetDirect(RecordPosition position, int keyNumber, Lock lock) {
  if (!HasKey(keyNumber)) return Status::InvalidKeyNumber;
  if (position == 0) return Status::InvalidPosition;
  return Read(keyNumber, lock, [&] {
    // The first record after position 6 is 7 itself or, if 7 is gone, a later one such as 9.
    const Status status = Checked(manager_.store_.Step(stored_, position - 1, found_));
    const bool gone =
        status == Status::EndOfFile || (status == Status::Ok && found_.Position != position);
    return gone ? Status::InvalidPosition : status;
  });
}

Status KeyedFile::StepNext() {
  // With no current record the position is 0, and the step finds the first record. Key 0 becomes
  // the current key; a valid layout has at least one.
  return Read(0, Lock::No, [&] {
    const Status status = Checked(manager_.store_.Step(stored_, GetPosition(), found_));
    return status == Status::Ok && found_.Position <= GetPosition() ? Status::DamagedFile : status;
  });
}

Status KeyedFile::Insert(std::string_view record) {
  if (const Status status = CheckWrite(); status != Status::Ok) return status;
  if (!Stat().Admits(record)) return Status::WrongRecordLength;
  const Status status = manager_.store_.Insert(stored_, record, found_.Position);
  if (status == Status::Ok) {
    found_.Bytes = record;
    MakeCurrent(0);
  }
  return status;
}

Status KeyedFile::Update(std::string_view record) {
  if (const Status status = CheckChange(); status != Status::Ok) return status;
  if (!Stat().Admits(record)) return Status::WrongRecordLength;
  const auto changesFixedKey = [&](const KeyLayout& key) {
    return key.Fixed && key.ValueOf(record) != key.ValueOf(CurrentRecord());
  };
  if (std::ranges::any_of(Stat().Keys, changesFixedKey)) return Status::KeyNotModifiable;

  const Status status = manager_.store_.Update(stored_, current_.Record, record);
  if (status == Status::Ok) {
    JoinTransaction();
    // Place keeps the value of the read: after "B" becomes "X", GetNext along the same key still
    // goes on from "B".
    current_.Record.Bytes = record;
    ReleaseLockOnCurrent();
  }
  return status;
}

Status KeyedFile::Delete() {
  if (const Status status = CheckChange(); status != Status::Ok) return status;
  const Status status = manager_.store_.Delete(stored_, current_.Record);
  if (status == Status::Ok) {
    JoinTransaction();
    // The bytes and the place stay for later steps, while CheckChange refuses a second change.
    current_.Deleted = true;
    ReleaseLockOnCurrent();
  }
  return status;
}

void KeyedFile::Unlock() {
  ReplaceLock(lock_, std::nullopt);
  ReplaceLock(transactionLock_, std::nullopt);
}

Status KeyedFile::Recreate() {
  if (const Status status = CheckWrite(); status != Status::Ok) return status;
  const Status status = manager_.store_.Create(stored_.Path, stored_.Layout, stored_.OwnerHash);
  if (status == Status::Ok) {
    JoinTransaction();
    current_ = {};
    Unlock();
  }
  return status;
}

bool KeyedFile::HasKey(int keyNumber) const {
  return keyNumber >= 0 && keyNumber < std::ssize(Stat().Keys);
}

KeyPlace KeyedFile::StartOf(Operation operation, int keyNumber, std::string_view keyValue) const {
  const KeyLayout& key = Stat().Keys[keyNumber];
  if (IsStep(operation)) {
    if (keyNumber == current_.KeyNumber) return current_.Place;
    return {key.ValueOf(CurrentRecord()), GetPosition()};
  }
  if (operation == Operation::GetFirst) return {"", KeyPlace::BeforeAll};
  if (operation == Operation::GetLast) {
    // No value of this length sorts above one of \xFF bytes, since strings compare as unsigned
    // bytes. AfterAll lets a record with just that value be found.
    return {std::string(key.Length(), '\xFF'), KeyPlace::AfterAll};
  }
  std::string value(keyValue);
  // On a key of 4 bytes, "AB" gets two blanks at its end; a value that is too long is cut.
  value.resize(key.Length(), ' ');
  // AfterAll makes the backward search meet the last of equal values, BeforeAll makes a forward
  // one meet the first.
  return {std::move(value),
          operation == Operation::GetLessOrEqual ? KeyPlace::AfterAll : KeyPlace::BeforeAll};
}

Status KeyedFile::Checked(Status read) const {
  // ValueOf may be called on found_ only after this check: on a record too short for its key,
  // substr could throw.
  return read == Status::Ok && !Stat().Admits(found_.Bytes) ? Status::DamagedFile : read;
}

Status KeyedFile::CheckWrite() const {
  const bool readOnly =
      mode_ == OpenMode::ReadOnly || manager_.transaction_ == TransactionKind::Snapshot;
  return readOnly ? Status::AccessDenied : Status::Ok;
}

Status KeyedFile::CheckChange() const {
  if (const Status status = CheckWrite(); status != Status::Ok) return status;
  return GetPosition() == 0 || current_.Deleted ? Status::NoCurrentRecord : Status::Ok;
}

void KeyedFile::MakeCurrent(int keyNumber) {
  // Must come before the swap, or a rollback would restore the new record.
  JoinTransaction();
  std::swap(current_.Record, found_);
  current_.KeyNumber = keyNumber;
  current_.Place = {Stat().Keys[keyNumber].ValueOf(CurrentRecord()), GetPosition()};
  current_.Deleted = false;
}

bool KeyedFile::HasLockOn(RecordPosition position) const {
  return lock_ == position || transactionLock_ == position;
}

void KeyedFile::KeepLock(RecordPosition position) {
  // In a transaction lock_ stays as it is. With 3 locked before and 8 locked inside, a commit lets
  // go of both, while a rollback lets go of 8 and keeps 3, as it was before.
  lockEndsWithCommit_ = manager_.transaction_.has_value();
  ReplaceLock(manager_.transaction_ ? transactionLock_ : lock_, position);
}

void KeyedFile::ReplaceLock(std::optional<RecordPosition>& lock,
                            std::optional<RecordPosition> position) {
  // The slot is changed before HoldsLock is asked, and the store's lock is given up only if it is
  // not needed elsewhere under the manager.
  const auto previous = std::exchange(lock, position);
  if (previous && !manager_.HoldsLock(stored_, *previous)) {
    manager_.store_.Unlock(stored_, *previous);
  }
}

void KeyedFile::ReleaseLockOnCurrent() {
  // A lock on some other record outlives the change. In a transaction the release waits for the
  // commit, since a rollback undoes the change.
  if (lock_ != GetPosition()) return;
  lockEndsWithCommit_ = manager_.transaction_.has_value();
  if (!manager_.transaction_) Unlock();
}

void KeyedFile::JoinTransaction() {
  if (manager_.transaction_ && !beforeTransaction_) beforeTransaction_ = current_;
}

void KeyedFile::EndTransaction(bool committed) {
  if (!committed && beforeTransaction_) current_ = std::move(*beforeTransaction_);
  beforeTransaction_.reset();
  ReplaceLock(transactionLock_, std::nullopt);
  // The exchange stands first so that the flag is cleared after a rollback too.
  if (std::exchange(lockEndsWithCommit_, false) && committed) Unlock();
}

}  // namespace podesk
