/*
 * Checks how report definitions are laid out, entered, saved, browsed and handed over to a report.
 * The first two tests call the layout and range rules directly, and the rest type keys on a rig
 * and look at the screen, the POPARAMS file and the hand-over. Most of them run the setup inside a
 * small program that copies the hand-over and returns to the menu, so no report has to run. A
 * definition's type is made of the report and sequence numbers, as in 033 for report 3, sequence
 * 3, and its key follows it.
 */
#include <gmock/gmock.h>

#include "common/numbers.h"
#include "records/report_files.h"
#include "reports/setup/definition_rules.h"
#include "reports/setup/setup_program.h"
#include "support/golden.h"
#include "support/rig.h"

namespace podesk::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// A position is the one before plus the width of the field there. For report 1, sequence 1, fields
// of six at 28 and 34 and one of eighteen at 40 put the next at 58. Definitions are stored by
// these positions, so moving one would misread those already saved.
TEST(DefinitionFormTest, LaysEachSequenceOutAsItsRecordsAreStored) {
  const struct {
    int Report, Option;
    std::vector<int> Positions;  // Behind the report key and the description.
    int LastField;
  } cases[] = {{1, 1, {28, 34, 40, 58}, 11},
               {1, 3, {28, 33, 38, 44}, 11},
               {2, 1, {28, 46, 64, 69, 74, 79}, 9},
               {2, 3, {28, 46, 64, 70, 76, 81}, 13},
               {2, 4, {28, 38, 48, 53, 58, 63}, 9},
               {2, 5, {28, 38, 48, 54, 60, 65}, 13},
               {3, 7, {28, 33, 38, 39, 40, 41}, 9},
               {3, 3, {28, 34, 40, 41, 42, 43}, 13},
               {4, 1, {28, 29, 34}, 6},
               {5, 1, {28, 33, 38, 44}, 11},
               {5, 2, {28, 33, 38, 43}, 7}};
  for (const auto& [report, option, expected, lastField] : cases) {
    const DefinitionForm form = ApplyReportSequence(ReportOfNumber(report), option);
    std::vector<int> positions;
    // The first two entries, the report key and the description, are the same in each layout and
    // are left out.
    for (const auto& entry : std::span(form.Entries).subspan(2)) {
      positions.push_back(entry.Place.Position);
    }
    EXPECT_EQ(positions, expected) << form.ReportTypeCode;
    EXPECT_EQ(form.Table.LastField(), lastField) << form.ReportTypeCode;
  }
}

TEST(RangeRulesTest, RefusesBadDatesAndRangesThatEndBeforeTheyBegin) {
  // The option names are sequences of report 3, and the faults are the field numbers that the
  // check returns. Passes stands for no fault.
  constexpr int ByNumber = 1, ByVendor = 2, ByDate = 3, Passes = 0, Beginning = 4, EndingDate = 7;
  // Dates are compared by year first: 123125 to 010226 is in order although its text is not.
  // Numbers are filled to five digits, and a vendor range from AB to A passes because A takes in
  // all that begins with it. Ends with a mask or an exclamation mark are not compared. The at sign
  // counts as today, 15 March 2026, so a range from it to 031426 ends too early.
  const struct {
    int Option;
    const char *From, *To;
    int Fault;
    const char* Stored;
  } cases[] = {{ByNumber, "100", "500", Passes, "0010000500"},
               {ByNumber, "500", "100", Beginning, "0050000100"},
               {ByNumber, "500", "", Passes, "00500"},
               {ByNumber, "500", "0?", Passes, "005000?"},
               {ByNumber, "9*", "100", Passes, "9*   00100"},
               {ByVendor, "AB", "A", Passes, "AB   A"},
               {ByVendor, "B", "AZ", Beginning, "B    AZ"},
               {ByDate, "123125", "1 2 26", Passes, "123125010226"},
               {ByDate, "010226", "123125", EndingDate, "010226123125"},
               {ByDate, "023026", "", Beginning, "023026"},
               {ByDate, "022928", "022927", EndingDate, "022928022927"},
               {ByDate, "3 ??26", "010120", Passes, "03??26010120"},
               {ByDate, "@", "031426", EndingDate, "@     031426"},
               {ByDate, "123199", "@", Passes, "123199@"},
               {ByDate, "!", "010120", Passes, "!     010120"}};
  for (const auto& [option, from, to, fault, stored] : cases) {
    const DefinitionForm form = ApplyReportSequence(ReportOfNumber(3), option);
    const DefinitionEntry &beginning = form.Entries[2], &ending = form.Entries[3];
    // Both ends are set before the first check, because a range can be judged only when its other
    // end is there.
    Record definition = form.BlankDefinition().Set(beginning.Place, from).Set(ending.Place, to);
    auto found = CheckRangeBound(form, beginning, definition, test::TodayText);
    if (!found) found = CheckRangeBound(form, ending, definition, test::TodayText);
    EXPECT_EQ(found.value_or(Passes), fault) << from << '-' << to;
    // The checks also bring the definition into its stored form, so "1 2 26" has become 010226
    // here.
    EXPECT_EQ(TrimText(definition[ReportDefinitionRecord::Values]), stored);
  }
}

