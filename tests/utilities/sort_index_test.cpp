/*
 * Checks the sort path from three sides: the command text built from a sequence definition, the
 * sort kit run directly on files, and the index program that joins the two. The first test
 * compares strings and needs no company data. The rest share a fixture whose test company supplies
 * record layouts and files, and whose rig runs the index program and exposes its screen and work
 * file.
 */
#include <gmock/gmock.h>

#include "common/numbers.h"
#include "platform/sort/sort_kit.h"
#include "records/order_header.h"
#include "records/report_files.h"
#include "support/rig.h"
#include "utilities/index_program.h"
#include "utilities/sequence_definition.h"

namespace podesk::utilities {
namespace {

using testing::HasSubstr;

// Extracted entries begin with a four-byte record address, so the first key part lands at byte 5.
// Parts of 5 and 30 bytes therefore sort at 5 and 10 and give entries of 4 + 5 + 30 = 39 bytes.
// Adding 100 to a part's code turns its order from A to D.
TEST(SortCommandsTest, FollowFromTheKeyParts) {
  constexpr const char* ByDate = "F(BT) OUTR(RBA,401,2,397,4)";
  const struct {
    std::vector<std::array<int, 3>> Parts;
    const char *Extract, *Sort;
  } cases[] = {
      {{{369, 5, 3}, {6, 30, 103}}, "F(BT) OUTR(RBA,369,5,6,30)", "S(5,5,C,A,10,30,C,D) F(FIX,39)"},
      {{{511, 8, 24}, {525, 2, 1}}, "F(BT) OUTR(RBA,511,8,525,2)", "S(5,8,D,A,13,2,I,A) F(FIX,14)"},
      {{}, "F(BT)", " F(FIX,4)"},
      // However a date is described, its year comes first.
      {{{401, 2, 5}, {397, 4, 3}}, ByDate, "S(5,2,C,A,7,4,C,A) F(FIX,10)"},
      {{{397, 4, 105}, {401, 2, 103}}, ByDate, "S(5,2,C,D,7,4,C,D) F(FIX,10)"},
      {{{397, 6, 5}}, ByDate, "S(5,2,C,A,7,4,C,A) F(FIX,10)"}};
  for (const auto& [parts, extract, sort] : cases) {
    Record definition = test::MakeRecord("POKEYS", {});
    for (int i = 0; i < std::ssize(parts); ++i) {
      const auto [position, length, code] = SortKeyRecord::KeyPart(i);
      definition.Set(position, parts[i][0]).Set(length, parts[i][1]).Set(code, parts[i][2]);
    }
    const SortCommands commands = BuildSortCommands(ReadSequenceFields(definition));
    EXPECT_EQ(commands.Extract, extract);
    EXPECT_EQ(commands.Sort, sort);
  }
}

class SortIndexTest : public testing::Test {
 protected:
  SortResult Sort(std::string_view input, std::string_view command,
                  std::string_view output = "C:\\OUT") {
    return SortFile(company_.Records(), company_.Files(), input, output, command);
  }

  // Runs the index program for a sequence of the orders, and goes no further.
  void BuildIndex(int sequence) {
    rig_.Start([=, this](Frame& frame) {
      frame.Common().Extension =
          ReportHandOver{.SequenceKeyNumber = -sequence, .SortFileSlot = Slot::Orders};
      RunIndexGeneration(frame);
      handOver_ = frame.HandedOver<ReportHandOver>();
      frame.SetReturnProgram(MenuProgram);
    });
  }

