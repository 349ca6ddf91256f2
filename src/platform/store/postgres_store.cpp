// Writers take turns, as they do on SQLite: every unit begins by queueing for one advisory lock,
// and a write outside a unit is a unit of its own. So a unit runs alone, the server lets waiting
// units in by order of arrival, and what a unit has read stays true until it writes itself.
// Readers never ask for that lock.

#include "platform/store/postgres_store.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/store/postgres_address.h"
#include "platform/store/postgres_table.h"
#include "platform/store/stored_names.h"

namespace podesk {
namespace {

constexpr const char* SessionSetUp =
    "SET search_path = podesk;"
    // A commit is on disk when it returns, whatever the server's default.
    "SELECT set_config('synchronous_commit', 'on', false)"
    " WHERE current_setting('synchronous_commit') = 'off';"
    // A server that is merely busy says so before it would be taken for lost.
    "SET lock_timeout = '2s'; SET statement_timeout = '40s';"
    // A host that vanishes from the network gives up its locks within a minute.
    "SET tcp_keepalives_idle = 20; SET tcp_keepalives_interval = 10; SET tcp_keepalives_count = 3;"
    "SET tcp_user_timeout = '50s';"
    // Each statement has one good plan, along an index, whatever the statistics say of a file.
    "SET plan_cache_mode = force_generic_plan; SET enable_seqscan = off; SET enable_sort = off;"
    "SET enable_bitmapscan = off; SET max_parallel_workers_per_gather = 0; SET jit = off";

constexpr const char* DatabaseSetUp =
    "CREATE SCHEMA IF NOT EXISTS podesk;"
    "CREATE TABLE IF NOT EXISTS catalogue (id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " path bytea NOT NULL UNIQUE, layout bytea NOT NULL, owner_hash bytea NOT NULL)";

// No file has the lock number 0.
constexpr const char* BeginUnit =
    "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(0)";
// A snapshot is of the moment of its first query.
constexpr const char* BeginSnapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; SELECT 1";

class PostgresStore final : public Store {
 public:
  PostgresStore(const std::string& address, IfMissing ifMissing, std::chrono::milliseconds patience)
      : connection_(address, patience) {
    Insist(connection_.Execute(SessionSetUp));
    const Status catalogue = connection_.Execute("SELECT FROM catalogue LIMIT 1");
    if (catalogue != Status::DamagedFile) {
      Insist(catalogue);
    } else if (ifMissing == IfMissing::Create) {
      Insist(InUnit([&] { return connection_.Execute(DatabaseSetUp); }));
    } else {
      throw std::runtime_error(
          "the database holds no company that this role may use; check its address, or restore it "
          "from a backup");
    }
  }

  Status Create(std::string_view path, const FileLayout& layout,
                std::string_view ownerHash) override {
    return InUnit([&] { return Replace(path, layout, ownerHash); });
  }

  Status Open(std::string_view path, StoredFile& file) override {
    Status status = Describe(path, file);
    if (status != Status::Ok) return status;
    status =
        TryLock("SELECT pg_try_advisory_lock_shared($1)", LockNumber(file), Status::FileLocked);
    if (status == Status::Ok) tables_.try_emplace(file.Id, connection_, file);
    return status;
  }

  void Close(const StoredFile& file) override {
    tables_.erase(file.Id);
    Release({"SELECT pg_advisory_unlock_shared($1)", LockNumber(file)});
  }

  Status Count(const StoredFile& file, std::int64_t& count) override {
    return Table(file).Count(count);
  }

  Status Seek(const StoredFile& file, int keyNumber, Direction direction, const KeyPlace& from,
              StoredRecord& found) override {
    return Table(file).Seek(keyNumber, direction, from, HowToRead(), found);
  }

  Status Step(const StoredFile& file, RecordPosition after, StoredRecord& found) override {
    return Table(file).Step(after, HowToRead(), found);
  }

  Status Insert(const StoredFile& file, std::string_view bytes, RecordPosition& position) override {
    return InUnit([&] { return Table(file).Insert(bytes, position); });
  }

  Status Update(const StoredFile& file, const StoredRecord& asRead,
                std::string_view bytes) override {
    return InUnit([&] { return Table(file).Update(asRead, bytes); });
  }

  Status Delete(const StoredFile& file, const StoredRecord& asRead) override {
    return InUnit([&] { return Table(file).Delete(asRead); });
  }

  Status Lock(const StoredFile& file, RecordPosition position) override {
    return TryLock("SELECT pg_try_advisory_lock($1)", LockNumber(file, position),
                   Status::RecordLocked);
  }