class SetupTest : public testing::Test {
 protected:
  // Keeps the hand-over and goes no further.
  test::Rig& Start(int report) {
    // The report number goes through the shared area, where the setup looks for it. A hand-over
    // from an earlier start is not cleared, so a test that expects none must not have had one
    // before.
    return rig_.Start([=, this](Frame& frame) {
      frame.Services().Area().Write(Shared::ItemParameter, report);
      RunReportSetup(frame);
      if (frame.Common().Output) handOver_ = frame.HandedOver<ReportHandOver>();
      frame.SetReturnProgram(MenuProgram);
    });
  }

  void Save(std::string_view type, std::string_view key, std::string_view description,
            std::string_view values) {
    company_.Add("POPARAMS",
                 {{"type", type}, {"key", key}, {"description", description}, {"values", values}});
  }

  // Three definitions of order printing, between those of other reports, and its empty screen.
  test::Rig& StartMaintenance() {
    // The definitions of 037 and 051 sort just before and behind those of 041, so browsing that
    // ran over either end would show one of them.
    Save("037", "01", "OTHER", "");
    Save("041", "01", "WEEKLY", "A");
    Save("041", "03", "DAILY", "N");
    Save("041", "07", "MONTHLY", "B");
    Save("051", "01", "OTHER", "");
    return Start(4).Press("<End><Enter>");
  }

  std::vector<std::string> Saved() {
    std::vector<std::string> texts;
    // Records come in the order in which they were added, not by key.
    for (const Record& record : company_.All("POPARAMS")) {
      using namespace ReportDefinitionRecord;
      if (record[ReportTypeCode] != "041") continue;
      texts.push_back(
          Join(record[ReportKey], TrimText(record[Description]), ':', TrimText(record[Values])));
    }
    return texts;
  }

  std::string ShownKey() const { return rig_.At(7, 39, 2); }

  // The company must be declared before the rig, which is built from it.
  test::TestCompany company_;
  std::optional<ReportHandOver> handOver_;
  test::Rig rig_{company_};
};

TEST_F(SetupTest, EntersACommitmentReportAndHandsItOver) {
  company_.Add("IVLOCD", {{"key", "00001"}, {"description", "MAIN WAREHOUSE"}});
  // Location 9 is filled up to 00009 before it is looked up, and the refused field waits for
  // another number.
  Start(2).Press("<Down><Enter><Enter*2>B*<Enter*2><Right><Enter>9<Enter>");
  EXPECT_THAT(rig_.Line(22), HasSubstr("00009  -Not on file-"));
  EXPECT_EQ(rig_.Tones(), 1);
  rig_.Press("1<Enter>x");
  // The answer takes no x, so the cursor stays for the n that follows.
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{22, 72}));
  rig_.Press("n");
  EXPECT_EQ(rig_.Text(), test::Golden("reports/golden/definition_screen.txt"));

  rig_.Press("<F1><Down><Enter>");
  ASSERT_TRUE(handOver_);
  EXPECT_EQ(handOver_->ReportTitle, "INVENTORY PURCHASE COMMITMENT REPORT BY: ITEM KEY/REQ DATE ");
  const auto& [items, dates] = handOver_->Criteria;
  EXPECT_EQ(items.Lower.Value, "B*");
  // An open upper end is filled with z over the full 18 characters of an item key, so that
  // ordinary keys sort before it.
  EXPECT_EQ(items.Upper.Value, std::string(18, 'z'));
  EXPECT_TRUE(items.Upper.Open && dates.Lower.Open && !dates.Upper.Open);
  // Dates are handed over as year, month and day, so that they compare correctly as text.
  EXPECT_EQ(dates.Upper.Value, "260315");
  EXPECT_EQ(handOver_->Answers[12] + handOver_->Answers[13], "00001N");
}

// Leaving the blank date shows it as open, and coming back must put the empty date in its place
// again. A wrong date returns the cursor to the month, not to the place behind the last digit.
TEST_F(SetupTest, MovesBackIntoABlankDateAtItsMonth) {
  Start(3).Press("<Down*2><Enter><PgDn><Right*2>");
  EXPECT_THAT(rig_.Line(14), HasSubstr("<< LAST >>"));
  rig_.Press("<Up>");
  EXPECT_EQ(rig_.At(14, 48, 11), "  /  /     ");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{14, 48}));
  rig_.Press("023026");
  EXPECT_EQ(rig_.Tones(), 1);
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{14, 48}));
}

