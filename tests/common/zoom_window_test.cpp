#include "common/zoom_window.h"

#include <gmock/gmock.h>

#include "common/numbers.h"
#include "common/zoom_definition.h"
#include "records/order_line.h"
#include "records/zoom_file.h"
#include "support/rig.h"

namespace podesk {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ZoomColumnsTest, LaysOutEachKindOfColumn) {
  const Record record = Record("555    $1,2x3").Set(IntegerField{20}, -7).Set(DoubleField{22}, 2.5);
  const std::pair<ZoomColumn, std::string> cases[] = {
      {{.Place = {1, 7}, .Mask = "###-####"}, "555     "},
      {{.Place = {1, 7}, .Mask = "###-####", .FullMask = true}, "555-    "},
      {{ZoomColumnType::NumericText, {8, 6}, "####"}, " 123"},
      {{ZoomColumnType::Integer, {20, 2}, "###"}, " -7"},
      {{ZoomColumnType::Floating, {22, 8}, "##.##"}, " 2.50"},
      {{ZoomColumnType::Literal, {}, "each"}, "each"},
      {{ZoomColumnType::Position}, std::string("\2\1\0\0", 4)},
      {{.Place = {900, 2}}, "  "},
  };
  for (const auto& [column, expected] : cases)
    EXPECT_EQ(BuildZoomColumns({column}, record, 258), expected);

  const ZoomColumns two = {{.Place = {1, 3}, .Separator = ZoomSeparator::Blank}, {.Place = {8, 2}}};
  EXPECT_EQ(BuildZoomColumns(two, record, 1), "555 $1");
  EXPECT_EQ(BuildZoomSearchKey(two, "abc"), "abc");
  EXPECT_EQ(BuildZoomSearchKey(two, "abcd"), "abc d");
}

// Lists order lines by item, four to a page.
class ZoomWindowTest : public testing::Test {
 protected:
  void AddItems(int count) {
    std::vector<Record> lines;
    for (int i = 0; i < count; ++i) {
      lines.push_back(Record(OrderLine::RecordLength)
                          .Set(OrderLine::ItemKey, "A" + ZeroPadNumber(i, 5))
                          .Set(OrderLine::Location, i % 3 == 0 ? "EAST" : "WEST"));
    }
    company_.AddAll(OrderLine::FileName, lines);
  }

  void Open(std::string search = {}, ZoomOptions options = {}) {
    if (!company_.Find(ZoomRecord::FileName, "1TEST")) {
      company_.Add(ZoomRecord::FileName, WriteZoomDefinition("TEST", definition_));
    }
    options.NameIsIdentifier = true;
    rig_.Start([=, this](Frame& frame) {
      result_ = ZoomLookup(frame.Services(), "TEST", search, options);
    });
  }

  std::string CurrentItem() const {
    const std::string text = rig_.Text();
    return text.substr(text.find("►") + Length("►"), 6);
  }

  test::TestCompany company_;
  ZoomDefinition definition_{
      .Title = "AT @restrict",
      .Window = {2, 3, 48, 4},
      .DataFile = "POLIN",
      .KeyNumber = OrderLine::ByItem,
      .SearchesInCapitals = true,
      .Heading = "ITEM               \xB3 LOC",
      .Display = {{.Place = OrderLine::ItemKey}, {.Place = OrderLine::Location}},
      .Result = {{.Place = OrderLine::ItemKey.Part(0, 6)}},
      .Restriction = {{.Place = OrderLine::ItemKey}}};
  std::optional<std::string> result_;
  test::Rig rig_{company_};
};