  // Declaration order matters: the rig is built from the company, and the program it runs writes
  // to the hand-over, so both must be constructed before it and outlive it.
  test::TestCompany company_;
  ReportHandOver handOver_;
  test::Rig rig_{company_};
};

// The value 256 is stored low byte first as 00 01, so comparing raw bytes would put it ahead of 3.
// The two records holding -2 show that ties keep input order, even in a descending sort, until a
// second key separates them.
TEST_F(SortIndexTest, TheKitSortsByEachTypeAndKeepsEqualRecordsInOrder) {
  std::string records;
  for (const auto& [name, number] : {std::pair{"a", 256}, {"\xE9", -2}, {"B", 3}, {"c", -2}}) {
    records += Record(name)
                   .Set(IntegerField{2}, number)
                   .Set(SingleField{4}, number)
                   .Set(DoubleField{8}, number)
                   .Bytes();
  }
  ASSERT_FALSE(company_.Files().WriteFile("C:\\IN", records));
  // Expected strings are split after \xE9 because a following a, B or c would be read as more hex
  // digits of the escape.
  for (const auto& [keys, expected] : {std::pair{"S(1,1,C,A)", "Bac\xE9"},
                                       {"S(2,2,I,A)",
                                        "\xE9"
                                        "cBa"},
                                       {"S(4,4,S,D)",
                                        "aB\xE9"
                                        "c"},
                                       {"S(8,8,D,A,1,1,C,A)",
                                        "c\xE9"
                                        "Ba"}}) {
    EXPECT_EQ(Sort("C:\\IN", Join(keys, " F(FIX,15)")).RecordCount, 4);
    const std::string sorted = company_.Files().ReadFile("C:\\OUT").value();
    // Records are 15 bytes long (1 + 2 + 4 + 8), so these offsets pick out the name byte of each
    // one.
    EXPECT_EQ(Join(sorted[0], sorted[15], sorted[30], sorted[45]), expected) << keys;
  }
}

TEST_F(SortIndexTest, TheKitRefusesWhatItCannotDo) {
  const std::string orders = company_.Paths().PathOf("POHDR");
  ASSERT_FALSE(company_.Files().WriteFile("C:\\IN", "12345"));
  for (const char* command :
       {"", "F(BT", "F(BT) X", "F(FIX,0)", "S(1,1,X,A) F(FIX,5)", "S(5,2,C,A) F(FIX,5)",
        "S(1,3,D,A) F(FIX,5)", "F(BT) OUTR(RBA,1,-1)"}) {
    EXPECT_EQ(Sort("C:\\IN", command).Error, SortError::BadCommand) << command;
  }
  // Five bytes do not divide into two-byte records, so a well-formed command still fails on
  // reading.
  EXPECT_EQ(Sort("C:\\IN", "F(FIX,2)").Error, SortError::CannotRead);
  EXPECT_EQ(Sort(orders, "F(BT) OUTR(RBA,550,2)").Error, SortError::CannotRead);
  EXPECT_EQ(Sort(orders, "F(BT)", "C:\\IN\\OUT").Error, SortError::CannotWrite);
}

TEST_F(SortIndexTest, HoldsMoreOrdersThanTwoBytesCanCount) {
  // 32,800 exceeds 32,767, the signed two-byte limit. An entry is a 4-byte address, a 6-digit date
  // and a 5-digit order number.
  constexpr int Count = 32'800, EntryLength = 15;
  std::vector<Record> orders(Count, test::MakeRecord("POHDR", {{"order_date", "010226"}}));
  for (int i = 0; i < Count; ++i) orders[i].Set(OrderHeader::OrderNumber, ZeroPadNumber(i + 1, 5));
  orders.back().Set(OrderHeader::OrderDate, "123125");
  company_.AddAll("POHDR", orders);

  BuildIndex(4);
  EXPECT_EQ(handOver_.Index.SortRecordCount, Count);
  EXPECT_EQ(handOver_.Criteria[0].Field.Place.Position, OrderHeader::OrderDate.Position);
  const std::string index = rig_.WorkFileText("TIM.TMP");
  ASSERT_EQ(index.size(), Count * EntryLength);
  // The last order has the latest date and comes first: its record number, then 123125 rearranged
  // year first as 251231, then 32800.
  EXPECT_EQ(index.substr(0, EntryLength),
            Record().Set(LongField{1}, Count).Bytes() + "25123132800");
}

TEST_F(SortIndexTest, AMissingOrUnusableLayoutIsAFatalError) {
  BuildIndex(9);
  EXPECT_THAT(rig_.Text(), HasSubstr("POHDR   09"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());

  // The layout for sequence 7 still exists here, so the failure comes from the sort and not from
  // the lookup, as it does for sequence 9.
  company_.Change("POKEYS", "POHDR   07", {{"position1", "600"}});
  BuildIndex(7);
  EXPECT_THAT(rig_.Text(), HasSubstr("Sort Error during Index Generation"));
  EXPECT_TRUE(rig_.Press("<Esc>").HasEnded());
}

}  // namespace
}  // namespace podesk::utilities
