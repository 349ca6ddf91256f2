/*
 * Carries out record operations on the file in one slot. Reads and writes are passed as callbacks
 * to Frame::CallRecordManager, together with a description of the call, and on Ok TakeRecord
 * copies the file's current record into the slot's buffer. Insist turns any other status into a
 * fatal error for callers that accept no refusal. Range builds on Get and GetDirect to walk the
 * keys in order.
 */
#include "frame/slot_file.h"

#include "frame/frame.h"

namespace podesk {

SlotFile::SlotFile(Frame& frame, Slot slot)
    : frame_(&frame), slot_(slot), entry_(&frame.Entry(slot)) {}

std::string SlotFile::Path() const { return Join(entry_->SlotDirectory, '\\', Name()); }

const FileLayout& SlotFile::Layout() const { return Keyed().Stat(); }

std::int64_t SlotFile::Count() const {
  std::int64_t count = 0;
  Insist(Operation::Stat,
         frame_->CallRecordManager({slot_, Operation::Stat}, [&] { return Keyed().Count(count); }));
  return count;
}

Status SlotFile::Get(Operation operation, int keyNumber, std::string_view keyValue,
                     Lock lock) const {
  const Status status =
      frame_->CallRecordManager({slot_, operation, keyNumber, keyValue, lock},
                                [&] { return Keyed().Get(operation, keyNumber, keyValue, lock); });
  TakeRecord(status);
  return status;
}

const Record* SlotFile::Read(Operation operation, int keyNumber, std::string_view keyValue,
                             Lock lock) const {
  return Get(operation, keyNumber, keyValue, lock) == Status::Ok ? &Current() : nullptr;
}

const Record* SlotFile::Find(std::string_view keyValue, int keyNumber, Lock lock) const {
  return Read(Operation::GetEqual, keyNumber, keyValue, lock);
}

const Record* SlotFile::GetDirect(RecordPosition position, int keyNumber, Lock lock) const {
  return TakeRecord(
      frame_->CallRecordManager({slot_, Operation::GetDirect, keyNumber, {}, lock}, [&] {
        // Translated inside the callback, so that the frame is given the ordinary not-found status
        // for a position that no longer holds a record.
        const Status status = Keyed().GetDirect(position, keyNumber, lock);
        return status == Status::InvalidPosition ? Status::KeyNotFound : status;
      }));
}

// Start and prefix are the same text: the walk begins at the first key not below it and ends at
// the first that does not begin with it.
SlotFile::Range SlotFile::Matching(std::string_view prefix, Lock lock, int keyNumber) const {
  return {*this, keyNumber, prefix, prefix, lock};
}

// Every key begins with the empty prefix, so this walk ends only when a read gives a status other
// than Ok.
SlotFile::Range SlotFile::From(std::string_view start, int keyNumber, Lock lock) const {
  return {*this, keyNumber, start, {}, lock};
}

std::vector<Record> SlotFile::ReadAll(std::string_view prefix, int keyNumber) const {
  std::vector<Record> records;
  frame_->ReadSnapshot([&] {
    // Copies are needed because the walk reuses one slot buffer for all its records.
    for (const Record& record : Matching(prefix, Lock::No, keyNumber)) records.push_back(record);
  });
  return records;
}

std::string_view SlotFile::CurrentKey() const { return Keyed().CurrentKey(); }

RecordPosition SlotFile::GetPosition() const { return Keyed().GetPosition(); }

Status SlotFile::TryInsert(const Record& record) const {
  const Status status = frame_->CallRecordManager({slot_, Operation::Insert},
                                                  [&] { return Keyed().Insert(record.Bytes()); });
  TakeRecord(status);
  return status;
}

Status SlotFile::TryUpdate(const Record& record) const {
  const Status status = frame_->CallRecordManager({slot_, Operation::Update, 0, CurrentKey()},
                                                  [&] { return Keyed().Update(record.Bytes()); });
  TakeRecord(status);
  return status;
}

// Does not touch the slot's buffer, so Current still gives the deleted record's bytes afterwards.
Status SlotFile::TryDelete() const {
  return frame_->CallRecordManager({slot_, Operation::Delete, 0, CurrentKey()},
                                   [&] { return Keyed().Delete(); });
}

void SlotFile::Insert(const Record& record) const { Insist(Operation::Insert, TryInsert(record)); }

void SlotFile::Update(const Record& record) const { Insist(Operation::Update, TryUpdate(record)); }

void SlotFile::Delete() const { Insist(Operation::Delete, TryDelete()); }

void SlotFile::Unlock() const {
  // Tests the pointer itself, since Keyed would report a closed slot as a fatal error.
  if (entry_->Keyed) entry_->Keyed->Unlock();
}

Status SlotFile::TryLock(std::string_view keyValue) const {
  const Status status = frame_->CallRecordManager(
      {.FileSlot = slot_,
       .Action = Operation::GetEqual,
       .KeyBuffer = keyValue,
       .Locking = Lock::Yes,
       .ReturnsRefusedLock = true},
      [&] { return Keyed().Get(Operation::GetEqual, 0, keyValue, Lock::Yes); });
  TakeRecord(status);
  return status;
}

bool SlotFile::Recreate() const {
  bool refused = false;
  // A refusal leaves the callback as Ok, so that neither the frame nor Insist treats it as a
  // failure; the flag carries it to the caller.
  Insist(Operation::Create, frame_->CallRecordManager({slot_, Operation::Create}, [&] {
    const Status status = Keyed().Recreate();
    refused = status == Status::CreateRefused;
    return refused ? Status::Ok : status;
  }));
  return !refused;
}

// The dereference depends on Insist not returning when the slot is closed.
KeyedFile& SlotFile::Keyed() const {
  if (!entry_->Keyed) Insist(Operation::Stat, Status::FileNotOpen);
  return *entry_->Keyed;
}

void SlotFile::Insist(Operation operation, Status status) const {
  if (status != Status::Ok) frame_->ReportFatalRecordError({slot_, operation}, status);
}

// Any status but Ok returns before the copy, which is why a failed read leaves the previous record
// in the buffer.
const Record* SlotFile::TakeRecord(Status status) const {
  if (status != Status::Ok) return nullptr;
  entry_->SlotRecordBuffer.Assign(entry_->Keyed->CurrentRecord());
  return &Current();
}

// Brings start_ to the full key length with zero bytes, the lowest there are: "12" for an 8-byte
// key becomes "12" and six zeros. prefix_ stays unpadded, as the keys are compared with it. The
// first read happens here, so an empty range is already ended before the loop's body runs.
SlotFile::Range::Iterator SlotFile::Range::begin() {
  // Padded with blanks, the start would lie behind keys that go on with a lower character.
  start_.resize(file_.Layout().Keys.at(keyNumber_).Length(), '\0');
  Read(Operation::GetGreaterOrEqual);
  return Iterator(*this);
}

void SlotFile::Range::Read(Operation operation) {
  // The lock is taken second, so that the record behind the range is never waited for.
  do {
    // The status is tested first, so the key is looked at only after a successful read. If the
    // record is deleted before the locking read, GetDirect gives null and the loop goes on to the
    // next one.
    ended_ = file_.Get(operation, keyNumber_, start_) != Status::Ok ||
             !file_.CurrentKey().starts_with(prefix_);
    operation = Operation::GetNext;
  } while (!ended_ && lock_ == Lock::Yes &&
           file_.GetDirect(file_.GetPosition(), keyNumber_, Lock::Yes) == nullptr);
}

}  // namespace podesk
