#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <random>

#include "faults/journal.h"

namespace podesk::faults {

// Eight processes, each a workstation with a Buyer. One that is killed is replaced by a new one.
// One that ends in any other way throws, and so does an office in which nothing gets done.
//
// The company must be disconnected while work goes on.
class Office {
 public:
  Office(test::TestCompany& company, const Journal& journal, std::uint32_t seed)
      : company_(company), journal_(journal), random_(seed) {}
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;
  ~Office() { KillAll(); }

  // Lets all work until that many more have been killed, some from outside at a random moment and
  // some just before a random write. Returns when the rest have finished their jobs and sit idle,
  // with their files open.
  void WorkThrough(int kills);
  // These kills are not counted.
  void KillAll();

  int KillsFromOutside() const { return killsFromOutside_; }
  int KillsAtAWrite() const { return killsAtAWrite_; }

 private:
  pid_t Hire();
  [[noreturn]] void RunWorkstation(std::uint32_t seed, pid_t office) const;
  void KillOne();
  void ReplaceTheDead();
  void AwaitIdle();
  void Await(const std::function<bool()>& condition);
  std::filesystem::path StopSign() const { return company_.Root() / "stop"; }

  test::TestCompany& company_;
  const Journal& journal_;
  std::mt19937 random_;
  std::array<pid_t, 8> workstations_{};
  int hired_ = 0, killsFromOutside_ = 0, killsAtAWrite_ = 0;
};

}  // namespace podesk::faults
