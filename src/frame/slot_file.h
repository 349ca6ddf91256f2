#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "frame/file_slot_table.h"

namespace podesk {

class Frame;

// The keyed file in a slot. A light handle: copies share the file and its current record.
//
// Every call goes through the frame's status screening, so lock waits, conflicts and failures are
// dealt with before it returns. A record that is returned lives in the slot's buffer and lasts
// until the next read of that slot; a read that finds nothing leaves it as it was.
class SlotFile {
 public:
  class Range;

  SlotFile(Frame& frame, Slot slot);

  const std::string& Name() const { return entry_->SlotFileName; }
  std::string Path() const;
  const FileLayout& Layout() const;
  std::int64_t Count() const;

  // Ok, KeyNotFound, NoCurrentRecord or EndOfFile.
  Status Get(Operation operation, int keyNumber, std::string_view keyValue = {},
             Lock lock = Lock::No) const;
  // As Get, giving the record or null.
  const Record* Read(Operation operation, int keyNumber, std::string_view keyValue = {},
                     Lock lock = Lock::No) const;
  // Get equal.
  const Record* Find(std::string_view keyValue, int keyNumber = 0, Lock lock = Lock::No) const;
  const Record* FindLocked(std::string_view keyValue) const { return Find(keyValue, 0, Lock::Yes); }
  // Null when the record has been deleted.
  const Record* GetDirect(RecordPosition position, int keyNumber = 0, Lock lock = Lock::No) const;

  // The records whose key begins with `prefix`, in key order. The loop's body may update or delete
  // the record, but not read or insert in this slot.
  Range Matching(std::string_view prefix, Lock lock = Lock::No, int keyNumber = 0) const;
  // The same from `start` to the end of the key.
  Range From(std::string_view start, int keyNumber = 0, Lock lock = Lock::No) const;
  // Copies of the matching records.
  std::vector<Record> ReadAll(std::string_view prefix = {}, int keyNumber = 0) const;

  const Record& Current() const { return entry_->SlotRecordBuffer; }
  // The value by which the current record was reached.
  std::string_view CurrentKey() const;
  // 0 without a current record.
  RecordPosition GetPosition() const;

  // Ok, DuplicateKey, NoCurrentRecord or KeyNotModifiable. Outside a unit also Conflict, about
  // which the user has then been told. Update and delete act on the current record.
  Status TryInsert(const Record& record) const;
  Status TryUpdate(const Record& record) const;
  Status TryDelete() const;

  // For writes that cannot be refused: any status but Ok is a fatal error.
  void Insert(const Record& record) const;
  void Update(const Record& record) const;
  void Delete() const;

  // Does nothing when the slot is closed.
  void Unlock() const;

  // As FindLocked, except that a lock which stays refused after the silent retries is not put to
  // the user but returned as RecordLocked.
  Status TryLock(std::string_view keyValue) const;

  // Empties the file by creating it anew, and leaves it open. False when that is refused, as it is
  // while another workstation has the file open.
  bool Recreate() const;

 private:
  KeyedFile& Keyed() const;
  void Insist(Operation operation, Status status) const;
  const Record* TakeRecord(Status status) const;

  Frame* frame_;
  Slot slot_;
  FileSlot* entry_;
};

class SlotFile::Range {
 public:
  class Iterator {
   public:
    explicit Iterator(Range& range) : range_(&range) {}

    const Record& operator*() const { return range_->file_.Current(); }
    void operator++() { range_->Read(Operation::GetNext); }
    bool operator==(std::default_sentinel_t /*end*/) const { return range_->ended_; }

   private:
    Range* range_;
  };

  Range(SlotFile file, int keyNumber, std::string_view start, std::string_view prefix, Lock lock)
      : file_(file), keyNumber_(keyNumber), start_(start), prefix_(prefix), lock_(lock) {}

  Iterator begin();
  static std::default_sentinel_t end() { return {}; }

 private:
  void Read(Operation operation);

  SlotFile file_;
  int keyNumber_;
  std::string start_, prefix_;
  Lock lock_;
  bool ended_ = false;
};

}  // namespace podesk
