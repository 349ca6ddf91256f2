/*
 * Keeps keyed files in one SQLite database: a catalogue row gives a file its id, layout and owner
 * hash, and a table named after that id holds the records. Opening a file reads the row, takes a
 * shared lock and builds the file's statements, which later calls find by id, so a file must be
 * open before it is read or written. Record locks and the sign of a waiting writer live in the
 * lock file, apart from SQLite's own locking. Queries stay open between reads only inside a
 * transaction, and SQLite's result codes become a Status in one place.
 */
#include "platform/store/sqlite_store.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/store/lock_file.h"
#include "platform/store/sqlite_table.h"
#include "platform/store/stored_names.h"

namespace podesk {
namespace {

// The cache, in KB, grows only with use. A report through the sort index jumps about the files,
// and with less than this reads most pages of a large company several times.
constexpr const char* ConnectionSetUp = "PRAGMA synchronous = FULL; PRAGMA cache_size = -32000";
// Can run again on a database that is already set up. The ON CONFLICT clause in Replace relies on
// the UNIQUE path.
constexpr const char* DatabaseSetUp =
    "PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS catalogue (id INTEGER PRIMARY KEY, path BLOB NOT NULL UNIQUE,"
    " layout BLOB NOT NULL, owner_hash BLOB NOT NULL)";

// Shared by all who are waiting to write. No file has this lock number.
constexpr std::int64_t WaitingLock = 0;
constexpr std::chrono::microseconds LookInterval{400};

// SQLite's own handler backs off to long sleeps, in which a workstation that writes unit after
// unit would always get in first. This one looks often, for about half a second, and lets that
// workstation know that it is waiting.
int WaitForWriter(void* lockFile, int attempts) {
  constexpr int Patience = 1000;
  // SQLite counts the calls for one wait from 0, so this gives up after 1000 sleeps of 400
  // microseconds, 0.4 seconds plus overhead. The 0 makes SQLite return SQLITE_BUSY, which ToStatus
  // reports as FileLocked.
  if (attempts >= Patience) return 0;
  auto& locks = *static_cast<LockFile*>(lockFile);
  locks.TryShared(WaitingLock);
  std::this_thread::sleep_for(LookInterval);
  locks.Release(WaitingLock);
  return 1;
}

class SqliteStore final : public Store {
 public:
  SqliteStore(const std::string& name, IfMissing ifMissing, LockFile locks)
      : locks_(std::move(locks)), database_(Connect(name), sqlite3_close) {
    sqlite3_busy_handler(database_.get(), WaitForWriter, &locks_);
    // ToStatus needs the extended codes to tell a duplicate key from a failed CHECK.
    sqlite3_extended_result_codes(database_.get(), 1);
    Status status = Execute(ConnectionSetUp);
    if (status == Status::Ok && ifMissing == IfMissing::Create) status = Execute(DatabaseSetUp);
    // Fails when there is no catalogue, so with IfMissing::Fail a database that was not set up is
    // refused here and not at the first Open.
    if (status == Status::Ok) status = Execute("SELECT count(*) FROM catalogue");
    if (status != Status::Ok) {
      throw std::runtime_error("cannot use the database " + name + ": " + Advice(status));
    }
  }

  Status Create(std::string_view path, const FileLayout& layout,
                std::string_view ownerHash) override {
    // The catalogue row and the new table must appear together, so outside a transaction the two
    // writes get a unit of their own.
    const auto replace = [&] { return Replace(path, layout, ownerHash); };
    return inTransaction_ ? replace() : RunAsUnit(*this, replace);
  }

  Status Open(std::string_view path, StoredFile& file) override {
    if (const Status status = Describe(path, file); status != Status::Ok) return status;
    // The lock number comes from the id, so the catalogue is read first. For id 3 it is 3 << 32,
    // and record 7 of that file has 3 << 32 | 7. While this lock is held, Create on another
    // workstation is refused.
    if (!locks_.TryShared(LockNumber(file))) return Status::FileLocked;
    tables_.try_emplace(file.Id, database_.get(), file);
    return Status::Ok;
  }

  void Close(const StoredFile& file) override {
    tables_.erase(file.Id);
    locks_.Release(LockNumber(file));
  }

