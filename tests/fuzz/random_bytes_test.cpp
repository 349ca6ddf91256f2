// Random bytes in everything that the programs read, and then random keys in all of them.

#include <gmock/gmock.h>

#include <set>

#include "fuzz/busy_company.h"
#include "fuzz/damage.h"
#include "fuzz/monkey.h"
#include "records/control.h"

namespace podesk::test {
namespace {

// MakeTour visits them in this order within one company, so each program reads the files as the
// damage and the programs before it left them.
constexpr std::string_view Tour[] = {"RPTSETUP", "ORDEDIT",  "OPENLIST", "STOCKDUE",
                                     "ORDPICK",  "RCVPRINT", "ITEMCHG",  "CHGPOST",
                                     "ORDPRINT", "CODEFILE", "ORDCLEAN", "PODESK"};

class RandomBytes : public testing::Test {
 protected:
  // GoogleTest calls this even after the body has failed, so the tally of a failed run is printed
  // too.
  void TearDown() override { tally_.Print(); }

  // Each round has a new company, which `damage` spoils before the monkey tours the programs.
  void Run(const std::function<void(BusyCompany&, Monkey&)>& damage) {
    // Damage does not pile up from round to round, because the company and its monkey live for one
    // round.
    for (int round = 0; HasRound(round); ++round) {
      BusyCompany company(dice_);
      Monkey monkey(company, dice_, tally_);
      monkey.Watched = false;
      // So that there are report definitions.
      monkey.Visit("RPTSETUP", 300);
      // The damage comes after the first visit, so the report definitions made there can be spoilt
      // too. It also gets the monkey, so that it can set a hook on it instead of spoiling files at
      // once.
      damage(company, monkey);
      MakeTour(monkey);
    }
  }

  static void MakeTour(Monkey& monkey) {
    for (const std::string_view program : Tour) monkey.Visit(program, IsLongRun() ? 300 : 80);
  }

  // A failed expectation ends the loop after its round, whatever rounds are left.
  static bool HasRound(int round) { return round < (IsLongRun() ? 300 : 2) && !HasFailure(); }

  // The predicate is asked anew for each catalogued file in each round, so one that throws dice
  // picks different files every time.
  void RunWithDamageTo(const std::function<bool(const std::string& fileName)>& isChosen) {
    Run([&](BusyCompany& company, Monkey&) {
      for (const FileDefinition& file : FileCatalogue()) {
        if (isChosen(file.Name)) DamageRecords(company, file, dice_);
      }
      // In about one round of ten the mark stays as the damage left it, so the programs' answer to
      // a bad mark is tried as well.
      if (dice_.Percent(90)) RestoreVersionMark(company);
    });
  }

  // Without it the menu starts no program.
  static void RestoreVersionMark(TestCompany& company) {
    const auto control = company.Open(Control::PayablesFile);
    // The damage may have taken the company record itself; then there is nothing to restore and
    // the round goes on without it. A failing update of a record that was found does fail the
    // test.
    if (control->Get(Operation::GetEqual, 0, CompanyRecord::Id) != Status::Ok) return;
    Record record(control->CurrentRecord());
    record.Set(CompanyRecord::VersionMark, CompanyRecord::CurrentVersion);
    EXPECT_EQ(control->Update(record.Bytes()), Status::Ok);
  }

  static bool IsOrderFile(const std::string& name) {
    return name == "POHDR" || name == "POLIN" || name == "POJC" || name == "POSER" ||
           name == "POTRAN";
  }

  // The running test's name starts the dice, so the fixture must be built while a test runs:
  // outside one, current_test_info() is null.
  Dice dice_{testing::UnitTest::GetInstance()->current_test_info()->name()};
  Tally tally_;
  // As a member it lasts as long as the fixture, so failures in any round are reported with the
  // seed that repeats them.
  testing::ScopedTrace seed_{__FILE__, __LINE__, "PODESK_SEED=" + SeedOfRun()};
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

// A refusal to start is sound: podesk says it on standard error.
TEST_F(RandomBytes, InTheDatabaseFile) {
  // This does not go through Run, since the database must be spoilt before a monkey exists. The
  // company is made outside the try block: an exception there is a failure, not a refusal.
  for (int round = 0; HasRound(round); ++round) {
    TestCompany company({.Sample = true});
    DamageInPlace(company.Root() / "company.db", 1 + dice_.Below(300), dice_);
    try {
      Monkey monkey(company, dice_, tally_);
      monkey.Watched = false;
      // A refusal may come from the monkey's constructor or from any visit. It ends this round's
      // tour, and the next round starts with a new company.
      MakeTour(monkey);
    } catch (const std::runtime_error& refusal) {
      EXPECT_STRNE(refusal.what(), "");
    }
  }
}

TEST_F(RandomBytes, InTheSettings) {
  const TestCompany company;
  const std::filesystem::path path = SettingsPath(company.Root()), sound = company.Root() / "sound";
  copy_file(path, sound);
  for (int round = 0; round < (IsLongRun() ? 20'000 : 50); ++round) {
    // The sound copy is put back first, so each round tests one dose of damage and not the sum of
    // all earlier ones.
    copy_file(sound, path, std::filesystem::copy_options::overwrite_existing);
    DamagePlainFile(path, dice_);
    try {
      // Damaged settings may still load, and that passes. A refusal must be a runtime_error whose
      // text names the file; any other exception fails the test.
      LoadSettings(company.Root());
    } catch (const std::runtime_error& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr("settings.toml"));
    }
  }
}

// Such as the sort index, and the printout on its way to the viewer.
TEST_F(RandomBytes, InTheWorkFiles) {
  Run([&](BusyCompany& company, Monkey& monkey) {
    monkey.BeforeProgram = [this, root = company.Root()](std::string_view) {
      // The paths are sorted before any damage because a directory is listed in no fixed order;
      // otherwise the same seed could deal its damage to other files.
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
