// The real program on a pseudo-terminal, in a company of 50,000 orders.

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <thread>

#include "big_company.h"
#include "figures.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

// How long to wait for the first bytes of an answer before giving up.
constexpr int PatienceMilliseconds = 5000;
// Once a screen has begun to arrive, this long a silence is its end.
constexpr int SilenceMilliseconds = 15;

test::TestCompany& BigCompany() {
  static test::TestCompany company;
  // Filled at the first call only; the benchmarks then share this company, and order 00001 shows
  // that it is there.
  if (!company.Find("POHDR", "00001")) FillCompany(company, 50'000);
  return company;
}

// Owns the process and its terminal. It can't be copied, as each copy would kill the process and
// close the terminal again.
class RunningProgram {
 public:
  // Returns only when the menu is on the screen, so timing the constructor gives the time of a
  // start.
  explicit RunningProgram(const std::filesystem::path& root) {
    // The link leads to the benchmark itself; the program is expected in the same folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("podesk");
    const winsize size{.ws_row = 25, .ws_col = 80};
    // Both processes go on from here: the child gets 0 and has the new terminal as its input and
    // output, the parent gets the child's number and its own end of the terminal.
    process_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (process_ == 0) {
      const char* environment[] = {"TERM=xterm", "LANG=C.UTF-8", nullptr};
      execle(program.c_str(), "podesk", "--root", root.c_str(), nullptr, environment);
      // Reached only if the program can't be started. _exit skips the clean-up of the copied
      // process, which must not touch the parent's company.
      _exit(1);
    }
    // Output comes in pieces that may split the words, so all of it is gathered before searching.
    for (std::string shown; shown.find("PROCESSING COMPANY") == std::string::npos;) {
      const std::string more = Read(PatienceMilliseconds);
      if (more.empty()) throw std::runtime_error("the menu did not appear: " + shown);
      shown += more;
    }
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  ~RunningProgram() {
    // The kill comes first, or waitpid would wait for a program that does not end. waitpid then
    // clears away the dead process.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(terminal_);
  }

  // From the key's bytes to the last byte of the screen that answers it.
  double SecondsToAnswer(std::string_view key) {
    double seconds = SecondsOf([&] {
      if (write(terminal_, key.data(), key.size()) < 0 || Read(PatienceMilliseconds).empty()) {
        throw std::runtime_error("a key got no answer");
      }
    });
    // Adds only the waits that brought more output. With 3 ms to the first bytes, 1 ms to the next
    // and then silence, the answer took 4 ms; the last 15 ms are left out.
    for (bool more = true; more;) {
      const double waited = SecondsOf([&] { more = !Read(SilenceMilliseconds).empty(); });
      if (more) seconds += waited;
    }
    return seconds;
  }

  double ProcessorSeconds() const {
    double nanoseconds = 0;
    // The first number in schedstat is the time spent on the processor, in nanoseconds.
    std::ifstream("/proc/" + std::to_string(process_) + "/schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
  }

 private:
  // Returns what has arrived, possibly only part of a screen. Silence, the end of the program and
  // an error all give an empty string; a count of -1 is raised to 0 before it becomes a size.
  std::string Read(int milliseconds) const {
    pollfd output{.fd = terminal_, .events = POLLIN};
    char bytes[16384];
    const ssize_t count =
        poll(&output, 1, milliseconds) > 0 ? read(terminal_, bytes, sizeof bytes) : 0;
    return {bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
  }

  pid_t process_ = 0;
  int terminal_ = -1;
};

void StartToMenu(benchmark::State& state) {
  const auto root = BigCompany().Root();
  double slowest = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Declared outside the timed part, so that ending the program is not measured.
    std::optional<RunningProgram> program;
    const double seconds = SecondsOf([&] { program.emplace(root); });
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  ReportFigure(state, "slowest start, ms", slowest * 1000, 100);
}
BENCHMARK(StartToMenu)->UseManualTime()->Iterations(20);

// Every key changes the screen: an order is found and browsed, a vendor and an item are picked in
// their zoom windows, and the item's stock is looked up.
void KeyToScreen(benchmark::State& state) {
  // These are the bytes an xterm sends; a key with Alt is Esc and then the character. An octal
  // escape has at most three digits, so "\0332" is Esc and a 2.
  constexpr std::string_view Enter = "\r", F1 = "\033OP", F2 = "\033OQ", F8 = "\033[19~";
  constexpr std::string_view Down = "\033[B", PgDn = "\033[6~", Zoom = "\033z";
  constexpr std::string_view Inquire = "\033i", Next = "\033n", Lines = "\0332";
  constexpr std::string_view Home = "\033[H", Esc = "\033";
  const std::vector<std::string_view> round = {
      Inquire, "2",   "5",   "0",  Enter, F1,   Next,  F1,    F1,   F1,   F2,   Zoom, PgDn, PgDn,
      Down,    Enter, Lines, Zoom, PgDn,  Down, Enter, Enter, Down, Down, Home, F8,   F8,   Esc};
  RunningProgram program(BigCompany().Root());
  for (const auto key : {Enter, Enter, Next}) program.SecondsToAnswer(key);

  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    // The round has 28 keys, and F2 follows as the 29th before it starts again: key 28, counted
    // from 0, is F2, and 29 is Inquire.
    const std::size_t next = times.size() % (round.size() + 1);
    times.push_back(program.SecondsToAnswer(next < round.size() ? round[next] : F2));
    state.SetIterationTime(times.back());
  }
  std::ranges::sort(times);
  // Of 1000 sorted times this takes number 990, counted from 0, so nine slower ones may be above
  // the limit.
  ReportFigure(state, "99th percentile, ms", times[times.size() * 99 / 100] * 1000, 10);
}
BENCHMARK(KeyToScreen)->UseManualTime()->Iterations(1000);

void WaitingForAKey(benchmark::State& state) {
  RunningProgram program(BigCompany().Root());
  // Its answer has arrived in full before the first reading, so drawing the screen is not counted.
  program.SecondsToAnswer("\r");
  const double before = program.ProcessorSeconds();
  for ([[maybe_unused]] auto iteration : state)
    std::this_thread::sleep_for(std::chrono::seconds(3));
  // With a limit of 0 the program may use no processor time at all while it waits.
  ReportFigure(state, "processor time, ms", (program.ProcessorSeconds() - before) * 1000, 0);
}
BENCHMARK(WaitingForAKey)->Iterations(1);

}  // namespace
}  // namespace podesk::bench