  Status Count(const StoredFile& file, std::int64_t& count) override {
    return ToStatus(Table(file).Count(count));
  }

  Status Seek(const StoredFile& file, int keyNumber, Direction direction, const KeyPlace& from,
              StoredRecord& found) override {
    SqliteTable& table = Table(file);
    return AfterRead(table, table.Seek(keyNumber, direction, from, found));
  }

  Status Step(const StoredFile& file, RecordPosition after, StoredRecord& found) override {
    SqliteTable& table = Table(file);
    return AfterRead(table, table.Step(after, found));
  }

  Status Insert(const StoredFile& file, std::string_view bytes, RecordPosition& position) override {
    if (TransactionBroken()) return Status::IoError;
    const Status status = ToStatus(Table(file).Insert(bytes));
    // Has a meaning only when the status is Ok: a refused insert leaves SQLite's last row id as it
    // was, so this is then the position of an earlier insert.
    position = static_cast<RecordPosition>(sqlite3_last_insert_rowid(database_.get()));
    return status;
  }

  Status Update(const StoredFile& file, const StoredRecord& asRead,
                std::string_view bytes) override {
    return Change(file, asRead, [&] { return Table(file).Update(asRead, bytes); });
  }

  Status Delete(const StoredFile& file, const StoredRecord& asRead) override {
    return Change(file, asRead, [&] { return Table(file).Delete(asRead); });
  }

  Status Lock(const StoredFile& file, RecordPosition position) override {
    return locks_.TryExclusive(LockNumber(file, position)) ? Status::Ok : Status::RecordLocked;
  }

  void Unlock(const StoredFile& file, RecordPosition position) override {
    locks_.Release(LockNumber(file, position));
  }

  Status Begin(TransactionKind kind) override {
    if (kind == TransactionKind::Unit && locks_.HeldByAnother(WaitingLock)) {
      // A waiter holds the lock while it sleeps for 400 microseconds between looks, so 800 should
      // let it look at least once before this workstation asks again.
      std::this_thread::sleep_for(2 * LookInterval);
    }
    // A snapshot is of the moment of its first read.
    const Status status =
        Execute(kind == TransactionKind::Unit ? "BEGIN IMMEDIATE" : "BEGIN; PRAGMA schema_version");
    if (status != Status::Ok) Rollback();
    inTransaction_ = status == Status::Ok;
    return status;
  }

  Status Commit() override {
    // A query still open would keep the connection reading the old state after the commit.
    EndReading();
    const Status status = Execute("COMMIT");
    inTransaction_ = status != Status::Ok;
    return status;
  }

  void Rollback() override {
    EndReading();
    // The result is ignored because SQLite may already have rolled back by itself, and ROLLBACK
    // then fails with nothing left to undo.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
  }

