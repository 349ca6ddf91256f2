/*
 * Puts a company's files through a full start and checks what that leaves in the common data: the
 * city line, the account lists, the ledger flag and the printer table. Tests change company_ first
 * and then call Started(), which starts a new rig and returns a copy, so a later change to the
 * files shows only after another call. The chart's file name is not part of that copy and travels
 * through chart_. One test stays inside the running frame instead, to repeat the startup checks
 * after closing files.
 */
#include "menu/startup.h"

#include <gmock/gmock.h>

#include "records/utility_files.h"
#include "support/rig.h"

namespace podesk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class StartupTest : public testing::Test {
 protected:
  // What a program finds after a full start.
  SystemCommon Started() {
    // The rig is a temporary that is gone after the next statement, so everything a test wants to
    // see is copied out inside the callback.
    SystemCommon common;
    test::Rig(company_).Start([&](Frame& frame) {
      common = frame.Common();
      chart_ = frame.Entry(Slot::Chart).SlotFileName;
    });
    return common;
  }

  static Record PrinterNamed(std::string_view key) {
    Record printer = test::MakeRecord(PrinterRecord::FileName, {});
    return printer.Set(PrinterRecord::Key, key).Set(PrinterRecord::Name, key);
  }

  test::TestCompany company_;
  std::string chart_;
};

TEST_F(StartupTest, BuildsTheCityLine) {
  // Nine digits get a dash after the fifth and five stay as they are. Without a state both the
  // comma and the dash are left out.
  const std::array<const char*, 3> cases[] = {{"OR", "972011234", "Salem, OR 97201-1234"},
                                              {"OR", "97201", "Salem, OR 97201"},
                                              {"", "972011234", "Salem 972011234"}};
  for (const auto& [state, zip, line] : cases) {
    company_.Change("APONE", "R0", {{"city", "Salem"}, {"state", state}, {"zip", zip}});
    EXPECT_EQ(Started().CompanyCityLine, line);
  }
}

TEST_F(StartupTest, CollectsEachRealAccountOnce) {
  company_.Change("APONE", "R4", {{"wip_account1", "00000000"}, {"wip_account3", "14000000"}});
  std::vector<Record> classes;
  // Classes 0 and 150 both name account "0", 1 and 151 both name "1", and so on: 300 classes, 150
  // different accounts.
  for (int i = 0; i < 300; ++i) {
    classes.push_back(test::MakeRecord(
        "APCLASS", {{"key", std::to_string(i)}, {"cash_account", std::to_string(i % 150)}}));
  }
  company_.AddAll("APCLASS", classes);
  const SystemCommon common = Started();
  EXPECT_THAT(common.WipAccounts, ElementsAre("14000000"));
  EXPECT_EQ(common.ClassAccounts.size(), 150);
}

TEST_F(StartupTest, TheLedgersOwnControlFileIsTheSecondWayToItsChart) {
  company_.Change("APONE", "R0", {{"ledger", "Y"}});
  company_.Change("APONE", "GL", {{"chart_extension", "OLD"}});
  // The company may already hold this record. Left in place, it could supply an extension and the
  // first start would not show the empty name.
  if (company_.Find("GLONE", "R0")) company_.Remove("GLONE", "R0");
  EXPECT_TRUE(Started().LedgerInterface);
  EXPECT_EQ(chart_, "");

  company_.Add("GLONE", {{"id", "R0"}, {"chart_extension", "DAT"}});
  Started();
  EXPECT_EQ(chart_, "GLCHART.DAT");
}

TEST_F(StartupTest, ComingBackFromPayablesReopensTheOrderFiles) {
  test::Rig(company_).Start([](Frame& frame) {
    menu::CloseOrderFiles(frame);
    // This has to be written before the checks run, because they take no argument that says where
    // the user comes from.
    frame.Services().Area().Write(Shared::MenuStartState, MenuStart::BackFromPayables);
    EXPECT_EQ(menu::RunMenuStartupChecks(frame), menu::StartupResult::Ready);
    EXPECT_TRUE(frame.IsOpen(Slot::Orders) && frame.IsOpen(Slot::Serials));
    EXPECT_FALSE(frame.IsOpen(Slot::JobCostLines));
    frame.PassFilesOn();
  });
}

TEST_F(StartupTest, AnEmptyPrinterFileGivesTheDefaultPrinter) {
  const auto printers = Started().PrinterTable;
  // ASSERT ends the test here if the table is empty; with EXPECT the next line would read past its
  // end.
  ASSERT_EQ(printers.size(), 1);
  EXPECT_THAT(printers[0],
              testing::FieldsAre("DEFALUT PRINTER", "LPT1:", "", 66, testing::Each("")));
}

TEST_F(StartupTest, TakesPrinterCodesFromTheRecordOrFromATextFile) {
  using namespace PrinterRecord;
  Record inRecord = PrinterNamed("01").Set(Server, "HOST").Set(Queue, "LASER");
  // Codes that are not set count as zero bytes: StartJob() gives 27, 69 and four zeros. The codes
  // at places 2 and 3 of group 7 come out at the front of EndJob().
  inRecord.Set(ControlCode(0, 0), 27).Set(ControlCode(0, 1), 69);
  inRecord.Set(ControlCode(7, 2), 27).Set(ControlCode(7, 3), 15);
  company_.AddAll(FileName,
                  {inRecord, PrinterNamed("02").Set(ControlFile, "CODES").Set(Server, "X"),
                   PrinterNamed("03").Set(ControlFile, "..\\POVER")});
  // Each line fills one control text. The first gives 27 and 15, since 999 does not fit in a byte;
  // the second gives 27 alone, without the 0; the blank one still uses up its place.
  company_.Files().WriteFile("C:\\ALICE\\CODES", "27\\999\\15\r\n27\\0\r\n\r\n1e99\\junk");

  const auto printers = Started().PrinterTable;
  ASSERT_EQ(printers.size(), 3);
  EXPECT_EQ(printers[0].NetworkPath, "\\\\HOST\\LASER");
  // The s suffix keeps the zero bytes. Compared with a plain literal, the text would end at the
  // first one.
  EXPECT_EQ(printers[0].StartJob(), "\033E\0\0\0\0"s);
  EXPECT_EQ(printers[0].EndJob(), "\033\017\0\0"s);
  // A server without a queue makes no network path.
  EXPECT_EQ(printers[1].NetworkPath, "");
  EXPECT_THAT(printers[1].ControlTexts,
              ElementsAre("\033\017", "\033", "", testing::_, "", "", "", ""));
  EXPECT_THAT(printers[2].ControlTexts, testing::Each(""));
}

}  // namespace
}  // namespace podesk
