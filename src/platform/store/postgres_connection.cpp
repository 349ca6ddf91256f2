/*
 * Runs SQL over a libpq connection in non-blocking mode, so that each wait for an answer has a
 * limit. Execute and Run send a command and leave the rest to Receive, which waits in AwaitResult,
 * reads results until libpq has no more, and lets Outcome turn the last one into a Status. A
 * failed send, a lost server or a wait that runs out ends in Lose, which drops the connection for
 * good.
 */
#include "platform/store/postgres_connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace podesk {
namespace {

PGconn* Connect(const std::string& address) {
  // The address comes last, so that it may set the others.
  const char* keywords[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
  const char* values[] = {"10", "podesk", address.c_str(), nullptr};
  // Expansion makes libpq read dbname as a whole connection address.
  return PQconnectdbParams(keywords, values, /*expand_dbname=*/1);
}

std::string FirstLine(std::string_view message) {
  return std::string(message.substr(0, message.find('\n')));
}

// By the error's SQLSTATE, or the start of it.
Status StatusOfError(std::string_view state) {
  static constexpr std::pair<std::string_view, Status> Meanings[] = {
      {"08", Status::ServerLost},       // connection_exception
      {"57P", Status::ServerLost},      // admin_shutdown, crash_shutdown and the like
      {"40001", Status::Deadlock},      // serialization_failure
      {"40P01", Status::Deadlock},      // deadlock_detected
      {"55P03", Status::FileLocked},    // lock_not_available
      {"53100", Status::DiskFull},      // disk_full
      {"2200H", Status::DiskFull},      // sequence_generator_limit_exceeded: no more positions
      {"42501", Status::AccessDenied},  // insufficient_privilege
      {"25006", Status::AccessDenied},  // read_only_sql_transaction
      {"42P01", Status::DamagedFile},   // undefined_table
      {"XX001", Status::DamagedFile},   // data_corrupted
      {"XX002", Status::DamagedFile},   // index_corrupted
  };
  // 57P01 gives ServerLost by its first three characters, while 57014 matches no entry and gives
  // IoError, as does an empty state.
  for (const auto& [start, status] : Meanings) {
    if (state.starts_with(start)) return status;
  }
  return Status::IoError;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address,
                                       std::chrono::milliseconds patience)
    : connection_(Connect(address), PQfinish), patience_(patience) {
  // PQstatus reports a null connection as bad too, so one test covers it.
  if (PQstatus(connection_.get()) != CONNECTION_OK || PQsetnonblocking(connection_.get(), 1) != 0) {
    throw std::runtime_error(
        "cannot connect to the database: " + FirstLine(PQerrorMessage(connection_.get())) +
        "; check the server, its address and your password file (see docs/postgresql.md)");
  }
  // libpq would write the server's notices across the screen.
  PQsetNoticeProcessor(
      connection_.get(), [](void*, const char*) {}, nullptr);
}

Status PostgresConnection::Execute(const std::string& script) {
  if (!connection_) return Status::ServerLost;
  PostgresRows ignored;
  return Receive(PQsendQuery(connection_.get(), script.c_str()) == 1, ignored);
}

Status PostgresConnection::Run(const std::string& sql, const PostgresValues& values,
                               PostgresRows& rows) {
  if (!connection_) return Status::ServerLost;
  auto prepared = preparedNames_.find(sql);
  if (prepared == preparedNames_.end()) {
    // Entries are never removed, so the count makes a new name each time: s0, s1, s2.
    const std::string name = "s" + std::to_string(preparedNames_.size());
    const Status status = Receive(values.SendPreparation(connection_.get(), name, sql), rows);
    // A statement that failed to prepare is not remembered, and the next call prepares it again.
    if (status != Status::Ok) return status;
    prepared = preparedNames_.emplace(sql, name).first;
  }
  return Receive(values.SendExecution(connection_.get(), prepared->second), rows);
}

bool PostgresConnection::InFailedTransaction() const {
  return PQtransactionStatus(connection_.get()) == PQTRANS_INERROR;
}

// Keeps the last result of a script: an error ends it.
Status PostgresConnection::Receive(bool sent, PostgresRows& rows) {
  rows = PostgresRows();
  while (sent && AwaitResult()) {
    PGresult* result = PQgetResult(connection_.get());
    // Null marks the end of the command. It has to be read before libpq accepts another one, even
    // after an error.
    if (result == nullptr) return Outcome(rows);
    rows = PostgresRows(result);
  }
  return Lose();
}

// False when the server is gone or silent.
bool PostgresConnection::AwaitResult() {
  for (;;) {
    const int unsent = PQflush(connection_.get());
    if (unsent < 0) return false;
    if (unsent == 0 && PQisBusy(connection_.get()) == 0) return true;
    // Input is watched even while sending: a server blocked on writing its own output would stop
    // reading ours. Each pass waits anew, so patience limits a silence and not the whole command.
    if (!AwaitSocket(unsent > 0 ? POLLIN | POLLOUT : POLLIN)) return false;
    if (PQconsumeInput(connection_.get()) == 0) return false;
  }
}

bool PostgresConnection::AwaitSocket(short events) const {
  using namespace std::chrono;
  pollfd socket{.fd = PQsocket(connection_.get()), .events = events};
  const auto deadline = steady_clock::now() + patience_;
  for (;;) {
    // A negative timeout would make poll wait for ever, and rounding down would turn the last 0.4
    // ms into no wait.
    const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
    const int ready = poll(&socket, 1, static_cast<int>(left.count()));
    // A signal only repeats the wait with the time left; a result of 0 means that the time ran
    // out.
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

Status PostgresConnection::Outcome(const PostgresRows& rows) {
  const ExecStatusType kind = PQresultStatus(rows.Get());
  if (kind == PGRES_COMMAND_OK || kind == PGRES_TUPLES_OK) return Status::Ok;
  // Errors that libpq reports itself may carry no SQLSTATE.
  const char* state = PQresultErrorField(rows.Get(), PG_DIAG_SQLSTATE);
  const Status status = StatusOfError(state != nullptr ? state : "");
  if (status == Status::ServerLost || PQstatus(connection_.get()) != CONNECTION_OK) return Lose();
  lastFailure_ = FirstLine(PQresultErrorMessage(rows.Get()));
  return status;
}

Status PostgresConnection::Lose() {
  connection_.reset();
  lastFailure_ = "the server no longer answers";
  return Status::ServerLost;
}

}  // namespace podesk
