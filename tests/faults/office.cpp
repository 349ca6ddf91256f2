/*
 * Forks a pool of worker processes that run a Buyer, kills them with SIGKILL while they work and
 * forks a successor for one that died. The parent follows progress through the journal: its growth
 * paces the kills, and the Stopped notes in it end the run. The stop file carries the order the
 * other way, so it has to be gone before workers are forked. Await does the waiting in both
 * phases, and replaces dead workers as it polls.
 */
#include "faults/office.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iostream>

#include "faults/buyer.h"

namespace podesk::faults {
namespace {

using namespace std::chrono_literals;

constexpr Mark MarksPerBuyer = 1'000'000;
constexpr int MostWritesBeforeKill = 400, MostNotesBetweenKills = 40;

// Whether the process has been killed. With WNOHANG it may still be running.
bool Reap(pid_t process, int options = 0) {
  int status = 0;
  if (waitpid(process, &status, options) != process) return false;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  throw std::runtime_error("a workstation ended by itself, with status " + std::to_string(status));
}

}  // namespace

void Office::WorkThrough(int kills) {
  // The counters run on from call to call, so the goal is relative to them. It can be passed, as
  // Await may count several deaths at a write before KillOne adds its own.
  const int goal = killsFromOutside_ + killsAtAWrite_ + kills;
  remove(StopSign());
  for (pid_t& workstation : workstations_) workstation = Hire();
  while (killsFromOutside_ + killsAtAWrite_ < goal) {
    // Paced by the work that gets done, so that a slow machine does as much between two kills.
    const auto notes =
        journal_.Size() + std::uniform_int_distribution(1, MostNotesBetweenKills)(random_);
    Await([&] { return journal_.Size() >= notes; });
    KillOne();
  }
  AwaitIdle();
}

void Office::KillAll() {
  for (pid_t& workstation : workstations_) {
    if (workstation == 0) continue;
    kill(workstation, SIGKILL);
    waitpid(std::exchange(workstation, 0), nullptr, 0);
  }
}

pid_t Office::Hire() {
  ++hired_;
  // Drawn before the fork: drawn in the child, it would leave the parent's generator where it was
  // and give the next child the same seed.
  const auto seed = static_cast<std::uint32_t>(random_());
  const pid_t office = getpid();
  const pid_t child = fork();
  if (child < 0) throw std::system_error(LastSystemError(), "fork");
  if (child == 0) RunWorkstation(seed, office);
  return child;
}

void Office::RunWorkstation(std::uint32_t seed, pid_t office) const {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The death signal covers a parent that dies after prctl. One that died before shows as a
  // changed parent pid.
  if (getppid() != office) _exit(EXIT_FAILURE);
  try {
    test::Rig rig(company_);
    rig.Database().InterruptAfter(static_cast<int>(seed % MostWritesBeforeKill),
                                  [] { raise(SIGKILL); });
    const auto shouldStop = [&] { return exists(StopSign()); };
    // hired_ was raised before the fork, so the third worker starts at mark 3,000,000 and the
    // fourth at 4,000,000.
    Buyer(journal_, hired_ * MarksPerBuyer, seed).Work(rig, shouldStop);
    if (shouldStop() && !testing::Test::HasFailure()) {
      journal_.Write(Event::Stopped);
      while (true) pause();
    }
    std::cerr << "a workstation stopped: " << rig.Failure() << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  _exit(EXIT_FAILURE);
}

void Office::KillOne() {
  std::this_thread::sleep_for(std::chrono::microseconds(random_() % 3000));
  pid_t& victim = workstations_[random_() % workstations_.size()];
  kill(victim, SIGKILL);
  // The slot is emptied first, so that KillAll does not signal a reaped pid if Reap throws. A
  // victim that had just killed itself at a write counts as killed from outside.
  Reap(std::exchange(victim, 0));
  ++killsFromOutside_;
  victim = Hire();
}

void Office::ReplaceTheDead() {
  for (pid_t& workstation : workstations_) {
    const pid_t process = std::exchange(workstation, 0);  // Forgotten, should Reap throw.
    const bool dead = Reap(process, WNOHANG);
    killsAtAWrite_ += dead ? 1 : 0;
    workstation = dead ? Hire() : process;
  }
}

void Office::AwaitIdle() {
  // Taken before the stop file exists, so that Stopped notes of an earlier call are not counted.
  const std::int64_t start = journal_.Size();
  const std::ofstream sign(StopSign());
  Await([&] {
    const std::vector<Note> notes = journal_.Notes();
    return std::ranges::count(notes.begin() + start, notes.end(), Event::Stopped, &Note::What) ==
           std::ssize(workstations_);
  });
}

void Office::Await(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the office hangs");
    ReplaceTheDead();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace podesk::faults