// F1 on a blank date answers just that date. It takes a third F1, from outside the dates, to go on
// to the output.
TEST_F(SetupTest, F1LeavesABlankDateOpenAndMovesOn) {
  Start(1).Press("<Down><Enter><PgDn*2><F1>");
  EXPECT_THAT(rig_.Line(17), HasSubstr("<< FIRST >>"));
  EXPECT_EQ(rig_.Cursor().Row, 18);
  EXPECT_THAT(rig_.Press("<F1>").Line(18), HasSubstr("<< LAST >>"));
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{7, 39}));
  EXPECT_THAT(rig_.Press("<F1>").Text(), HasSubstr("OUTPUT SELECTION"));
}

TEST_F(SetupTest, EscWalksBackOneStepAtATime) {
  Start(3).Press("<Down><Enter><Esc>");
  EXPECT_THAT(rig_.Text(), HasSubstr("SEQUENCE BY:"));
  // The list still stands on the sequence chosen before, so Enter alone returns to it.
  EXPECT_THAT(rig_.Press("<Enter>").Line(2), HasSubstr("BY: VENDOR KEY"));
  EXPECT_TRUE(rig_.Press("<Esc><Esc>").HasEnded());
  EXPECT_TRUE(Start(4).Press("<Enter*2>A<F1><Esc>").HasEnded());
  EXPECT_FALSE(handOver_);
}

TEST_F(SetupTest, RunsASavedDefinitionAtOnceWithTodayForItsAtSign) {
  Start(3).Press("<Down*2><Enter>1<Enter>TODAY<Enter>@<Enter*3><Right>nyna<Alt-A><F1><Esc><Enter>");
  // The at sign and eleven blanks fill two dates of six characters, and the four answers follow at
  // position 40. The sign itself is saved, so a later run gets the date of its own day.
  EXPECT_THAT(company_.Get("POPARAMS", "03301").Bytes(),
              StartsWith(FitText("01TODAY", 27) + "@           NYNA "));
  rig_.Press("<Enter><Down><Enter>");
  ASSERT_TRUE(handOver_);
  EXPECT_EQ(handOver_->Criteria[0].Lower.Value, "260315");
  EXPECT_EQ(handOver_->SequenceKeyNumber, -4);
}

TEST_F(SetupTest, AsksForAValueMarkedWithAnExclamationMark) {
  // The values are cut by position: A, then 00001 as the first number and the exclamation mark as
  // the last. That leaves one question, at row 18.
  Save("041", "01", "ASK", "A00001!");
  Start(4).Press("<Enter>");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{18, 48}));
  // Moving away does not get round the question: F1 refuses and puts the cursor back on it.
  rig_.Press("<Home><F1>");
  EXPECT_EQ(rig_.Tones(), 1);
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{18, 48}));
  rig_.Press("42<F1><Down><Enter>");
  ASSERT_TRUE(handOver_);
  EXPECT_EQ(handOver_->Criteria[0].Upper.Value, "00042");
  // The answer served this run alone, and the saved definition asks again next time.
  EXPECT_THAT(Saved(), ElementsAre("01ASK:A00001!"));
}

// Each check runs on F1, however the cursor left the field that it is owed by.
TEST_F(SetupTest, NothingTypedIsSavedOrHandedOverUnchecked) {
  struct Case {
    int Report;
    const char* Keys;  // From the sequence list, and Home at the end.
    ScreenPlace Fault;
    const char* Shown;
  };
  const Case cases[] = {
      {3, "<Down*2><Enter><Enter*2>1345", {13, 48}, "13/45/00"},   // No such day.
      {3, "<Down*2><Enter><PgDn*2>X", {19, 25}, "X"},              // No such letter.
      {2, "<Enter><End><Up>9", {22, 18}, "00009  -Not on file-"},  // No such location.
  };
  for (const auto& [report, keys, fault, shown] : cases) {
    // Both ways out of the form are tried, with the cursor sent Home first so that it is no longer
    // in the faulty field.
    for (const char* action : {"<Alt-A>", "<Alt-O>"}) {
      SCOPED_TRACE(Join(keys, action));
      Start(report).Press(keys).Press("<Home>").Press(action);
      EXPECT_EQ(rig_.Press("<F1>").Tones(), 1);
      EXPECT_EQ(rig_.Cursor(), fault);
      EXPECT_THAT(rig_.Line(fault.Row), HasSubstr(shown));
      EXPECT_TRUE(rig_.Press("<Esc*2>").HasEnded());
    }
  }
  EXPECT_TRUE(company_.All("POPARAMS").empty());
  EXPECT_FALSE(handOver_);
}

