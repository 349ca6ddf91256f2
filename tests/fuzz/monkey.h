#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "frame/workstation.h"
#include "fuzz/dice.h"
#include "fuzz/watch.h"
#include "support/faulty_store.h"
#include "support/test_company.h"

namespace podesk::test {

// What the monkeys of one test have done, by program.
struct Tally {
  std::map<std::string_view, std::int64_t> Starts, Keys, Writes;

  void Print() const;
};

// A user who types at random at a workstation of the sample company.
//
// Unlike the rig's, these programs run on the test's own thread, and draw each key as they need it.
// The process aborts when a program works for a minute without asking for a key, and is killed when
// one writes a huge file.
class Monkey final : private Console, private Clock {
 public:
  Monkey(TestCompany& company, Dice& dice, Tally& tally);
  ~Monkey() override;

  // Starts the menu and presses about that many keys, most of them in the program, or in any if it
  // is empty. Then the test fails unless Esc leads out of podesk; a question that takes no Esc is
  // answered as it asks.
  void Visit(std::string_view program, int keyCount);

  // Called with a program's name before it starts.
  std::function<void(std::string_view)> BeforeProgram = [](std::string_view) {};
  // Whether what the programs store is held to the invariants of Watch, which damaged files
  // need not meet.
  bool Watched = true;

 private:
  void Show(const Screen& /*screen*/) override {}
  void ShowProgress(const Screen& /*screen*/) override {}
  Key ReadKey(const Screen& screen) override;
  std::optional<Key> PollKey() override;
  void FlushTypeAhead() override { typedAhead_ = 0; }
  void Sound(Tone /*tone*/) override { refused_ = true; }
  void Suspend() override {}
  void Resume() override {}
  std::chrono::local_seconds LocalTime() const override;
  void Sleep(std::chrono::milliseconds /*time*/) override {}

  void RunProgram(const Program& program, Frame& frame);
  std::vector<Key> NextPhrase(const Screen& screen);
  std::vector<Key> WayOut(const Screen& screen);

  TestCompany& company_;
  Dice& dice_;
  Tally& tally_;
  FaultyStore store_;
  Station station_;
  Watch watch_;
  std::vector<Program> programs_;

  std::string_view target_, running_;
  std::deque<Key> phrase_;
  int keysLeft_ = 0;  // Below 0 on the way out.
  int typedAhead_ = 0;
  Key lastKey_ = Key::Unknown;
  bool refused_ = false;
};

}  // namespace podesk::test
