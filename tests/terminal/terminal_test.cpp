/*
 * Checks how the real program treats its terminal: how it starts, draws, reads keys and gives the
 * screen back when it ends. Each TerminalTest gets a new company on SQLite and starts its own
 * Terminals on it. The tests wait with Shows before they look closer, because Line, Text and
 * IsOnShellScreen do not wait. How the program ended is read from the line that the shell prints.
 * Two tests poll the company's files instead, to learn that a burst of keys has been taken.
 */
#include "support/terminal.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/disk/station.h"
#include "records/payables.h"
#include "suite/menu_compiler.h"
#include "support/test_company.h"

namespace podesk {
namespace {

using test::Terminal;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// The arrows mark the lit item, so this also tells where the menu stands.
constexpr std::string_view TopItem = "►      Order Processing       ◄";
constexpr std::string_view CompanyLine = "PROCESSING COMPANY: CO1";

class TerminalTest : public testing::Test {
 protected:
  test::TestCompany company_;
};

TEST_F(TerminalTest, EscAtTheTopGivesTheTerminalBack) {
  Terminal terminal(company_.Root());
  ASSERT_TRUE(terminal.Shows(CompanyLine));
  EXPECT_THAT(terminal.Line(12), HasSubstr(TopItem));
  EXPECT_THAT(terminal.Line(25), HasSubstr(CompanyLine));
  EXPECT_FALSE(terminal.IsOnShellScreen());

  ASSERT_TRUE(terminal.Press("<Esc>").Shows("exit status 0, modes kept"));
  EXPECT_TRUE(terminal.IsOnShellScreen());
}

TEST_F(TerminalTest, ASignalGivesTheTerminalBack) {
  Terminal terminal(company_.Root());
  ASSERT_TRUE(terminal.Shows(TopItem));
  terminal.Signal(SIGTERM);
  // 143 is 128 + 15, the shell's way to report an end by SIGTERM.
  ASSERT_TRUE(terminal.Shows("exit status 143, modes kept"));
  EXPECT_TRUE(terminal.IsOnShellScreen());
}

// These terminal types have no alternate screen to switch back from, so the program's last screen
// would stay if it were not cleared.
TEST_F(TerminalTest, ATerminalWithoutASecondScreenIsLeftClear) {
  Terminal console(company_.Root(), {.Environment = {"TERM=linux"}});
  ASSERT_TRUE(console.Shows(CompanyLine));
  ASSERT_TRUE(console.Press("<Esc>").Shows("exit status 0, modes kept"));
  EXPECT_THAT(console.Text(), Not(HasSubstr("Main Menu")));

  Terminal vt100(company_.Root(), {.Environment = {"TERM=vt100"}});
  ASSERT_TRUE(vt100.Shows(CompanyLine));
  vt100.Signal(SIGTERM);
  ASSERT_TRUE(vt100.Shows("exit status 143, modes kept"));
  // In terminfo strings, such as those of vt100, $< opens a padding delay; seen on the screen, it
  // would mean that one was sent raw.
  EXPECT_THAT(vt100.Text(), Not(AnyOf(HasSubstr("Main Menu"), HasSubstr("$<"))));
}

TEST_F(TerminalTest, TwentyFourRowsStillShowTheMessageLine) {
  Terminal terminal(company_.Root(), {.Rows = 24});
  ASSERT_TRUE(terminal.Shows(CompanyLine));
  EXPECT_THAT(terminal.Line(12), HasSubstr(TopItem));
  // With one row less than usual, the message line moves up and the menu stays at row 12.
  EXPECT_THAT(terminal.Line(24), HasSubstr(CompanyLine));
}

TEST_F(TerminalTest, ASmallTerminalGetsANoticeUntilItIsEnlarged) {
  Terminal terminal(company_.Root(), {.Columns = 60, .Rows = 20});
  ASSERT_TRUE(terminal.Shows("Please enlarge the terminal"));
  // No key is pressed: the new size alone has to bring up the menu.
  terminal.Resize(80, 25);
  EXPECT_TRUE(terminal.Shows(TopItem));
}

TEST_F(TerminalTest, DrawsWithoutAUnicodeLocale) {
  EXPECT_TRUE(Terminal(company_.Root(), {.Environment = {"LANG=C"}}).Shows(TopItem));
  // With TMUX empty and TERM=xterm the environment no longer tells of tmux, and the arrows are
  // expected in ASCII.
  EXPECT_TRUE(Terminal(company_.Root(), {.Environment = {"LANG=C", "TMUX=", "TERM=xterm"}})
                  .Shows(">      Order Processing       <"));
}

TEST_F(TerminalTest, TheMenusModifiedKeysArrive) {
  Terminal terminal(company_.Root());
  const std::pair<const char*, const char*> hotKeys[] = {
      {"<Ctrl-Down>", "KEYPLAY"}, {"<Alt-F11>", "KEYREC"}, {"<Alt-Enter>", "HUESET"}};
  for (const auto& [key, program] : hotKeys) {
    ASSERT_TRUE(terminal.Shows(TopItem));
    ASSERT_TRUE(terminal.Press(key).Shows(Join(program, " is not installed.")));
    // The wait that this Esc needs is the first line of the next round, or the one after the loop.
    terminal.Press("<Esc>");
  }
  ASSERT_TRUE(terminal.Shows(TopItem));
  ASSERT_TRUE(terminal.Press("<End><Enter>").Shows("FOB Codes"));
  ASSERT_TRUE(terminal.Press("<Ctrl-PgUp>").Shows(TopItem));
  EXPECT_TRUE(terminal.Press("<Ctrl-Home>").Shows("exit status 0, modes kept"));
}

TEST_F(TerminalTest, NoKeyOfABurstIsLostInTheMenuOrInAField) {
  Terminal terminal(company_.Root());
  ASSERT_TRUE(terminal.Shows(TopItem));
  // Two records, D and O, are typed from the menu on without a wait in between. The semicolon also
  // tries the escape in TmuxKeyName.
  terminal.Press("f<Enter>f<Enter><Alt-A>DDock; our truck<F1>OOrigin<F1><Alt-F><F1>");
  // The menu shows the item lit before it starts the program too, so the Esc that leaves waits
  // until the burst has been taken, and the wait for the menu cannot end early.
  for (int tries = 0; tries < 500 && company_.All("APDEFLTS").size() < 2; ++tries) {
    // 500 rounds of 20 ms allow at least ten seconds in all.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(terminal.Press("<Esc>").Shows("►          FOB Codes          ◄"));
  ASSERT_TRUE(terminal.Press("<Enter><F1>").Shows("Dock; our truck"));
  EXPECT_EQ(company_.All("APDEFLTS").size(), 2);
}

TEST_F(TerminalTest, TypesTheCodePagesLettersBeyondAscii) {
  Terminal terminal(company_.Root());
  ASSERT_TRUE(terminal.Shows(TopItem));
  ASSERT_TRUE(terminal.Press("f<Enter>f<Enter><Alt-A>DMüller ñé").Shows("Müller ñé"));
  terminal.Press("<F1>");
  for (int tries = 0; tries < 500 && company_.All("APDEFLTS").empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(company_.All("APDEFLTS").size(), 1);
  // Stored with one byte a letter, as in code page 437, where ü is 81, ñ is A4 and é is 82 in
  // hexadecimal; the nine characters are filled up to 15 with blanks.
  EXPECT_EQ(company_.All("APDEFLTS")[0][CodeDescription::Description], "M\x81ller \xA4\x82      ");
}

TEST_F(TerminalTest, APromptIsNotAnsweredByKeysTypedAhead) {
  Terminal terminal(company_.Root());
  ASSERT_TRUE(terminal.Shows(TopItem));
  // The last Enter is typed before the notice can appear; if it counted as the answer, the notice
  // would be gone again.
  EXPECT_TRUE(terminal.Press("f<Enter>f<Enter>X<F1><Enter>").Shows("RECORD NOT FOUND"));
}

TEST_F(TerminalTest, ALockGoesWithItsKilledHolder) {
  // Has to be written before the Terminals start, as both are to show this menu.
  company_.Files().WriteFile("C:\\RESOURCE\\PODESK.MDF", suite::CompileMenu(R"(
      title = "Test"
      [[group]]
      title = "Top"
      items = [{ text = "Guarded", command = "CODEFILE", code = 2, lock = 1 }])"));
  Terminal first(company_.Root());
  ASSERT_TRUE(first.Shows("Guarded"));
  ASSERT_TRUE(first.Press("<Enter>").Shows("FOB FILE MAINTENANCE"));

  Terminal second(company_.Root());
  ASSERT_TRUE(second.Shows("Guarded"));
  ASSERT_TRUE(second.Press("<Enter>").Shows(
      Join("Guarded is currently in use by user ", UtilityDirectoryOf(LoginName()), ".001")));
  first.Signal(SIGKILL);
  // SIGKILL cannot be caught, so nothing is asked about the modes; 137 is 128 + 9. The wait makes
  // sure that the holder is gone before the second terminal tries again.
  ASSERT_TRUE(first.Shows("exit status 137"));
  // The first Enter closes the notice, the second tries Guarded again.
  EXPECT_TRUE(second.Press("<Enter><Enter>").Shows("FOB FILE MAINTENANCE"));
}

TEST(NoCompanyTest, SaysHowToCreateOneAndFails) {
  const test::TemporaryFolder empty;
  Terminal terminal(empty.Path());
  ASSERT_TRUE(terminal.Shows("Unable to find company data file(s) for this system"));
  ASSERT_TRUE(terminal.Press("<Esc>").Shows("exit status 1, modes kept"));
  EXPECT_THAT(terminal.Text(), HasSubstr("podesk init"));
  // A start that fails for want of a company must leave nothing in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(empty.Path()));
}

}  // namespace
}  // namespace podesk