TEST_F(SetupTest, ListsAnyNumberOfDefinitions) {
  for (int i = 1; i <= 60; ++i) Save("041", ZeroPadNumber(i, 2), "NO " + std::to_string(i), "A");
  // The last definition and the maintenance choice below it must be on the screen together, so the
  // list has to scroll.
  EXPECT_THAT(Start(4).Press("<End*2>").Text(),
              testing::AllOf(HasSubstr("NO 60"), HasSubstr("────MAINTENANCE────")));
}

TEST_F(SetupTest, BrowsesTheDefinitionsOfItsOwnSequenceByEitherKey) {
  StartMaintenance().Press("<Alt-N><F1>");
  EXPECT_THAT(rig_.Line(25), StartsWith("NO KEY GIVEN"));
  // The last definition of 041 is the end of the key, although 051 follows in the file.
  rig_.Press("<Enter><Alt-L><F1><Alt-N><F1>");
  EXPECT_THAT(rig_.Line(25), StartsWith("   END OF KEY - 'REPORT KEY'"));
  rig_.Press("<Enter><Alt-P><F1>");
  EXPECT_EQ(ShownKey(), "03");

  // MON finds MONTHLY by the beginning of its description, and from then on the order is DAILY,
  // MONTHLY, WEEKLY. By report key 01 would still lie before 03, so the start reached at 03 proves
  // that the browsing goes by description.
  rig_.Press("<F2><Enter>MON<Alt-I><F1>");
  EXPECT_EQ(ShownKey(), "07");
  rig_.Press("<Alt-P><F1>");
  EXPECT_EQ(ShownKey(), "03");
  EXPECT_THAT(rig_.Press("<F1>").Line(25), StartsWith("   START OF KEY - 'DESCRIPTION'"));
}

TEST_F(SetupTest, AddsChangesAndDeletes) {
  StartMaintenance().Press("<Enter*2>c<Alt-A><F1>");
  EXPECT_THAT(rig_.Line(25), StartsWith("INVALID REPORT KEY"));
  EXPECT_THAT(rig_.Press("<Enter>3<F1>").Line(25),
              StartsWith(std::string(FileStatusText(Status::DuplicateKey))));
  // Adds 04 and changes it, steps back to 03 and deletes that. Next then finds 04 from the place
  // of the deleted record.
  rig_.Press("<Enter>4<F1><Enter>NEW<Alt-C><F1><Alt-P><F1><Alt-D><F1><Alt-N><F1>");
  EXPECT_EQ(ShownKey(), "04");
  EXPECT_THAT(Saved(), ElementsAre("01WEEKLY:A", "07MONTHLY:B", "04NEW:C"));
}

// Changing and deleting need a definition that was read and whose key has not been typed over
// since. Otherwise a key typed in passing could change or delete a record that the user has not
// seen.
TEST_F(SetupTest, ChangesAndDeletesOnlyTheDefinitionShown) {
  StartMaintenance();
  const auto before = Saved();
  for (const char* keys : {"<Enter*2>A<Alt-C><F1>",                       // None was read.
                           "<Alt-F><F1>05<Alt-I><F1><Enter><Alt-C><F1>",  // 05 is not on file.
                           "<Alt-D><F1>",                                 //
                           "<Alt-F><F1>07<Alt-D><F1>"}) {                 // 01 was read.
    EXPECT_THAT(rig_.Press(keys).Line(25), StartsWith("NO KEY GIVEN")) << keys;
    rig_.Press("<Enter>");
  }
  EXPECT_EQ(Saved(), before);
}

TEST_F(SetupTest, KeepsAnotherUsersChange) {
  StartMaintenance().Press("<Alt-F><F1>");
  // The change goes straight to the file after the record was read, so the copy on the screen is
  // out of date when Alt-C writes.
  company_.Change("POPARAMS", "04101", {{"description", "THEIRS"}});
  EXPECT_THAT(rig_.Press("<Alt-C><F1>").Line(25), StartsWith("UPDATE CONFLICT"));
  EXPECT_THAT(rig_.Press("<Enter>").Line(25), Not(HasSubstr("Continue")));
  EXPECT_EQ(Saved().front(), "01THEIRS:A");
}

TEST_F(SetupTest, SaysThatAReportOutsideTheApplicationIsNotInstalled) {
  for (const auto& [report, program] : {std::pair{1, "ARRIVALS"}, {5, "NEEDLIST"}}) {
    // This starts the real program by its name, so the hand-over is followed to the report, which
    // is not there.
    rig_.Start("RPTSETUP", report).Press("<Enter><F1><Down><Enter>");
    EXPECT_THAT(rig_.Text(), HasSubstr(Join(program, " is not installed.")));
    EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  }
}

}  // namespace
}  // namespace podesk::reports
