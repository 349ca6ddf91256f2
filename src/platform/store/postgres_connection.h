#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/store/postgres_values.h"
#include "platform/store/status.h"

namespace podesk {

// A session with a PostgreSQL server that never waits for it longer than `patience`.
//
// Once the server is lost or has been silent for that long, every call gives ServerLost at once.
// There is no second connection: it would not have the locks that the first one held.
class PostgresConnection {
 public:
  // Throws std::runtime_error, with one line of text, when there is no session to be had.
  PostgresConnection(const std::string& address, std::chrono::milliseconds patience);

  // Statements without values and without a result.
  Status Execute(const std::string& script);
  // One statement, which is prepared the first time that it is run.
  Status Run(const std::string& sql, const PostgresValues& values, PostgresRows& rows);

  // The server refuses every statement until such a transaction is rolled back.
  bool InFailedTransaction() const;
  // In one line.
  const std::string& LastFailure() const { return lastFailure_; }

 private:
  Status Receive(bool sent, PostgresRows& rows);
  bool AwaitResult();
  bool AwaitSocket(short events) const;
  Status Outcome(const PostgresRows& rows);
  Status Lose();

  std::unique_ptr<PGconn, decltype(&PQfinish)> connection_;  // Null once it is lost.
  std::chrono::milliseconds patience_;
  std::unordered_map<std::string, std::string> preparedNames_;  // By their SQL.
  std::string lastFailure_;
};

}  // namespace podesk
