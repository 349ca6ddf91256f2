/*
 * Drives the file viewer through the rig: a test writes a file for the company, starts the viewer
 * on it, presses keys and reads the rows of the screen back. Row 1 holds the path and the place in
 * the file, and the text begins in row 2. One test works on TextFile directly, without a screen,
 * and the last one on the help.
 */
#include "suite/viewer.h"

#include <gmock/gmock.h>

#include <random>

#include "suite/text_file.h"
#include "support/rig.h"

namespace podesk::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view Path = "C:\\REPORT.OUT";

std::string NumberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += Join("line ", std::to_string(line), "\r\n");
  return text;
}

class Viewer : public testing::Test {
 protected:
  void Write(std::string_view bytes) { ASSERT_FALSE(company_.Files().WriteFile(Path, bytes)); }
  void View() {
    // Starting again first stops the viewer that still runs, so a test may call this more than
    // once.
    rig_.Start([](Frame& frame) { suite::ViewFile(frame.Services(), Path); });
  }

  TestCompany company_;
  Rig rig_{company_};
};

TEST_F(Viewer, ScrollsWithinTheFileAndShowsItsPlace) {
  Write(NumberedLines(100));
  View();
  EXPECT_THAT(rig_.Line(1), StartsWith(" C:\\REPORT.OUT"));
  EXPECT_THAT(rig_.Line(25), HasSubstr("<Esc>=Exit"));
  const std::tuple<std::string_view, std::string_view, std::string_view> steps[] = {
      {"<Up>", "line 1", "Line 1  Col 1   21%"},
      {"<Down*2>", "line 3", "Line 3  Col 1   23%"},
      {"<PgDn>", "line 25", "Line 25  Col 1   45%"},
      {"<PgDn*9>", "line 79", "Line 79  Col 1   End"},
      {"<PgUp><Up>", "line 56", "Line 56  Col 1   76%"},
      {"<Home>", "line 1", "Line 1  Col 1   21%"},
      {"<End><Down>", "line 79", "     Col 1   End"},
      {"<PgUp*4>", "line 1", "Line 1  Col 1   21%"}};
  for (const auto& [keys, top, place] : steps) {
    EXPECT_EQ(rig_.Press(keys).Line(2), top) << keys;
    EXPECT_THAT(rig_.Line(1), EndsWith(place)) << keys;
  }
  // A key that means nothing to the viewer sounds the tone once.
  EXPECT_EQ(rig_.Press("x").Tones(), 1);
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
}

TEST_F(Viewer, ScrollsSidewaysToTheLastColumnAndHidesPrinterControls) {
  // TOTAL ends in column 127 + 5 = 132, so on a screen of 80 columns the furthest first column is
  // 132 - 80 + 1 = 53. The tab leads from b to column 9.
  Write(Join('\f', FitText("a", 127), "TOTAL\r\nb\tc\x1A"));
  View();
  EXPECT_EQ(rig_.Line(2), "a");
  EXPECT_EQ(rig_.Line(3), "b       c");
  EXPECT_THAT(rig_.Line(1), HasSubstr("Col 1►"));
  EXPECT_EQ(rig_.Press("<Right*5>").Line(2), AlignRight("TOTAL", 80));
  EXPECT_THAT(rig_.Line(1), HasSubstr("Col 53 "));
  EXPECT_EQ(rig_.Press("<Left*3>").Line(2), "a");
}

TEST_F(Viewer, SurvivesAFileThatIsMissingShrinksOrIsEmptied) {
  View();
  EXPECT_THAT(rig_.Press("<End><PgUp><Right>").Text(), HasSubstr("cannot be shown"));
  Write(NumberedLines(1000));
  View();
  rig_.Press("<End>");
  Write(NumberedLines(30));
  // The place from before lies beyond the end of the shorter file, so the viewer has to fall back
  // to its last page.
  EXPECT_EQ(rig_.Press("<Up>").Line(23), "line 30");
  Write("");
  EXPECT_THAT(rig_.Press("<PgDn>").Text(), HasSubstr("The file is empty."));
}

// The file is one hole, far too large to be read in a test's time.
TEST_F(Viewer, ReadsOnlyWhatItShows) {
  Write("first\n");
  // The file grows to 2^40 bytes, and what is added reads as zeros without any line end. A search
  // that ran on to the next line end would have to cross all of it.
  std::filesystem::resize_file(company_.Files().HostPath(Path), std::int64_t{1} << 40);
  View();
  EXPECT_THAT(rig_.Press("<End>").Line(1), EndsWith("End"));
  EXPECT_THAT(rig_.Press("<PgUp>").Line(1), EndsWith("99%"));
  EXPECT_EQ(rig_.Press("<Home>").Line(2), "first");
}

TEST_F(Viewer, FindsTheSameLinesInBothDirections) {
  // The fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(1);
  std::string bytes;
  // These lengths lie just below, at and well above 1024, with an empty line among them.
  for (const int length : {1023, 0, 1022, 1024, 1023, 2048, 1, 5000})
    bytes += Blanks(length) + '\n';
  for (int i = 0; i < 200; ++i) bytes += '\n' + std::string(random() % 3000, '\xFF');
  Write(bytes);
  suite::TextFile file;
  ASSERT_FALSE(file.Open(company_.Files().HostPath(Path)));
  for (std::int64_t start = 0; start < file.Size(); start = file.LineAt(start).Next) {
    // Going back from the start of the next line must lead to the line that was left, whatever its
    // length.
    ASSERT_EQ(file.LineBefore(file.LineAt(start).Next), start);
  }
}

TEST_F(Viewer, ShowsTheHelpOfANewCompanyOnTab) {
  // This program does nothing but wait for a key, so the help has to come from ReadKey itself.
  rig_.Start([](Frame& frame) { frame.Services().ReadKey(); });
  EXPECT_THAT(rig_.Press("<Tab>").Text(), HasSubstr("THE KEYS"));
}

}  // namespace
}  // namespace podesk::test
