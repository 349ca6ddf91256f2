/*
 * Plays both console and clock for a Runtime, so that the keys a program asks for are made up at
 * the moment it asks. Visit runs a Workstation whose program table leads back into RunProgram,
 * which puts counting and the watch around each run. ReadKey hands out one phrase key by key, then
 * draws another, and turns to the way out once keysLeft_ falls below 0. What Sound notes in
 * refused_ steers the choice of the next keys.
 */
#include "fuzz/monkey.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <csignal>
#include <iostream>

#include "fuzz/phrases.h"
#include "programs.h"
#include "suite/viewer.h"
#include "support/keys.h"
#include "support/rig.h"

// An abort shows where the program stood, and runaway memory is a report like any other.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() {
  // AddressSanitizer looks this function up by name. handle_abort makes it report the abort that
  // the watchdog's signal handler raises.
  return "handle_abort=1:hard_rss_limit_mb=2048:max_allocation_size_mb=256";
}

namespace podesk::test {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::year_month_day ProcessingDay = 2026y / 11 / 15;
constexpr int LongestWayOut = 30, LongestTypeAhead = 400;
constexpr int SecondsOfWorkForAKey = 60;
constexpr rlim_t LargestFile = rlim_t{256} << 20;

// Counts processor time, so that a busy machine does not set it off. 0 switches it off.
void SetWatchdog(int seconds) {
  // The interval stays zero, so the timer fires once. Setting it again starts the count afresh.
  const itimerval time{.it_value = {.tv_sec = seconds}};
  setitimer(ITIMER_PROF, &time, nullptr);
}

void LimitFileSize() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers the soft limit only, and keeps one that is already lower.
  limit.rlim_cur = std::min(limit.rlim_cur, LargestFile);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// What the screen asks for where it takes no Esc.
std::optional<std::string_view> AnswerTo(const Screen& screen) {
  static constexpr std::pair<std::string_view, std::string_view> Answers[] = {
      {"Cancel? (Y/N)", "Y<Enter>"},
      {"Abort without processing entries (Y/N)?", "Y<Enter>"},
      {"Abort Print? (Y/N)", "Y<Enter>"},
      {"Print alignment form? (Y/N)", "N<Enter>"},
      {"<Enter>=Continue", "<Enter>"},
      {"<Enter> = Continue", "<Enter>"},
      {"Press <Enter> to continue", "<Enter>"},
      {"<Enter> = Re-enter Selections", "<Enter>"}};
  // Without a cursor, the question is looked for in the message row. Both sides are in upper case,
  // so case does not matter.
  const std::string line =
      UpperCase(screen.Line(screen.Cursor() ? screen.Cursor()->Row : MessageRow));
  for (const auto& [question, keys] : Answers) {
    if (line.find(UpperCase(question)) != std::string::npos) return keys;
  }
  return std::nullopt;
}

std::int64_t CountOf(const std::map<std::string_view, std::int64_t>& counts,
                     std::string_view program) {
  // A program that started but took no key has no entry, and looking must not add one.
  return counts.contains(program) ? counts.at(program) : 0;
}

}  // namespace

void Tally::Print() const {
  for (const auto& [program, starts] : Starts) {
    std::cout << FitText(program, 9) << starts << " starts, " << CountOf(Keys, program) << " keys, "
              << CountOf(Writes, program) << " writes" << std::endl;
  }
}

Monkey::Monkey(TestCompany& company, Dice& dice, Tally& tally)
    : company_(company),
      dice_(dice),
      tally_(tally),
      store_(company.Connect()),
      station_(TestLogin, LockFile(company.Root() / "stations-locks")),
      watch_(company) {
  // The lambda refers to the element itself, so what AllPrograms returns has to outlive the
  // monkey.
  for (const Program& program : AllPrograms()) {
    programs_.push_back({program.Name, [&](Frame& frame) { RunProgram(program, frame); }});
  }
  std::signal(SIGPROF, [](int) { std::abort(); });
  LimitFileSize();
}

// Otherwise the timer would run on and could abort a later test.
Monkey::~Monkey() { SetWatchdog(0); }

void Monkey::Visit(std::string_view program, int keyCount) {
  target_ = program;
  keysLeft_ = keyCount;
  SetWatchdog(SecondsOfWorkForAKey);
  Runtime runtime({*this, store_, *this, station_, company_.Root()}, company_.Installation(),
                  ProcessingDay, suite::ViewFile);
  runtime.Area().Write(Shared::MenuStartState, MenuStart::Full);
  try {
    Workstation(runtime, programs_).Run();
  } catch (const std::exception& error) {
    ADD_FAILURE() << running_ << " threw " << error.what() << '\n' << Readable(runtime.Display());
  }
}

