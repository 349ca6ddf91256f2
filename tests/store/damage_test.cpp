#include <gtest/gtest.h>

#include <fstream>

#include "platform/store/sqlite_store.h"
#include "support/bare_database.h"

namespace podesk::test {
namespace {

void Overwrite(const std::filesystem::path& path, std::string_view sound, std::string_view bad) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  ASSERT_NE(bytes.find(sound), std::string::npos);
  file.seekp(static_cast<std::streamoff>(bytes.find(sound))) << bad;
}

TEST(DamagedDatabaseTest, ARecordThatDisagreesWithItsIndexEndsTheWalk) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "test.db";
  Session(OpenSqliteStore(path, IfMissing::Create))
      .Make("F", {7, {{.Segments = {{1, 1}}}}}, {"B first", "C other"});
  Overwrite(path, "C other", "A other");

  Session session(OpenSqliteStore(path, IfMissing::Fail));
  const auto file = session.Open("F");
  ASSERT_EQ(file->Get(Operation::GetFirst, 0), Status::Ok);
  EXPECT_EQ(file->Get(Operation::GetNext, 0), Status::DamagedFile);
  EXPECT_EQ(file->Get(Operation::GetEqual, 0, "C"), Status::DamagedFile);
}

}  // namespace
}  // namespace podesk::test