  void Unlock(const StoredFile& file, RecordPosition position) override {
    Release({"SELECT pg_advisory_unlock($1)", LockNumber(file, position)});
  }

  Status Begin(TransactionKind kind) override {
    const Status status =
        connection_.Execute(kind == TransactionKind::Unit ? BeginUnit : BeginSnapshot);
    if (status != Status::Ok) Rollback();
    inTransaction_ = status == Status::Ok;
    return status;
  }

  Status Commit() override {
    // The server would roll it back and report success.
    if (connection_.InFailedTransaction()) return Status::IoError;
    EndTransaction();
    return connection_.Execute("COMMIT");
  }

  void Rollback() override {
    EndTransaction();
    static_cast<void>(connection_.Execute("ROLLBACK"));
    for (const HeldLock& lock : std::exchange(releasedAfterRollback_, {})) Release(lock);
  }

 private:
  struct HeldLock {
    const char* ReleaseSql;
    std::int64_t Number;
  };

  PostgresTable& Table(const StoredFile& file) { return tables_.at(file.Id); }

  Reading HowToRead() const { return inTransaction_ ? Reading::Ahead : Reading::Single; }

  void Insist(Status status) const {
    if (status == Status::Ok) return;
    throw std::runtime_error("cannot use the database: " + connection_.LastFailure() +
                             "; see docs/postgresql.md");
  }

  template <typename Write>
  Status InUnit(Write write) {
    return inTransaction_ ? write() : RunAsUnit(*this, write);
  }

  void EndTransaction() {
    inTransaction_ = false;
    for (auto& [id, table] : tables_) table.EndReading();
  }

  Status Describe(std::string_view path, StoredFile& file) {
    PostgresRows entry;
    const Status status =
        connection_.Run("SELECT id, layout, owner_hash FROM catalogue WHERE path = $1",
                        PostgresValues(path), entry);
    if (status != Status::Ok) return status;
    if (entry.Count() == 0) return Status::FileNotFound;
    auto layout = DecodeLayout(std::string(entry.Bytes(0, 1)));
    if (!layout) return Status::DamagedFile;
    file = {entry.Integer(0, 0), std::string(path), std::move(*layout),
            std::string(entry.Bytes(0, 2))};
    return Status::Ok;
  }

  Status Replace(std::string_view path, const FileLayout& layout, std::string_view ownerHash) {
    StoredFile file;
    Status status = Describe(path, file);
    if (status == Status::Ok) {
      status =
          TryLock("SELECT pg_try_advisory_xact_lock($1)", LockNumber(file), Status::CreateRefused);
    }
    if (status != Status::Ok && status != Status::FileNotFound) return status;

    PostgresRows entry;
    status = connection_.Run(
        "INSERT INTO catalogue (path, layout, owner_hash) VALUES ($1, $2, $3)"
        " ON CONFLICT (path) DO UPDATE SET layout = $2, owner_hash = $3 RETURNING id",
        PostgresValues(path, EncodeLayout(layout), ownerHash), entry);
    if (status != Status::Ok) return status;
    if (tables_.contains(file.Id)) Table(file).EndReading();
    // Dropping or truncating the table would also empty it in the snapshots of others.
    if (file.Layout == layout) return connection_.Execute("DELETE FROM " + TableName(file));
    return connection_.Execute(
        PostgresTable::CreationScript({.Id = entry.Integer(0, 0), .Layout = layout}));
  }

  Status TryLock(const char* sql, std::int64_t number, Status refusal) {
    PostgresRows granted;
    const Status status = connection_.Run(sql, PostgresValues(number), granted);
    return status == Status::Ok && granted.Integer(0, 0) == 0 ? refusal : status;
  }

  void Release(const HeldLock& lock) {
    PostgresRows ignored;
    const Status status = connection_.Run(lock.ReleaseSql, PostgresValues(lock.Number), ignored);
    if (status != Status::Ok && inTransaction_) releasedAfterRollback_.push_back(lock);
  }

  PostgresConnection connection_;
  std::map<std::int64_t, PostgresTable> tables_;
  std::vector<HeldLock> releasedAfterRollback_;  // A failed transaction can do nothing else.
  bool inTransaction_ = false;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& address, IfMissing ifMissing,
                                         std::chrono::milliseconds patience) {
  if (const auto fault = FaultInPostgresAddress(address)) {
    throw std::runtime_error("the database address " + std::string(*fault));
  }
  return std::make_unique<PostgresStore>(address, ifMissing, patience);
}

}  // namespace podesk
