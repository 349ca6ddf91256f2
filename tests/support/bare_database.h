#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/store/record_manager.h"
#include "support/postgres_server.h"
#include "support/store_kind.h"

namespace podesk::test {

// A database without any file, for tests of the record manager itself.
class BareDatabase {
 public:
  explicit BareDatabase(StoreKind kind);

  std::unique_ptr<Store> Connect() const;
  // Of one on PostgreSQL.
  PostgresServer& Server() { return server_.value(); }

 private:
  TemporaryFolder folder_;
  std::optional<PostgresServer> server_;
};

// A workstation's record manager, on a connection of its own.
class Session {
 public:
  explicit Session(std::unique_ptr<Store> store) : store_(std::move(store)), records_(*store_) {}
  explicit Session(const BareDatabase& database) : Session(database.Connect()) {}

  RecordManager& Records() { return records_; }
  RecordManager* operator->() { return &records_; }

  // These throw when they fail.
  std::unique_ptr<KeyedFile> Open(std::string_view path, OpenMode mode = OpenMode::Normal);
  std::unique_ptr<KeyedFile> Make(std::string_view path, const FileLayout& layout,
                                  const std::vector<std::string>& records = {});

 private:
  std::unique_ptr<Store> store_;
  RecordManager records_;
};

}  // namespace podesk::test
