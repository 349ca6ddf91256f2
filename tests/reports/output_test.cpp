/*
 * Drives the output selection and printing from the keyboard of a test rig, then reads back what
 * reached the files of a test company. The fixture keeps one company for a whole test and builds a
 * new rig on it for a run, so printer records, port destinations and written files outlast the run
 * while the screen begins afresh. Its report body raises a flag after the print job has ended,
 * which tells a finished report from a failed one. The tests of number layout and key ranges need
 * no rig.
 */
#include <gmock/gmock.h>

#include "reports/shared/output_selection.h"
#include "reports/shared/print_texts.h"
#include "reports/shared/printout.h"
#include "reports/shared/report_pages.h"
#include "reports/shared/selection_match.h"
#include "support/rig.h"

namespace podesk::reports {
namespace {

using testing::HasSubstr;

// Decimals are cut, not rounded: 12345.678 in seven places gives 12345.6. If the whole digits
// alone are too wide, the text overflows the width and keeps its decimals, without being filled up
// to two.
TEST(AmountInWidthTest, DropsOnlyDecimals) {
  EXPECT_EQ(AmountInWidth(12.5, 7), "   12.5");
  EXPECT_EQ(AmountInWidth(12.5, 7, Decimals::AtLeastTwo), "  12.50");
  EXPECT_EQ(AmountInWidth(1.2345, 7, Decimals::AtLeastTwo), " 1.2345");
  EXPECT_EQ(AmountInWidth(12345.678, 7), "12345.6");
  EXPECT_EQ(AmountInWidth(123456789.5, 7, Decimals::AtLeastTwo), "123456789.5");
}

// A key is compared over the length of each end, so 59999 still lies within an upper end of "5".
// Past needs a plain upper end: ABD is behind ABC, but behind "A?C" it is a Skip, since a later
// key such as ACC could still match.
TEST(SelectionMatchTest, ComparesAsFarAsEachEndGoes) {
  const struct {
    const char *Lower, *Upper, *Key;
    Match Expected;
  } cases[] = {{"", "", "ANY", Match::Take},       {"12*", "5", "12000", Match::Take},
               {"12*", "5", "11999", Match::Skip}, {"12*", "5", "59999", Match::Take},
               {"A", "ABC", "ABD", Match::Past},   {"A", "A?C", "ABD", Match::Skip},
               {"A?C", "B", "AZB", Match::Skip},   {"ABC", "B", "AB", Match::Skip}};
  for (const auto& [lower, upper, key, expected] : cases) {
    EXPECT_EQ(CompareSelectionKey({.Lower = {lower}, .Upper = {upper}}, key), expected) << key;
  }
}

class OutputTest : public testing::Test {
 protected:
  // Chooses an output and prints one line on it.
  test::Rig& Start(std::string fourthOutput = {}) {
    // Reset here because a test may start several runs.
    finished_ = false;
    // The new rig replaces the former one but is built on the same company, so what earlier runs
    // wrote can still be read.
    return rig_.emplace(company_).Start([=, this](Frame& frame) {
      if (!SelectReportOutput(frame, PrintWidth::Wide, fourthOutput)) return;
      Printout printout(frame);
      printout.Line("TEXT");
      printout.EndPrintJob();
      finished_ = true;
    });
  }

  // A missing file reads as "none" and an empty one as "", so a test can tell the two apart.
  std::string RootFile(std::string_view path) {
    return company_.Files().ReadFile(path).value_or("none");
  }

