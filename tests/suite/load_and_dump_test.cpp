#include "suite/load_and_dump.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <sstream>

#include "records/control.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/faulty_store.h"
#include "support/test_company.h"

namespace podesk::test {
namespace {

using suite::Form;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

suite::LoadCounts Load(TestCompany& company, std::string_view file, const std::string& text,
                       Form form = Form::Csv) {
  std::istringstream input(text);
  return suite::LoadFile(company.Records(), company.Paths(), file, form, input);
}

std::string Dump(TestCompany& company, std::string_view file, Form form = Form::Csv) {
  std::ostringstream output;
  suite::DumpFile(company.Records(), company.Paths(), file, form, output);
  return output.str();
}

auto FailsWith(std::string_view text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); }

TEST(Load, StoresACellAsOrderEntryWouldHave) {
  const struct {
    std::string Column, Cell;
    TextField Field;
    std::string Stored;
  } cases[] = {
      {"order", "42", OrderLine::OrderNumber, "00042"},
      {"order", "42   ", OrderLine::OrderNumber, "42   "},
      {"location", "A1", OrderLine::Location, "A1   "},
      {"item", "1001", OrderLine::ItemKey, "000000000000001001"},
      {"description", "42", OrderLine::Description, FitText("42", 40)},
      {"description", "\" Müller, ½\"\"\"", OrderLine::Description,
       FitText(" M\x81ller, \xAB\"", 40)},
      {"ordered", "-12.5", OrderLine::QuantityOrdered, "  -12.5"},
      {"ordered", "1      ", OrderLine::QuantityOrdered, "1      "},
      {"ordered", "raw:n/a", OrderLine::QuantityOrdered, "n/a    "},
      {"required_date", "02/29/28", OrderLine::RequiredDate, "022928"},
      {"account", "510-10", OrderLine::Account, "05100010"},
      {"account", "5010-100", OrderLine::Account, "50100100"},
      {"account", "5010", OrderLine::Account, "50100000"},
  };
  TestCompany company;
  for (const auto& [column, cell, field, stored] : cases) {
    Load(company, "polin", Join(column, '\n', cell));
    EXPECT_EQ(company.All("POLIN").back(), Record(OrderLine::RecordLength).Set(field, stored));
  }
}

TEST(Load, TakesAnyColumnsInAnyOrderAsSpreadsheetsWriteThem) {
  TestCompany company;
  Load(company, "POHDR", "\xEF\xBB\xBFstatus,drop_ship,order\r\nNN,,7\r\n\r\n,,\r\nNP,-1,8\r\n");
  Record first(OrderHeader::RecordLength);
  first.Set(OrderHeader::OrderNumber, "00007").Set(OrderHeader::OrderStatus, "NN");
  first.Set(OrderHeader::Freight, 0)
      .Set(OrderHeader::HeaderInteger, 1)
      .Set(OrderHeader::DropShip, 1);
  Record second = first;
  second.Set(OrderHeader::OrderNumber, "00008").Set(OrderHeader::OrderStatus, "NP");
  EXPECT_THAT(company.All("POHDR"), ElementsAre(first, second.Set(OrderHeader::DropShip, -1)));
}

TEST(Load, ReplacesByWhicheverUniqueKeyTheRecordHas) {
  TestCompany company;
  Load(company, "APDEFLTS", "terms,fob,description\nA,,Net 30\n,A,Origin\n");
  const auto counts = Load(company, "APDEFLTS", "fob,description\nA,Our dock\nB,Job site\n");
  EXPECT_EQ(counts.Added, 1);
  EXPECT_EQ(counts.Replaced, 1);
  EXPECT_EQ(Dump(company, "APDEFLTS"),
            "terms,fob,ship_via,description,discount_days,discount_percent,net_days\n"
            "A,,,Net 30,0,0,0\n,A,,Our dock,0,0,0\n,B,,Job site,0,0,0\n");
  EXPECT_THAT([&] { Load(company, "APDEFLTS", "terms,fob\nA,B\n"); },
              FailsWith("line 2: DUPLICATE KEY"));
}

TEST(Load, NamesThePlaceOfBadInputAndChangesNothing) {
  const struct {
    std::string File, Input, Message;
    Form InputForm = Form::Csv;
  } cases[] = {
      {"APVEND", "key\n1\n\n123456\n", "line 4, column key: \"123456\" is too long"},
      {"APVEND", "key,balance\n1,2\n2,12x\n", "line 3, column balance: \"12x\" is not a number"},
      {"APVEND", "key,balance\n1,nan\n", "is not a number"},
      {"APVEND", "key,retention\n1,1e3\n", "is not a number"},
      {"APVEND", "key,expense_account\n1,50100\n", "is not an account"},
      {"APVEND", "key,nmae\n", "line 1, column \"nmae\": unknown column"},
      {"APVEND", "key,key\n", "named twice"},
      {"APVEND", "key,name\n1,5 €\n", "line 2, column name: the character € is not in code page"},
      {"APVEND", "key,name\n1,M\xFCller\n", "not UTF-8"},
      {"APVEND", "key,name\n1,Caf\xC3", "not UTF-8"},
      {"APVEND", "key,name\n1,\"two\nlines\"\n", "line 2, column name: a tab, line break"},
      {"APVEND", "key,name\n1,Smith, Inc.\n", "line 2, column 3: the row has 3 cells"},
      {"APVEND", "key,name\n1,1/2\" pipe\n", "line 2, column 2: a quotation mark is out of place"},
      {"APVEND", "key,name\n1,\"open\n2,b\n", "line 2, column 2: a quotation mark is never closed"},
      {"APVEND", "key,other_bytes\n1,5:41\n", "position 5 is in another column"},
      {"APVEND", "key,other_bytes\n1,360:4141\n", "position 361"},
      {"APVEND", "key,other_bytes\n1,360:4G\n", "is not of the form"},
      {"APVEND", "", "no header line"},
      {"POLIN", "order,required_date\n1,022926\n", "is not a date"},
      {"APDEFLTS", "terms,net_days\n1,32768\n", "is not a number from -32768"},
      {"APDEFLTS", "terms,discount_percent\n1,1e39\n", "is not a number"},
      {"APONE", "id,next_order\nR0,5\n", "only the record with the id R2"},
      {"VENDORS", "key\n", "cannot load VENDORS: unknown file name"},
      {"APRSPB", Blanks(35 + 34), "record 2 has 34 of its 35 bytes", Form::Raw},
      {"POZOOM", std::string("\1\0X", 3), "record 1: WRONG RECORD LENGTH", Form::Raw},
  };
  TestCompany company;
  const auto before = company.Contents();
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Load(company, each.File, each.Input, each.InputForm); },
                FailsWith(each.Message));
  }
  EXPECT_EQ(company.Contents(), before);
}

