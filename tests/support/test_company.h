#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "records/catalogue.h"
#include "suite/company_setup.h"
#include "support/postgres_server.h"
#include "support/store_kind.h"
#include "support/temporary_folder.h"

namespace podesk {
void PrintTo(const Record& record, std::ostream* out);
}

namespace podesk::test {

inline constexpr std::string_view TestLogin = "alice";

// Column names of the file catalogue with their values; binary numbers are written as text.
using Columns = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A record of that file: blank, with 0 in its binary numbers, but for the given columns.
Record MakeRecord(std::string_view fileName, Columns columns);

// A newly created company in a temporary folder, and a connection of its own to look at and change
// its files as another user would. Anything that goes wrong throws.
class TestCompany {
 public:
  explicit TestCompany(const suite::InitOptions& options = {});
  // On PostgreSQL it has a server of its own, which takes a second or so to set up.
  explicit TestCompany(StoreKind kind, const suite::InitOptions& options = {});

  // These three are for a company on PostgreSQL.
  PostgresServer& Server() { return *server_; }
  // Kills the server unless that has been done, starts it, and connects anew. Files that Open gave
  // must be closed.
  void RestartServer();
  // A second data root, which has joined this company. It must not outlive this one.
  TestCompany AnotherHost() { return TestCompany({.Database = Server().Address()}); }

  const std::filesystem::path& Root() const { return folder_.Path(); }
  // What workstations started from now on are set to.
  Settings& Installation() { return settings_; }
  DataPaths Paths() const { return {settings_, UtilityDirectoryOf(TestLogin)}; }
  Disk Files() const { return Disk(Root()); }
  RecordManager& Records() { return *records_; }
  std::unique_ptr<Store> Connect() const { return OpenCompanyStore(Root(), settings_); }
  // Close and open the company's own connection, for a fork, which none may cross. Files that Open
  // gave must be closed.
  void Disconnect();
  void Reconnect();

  // Stays open for as long as the result is kept; for holding a lock, say.
  std::unique_ptr<KeyedFile> Open(std::string_view fileName);

  void Add(std::string_view fileName, const Record& record);
  void Add(std::string_view fileName, Columns columns) {
    Add(fileName, MakeRecord(fileName, columns));
  }
  // In one transaction.
  void AddAll(std::string_view fileName, const std::vector<Record>& records);

  // These go by key 0.
  std::optional<Record> Find(std::string_view fileName, std::string_view key);
  Record Get(std::string_view fileName, std::string_view key) {
    return Find(fileName, key).value();
  }
  void Change(std::string_view fileName, std::string_view key, Columns columns);
  void Remove(std::string_view fileName, std::string_view key);

  // In stored order.
  std::vector<Record> All(std::string_view fileName);
  // Every record of every file but the locks, to compare before and after.
  std::map<std::string, std::vector<Record>> Contents();

 private:
  std::unique_ptr<PostgresServer> server_;
  TemporaryFolder folder_;
  Settings settings_;
  std::unique_ptr<Store> store_;
  std::optional<RecordManager> records_;
};

}  // namespace podesk::test
