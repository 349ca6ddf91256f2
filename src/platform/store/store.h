#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/file_layout.h"
#include "platform/store/status.h"

namespace podesk {

// Names a record of a file for as long as it exists. Positions count from 1, grow with every
// insert and are never used twice, unless the file is created anew.
using RecordPosition = std::uint32_t;

struct StoredFile {
  std::int64_t Id = 0;
  std::string Path;
  FileLayout Layout;
  std::string OwnerHash;  // Empty for a file without an owner name.
};

struct StoredRecord {
  RecordPosition Position = 0;
  std::string Bytes;
};

// A place in the order of a key, which is by value and then by position. No record need be there.
struct KeyPlace {
  std::string Value;
  std::int64_t Position = 0;

  static constexpr std::int64_t BeforeAll = 0;
  static constexpr std::int64_t AfterAll = std::int64_t{1} << 32;

  auto operator<=>(const KeyPlace&) const = default;
};

// What opening a store does when the database has not been set up.
enum class IfMissing { Fail, Create };

enum class Direction { Forward, Backward };

enum class TransactionKind {
  Unit,      // Writes all or nothing, as if no other unit ran at the same time.
  Snapshot,  // Reads one state of all files and holds up no writer.
};

// One workstation's connection to the database that holds a company's keyed files.
//
// Outside a transaction each call stands alone and is durable when it returns. The caller, the
// RecordManager, passes only valid layouts, records and key numbers, opens a file at most once,
// asks for no lock that it holds, and does not nest transactions. Any call may fail with IoError,
// DamagedFile, DiskFull, AccessDenied, FileLocked, Deadlock or ServerLost; a transaction in which
// that happened can only be rolled back.
class Store {
 public:
  virtual ~Store() = default;

  // Makes the file, or empties it. CreateRefused while another workstation has it open. If this
  // one has, the layout stays the same and the file stays open.
  virtual Status Create(std::string_view path, const FileLayout& layout,
                        std::string_view ownerHash) = 0;
  // FileNotFound.
  virtual Status Open(std::string_view path, StoredFile& file) = 0;
  virtual void Close(const StoredFile& file) = 0;
  virtual Status Count(const StoredFile& file, std::int64_t& count) = 0;

  // The nearest record beyond `from` on that key. EndOfFile.
  virtual Status Seek(const StoredFile& file, int keyNumber, Direction direction,
                      const KeyPlace& from, StoredRecord& found) = 0;
  // The record with the lowest position above `after`. EndOfFile.
  virtual Status Step(const StoredFile& file, RecordPosition after, StoredRecord& found) = 0;

  // DuplicateKey, which like every refusal below leaves a transaction usable.
  virtual Status Insert(const StoredFile& file, std::string_view bytes,
                        RecordPosition& position) = 0;
  // RecordLocked when another workstation holds the record's lock, Conflict when the record is no
  // longer as it was read, DuplicateKey.
  virtual Status Update(const StoredFile& file, const StoredRecord& asRead,
                        std::string_view bytes) = 0;
  // RecordLocked, Conflict.
  virtual Status Delete(const StoredFile& file, const StoredRecord& asRead) = 0;

  // Never waits: RecordLocked. A lock outlasts transactions and dies with the workstation.
  virtual Status Lock(const StoredFile& file, RecordPosition position) = 0;
  virtual void Unlock(const StoredFile& file, RecordPosition position) = 0;

  virtual Status Begin(TransactionKind kind) = 0;
  // After a failure the transaction must still be rolled back.
  virtual Status Commit() = 0;
  virtual void Rollback() = 0;
};

// For a store that is in no transaction: runs `write` as one, and gives its status.
template <typename Write>
Status RunAsUnit(Store& store, Write write) {
  Status status = store.Begin(TransactionKind::Unit);
  if (status != Status::Ok) return status;
  status = write();
  if (status == Status::Ok) status = store.Commit();
  if (status != Status::Ok) store.Rollback();
  return status;
}

}  // namespace podesk
