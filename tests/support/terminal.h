#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

namespace podesk::test {

struct TerminalOptions {
  int Columns = 80;
  int Rows = 25;
  std::vector<std::string> Environment;  // NAME=value; the locale is C.UTF-8 unless set here.
  std::vector<std::string> Arguments;    // Behind --root.
};

// The real podesk, started from a shell in a tmux server of its own.
//
// When podesk has ended, the shell prints "exit status N, modes kept" (or "modes changed").
class Terminal {
 public:
  explicit Terminal(const std::filesystem::path& root, const TerminalOptions& options = {});
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal();

  // Sends the keys, written as ParseKeys takes them, in one burst, without waiting for their
  // effect. An Esc must come last and be waited for, or it reads as Alt with the next key.
  Terminal& Press(std::string_view keys);

  // These wait until it is so. If it never is, the failure holds the screen.
  testing::AssertionResult Shows(std::string_view text) { return Await(text, true); }
  testing::AssertionResult StopsShowing(std::string_view text) { return Await(text, false); }

  // The screen in UTF-8, its lines without trailing blanks.
  std::string Text();
  std::string Line(int row);
  // Whether the shell's own screen is up, with the cursor showing.
  bool IsOnShellScreen();

  void Resize(int columns, int rows);
  // To podesk, which must have shown something.
  void Signal(int signal);

 private:
  testing::AssertionResult Await(std::string_view text, bool shown);
  std::string Tmux(const std::vector<std::string>& arguments);

  TemporaryFolder folder_;
};

}  // namespace podesk::test
