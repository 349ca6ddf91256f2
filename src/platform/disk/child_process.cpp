/*
 * Starts a program with posix_spawnp, waits for it to end and reports the outcome as one error
 * code. Spawn sets up arguments, redirection and signals for the child, while RunChildProcess
 * keeps Ctrl-C away from this process until the child is done. A failure to start or wait carries
 * a system error; a program that ran and failed carries its status in a category of its own.
 */
#include "platform/disk/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/store/file_descriptor.h"

namespace podesk {
namespace {

class ExitStatusCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "exit status"; }
  std::string message(int status) const override {
    return "The command failed with status " + std::to_string(status);
  }
};

// Ctrl-C typed at a child program is meant for the child alone.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(signal_, &ignore, &previous_);
  }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;
  ~IgnoredSignal() { sigaction(signal_, &previous_, nullptr); }

 private:
  int signal_;
  struct sigaction previous_ {};
};

int Spawn(pid_t& child, std::vector<std::string> arguments, std::optional<int> input,
          const std::filesystem::path& directory) {
  std::vector<char*> argv;
  // The pointers lead into the by-value copy of the arguments, which lives until the spawn is
  // over. The closing null marks the end of the list.
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&files, directory.c_str());
  if (input) {
    posix_spawn_file_actions_adddup2(&files, *input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The actions run in the order added, so standard error follows standard output to /dev/null.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  }
  sigset_t allSignals;
  sigfillset(&allSignals);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Ignored signals stay ignored across an exec. Without this reset the child would inherit the
  // parent's ignoring and not react to Ctrl-C.
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

}  // namespace

std::error_code RunChildProcess(const std::vector<std::string>& arguments, std::optional<int> input,
                                const std::filesystem::path& directory) {
  // Static, because an error code holds only a pointer to its category and outlives this call.
  static const ExitStatusCategory exitStatus;
  if (arguments.empty()) return std::make_error_code(std::errc::invalid_argument);

  const IgnoredSignal interrupt(SIGINT), quit(SIGQUIT);
  pid_t child = 0;
  if (const int error = Spawn(child, arguments, input, directory)) {
    return {error, std::generic_category()};
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal handler may interrupt the wait while the child still runs, so the wait is taken up
    // again.
    if (errno != EINTR) return LastSystemError();
  }
  // Exit status 0 becomes a code that counts as no error. A child killed by signal 9 gives 137, as
  // a shell would report it.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), exitStatus};
}

}  // namespace podesk