 private:
  static sqlite3* Connect(const std::string& name) {
    sqlite3* database = nullptr;
    // A failure shows in the first statement.
    sqlite3_open_v2(name.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    return database;
  }

  std::string Advice(Status failure) const {
    if (failure == Status::DiskFull) return "the disk is full; make room on it and try again";
    return std::string(sqlite3_errmsg(database_.get())) +
           "; check its permissions, or restore it from a backup";
  }

  SqliteTable& Table(const StoredFile& file) { return tables_.at(file.Id); }

  Status Describe(std::string_view path, StoredFile& file) {
    SqliteStatement entry(database_.get(),
                          "SELECT id, layout, owner_hash FROM catalogue WHERE path = ?");
    const int code = entry.Start(path);
    if (code != SQLITE_ROW) return code == SQLITE_DONE ? Status::FileNotFound : ToStatus(code);
    auto layout = DecodeLayout(std::string(entry.Bytes(1)));
    if (!layout) return Status::DamagedFile;
    file = {entry.Integer(0), std::string(path), std::move(*layout), std::string(entry.Bytes(2))};
    return Status::Ok;
  }

  Status Replace(std::string_view path, const FileLayout& layout, std::string_view ownerHash) {
    if (TransactionBroken()) return Status::IoError;
    EndReading();  // No table can be dropped while a query is open.
    StoredFile file;
    const Status known = Describe(path, file);
    if (known == Status::Ok && locks_.HeldByAnother(LockNumber(file))) return Status::CreateRefused;
    if (known != Status::Ok && known != Status::FileNotFound) return known;

    // A known path keeps its row, and with it the id, table name and lock numbers that an open
    // file uses. Only a new row sets the last insert id, hence the test below.
    SqliteStatement enter(database_.get(),
                          "INSERT INTO catalogue (path, layout, owner_hash) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (path) DO UPDATE SET layout = ?2, owner_hash = ?3");
    const Status entered = ToStatus(enter.Start(path, EncodeLayout(layout), ownerHash));
    if (entered != Status::Ok) return entered;
    if (known == Status::FileNotFound) file.Id = sqlite3_last_insert_rowid(database_.get());
    file.Layout = layout;
    return Execute(SqliteTable::CreationScript(file).c_str());
  }

  template <typename Write>
  Status Change(const StoredFile& file, const StoredRecord& asRead, Write write) {
    if (TransactionBroken()) return Status::IoError;
    if (locks_.HeldByAnother(LockNumber(file, asRead.Position))) return Status::RecordLocked;
    const Status status = ToStatus(write());
    // The write names the record as it was read, so no changed row means that it was altered or
    // deleted since. After a failed write the count would still be that of an earlier one.
    const bool missed = status == Status::Ok && sqlite3_changes(database_.get()) == 0;
    return missed ? Status::Conflict : status;
  }

  Status AfterRead(SqliteTable& table, int code) {
    // Outside a transaction an open query would hold on to an old state of the database. The
    // record has been copied to the caller by now.
    if (!inTransaction_) table.EndReading();
    return code == SQLITE_DONE ? Status::EndOfFile : ToStatus(code);
  }

  void EndReading() {
    for (auto& [id, table] : tables_) table.EndReading();
  }

  // After some errors SQLite rolls back by itself; a further write would then stand alone.
  bool TransactionBroken() const {
    return inTransaction_ && sqlite3_get_autocommit(database_.get()) != 0;
  }

  Status Execute(const char* sql) {
    return ToStatus(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
  }

  static Status ToStatus(int code) {
    // The low byte of an extended code is the basic one: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    switch (code & 0xFF) {
      case SQLITE_OK:
      case SQLITE_ROW:
      case SQLITE_DONE: return Status::Ok;
      case SQLITE_CONSTRAINT:  // The only other constraint is the end of the positions.
        return code == SQLITE_CONSTRAINT_UNIQUE ? Status::DuplicateKey : Status::DiskFull;
      case SQLITE_BUSY:
      case SQLITE_PROTOCOL: return Status::FileLocked;
      case SQLITE_FULL: return Status::DiskFull;
      case SQLITE_READONLY:
      case SQLITE_PERM: return Status::AccessDenied;
      case SQLITE_CORRUPT:
      case SQLITE_NOTADB: return Status::DamagedFile;
      case SQLITE_IOERR: return OutOfSpace() ? Status::DiskFull : Status::IoError;
      default: return Status::IoError;
    }
  }

  // SQLite takes a used-up quota or size limit for an I/O error. Its sqlite3_system_errno is a copy
  // of errno that a failed commit does not bring up to date.
  static bool OutOfSpace() { return errno == ENOSPC || errno == EDQUOT || errno == EFBIG; }

  LockFile locks_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_;
  // Declared after database_ so that the statements are finalized before sqlite3_close, which
  // refuses while one is left. A map does not move its entries, whose open queries point to their
  // own statements.
  std::map<std::int64_t, SqliteTable> tables_;
  bool inTransaction_ = false;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& database, IfMissing ifMissing) {
  // Made here because SQLite would withhold the group's write permission whatever the umask.
  if (ifMissing == IfMissing::Create && !std::filesystem::exists(database)) {
    if (const auto error = FileDescriptor().Open(database, O_WRONLY | O_CREAT)) {
      throw std::system_error(error, "cannot create " + database.string());
    }
  }
  // An absolute name starts with a slash, so a file that is called ":memory:" is not taken for
  // SQLite's database in memory.
  return std::make_unique<SqliteStore>(std::filesystem::absolute(database).string(), ifMissing,
                                       LockFile(database.string() + "-locks"));
}

std::unique_ptr<Store> OpenMemoryStore() {
  return std::make_unique<SqliteStore>(":memory:", IfMissing::Create, LockFile());
}

}  // namespace podesk
