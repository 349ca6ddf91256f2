#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "frame/workstation.h"
#include "support/faulty_store.h"
#include "support/test_company.h"

namespace podesk::test {

// The rig's clock stands at 10:30:00 on this day, which is also the processing date.
inline constexpr std::string_view TodayText = "031526";

// Screen text in UTF-8, without trailing blanks.
std::string Readable(std::string_view text);
std::string Readable(const Screen& screen);

// A workstation with a screen in memory and a keyboard that the test types on.
//
// The programs run on a thread of their own, but never at the same time as the test: every call
// that starts one or presses a key returns once the program waits for the next key or has ended.
class Rig final : private Console, private Clock {
 public:
  explicit Rig(TestCompany& company, std::string_view login = TestLogin);
  ~Rig() override;

  // Starts the real menu.
  Rig& StartMenu();

  // Starts a program as the menu would, with that item parameter and access letter. The rig has
  // ended when control comes back to the menu.
  Rig& Start(std::string_view program, int itemParameter = 0, char accessLetter = ' ');

  // The same with a program of the test's own, which may prepare a hand-over and transfer to
  // another.
  Rig& Start(std::function<void(Frame&)> program);

  // Presses the keys, written as ParseKeys takes them, one at a time.
  Rig& Press(std::string_view keys);
  Rig& Press(Key key);

  // Keys typed during long work: the program gets them when it polls, after `polls` empty polls.
  void TypeAhead(std::string_view keys, int polls = 0);

  bool HasEnded() const { return ended_ || backAtMenu_; }
  // What the workstation would say on standard error.
  const std::string& Failure() const { return failure_; }

  const Screen& Display() const { return shown_; }
  std::string Text() const { return Readable(shown_); }
  std::string Line(int row) const { return Readable(shown_.Line(row)); }
  // With its blanks.
  std::string At(int row, int column, int length) const;
  ScreenPlace Cursor() const { return shown_.Cursor().value_or(ScreenPlace{0, 0}); }
  const Palette& Colours() const { return runtime_.Colours(); }

  // Since the last key was pressed: how often the tone sounded, and the screens of the pauses.
  int Tones() const { return tones_; }
  const std::string& TextOfPauses() const { return pauses_; }

  // A file of this workstation's work directory, such as SCRN.TMP; empty when there is none.
  std::string WorkFileText(std::string_view name) const;

  Runtime& Services() { return runtime_; }
  FaultyStore& Database() { return store_; }

 private:
  void Show(const Screen& screen) override { shown_ = screen; }
  void ShowProgress(const Screen& /*screen*/) override {}
  Key ReadKey(const Screen& screen) override;
  std::optional<Key> PollKey() override;
  void FlushTypeAhead() override {}
  void Sound(Tone /*tone*/) override { ++tones_; }
  void Suspend() override {}
  void Resume() override {}
  std::chrono::local_seconds LocalTime() const override;
  void Sleep(std::chrono::milliseconds time) override;

  enum class Turn { Test, Program };

  void Launch();
  void Stop();
  void StandInForMenu(Frame& frame);
  void Give(Turn turn);
  void Await(Turn turn);

  FaultyStore store_;
  Station station_;
  Runtime runtime_;
  std::vector<Program> programs_;

  Screen shown_;
  std::string pauses_, failure_;
  int tones_ = 0;
  Key pressed_ = Key::HangUp;
  std::deque<Key> typedAhead_;
  int pollsBeforeTypeAhead_ = 0;
  bool ended_ = true;
  bool backAtMenu_ = false;
  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Turn turn_ = Turn::Test;
  std::thread thread_;
};

}  // namespace podesk::test

namespace podesk {
void PrintTo(ScreenPlace place, std::ostream* out);
}