TEST(Load, LeavesNothingWhenAWriteFailsOrARecordIsInUse) {
  TestCompany company;
  company.Add("APRSPB", {{"key", "00002"}, {"name", "Old"}});
  const auto before = company.All("APRSPB");
  FaultyStore store(company.Connect());
  RecordManager records(store);
  const auto load = [&] {
    std::istringstream input("key,name\n1,New\n2,New\n");
    suite::LoadFile(records, company.Paths(), "APRSPB", Form::Csv, input);
  };
  for (int write = 0; write < 4; ++write) {  // Two inserts, the update and the commit.
    store.FailWriteAfter(write, Status::DiskFull);
    EXPECT_THAT(load, FailsWith("DISK FULL"));
  }
  const auto held = company.Open("APRSPB");
  ASSERT_EQ(held->Get(Operation::GetFirst, 0, "", Lock::Yes), Status::Ok);
  EXPECT_THAT(load, FailsWith("line 3: RECORD IN USE"));
  EXPECT_EQ(company.All("APRSPB"), before);
}

TEST(Load, FollowsTheControlRecordsToTheChartOfAccounts) {
  TestCompany company;
  Load(company, "GLCHART", "account\n1\n");
  Load(company, "APONE", "id,chart_extension\nGL,ABC\n");
  Load(company, "GLCHART", "account\n2\n");
  EXPECT_EQ(Dump(company, "GLCHART.ABC"), "account,description\n00020000,\n");

  Load(company, "APONE", "id,chart_extension\nGL,XYZ\n");
  Load(company, "GLONE", "id,chart_extension\nR0,DAT\n");
  EXPECT_EQ(Dump(company, "GLCHART"), "account,description\n00010000,\n");
}

