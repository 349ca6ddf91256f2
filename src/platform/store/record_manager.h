#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.h"
#include "platform/store/suite_path.h"

namespace podesk {

// The numbers by which error windows name what failed.
enum class Operation {
  Open = 0,
  Close = 1,
  Insert = 2,
  Update = 3,
  Delete = 4,
  GetEqual = 5,
  GetNext = 6,
  GetPrevious = 7,
  GetGreaterOrEqual = 9,
  GetLessOrEqual = 11,
  GetFirst = 12,
  GetLast = 13,
  Create = 14,
  Stat = 15,
  SetDirectory = 17,
  GetDirectory = 18,
  BeginTransaction = 19,
  EndTransaction = 20,
  GetPosition = 22,
  GetDirect = 23,
  StepNext = 24,
  Unlock = 27,
};

// Added to the number of a read: take the record's lock, without waiting for it.
enum class Lock { No = 0, Yes = 200 };

enum class OpenMode { Normal = 0, ReadOnly = -2 };

class RecordManager;

// An open keyed file with its current record. Closes the file when it is destroyed.
//
// A call that fails changes nothing, the current record included. The file holds at most one
// record lock: a new one replaces it once granted. An update or delete of the locked record
// releases it. A lock that a transaction found in place is replaced or released only by its commit,
// so that a unit that is run again still has it.
class KeyedFile {
 public:
  KeyedFile(const KeyedFile&) = delete;
  KeyedFile& operator=(const KeyedFile&) = delete;
  ~KeyedFile();

  const FileLayout& Stat() const { return stored_.Layout; }
  Status Count(std::int64_t& count);

  // One of the seven reads along a key. `keyValue` is cut or padded with blanks to the key's
  // length. Next and previous go on from where the current record was read, also after it has been
  // updated or deleted.
  Status Get(Operation operation, int keyNumber, std::string_view keyValue = {},
             Lock lock = Lock::No);
  Status GetDirect(RecordPosition position, int keyNumber, Lock lock = Lock::No);

  // Reads in stored order, from the first record in a file just opened.
  Status StepNext();

  Status Insert(std::string_view record);
  // Conflict when the current record has changed since it was read.
  Status Update(std::string_view record);
  Status Delete();
  void Unlock();

  // Creates the file anew from its own layout, and so empties it. CreateRefused while another
  // workstation has it open.
  Status Recreate();

  std::string_view CurrentRecord() const { return current_.Record.Bytes; }
  // The value by which the current record was reached.
  std::string_view CurrentKey() const { return current_.Place.Value; }
  // 0 without a current record.
  RecordPosition GetPosition() const { return current_.Record.Position; }

 private:
  friend class RecordManager;

  struct Currency {
    StoredRecord Record;
    int KeyNumber = 0;
    KeyPlace Place;
    bool Deleted = false;
  };

  KeyedFile(RecordManager& manager, const StoredFile& stored, OpenMode mode);

  bool HasKey(int keyNumber) const;
  KeyPlace StartOf(Operation operation, int keyNumber, std::string_view keyValue) const;
  template <typename Find>
  Status Read(int keyNumber, Lock lock, Find find);
  Status Checked(Status read) const;
  Status CheckWrite() const;
  Status CheckChange() const;
  void MakeCurrent(int keyNumber);
  bool HasLockOn(RecordPosition position) const;
  void KeepLock(RecordPosition position);
  void ReplaceLock(std::optional<RecordPosition>& lock, std::optional<RecordPosition> position);
  void ReleaseLockOnCurrent();
  void JoinTransaction();
  void EndTransaction(bool committed);

  RecordManager& manager_;
  const StoredFile& stored_;
  OpenMode mode_;
  Currency current_;
  StoredRecord found_;
  std::optional<RecordPosition> lock_;             // Taken outside a transaction.
  std::optional<RecordPosition> transactionLock_;  // Taken in this one.
  bool lockEndsWithCommit_ = false;
  std::optional<Currency> beforeTransaction_;
};

// One workstation's way to the company's keyed files. Its files must be closed before it is
// destroyed.
class RecordManager {
 public:
  explicit RecordManager(Store& store) : store_(store) {}
  RecordManager(const RecordManager&) = delete;
  RecordManager& operator=(const RecordManager&) = delete;

  // Makes the file, or empties it. CreateRefused while any workstation has it open.
  Status Create(std::string_view path, const FileLayout& layout, const std::string& ownerName = {});
  Status Open(std::string_view path, std::unique_ptr<KeyedFile>& file,
              OpenMode mode = OpenMode::Normal, const std::string& ownerName = {});
  // Ok or FileNotFound, unless the store fails.
  Status TestFileExists(std::string_view path);

  // The directory in which a path without drive or leading backslash lies.
  Status SetDirectory(std::string_view path);
  // That directory without its drive.
  std::string GetDirectory() const { return directory_.substr(HomeDrive.size()); }

  // Locks taken in a transaction end with it. A rollback, and a commit that fails, also put the
  // current record of every file back as it was at the start. A file that the transaction made
  // must not be used after its rollback.
  Status Begin(TransactionKind kind);
  Status Commit();
  void Rollback();
  std::optional<TransactionKind> Transaction() const { return transaction_; }

 private:
  friend class KeyedFile;

  void Closed(const KeyedFile& file);
  bool HoldsLock(const StoredFile& file, RecordPosition position) const;
  void EndTransaction(bool committed);

  Store& store_;
  std::string directory_{HomeDrive};
  std::map<std::string, StoredFile> storedFiles_;  // By canonical path.
  std::vector<KeyedFile*> openFiles_;
  std::optional<TransactionKind> transaction_;
};

// A transaction that is rolled back unless it is committed.
class ScopedTransaction {
 public:
  ScopedTransaction(RecordManager& records, TransactionKind kind)
      : records_(records), begun_(records.Begin(kind)) {}
  ScopedTransaction(const ScopedTransaction&) = delete;
  ScopedTransaction& operator=(const ScopedTransaction&) = delete;
  ~ScopedTransaction() {
    if (begun_ == Status::Ok) records_.Rollback();
  }

  Status Begun() const { return begun_; }
  Status Commit() { return begun_ == Status::Ok ? records_.Commit() : begun_; }

 private:
  RecordManager& records_;
  Status begun_;
};

}  // namespace podesk
