// One company on PostgreSQL, with a data root for each of two hosts.

#include <gmock/gmock.h>

#include "frame/order_numbers.h"
#include "records/company_mark.h"
#include "support/rig.h"

namespace podesk::test {
namespace {

using testing::HasSubstr;

TEST(SharedCompany, AHostThatJoinsChangesNothingAndTakesTheCompanysCodeAndName) {
  TestCompany first(StoreKind::Postgres, {.Sample = true});
  const auto before = first.Contents();
  TestCompany second = first.AnotherHost();
  EXPECT_EQ(second.Contents(), before);
  EXPECT_EQ(second.Installation().CompanyName, first.Installation().CompanyName);

  std::unique_ptr<KeyedFile> mark;
  ASSERT_EQ(first.Records().Open(CompanyMark::Path, mark), Status::Ok);
  ASSERT_EQ(mark->StepNext(), Status::Ok);
  Record renamed(mark->CurrentRecord());
  renamed.Set(CompanyMark::Code, "EAST").Set(CompanyMark::Name, "Z\x81rich");
  ASSERT_EQ(mark->Update(renamed.Bytes()), Status::Ok);
  TestCompany third = first.AnotherHost();
  EXPECT_EQ(third.Paths().PathOf("POHDR"), "C:\\EAST\\POHDR");
  EXPECT_EQ(third.Installation().CompanyName, "Z\x81rich");
}

TEST(SharedCompany, AServerThatDiesInAUnitEndsTheWorkstationWithNothingOfTheUnitWritten) {
  TestCompany company(StoreKind::Postgres);
  const auto before = company.Contents();
  Rig rig(company);
  rig.Start([&](Frame& frame) {
    static_cast<void>(frame.RunUnit([&] {
      BumpParameterCounter(frame);
      company.Server().Kill();
    }));
  });
  EXPECT_THAT(rig.Text(), HasSubstr("Server no longer active"));
  EXPECT_THAT(rig.Press("<Esc>").Failure(), HasSubstr("no longer active"));
  company.RestartServer();
  EXPECT_EQ(company.Contents(), before);
}

}  // namespace
}  // namespace podesk::test
