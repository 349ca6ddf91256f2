#include <gtest/gtest.h>

#include <limits>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/paths.h"

namespace podesk {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(NumbersTest, GivesTheShortestText) {
  const std::pair<double, const char*> cases[] = {{0, " 0"},
                                                  {0.5, " .5"},
                                                  {-0.5, "-.5"},
                                                  {1234.5, " 1234.5"},
                                                  {2.0 / 3, " .66666"},
                                                  {12.3456789, " 12.34567"},
                                                  {0.1 + 0.2, " .3"},
                                                  {100, " 100"},
                                                  {-7, "-7"},
                                                  {0.000001, " 0"},
                                                  {-0.0000001, "-0"},
                                                  {123456789012.34, " 123456789012.34"},
                                                  {2e20, " 2E+20"},
                                                  {-Infinity, "-OVERFLOW"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(DoubleToText(value), text);
}

TEST(NumbersTest, DropsOnlyDecimalsToFitAWidth) {
  EXPECT_EQ(NumberTextWithin(1234.5678, 7), "1234.56");
  EXPECT_EQ(NumberTextWithin(123450.09, 8), "123450");
  EXPECT_EQ(NumberTextWithin(-123456.7, 7), "-123456");
  EXPECT_EQ(NumberTextWithin(12345678, 7), std::nullopt);
  EXPECT_EQ(NumberTextWithin(-1234567.5, 7), std::nullopt);
  EXPECT_EQ(NumberTextWithin(2e20, 7), std::nullopt);
}

TEST(NumbersTest, FormatsByMask) {
  const struct {
    double Value;
    const char* Mask;
    const char* Text;
  } cases[] = {{-1234.5, "#,###,###.##", "   -1,234.50"},
               {0.5, "##.##", "  .50"},
               {0, "##.##", "  .00"},
               {-12.3, "##.##", "##.##"},
               {-12.3, "###.##", "-12.30"},
               {2.675, "###.##", "  2.68"},
               {99.999, "###.##", "###.##"},
               {0.3, "###", "  0"},
               {-0.7, "###", " -1"},
               {-0.3, "###", " -0"},
               {123, "###", "###"},
               {-123.4, "#,###.##", " -123.40"},
               {1234, "##,###", " 1,234"},
               {5, "$###.##", "   5.00"},
               {5, "##.##%", " 5.00%"},
               {0.25, "#.######", " .25000 "},
               {2e20, "####.##", "####.##"},
               {Infinity, "###", "###"}};
  for (const auto& [value, mask, text] : cases)
    EXPECT_EQ(FormatNumberByMask(value, mask), text) << value;
}

TEST(NumbersTest, RoundsAndPads) {
  EXPECT_EQ(RoundToCents(2.125), 2.13);
  EXPECT_EQ(RoundToCents(-2.125), -2.13);
  EXPECT_EQ(RoundToCents(2.124), 2.12);
  EXPECT_FALSE(std::signbit(RoundToCents(-0.001)));
  EXPECT_EQ(ZeroPadNumber("123", 2), "23");
  EXPECT_EQ(ZeroPadNumber("", 5), "00000");
  EXPECT_EQ(ZeroPadNumber("-3", 2), "97");
}

TEST(DatesTest, FollowsTheCalendar) {
  for (const char* text : {"023026", "022925", "130126", "000000", "      ", " 10126", "0101"}) {
    EXPECT_EQ(Date::FromText(text), std::nullopt) << text;
  }
  for (const char* text : {"1/1/2026", "01.01.26", "1/01/26"}) {
    EXPECT_EQ(Date::FromDisplayText(text), std::nullopt) << text;
  }
  const Date day = Date::FromDisplayText("01-31-28").value();
  EXPECT_EQ(day.FirstOfNextMonth().OnDay(31).Text(), "022928");
  EXPECT_EQ(day.PlusDays(400).Text(), "030629");
  EXPECT_LT(day, Date::FromText("123199"));
  EXPECT_EQ(DateSortText("123199"), "991231");
}

TEST(PathsTest, FindsAFileByItsName) {
  Settings settings;
  settings.Drives = {{"LOW", 'D'}, {"PO", 'E'}, {"POW", 'F'}, {"GL", 'G'}};
  const DataPaths paths(settings, "UTIL", "WORK");
  const struct {
    const char* Name;
    const char* ForZoom;
    const char* ForSlot;
  } cases[] = {{"UTLOOKUP.ZDF", "D:\\RESOURCE", "D:\\RESOURCE"},
               {"POHDR", "E:\\CO1", "E:\\CO1"},
               {"posc2.tmp", "F:\\WORK", "F:\\WORK"},
               {"GLCHART.DAT", "G:\\CO1", "G:\\CO1"},
               {"GL1.TMP", "C:\\WORK", "C:\\WORK"},
               {"UTDEVICE", "C:\\UTIL", "C:\\CO1"},
               {"UTDEVICE.", "C:\\WORK", "C:\\UTIL"}};
  for (const auto& [name, forZoom, forSlot] : cases) {
    EXPECT_EQ(paths.BuildDataFilePath(name).Directory, forZoom) << name;
    EXPECT_EQ(paths.BuildSlotDirectory(name), forSlot) << name;
  }
  EXPECT_EQ(paths.BuildDataFilePath("A:POHDR").Directory, "");
  EXPECT_EQ(paths.BuildDataFilePath("FIELD.DDF", "mine").OwnerName, settings.DataDictionaryOwner);
}

}  // namespace
}  // namespace podesk
