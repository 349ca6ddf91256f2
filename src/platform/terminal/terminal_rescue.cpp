#include "platform/terminal/terminal_rescue.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace podesk {
namespace {

constexpr std::array FatalSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS,
                                     SIGFPE, SIGILL, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};

// A signal handler gets no argument to carry this, so it is the one piece of static state.
struct {
  termios Modes;
  std::array<char, 256> Farewell;
  std::size_t FarewellLength;
  std::array<struct sigaction, FatalSignals.size()> Previous;
} rescue;

void RestoreHandlers() {
  for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
    sigaction(FatalSignals[i], &rescue.Previous[i], nullptr);
  }
}

void RescueAndDie(int signal) {
  [[maybe_unused]] const auto ignored =
      write(STDOUT_FILENO, rescue.Farewell.data(), rescue.FarewellLength);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &rescue.Modes);
  RestoreHandlers();
  raise(signal);
}

}  // namespace

TerminalRescue::TerminalRescue() {
  tcgetattr(STDIN_FILENO, &rescue.Modes);
  struct sigaction action {};
  action.sa_handler = RescueAndDie;
  // With the shell's modes back, a Ctrl-Z still on its way is a signal, and curses would answer it
  // by making the terminal raw again.
  sigfillset(&action.sa_mask);
  for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
    sigaction(FatalSignals[i], nullptr, &rescue.Previous[i]);
    if (rescue.Previous[i].sa_handler != SIG_IGN) sigaction(FatalSignals[i], &action, nullptr);
  }
}

TerminalRescue::~TerminalRescue() { RestoreHandlers(); }

void TerminalRescue::SetFarewell(std::string_view controlText) {
  rescue.FarewellLength = controlText.copy(rescue.Farewell.data(), rescue.Farewell.size());
}

}  // namespace podesk
