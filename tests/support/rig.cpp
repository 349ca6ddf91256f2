/*
 * Runs programs on a second thread and passes control between it and the test by means of turn_.
 * The rig is itself the runtime's console and clock: when a program reads a key, ReadKey keeps the
 * screen, gives the turn to the test and waits, and Press stores a key and gives the turn back. As
 * only one side runs at a time, the other fields need no lock of their own.
 */
#include "support/rig.h"

#include <gtest/gtest.h>

#include "common/dates.h"
#include "menu/startup.h"
#include "platform/terminal/glyphs.h"
#include "programs.h"
#include "suite/viewer.h"
#include "support/keys.h"

namespace podesk {
// Google Test finds this through the namespace of its argument, so it must stay in podesk.
void PrintTo(ScreenPlace place, std::ostream* out) {
  *out << "row " << place.Row << ", column " << place.Column;
}
}  // namespace podesk

namespace podesk::test {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view TestProgram = "TEST";

std::chrono::year_month_day TodayInCalendar() {
  return Date::FromText(TodayText).value().Calendar();
}

}  // namespace

std::string Readable(std::string_view text) { return GlyphsToUtf8(TrimText(text)); }

std::string Readable(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= Screen::Rows; ++row) text += Readable(screen.Line(row)) + '\n';
  return text;
}

Rig::Rig(TestCompany& company, std::string_view login)
    : store_(company.Connect()),
      station_(login, LockFile(company.Root() / "stations-locks")),
      runtime_({*this, store_, *this, station_, company.Root()}, company.Installation(),
               TodayInCalendar(), suite::ViewFile) {
  // This goes through the counting store, so any writes it makes are already in the counts when a
  // test begins.
  suite::PrepareUser(store_, company.Installation(), login);
}

Rig::~Rig() { Stop(); }

Rig& Rig::StartMenu() {
  // The old thread still uses programs_, so it must have ended before the list changes.
  Stop();
  programs_.assign(AllPrograms().begin(), AllPrograms().end());
  Launch();
  return *this;
}

Rig& Rig::Start(std::string_view program, int itemParameter, char accessLetter) {
  return Start([=, name = std::string(program)](Frame& frame) {
    frame.Services().Area().Write(Shared::ItemParameter, itemParameter);
    frame.Common().AccessLetter = accessLetter;
    frame.TransferTo(name);
  });
}

Rig& Rig::Start(std::function<void(Frame&)> program) {
  Stop();
  programs_ = {{MenuProgram, [this](Frame& frame) { StandInForMenu(frame); }},
               {TestProgram, std::move(program)}};
  programs_.insert(programs_.end(), AllPrograms().begin(), AllPrograms().end());
  Launch();
  return *this;
}

// Waits when control comes back, so that the test still finds the work files.
void Rig::StandInForMenu(Frame& frame) {
  // Open orders show that control has come back. The loop can be left only by an exception, and
  // until then every key just leads to the next wait.
  if (frame.IsOpen(Slot::Orders)) {
    backAtMenu_ = true;
    while (true) runtime_.ReadKey();
  }
  // When this fails it returns at once, and the test's program is never reached.
  ASSERT_EQ(menu::RunMenuStartupChecks(frame), menu::StartupResult::Ready);
  frame.TransferTo(TestProgram);
}

void Rig::Launch() {
  ended_ = backAtMenu_ = false;
  runtime_.Area().Write(Shared::MenuStartState, MenuStart::Full);
  // The turn is set before the thread exists. Otherwise a turn left with the test would let the
  // Await below return before the program had run.
  turn_ = Turn::Program;
  thread_ = std::thread([this] {
    try {
      failure_ = Workstation(runtime_, programs_).Run();
    } catch (const std::exception& error) {
      // An exception that left the thread's function would end the whole test process.
      ADD_FAILURE() << "The program threw: " << error.what();
    }
    // Set before the turn is given, so that the test sees it as soon as it wakes.
    ended_ = true;
    Give(Turn::Test);
  });
  Await(Turn::Test);
}

void Rig::Stop() {
  typedAhead_.clear();
  backAtMenu_ = false;
  while (!ended_) Press(Key::HangUp);
  if (thread_.joinable()) thread_.join();
  failure_.clear();
}

Rig& Rig::Press(std::string_view keys) {
  for (const Key key : ParseKeys(keys)) Press(key);
  return *this;
}

Rig& Rig::Press(Key key) {
  if (HasEnded()) throw std::logic_error("a key was pressed after the program had ended");
  pressed_ = key;
  // Cleared while the program still waits, so that what is found afterwards belongs to this key
  // alone.
  tones_ = 0;
  pauses_.clear();
  Give(Turn::Program);
  Await(Turn::Test);
  return *this;
}

void Rig::TypeAhead(std::string_view keys, int polls) {
  for (const Key key : ParseKeys(keys)) typedAhead_.push_back(key);
  pollsBeforeTypeAhead_ = polls;
}

std::string Rig::At(int row, int column, int length) const {
  // Columns count from 1. The piece is cut out before the conversion, because afterwards one
  // character may take several bytes.
  return GlyphsToUtf8(shown_.Line(row).substr(column - 1, length));
}

std::string Rig::WorkFileText(std::string_view name) const {
  const std::string path = Join(DataPaths(runtime_).WorkDirectory(), '\\', name);
  return runtime_.Files().ReadFile(path).value_or("");
}

Key Rig::ReadKey(const Screen& screen) {
  Show(screen);
  Give(Turn::Test);
  Await(Turn::Program);
  return pressed_;
}

std::optional<Key> Rig::PollKey() {
  // Empty polls are counted down only while keys are waiting. With `polls` at 2 the third poll
  // gets the first key, and each later poll gets the next one at once.
  if (typedAhead_.empty() || pollsBeforeTypeAhead_-- > 0) return std::nullopt;
  const Key key = typedAhead_.front();
  typedAhead_.pop_front();
  return key;
}

std::chrono::local_seconds Rig::LocalTime() const {
  return std::chrono::local_days(TodayInCalendar()) + 10h + 30min;
}

// No time passes. The screen that a user would see during the pause is kept instead.
void Rig::Sleep(std::chrono::milliseconds /*time*/) { pauses_ += Text(); }

void Rig::Give(Turn turn) {
  const std::lock_guard lock(mutex_);
  turn_ = turn;
  turnChanged_.notify_all();
}

void Rig::Await(Turn turn) {
  std::unique_lock lock(mutex_);
  // The condition also covers a turn that was given before this wait began, when the notification
  // would be missed.
  turnChanged_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace podesk::test
