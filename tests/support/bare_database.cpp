/*
 * Opens a test's database and the files in it. Each call of Connect gives another store on the
 * same database, so several sessions can work on it side by side, and Insist stands behind each
 * file operation of a session.
 */
#include "support/bare_database.h"

#include "platform/store/postgres_store.h"
#include "platform/store/sqlite_store.h"
#include "suite/insist.h"

namespace podesk::test {

using suite::Insist;

BareDatabase::BareDatabase(StoreKind kind) {
  // Without a server the optional stays empty, which is how Connect knows to open SQLite.
  if (kind == StoreKind::Postgres) server_.emplace();
}

std::unique_ptr<Store> BareDatabase::Connect() const {
  return server_ ? OpenPostgresStore(server_->Address(), IfMissing::Create)
                 : OpenSqliteStore(folder_.Path() / "test.db", IfMissing::Create);
}

std::unique_ptr<KeyedFile> Session::Open(std::string_view path, OpenMode mode) {
  std::unique_ptr<KeyedFile> file;
  Insist(records_.Open(path, file, mode), path);
  return file;
}

std::unique_ptr<KeyedFile> Session::Make(std::string_view path, const FileLayout& layout,
                                         const std::vector<std::string>& records) {
  // The file and its first records are committed as one unit.
  ScopedTransaction unit(records_, TransactionKind::Unit);
  Insist(records_.Create(path, layout), path);
  auto file = Open(path);
  for (const std::string& record : records) Insist(file->Insert(record), path);
  Insist(unit.Commit(), path);
  return file;
}

}  // namespace podesk::test