void Monkey::RunProgram(const Program& program, Frame& frame) {
  // Keys left from another program's phrase would make arbitrary choices in the menu.
  if (program.Name == MenuProgram) phrase_.clear();
  running_ = program.Name;
  ++tally_.Starts[running_];
  BeforeProgram(running_);
  const std::int64_t writes = store_.Writes();
  // Needed on both ways out of a program, by return and by ProgramExit. The store's counter runs
  // on, so 120 before and 135 after make 15 writes.
  const auto countWrites = [&] {
    tally_.Writes[running_] += store_.Writes() - writes;
    watch_.End(frame.Display(), store_.Writes());
  };
  if (Watched) watch_.Start(running_, frame, writes);
  try {
    program.Run(frame);
  } catch (const ProgramExit&) {
    countWrites();
    throw;
  }
  countWrites();
}

Key Monkey::ReadKey(const Screen& screen) {
  SetWatchdog(SecondsOfWorkForAKey);
  watch_.See(screen, refused_, store_.Writes());
  // After Visit with 100 keys, calls 101 to 130 are the way out, and call 131 fails the test.
  if (--keysLeft_ < -LongestWayOut) {
    ADD_FAILURE() << "Esc does not lead out of " << running_ << '\n' << Readable(screen);
    return Key::HangUp;
  }
  // Drops the unfinished phrase just once. Later an answer such as Y and Enter must be typed to
  // its end.
  if (keysLeft_ == -1) phrase_.clear();
  while (phrase_.empty()) {
    const std::vector<Key> keys = keysLeft_ < 0 ? WayOut(screen) : NextPhrase(screen);
    phrase_.assign(keys.begin(), keys.end());
  }
  lastKey_ = phrase_.front();
  phrase_.pop_front();
  watch_.Press(lastKey_);
  // Cleared only after the phrase is chosen and the watch has seen it, so that the next Sound
  // belongs to this key.
  refused_ = false;
  ++tally_.Keys[running_];
  return lastKey_;
}

std::optional<Key> Monkey::PollKey() {
  if (typedAhead_ == 0) {
    // No new burst begins on the way out. This poll still finds nothing; the keys come with the
    // next ones.
    if (keysLeft_ > 0 && dice_.Percent(5)) typedAhead_ = dice_.Below(LongestTypeAhead);
    return std::nullopt;
  }
  --typedAhead_;
  ++tally_.Keys[running_];
  // Most printouts should come to their end, so Esc is rarer here than elsewhere.
  const Key key = AimlessKeys(dice_).front();
  return key == Key::Esc && !dice_.Percent(5) ? Key::Enter : key;
}

std::vector<Key> Monkey::NextPhrase(const Screen& screen) {
  const bool isTarget = target_.empty() || running_ == target_;
  if (running_ == MenuProgram) {
    if (dice_.Percent(target_ == MenuProgram ? 99 : 5)) return AimlessKeys(dice_);
    // An empty name lets WayTo take any way, so one visit in ten to the menu strays from the
    // target.
    return WayTo(target_ == MenuProgram || dice_.Percent(10) ? "" : target_, dice_);
  }
  if (refused_ && AnswerTo(screen) == "<Enter>" && dice_.Percent(50)) return {Key::Enter};
  // Leaves a program that is not the target now and then, to get back to the menu.
  if (!isTarget && dice_.Percent(target_ == MenuProgram ? 70 : 30)) return {Key::Esc};
  return dice_.Percent(isTarget ? 25 : 90) ? PurposefulKeys(running_, dice_) : AimlessKeys(dice_);
}

std::vector<Key> Monkey::WayOut(const Screen& screen) {
  if (const auto answer = AnswerTo(screen)) return ParseKeys(*answer);
  // A row that holds what failed its check keeps the cursor until F2 clears it. The whole
  // descriptions that F4 shows stay until F4 is pressed again, and refuse F2 as well.
  if (lastKey_ == Key::Esc && refused_) return {Key::F2};
  return {lastKey_ == Key::F2 && refused_ ? Key::F4 : Key::Esc};
}

std::chrono::local_seconds Monkey::LocalTime() const {
  // The clock stands still at ten in the morning, so a run does not depend on the real time.
  return std::chrono::local_days(ProcessingDay) + 10h;
}

}  // namespace podesk::test
