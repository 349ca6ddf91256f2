// Random bytes in everything that the programs read, and then random keys in all of them.

#include <gtest/gtest.h>

#include <set>

#include "fuzz/busy_company.h"
#include "fuzz/damage.h"
#include "fuzz/monkey.h"
#include "records/control.h"

namespace podesk::test {
namespace {

constexpr std::string_view Tour[] = {"RPTSETUP", "ORDEDIT",  "OPENLIST", "STOCKDUE",
                                     "ORDPICK",  "RCVPRINT", "ITEMCHG",  "CHGPOST",
                                     "ORDPRINT", "CODEFILE", "ORDCLEAN", "PODESK"};

class RandomBytes : public testing::Test {
 protected:
  void TearDown() override { tally_.Print(); }

  // Each round has a new company, which `damage` spoils before the monkey tours the programs.
  void Run(const std::function<void(BusyCompany&, Monkey&)>& damage) {
    SCOPED_TRACE("PODESK_SEED=" + SeedOfRun());
    for (int round = 0; round < (IsLongRun() ? 300 : 2) && !HasFailure(); ++round) {
      BusyCompany company(dice_);
      Monkey monkey(company, dice_, tally_);
      // So that there are report definitions.
      monkey.Visit("RPTSETUP", 300);
      damage(company, monkey);
      for (const std::string_view program : Tour) monkey.Visit(program, IsLongRun() ? 300 : 100);
    }
  }

  void RunWithDamageTo(const std::function<bool(const std::string& fileName)>& isChosen) {
    Run([&](BusyCompany& company, Monkey&) {
      for (const FileDefinition& file : FileCatalogue()) {
        if (isChosen(file.Name)) DamageRecords(company, file, dice_);
      }
      if (dice_.Percent(90)) RestoreVersionMark(company);
    });
  }

  // Without it the menu starts no program.
  static void RestoreVersionMark(TestCompany& company) {
    const auto control = company.Open(Control::PayablesFile);
    if (control->Get(Operation::GetEqual, 0, CompanyRecord::Id) != Status::Ok) return;
    Record record(control->CurrentRecord());
    record.Set(CompanyRecord::VersionMark, CompanyRecord::CurrentVersion);
    EXPECT_EQ(control->Update(record.Bytes()), Status::Ok);
  }

  static bool IsOrderFile(const std::string& name) {
    return name == "POHDR" || name == "POLIN" || name == "POJC" || name == "POSER" ||
           name == "POTRAN";
  }

  Dice dice_{testing::UnitTest::GetInstance()->current_test_info()->name()};
  Tally tally_;
};

TEST_F(RandomBytes, InTheOrders) { RunWithDamageTo(IsOrderFile); }

TEST_F(RandomBytes, InEveryOtherFile) { RunWithDamageTo(std::not_fn(IsOrderFile)); }

TEST_F(RandomBytes, InAFewFilesAtOnce) {
  RunWithDamageTo([&](const std::string&) { return dice_.Percent(25); });
}

TEST_F(RandomBytes, InThePlainFiles) {
  Run([&](BusyCompany& company, Monkey&) {
    for (const std::string& path : company.PlainFiles()) {
      if (dice_.Percent(60)) DamagePlainFile(company.Files().HostPath(path), dice_);
    }
  });
}

// Such as the sort index, and the printout on its way to the viewer.
TEST_F(RandomBytes, InTheWorkFiles) {
  Run([&](BusyCompany& company, Monkey& monkey) {
    monkey.BeforeProgram = [this, root = company.Root()](std::string_view) {
      std::set<std::filesystem::path> workFiles;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".TMP") workFiles.insert(entry.path());
      }
      for (const auto& path : workFiles) DamagePlainFile(path, dice_);
    };
  });
}

}  // namespace
}  // namespace podesk::test
