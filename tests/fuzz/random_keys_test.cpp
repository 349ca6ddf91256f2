// Random keys into every program that reads keys. The loaders and the index generator read none,
// and run on the way.

#include <gtest/gtest.h>

#include "fuzz/busy_company.h"
#include "fuzz/monkey.h"

namespace podesk::test {
namespace {

class RandomKeys : public testing::TestWithParam<std::string_view> {};

TEST_P(RandomKeys, BreakNothingAndEscLeadsOut) {
  const std::string_view program = GetParam();
  const std::int64_t wanted = IsLongRun() ? 1'000'000 : 1'000;
  // A company wears out: its orders get posted, cancelled and purged.
  const int visitsToACompany = IsLongRun() ? 10 : 4;
  const int longestVisit = IsLongRun() ? 2'000 : 500;
  SCOPED_TRACE("PODESK_SEED=" + SeedOfRun());
  Dice dice(program);
  Tally tally;
  for (int companies = 0; tally.Keys[program] < wanted && !HasFailure(); ++companies) {
    ASSERT_LT(companies, 10 + tally.Keys[program] / 100) << "The keys hardly reach the program.";
    BusyCompany company(dice);
    Monkey monkey(company, dice, tally);
    for (int visit = 0; visit < visitsToACompany; ++visit) {
      monkey.Visit(program, dice.Below(longestVisit));
    }
    if (companies % 10 == 9) std::cout << tally.Keys[program] << " keys so far" << std::endl;
  }
  tally.Print();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, RandomKeys,
                         testing::Values("PODESK", "ORDEDIT", "RPTSETUP", "ORDPRINT", "ITEMCHG",
                                         "CHGPOST", "ORDPICK", "RCVPRINT", "ORDCLEAN", "OPENLIST",
                                         "STOCKDUE", "POBRIDGE", "CODEFILE"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace podesk::test
