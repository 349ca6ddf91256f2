#include "common/pick_list.h"

#include <gmock/gmock.h>

#include "support/rig.h"

namespace podesk {
namespace {

using testing::HasSubstr;

class PickListTest : public testing::Test {
 protected:
  test::Rig& Open() {
    return rig_.Start(
        [this](Frame& frame) { result_ = PickList(frame.Services(), window_, place_); });
  }

  test::TestCompany company_;
  PickListWindow window_{
      .Title = "FRUIT",
      .Items = {"Apple", "Sloe", "Banana", "Strawberry", "Cherry", "sultana", "Date"},
      .Row = 2,
      .Column = 3,
      .MaxLines = 3,
      .ExitKeys = {Key::F1, Key::F2}};
  PickListPlace place_;
  int result_ = 0;
  test::Rig rig_{company_};
};

TEST_F(PickListTest, DrawsBarThumbAndMoreMark) {
  EXPECT_THAT(Open().Press("<Down*3>").Text(), HasSubstr(R"(
  ╔══════════════╗
  ║    FRUIT     ║
  ╠══════════════╣
  ║     Sloe     ║
  ║    Banana    ▓
  ║► Strawberry ◄║
  ╚════╡More ↕╞══╝
)"));
}

TEST_F(PickListTest, Moves) {
  const struct {
    const char* Keys;
    int Result;
    int Tones;
  } cases[] = {{"<Up>", 1, 1},         {"<End>", 3, 0},
               {"<End><End>", 7, 0},   {"<End*3>", 7, 1},
               {"<PgDn><PgDn>", 5, 0}, {"<PgDn><Down><Home>", 4, 0},
               {"<PgDn><PgUp>", 1, 0}, {"sss", 6, 0},
               {"ssss", 2, 0},         {"a", 1, 1},
               {"<Alt-S>t", 4, 0},     {"<Alt-S>xb", 3, 0},
               {"<F5>", 1, 1}};
  for (const auto& [keys, result, tones] : cases) {
    place_ = {};
    EXPECT_EQ(Open().Press(keys).Tones(), tones) << keys;
    rig_.Press("<Enter>");
    EXPECT_EQ(result_, result) << keys;
  }
}

TEST_F(PickListTest, ReopensWhereAChoiceWasMade) {
  Open().Press("c<F2>");
  EXPECT_EQ(result_, -102);
  Open().Press("<Up><Esc>");
  EXPECT_EQ(result_, 0);
  Open().Press("<Enter>");
  EXPECT_EQ(result_, 5);
}

}  // namespace
}  // namespace podesk
