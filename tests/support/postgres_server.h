#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace podesk::test {

// A PostgreSQL server of a test's own, which listens only on a socket in a temporary folder. Under
// root it runs as nobody. It ends with this object, or else with the thread that started it,
// however that ends. Anything that goes wrong throws, with the server's log.
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer();

  // Of an empty database. Only the role podesk gets in without a password.
  std::string Address(const std::string& role = "podesk") const;
  void Execute(const std::string& sql) const;

  // Ends every process of the server at once, with nothing written, as a crash does.
  void Kill();
  // After Kill; returns when the server has recovered.
  void Start();
  // Stops every process of the server, leaving the connections open, until Kill.
  void Freeze();

 private:
  pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) const;
  std::vector<std::string> Query(const std::string& sql) const;
  [[noreturn]] void Fail(const std::string& what) const;

  TemporaryFolder folder_;
  pid_t postmaster_ = 0;
  std::vector<pid_t> frozen_;
};

}  // namespace podesk::test
