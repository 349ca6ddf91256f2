/*
 * Sets up a PostgreSQL server in a temporary folder, starts it and ends or stops it with signals.
 * Spawn runs both initdb and the server, with their output in one log that Fail puts into its
 * exception. A postmaster_ of 0 means that no server runs, and frozen_ holds the processes that
 * Freeze has stopped. Kill clears both, so Start can follow it on the same data.
 */
#include "support/postgres_server.h"

#include <fcntl.h>
#include <libpq-fe.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/runtime/text.h"
#include "platform/store/postgres_values.h"

namespace podesk::test {
namespace {

using namespace std::chrono_literals;

// PostgreSQL refuses to run as root, so under root its programs get this user and group.
constexpr uid_t Nobody = 65534;

// No test cuts the power, so nothing needs to reach the disk. Shared memory is kept in the folder,
// so that none is left behind.
constexpr std::string_view Configuration = R"(
listen_addresses = ''
fsync = off
dynamic_shared_memory_type = mmap
)";

// The server takes the first line that matches, so the one for podesk must come before the one for
// all.
constexpr std::string_view Logins = "local all podesk trust\nlocal all all scram-sha-256\n";

bool RunsAsRoot() { return geteuid() == 0; }

}  // namespace

// Under /tmp, because any user can get there and the name of a socket must be short.
PostgresServer::PostgresServer() : folder_("/tmp") {
  // The server writes its data, socket and log here, so the folder must belong to the user it runs
  // as.
  if (RunsAsRoot() && chown(folder_.Path().c_str(), Nobody, Nobody) != 0) Fail("has no folder");
  // Starting from -1 makes a wait that fails count as a failure too.
  int status = -1;
  waitpid(Spawn("initdb", {"--pgdata=data", "--username=podesk", "--no-locale", "--no-sync"}),
          &status, 0);
  if (status != 0) Fail("could not be set up");
  // This replaces the file that initdb wrote, so it must come after initdb and before the server
  // starts and reads it.
  std::ofstream(folder_.Path() / "data/postgresql.conf") << Configuration;
  std::ofstream(folder_.Path() / "data/pg_hba.conf") << Logins;
  Start();
}

PostgresServer::~PostgresServer() { Kill(); }

std::string PostgresServer::Address(const std::string& role) const {
  // A host that is a folder makes libpq use the socket in it. The port is only part of the
  // socket's name, so servers in different folders do not collide.
  return Join("postgresql://", role, "@/postgres?port=5432&host=", folder_.Path().string());
}

void PostgresServer::Execute(const std::string& sql) const { Query(sql); }

void PostgresServer::Kill() {
  if (postmaster_ == 0) return;
  // A stopped process acts on SIGQUIT only once it continues. Every process gets it before any
  // gets SIGCONT, so none can resume its work in between.
  for (const pid_t process : frozen_) kill(process, SIGQUIT);
  kill(postmaster_, SIGQUIT);
  for (const pid_t process : std::exchange(frozen_, {})) kill(process, SIGCONT);
  // Waiting collects the ended process, and the 0 left behind turns a second Kill into nothing.
  waitpid(std::exchange(postmaster_, 0), nullptr, 0);
}

void PostgresServer::Start() {
  postmaster_ = Spawn("postgres", {"-D", "data", "-k", folder_.Path()});
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  // The ping succeeds only when the server accepts connections, which after a crash means that
  // recovery is over.
  while (PQping(Address().c_str()) != PQPING_OK) {
    // With WNOHANG the result is 0 while the server still runs. Anything else means that it has
    // ended and its number must not be signalled any more.
    if (waitpid(postmaster_, nullptr, WNOHANG) != 0) postmaster_ = 0;
    // Kill sets postmaster_ to 0 as well, so a server that is too slow ends in the same failure as
    // one that has died.
    if (std::chrono::steady_clock::now() > deadline) Kill();
    if (postmaster_ == 0) Fail("did not start");
    std::this_thread::sleep_for(10ms);
  }
}

void PostgresServer::Freeze() {
  // The query's own backend is left out, because it ends with the connection. The list has to be
  // complete before the first process is stopped, since a frozen server answers no query.
  for (const auto& id : Query("SELECT pid FROM pg_stat_activity WHERE pid <> pg_backend_pid()")) {
    frozen_.push_back(std::stoi(id));
  }
  // The postmaster is not listed in pg_stat_activity, so it is added here.
  frozen_.push_back(postmaster_);
  for (const pid_t process : frozen_) kill(process, SIGSTOP);
}

pid_t PostgresServer::Spawn(const std::string& program,
                            const std::vector<std::string>& arguments) const {
  // With this option the kernel sends SIGQUIT when the starting thread ends. setpriv then turns
  // into the program itself, so the child's number is that of the program.
  std::vector<std::string> words = {"setpriv", "--pdeathsig=QUIT"};
  if (RunsAsRoot()) {
    const std::string id = std::to_string(Nobody);
    words.insert(words.end(), {"--reuid=" + id, "--regid=" + id, "--clear-groups"});
  }
  words.push_back(std::filesystem::path(PODESK_POSTGRES_INITDB).replace_filename(program));
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The extra element stays null and ends the list, as an argument vector needs.
  std::vector<char*> argv(words.size() + 1);
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The folder is changed first, so that "log" and the "data" of the arguments are found inside
  // it.
  posix_spawn_file_actions_addchdir_np(&files, folder_.Path().c_str());
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  // The empty environment keeps settings of the test's own environment, such as PGDATA, away from
  // the server.
  char* noEnvironment[] = {nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &files, nullptr, argv.data(), noEnvironment);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), words.front());
  return child;
}

// Gives the first column.
std::vector<std::string> PostgresServer::Query(const std::string& sql) const {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(Address().c_str()),
                                                                PQfinish);
  const PostgresRows rows(PQexec(connection.get(), sql.c_str()));
  const ExecStatusType outcome = PQresultStatus(rows.Get());
  // A connection that could not be made ends here too, because libpq then reports a fatal error as
  // the outcome.
  if (outcome != PGRES_COMMAND_OK && outcome != PGRES_TUPLES_OK) Fail("refused " + sql);
  std::vector<std::string> column;
  for (int row = 0; row < rows.Count(); ++row) column.emplace_back(rows.Bytes(row, 0));
  return column;
}

void PostgresServer::Fail(const std::string& what) const {
  std::ostringstream log;
  log << std::ifstream(folder_.Path() / "log").rdbuf();
  throw std::runtime_error(Join("the test's PostgreSQL server ", what, ":\n", log.str()));
}

}  // namespace podesk::test