TEST(Dump, WritesPlainCellsAndTheExtraColumnOnlyWhenNeeded) {
  TestCompany company;
  const std::string header =
      "item,description,second_description,conversion_factor,amount,number,type,flag";
  Record item = MakeRecord("IVMAST", {{"item", "A"}, {"description", "1/2\", \x9B"}});
  company.Add("IVMAST", item.Set(Item::ConversionFactor, 0.1F).Set(Item::Amount, 100000));
  EXPECT_EQ(Dump(company, "IVMAST"), header + "\nA,\"1/2\"\", ¢\",,0.1,100000,0,,\n");

  Record odd(Item::RecordLength);
  odd.Set(Item::Key, "42").Set(Item::Description, std::string("\0\1", 2));
  company.Add("IVMAST", odd.Set(Item::ConversionFactor, INFINITY).Set({149, 2}, "AZ"));
  EXPECT_THAT(Split(Dump(company, "IVMAST"), '\n'),
              ElementsAre(header + ",other_bytes", testing::EndsWith(",0,,,"),
                          "\"42                \",␀☺,,raw:␀␀Ç⌂,blank,blank,,,149:415A", ""));
}

// Random bytes, or fields filled with the texts that a load would tidy or refuse.
std::string AwkwardRecord(const FileDefinition& file, std::mt19937& random) {
  const std::string_view texts[] = {"",  "42",  " 7",    "1.50",     "raw:",   "blank",
                                    "0", "1-2", "\"a,b", "\r\n\t\f", "022926", "\xFF\xFF\xFF\xFF"};
  const FileLayout& layout = file.Layout;
  const int tail = std::max(layout.LongestRecord - layout.RecordLength, 0);
  std::string bytes = Blanks(layout.RecordLength + static_cast<int>(random() % (tail + 1)));
  const bool noise = random() % 3 == 0;
  if (noise) std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
  Record record(bytes);
  for (const Column& column : file.Columns) {
    if (!noise) record.Set(column.Place, texts[random() % std::size(texts)]);
  }
  const std::string_view id = file.Columns[random() % file.Columns.size()].RecordId;
  return id.empty() ? record.Bytes() : record.Set(Control::Id, id).Bytes();
}

TEST(DumpThenLoad, GivesTheSameRecordsWhateverTheyHold) {
  TestCompany source;
  std::mt19937 random(1);
  for (const FileDefinition& file : FileCatalogue()) {
    const auto stored = source.Open(file.Name);
    ScopedTransaction unit(source.Records(), TransactionKind::Unit);
    for (int i = 0; i < 30; ++i) {
      const std::string record =
          i == 0 ? Blanks(file.Layout.RecordLength) : AwkwardRecord(file, random);
      Status status = stored->Insert(record);
      const std::string key = file.Layout.Keys[0].ValueOf(record);
      if (status == Status::DuplicateKey &&
          stored->Get(Operation::GetEqual, 0, key) == Status::Ok) {
        status = stored->Update(record);  // The control records of a new company, above all.
      }
      ASSERT_THAT(status, testing::AnyOf(Status::Ok, Status::DuplicateKey));
    }
    ASSERT_EQ(unit.Commit(), Status::Ok);
  }
  for (const Form form : {Form::Csv, Form::Raw}) {
    TestCompany copy;
    for (const FileDefinition& file : FileCatalogue()) {
      Load(copy, file.Name, Dump(source, file.Name, form), form);
      EXPECT_EQ(copy.All(file.Name), source.All(file.Name)) << file.Name;
    }
  }
}

}  // namespace
}  // namespace podesk::test