  test::TestCompany company_;
  bool finished_ = false;
  std::optional<test::Rig> rig_;
};

TEST_F(OutputTest, SaysWhyAFileNameIsRefusedAndAsksAgain) {
  EXPECT_THAT(Start().Text(), HasSubstr("OUTPUT SELECTION (Wide):"));
  rig_->Press("d<Enter>");
  // The names fail on a leading dot, a slash, a blank with a semicolon, and a star. After each
  // refusal Enter must bring back the bare prompt, or the next name would be typed into the
  // message.
  for (const char* name : {"..\\X", "a/b", "a b;c", ".ab", "a*b"}) {
    EXPECT_THAT(rig_->Press(Join(name, "<Enter>")).Line(25),
                HasSubstr("INVALID FILE NAME - A-Z 0-9 ._-#$%&@!~() only, no dot first"));
    EXPECT_EQ(rig_->Tones(), 1);
    EXPECT_EQ(rig_->Press("<Enter>").Line(25), "Specify Disk Output File Name:");
  }
  // Enter on an empty name goes back to the choice of output, so the disk has to be chosen again.
  rig_->Press("<Enter>d<Enter>may-26<Enter>");
  EXPECT_EQ(rig_->WorkFileText("MAY-26.OUT"), "TEXT\n");

  // The text before the comma is the choice offered, picked by its first letter, and the text
  // behind it becomes the extension of the file.
  Start("WORKSHEET,WK1").Press("w<Enter>sheet<Enter>");
  EXPECT_EQ(rig_->WorkFileText("SHEET.WK1"), "TEXT\n");
}

TEST_F(OutputTest, SendsControlTextsToThePrinterAndEndsItsRedirection) {
  company_.Add("UTDEVICE", {{"key", "1"},
                            {"name", "FAR"},
                            {"device", "LPT1:"},
                            {"server", "S"},
                            {"queue", "Q"},
                            {"start6", "60"},
                            {"wide_on6", "91"},
                            {"wide_off6", "93"},
                            {"finish6", "62"}});
  // A second printer on the same device but without a server, so that the choice of printer
  // matters.
  company_.Add("UTDEVICE", {{"key", "2"}, {"name", "NEAR"}, {"device", "LPT1:"}});
  EXPECT_THAT(Start().Press("<Enter><Enter>").TextOfPauses(),
              HasSubstr("PRINTER \\\\S\\Q   NOT LISTENING"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());

  // The port is found although its key is in lower case and the printer record has S and Q in
  // capitals. The command copies the job to a file that can be read back.
  company_.Installation().PrinterPorts["\\\\s\\q"] = {
      .Command = {"cp", "/dev/stdin", company_.Root() / "FAR"}};
  Start().Press("<Enter><Enter>");
  // The numbers of the printer record come out as characters: 60 and 91 before the text, then 62,
  // and 93 at the very end.
  EXPECT_EQ(RootFile("C:\\FAR"), "<[TEXT\n>]");
  OutputFile next;
  // With the job over, LPT1: leads to its own spool file again. The file is there but empty, so
  // nothing of the redirected job went into it.
  EXPECT_FALSE(rig_->Services().PrinterPorts().Open("LPT1:", next));
  EXPECT_EQ(RootFile("C:\\SPOOL\\LPT1.PRN"), "");
}

TEST_F(OutputTest, PaperTooShortForTheHeadingAndALineHasTheUsualLength) {
  // Three lines under a heading of five lines, on printers of so many lines.
  const struct {
    // Eleven lines cannot hold the heading and a line, so the page gets 66. Twelve hold one line
    // each, so three lines take three pages and 36 line ends.
    int Lines, Pages, Printed;
  } cases[] = {{0, 1, 66}, {11, 1, 66}, {12, 3, 3 * 12}, {66, 1, 66}};
  for (const auto& [lines, pageCount, printed] : cases) {
    company_.Add("UTDEVICE", {{"key", "1"}, {"device", "LPT1:"}, {"lines", std::to_string(lines)}});
    rig_.emplace(company_).Start([](Frame& frame) {
      if (!SelectReportOutput(frame, PrintWidth::Wide)) return;
      Printout printout(frame);
      ReportPages pages(frame, printout, {.Title = "TITLE", .Width = 40, .ColumnHeadings = {"C"}});
      for (int line = 1; line <= 3; ++line) {
        pages.BreakAt(1);
        printout.Line("LINE");
      }
      // Fills the page up to its length, without which the count of line ends would not show the
      // length used.
      pages.FinishReportPage();
    });
    rig_->Press("<Enter>");
    const std::string job = RootFile("C:\\SPOOL\\LPT1.PRN");
    EXPECT_EQ(std::ranges::count(job, '\n'), printed) << lines;
    const auto pages = std::ranges::count_if(Split(job, '\n'), [](std::string_view line) {
      return line.find("TITLE") != std::string_view::npos;
    });
    EXPECT_EQ(pages, pageCount) << lines;
    // The spool file and the printer go, so that the next round counts its own job alone and can
    // add key 1 again.
    std::filesystem::remove(company_.Root() / "SPOOL" / "LPT1.PRN");
    company_.Remove("UTDEVICE", "1");
  }
}

TEST_F(OutputTest, AFailedWriteIsNeverAFinishedReport) {
  // One case each for a device that takes no data, a command that ends with an error and a command
  // that cannot be started.
  const std::pair<PrintDestination, const char*> cases[] = {
      {{.File = "/dev/full"}, "No space left"},
      {{.Command = {"false"}}, "failed with status 1"},
      {{.Command = {"no-such-command"}}, "No such file"}};
  for (const auto& [destination, message] : cases) {
    company_.Installation().PrinterPorts["LPT1"] = destination;
    EXPECT_THAT(Start().Press("<Enter>").Text(), HasSubstr(message));
    // Enter meets the same failure again and does not let the report go on. Esc is the way out,
    // and the flag shows that the code behind the end of the job was not reached.
    EXPECT_THAT(rig_->Press("<Enter>").Text(), HasSubstr(message));
    EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());
    EXPECT_FALSE(finished_);
  }
}

}  // namespace
}  // namespace podesk::reports