TEST_F(ZoomWindowTest, ShrinksToTheRecordsOfARestriction) {
  AddItems(12);
  Open("", {.Restriction = "A0001"});
  EXPECT_THAT(rig_.Text(), HasSubstr(R"(
  ╔ AT A0001 ══════════╤═════════════════════════╗
  ║ ITEM               │ LOC                     ║
  ║────────────────────┼─────────────────────────║
  ║►A00010             │ WEST                   ◄║
  ║ A00011             │ WEST                    ║
  ╠════════════════════╧═════════════════════════╣
  ║    Enter=Select │ Esc=Cancel │ ↑↓ │ Search   ║
  ╚══════════════════════════════════════════════╝
)"));
  EXPECT_EQ(rig_.Services().Area().Read(Shared::WindowWord), 2);
  rig_.Press("<Down><Down><Enter>");
  EXPECT_EQ(result_, "A00011");
  EXPECT_EQ(rig_.Services().Area().Read(Shared::WindowWord), 0);
}

TEST_F(ZoomWindowTest, MovesAndSearchesWithoutReadingMoreThanAPage) {
  AddItems(50000);
  Open("A25000");
  const struct {
    const char* Keys;
    const char* Item;
    int Tones;
  } steps[] = {
      {"<Up>", "A24999", 0},        {"<PgDn>", "A25003", 0},       {"<End>", "A25006", 0},
      {"<Down>", "A25007", 0},      {"<PgUp>", "A25003", 0},       {"<End>", "A49999", 0},
      {"<Down>", "A49999", 0},      {"<Home><Home>", "A00000", 0}, {"<PgUp>", "A00000", 0},
      {"a31", "A31000", 0},         {"<Backspace>", "A30000", 0},  {"<Up>b", "A29999", 1},
      {"<Backspace>", "A29999", 1}, {"<Left>", "A29999", 1},       {"<Right>", "29999 ", 0}};
  for (const auto& [keys, item, tones] : steps) {
    const auto readsBefore = rig_.Database().Reads();
    rig_.Press(keys);
    EXPECT_EQ(CurrentItem(), item) << keys;
    EXPECT_EQ(rig_.Tones(), tones) << keys;
    EXPECT_LE(rig_.Database().Reads() - readsBefore, 12) << keys;
  }
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
  EXPECT_EQ(result_, std::nullopt);
}

TEST_F(ZoomWindowTest, PicksOutRestrictedRecordsWhenItCannotSearch) {
  AddItems(20);
  definition_.Searches = false;
  definition_.Restriction = {{.Place = OrderLine::Location}};
  Open("A00010", {.Restriction = "EAST"});
  EXPECT_THAT(rig_.Text(), Not(HasSubstr("Search")));
  EXPECT_EQ(rig_.Press("A").Tones(), 1);
  rig_.Press("<End><End><Up><Enter>");
  EXPECT_EQ(result_, "A00015");
}

TEST_F(ZoomWindowTest, DoesNotReturnARecordThatWasDeletedMeanwhile) {
  AddItems(2);
  Open();
  company_.Remove(OrderLine::FileName, "");
  EXPECT_EQ(rig_.Press("<Enter>").Tones(), 1);
  EXPECT_EQ(CurrentItem(), "A00001");
}

TEST_F(ZoomWindowTest, SaysWhyThereIsNoWindow) {
  Open();
  EXPECT_EQ(rig_.At(12, 18, 45), "║ Zoom Window: No matching records on file. ║");
  EXPECT_EQ(rig_.Press("<Enter>").Tones(), 1);
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());

  Open("", {.DataFile = "APNONE"});
  EXPECT_THAT(rig_.Text(), HasSubstr("error number 12"));

  rig_.Start([](Frame& frame) { ZoomLookup(frame.Services(), "OTHER", ""); });
  EXPECT_THAT(rig_.Text(), HasSubstr("Zoom not defined for \"OTHER\"."));
}

TEST_F(ZoomWindowTest, RefusesLengthsPastTheRecord) {
  company_.Add(
      ZoomRecord::FileName,
      WriteZoomDefinition("TEST", definition_).Set(ZoomDefinitionRecord::TailLengths[1], 900));
  Open();
  EXPECT_THAT(rig_.Text(), HasSubstr("Zoom definition damaged"));
}

TEST_F(ZoomWindowTest, BringsAWindowBackOntoTheScreen) {
  AddItems(40);
  definition_.Window = {200, 200, 200, 200};
  Open();
  EXPECT_EQ(rig_.At(1, 1, 1) + rig_.At(25, 80, 1), "╔╝");
}

TEST_F(ZoomWindowTest, ASearchInCapitalsAlsoFindsNamesInMixedCase) {
  for (const char* item : {"BRACE", "Baker", "Bolt", "Bolton", "Cable", "de Wit"}) {
    company_.Add("POLIN", Record(OrderLine::RecordLength).Set(OrderLine::ItemKey, item));
  }
  Open();
  for (const auto& [keys, found] :
       {std::pair{"br", "BRACE "}, {"bolto", "Bolton"}, {"DE W", "de Wit"}}) {
    rig_.Press("<Home><Home>").Press(keys);
    EXPECT_EQ(CurrentItem(), found) << keys;
  }
}

}  // namespace
}  // namespace podesk
