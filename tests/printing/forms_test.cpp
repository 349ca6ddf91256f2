/*
 * Prints order forms and receivers through a rig and compares them with golden files or looks for
 * telling lines. A test fills company_, starts a program, presses the keys that choose screen or
 * printer, and reads the result with Shown() or Spooled(). Further keys go on in the same session
 * through rig_, so each step depends on the screen the one before left behind. Line counts matter
 * as much as the text, because a form one line too long would shift all that follow it on the
 * paper.
 */
#include "printing_fixture.h"
#include "reports/forms/form_columns.h"
#include "support/golden.h"

namespace podesk::reports {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The count is checked apart from the text, so that a wrong form length stands out in the failure.
// On the screen an order form takes 66 lines and a receiver 55, so two forms make 132 or 110.
void ExpectForms(const std::string& printout, int lines, std::string_view name) {
  EXPECT_EQ(std::ranges::count(printout, '\n'), lines);
  EXPECT_EQ(printout, test::Golden(Join("printing/golden/", name, ".txt")));
}

// The order numbers at the foot of the forms.
std::vector<std::string> OrdersIn(std::string_view printout) {
  std::vector<std::string> numbers;
  for (const std::string_view line : Split(printout, '\n')) {
    // The number starts at the 59th character. On a shorter line substr throws, so a foot that has
    // lost its layout fails the test instead of giving a wrong number.
    if (line.starts_with("CALL FIRST")) numbers.emplace_back(line.substr(58));
  }
  return numbers;
}

TEST(FitNumberToFieldTest, DropsOnlyDecimals) {
  // A cost has nine columns and shows two to four decimals where they fit. 12345.67891 is cut to
  // 12345.678, not rounded, and a value that would show as zero is left blank. Stars appear only
  // when the whole number itself is too long, as with ten digits.
  const std::pair<double, const char*> costs[] = {
      {0.0004, "         "},  {12.5, "    12.50"},      {12.3456, "  12.3456"},
      {0.25, "      .25"},    {-3, "    -3.00"},        {12345.67891, "12345.678"},
      {1234567, "1234567.0"}, {1234567890, "*********"}};
  for (const auto& [value, text] : costs) EXPECT_EQ(AsCost(value).Text, text);
  EXPECT_EQ(AsQuantity(3).Text, "      3");
  EXPECT_EQ(AsQuantity(12345678).Text, "*******");
}

class OrderFormTest : public PrintingTest {
 protected:
  // The one line comes to 4 x 12.50 = 50.00, the total on which the deposit test relies.
  void AddBolts(std::string_view number, std::string_view status, test::Columns columns = {}) {
    AddOrder(number, status, columns);
    AddLine(number, "BOLT", "HEX BOLT", "12.5", "4");
  }
};

TEST_F(OrderFormTest, PrintsEveryKindOfLine) {
  // The same vendor stands in both places with different item numbers, so the golden file settles
  // which of the two is printed.
  company_.Add("IVLOC", {{"item", "BOLT"},
                         {"location", "WEST"},
                         {"vendor1", "ACME"},
                         {"vendor1_item", "FIRST"},
                         {"vendor2", "ACME"},
                         {"vendor2_item", "A-17"}});
  AddOrder("00042", "NN", {{"freight", "15"}});
  AddComment("00042", "OPENING REMARK");
  AddLine("00042", "BOLT", "HEX BOLT", "12.5", "4");
  AddComment("00042", "ZINC PLATED");
  AddComment("00042", "IN BOXES OF TEN");
  AddLine("00042", "DONE", "ALL RECEIVED", "1", "5", "0");
  // A comment belongs to the item line before it. This one follows a line with nothing left to
  // receive, and is looked for again below once such lines are to be printed.
  AddComment("00042", "GOES WITH THE RECEIVED LINE");
  AddLine("00042", "123", "WASHER", ".1234", "1000", "250");
  AddLine("00042", "", "SET-UP CHARGE", "20", "1");
  PrintOrders();
  ExpectForms(Shown(), 66, "order_plain");

  company_.Change("APONE", "P0", {{"print_fully_received", "Y"}, {"print_company_name", "N"}});
  PrintOrders();
  EXPECT_THAT(Shown(), HasSubstr("GOES WITH THE RECEIVED LINE"));
  EXPECT_THAT(Shown(), Not(HasSubstr("NORTH MILL CO")));
}

TEST_F(OrderFormTest, PrintsAnItemKeyOfDigitsAndBlanksAsItsNumber) {
  AddOrder("00042", "NN");
  // Blanks and leading zeros go when nothing but digits remains, so "12 34" becomes 1234 and
  // "0042" becomes 42. A dash makes the key plain text, printed as it stands.
  for (const char* key : {"12 34", "0042", "12-34"}) AddLine("00042", key, "PART", "1", "1");
  PrintOrders();
  for (const char* line : {"\n1234                 PART", "\n42                   PART",
                           "\n12-34                PART"}) {
    EXPECT_THAT(Shown(), HasSubstr(line));
  }
}

TEST_F(OrderFormTest, ContinuesOnASecondForm) {
  AddOrder("00042", "BN", {{"back_order_sequence", "2"}});
  AddComment("00042", "SO THAT AN ITEM IS SPLIT");
  for (int i = 1; i <= 13; ++i) AddLine("00042", "PART-" + std::to_string(i), "PART", "1", "2");
  PrintOrders("B");
  ExpectForms(Shown(), 132, "order_continued");
}

TEST_F(OrderFormTest, ShowsADepositOnAChangeOrder) {
  // The check of 49 leaves 1 open on an order of 50. Below, a discount of 1 closes that gap, and
  // the same check then pays the order in full.
  AddBolts("00042", "AN", {{"check_number", "77"}, {"check_amount", "49"}});
  PrintOrders("C");
  ExpectForms(Shown(), 66, "order_change_deposit");

  company_.Change("POHDR", "00042", {{"discount_taken", "1"}});
  PrintOrders("C");
  EXPECT_THAT(Shown(), HasSubstr("PAID IN FULL ON CHECK: 000077"));
}

TEST_F(OrderFormTest, TakesItsColumnsFromTheConfigurationIfThatCanBeRead) {
  AddBolts("00042", "NN");
  const std::string path = company_.Paths().PathOf("POCONFIG");
  // The values are eight pairs of a column and a Y or N, and the list runs on across the line
  // break. Quotes, a blank before a value and the DOS end-of-file mark 1A are all accepted.
  company_.Files().WriteFile(path, "10,\"Y\",30,Y,0,Y,0,N,1,N,0,N\r\n36, N,50,N\r\n\x1A");
  PrintOrders();
  ExpectForms(Shown(), 66, "order_configured");

  // The first text has two pairs where eight are needed; the second has a letter in place of a
  // column. Either way the user is told, and after Enter the form is printed in the usual columns.
  for (const char* text : {"1,Y,22,Y", "1,Y,X,Y,3,Y,4,Y,5,Y,6,Y,7,Y,8,Y"}) {
    company_.Files().WriteFile(path, text);
    EXPECT_THAT(StartOrders(NewRig(), "N").Press(ToScreen).Line(25), HasSubstr("POCONFIG"));
    rig_->Press("<Enter>");
    EXPECT_THAT(Shown(), HasSubstr("\nBOLT                 HEX BOLT  "));
  }
}

TEST_F(OrderFormTest, AlignsAndSwitchesModesOnAPrinter) {
  AddPrinter();
  AddBolts("00042", "NN");
  EXPECT_THAT(StartOrders(NewRig(), "N").Press(ToPrinter).Line(13),
              HasSubstr("Print alignment form? (Y/N):"));
  // The x is no valid answer and is passed over; the y prints one alignment line and leaves the
  // question open for another.
  rig_->Press("x<Enter>y<Enter>");
  // The line marks the first and last of 79 columns with an X, to line up the paper.
  EXPECT_EQ(Spooled(), "<{X" + Blanks(77) + "X\n");
  EXPECT_THAT(rig_->Press("n<Enter>").Text(), HasSubstr("PRINT & POST OPTIONS"));
  // One alignment line comes first. The form itself is 64 lines on the printer, against 66 on the
  // screen.
  ExpectForms(Spooled(), 1 + 64, "order_printer");
}

TEST_F(OrderFormTest, SelectsByStatusAndNumber) {
  // Numbers follow the list: NP is 00001, NN 00002 and so on to AN as 00008.
  int number = 0;
  for (const char* status : {"NP", "NN", "F ", "C ", "BP", "BN", "AP", "AN"}) {
    AddOrder("0000" + std::to_string(++number), status);
  }
  const auto printed = [&](const char* group, const char* last) {
    StartOrders(NewRig(), group, last).Press(ToScreen);
    return OrdersIn(Shown());
  };
  EXPECT_THAT(printed("N", "zzzzz"), ElementsAre("00002"));
  EXPECT_THAT(printed("B", "zzzzz"), ElementsAre("00006"));
  // Group C takes the statuses that begin with A. The forms come in the order of the status and
  // not of the number, so AN (00008) precedes AP (00007).
  EXPECT_THAT(printed("C", "zzzzz"), ElementsAre("00008", "00007"));
  EXPECT_THAT(printed("A", "00004"), ElementsAre("00004", "00003", "00002", "00001"));
  // X is no group, and the orders of group B have numbers above the given last one, 00001. Both
  // therefore select nothing.
  for (const char* group : {"X", "B"}) {
    printed(group, "00001");
    EXPECT_THAT(rig_->Press("<Enter>").Line(13), HasSubstr("NO ORDERS TO BE PRINTED"));
    EXPECT_FALSE(rig_->Press("<Esc>").HasEnded());  // Report selection has taken over.
  }
}

TEST_F(OrderFormTest, ReprintsARangeWithoutTheDeletedOrders) {
  for (const char* number : {"00001", "00002", "00003", "00004"}) AddOrder(number, "NN");
  PrintOrders();
  // The order disappears between the first print and the reprint, so the reprint has to pass over
  // a number it has already printed once.
  company_.Remove("POHDR", "00003");
  rig_->Press("<Enter><Enter>");
  EXPECT_THAT(rig_->Line(18), HasSubstr("Enter Beginning Order Number << FIRST >>"));
  // Typing 2 is enough for 00002, and the empty second answer leaves the end of the range open.
  rig_->Press("<Esc>2<Enter><Enter>").Press(ToScreen);
  EXPECT_THAT(OrdersIn(Shown()), ElementsAre("00002", "00004"));

  EXPECT_THAT(rig_->Press("<Esc><Enter>3<Enter>3<Enter>").TextOfPauses(),
              HasSubstr("NO ORDERS IN SPECIFIED RANGE"));
  EXPECT_THAT(rig_->Press("<Esc>").Line(22), HasSubstr("Cancel? (Y/N) Y"));
  EXPECT_FALSE(rig_->Press("n<Enter>").HasEnded());
  EXPECT_TRUE(rig_->Press("<Esc><Enter>").HasEnded());
  // Leaving by way of Cancel posts nothing, so the order keeps the status it had before printing.
  EXPECT_EQ(company_.Get("POHDR", "00001")[OrderHeader::OrderStatus], "NN");
}

TEST_F(OrderFormTest, AnAbortEndsBetweenTwoOrdersWithoutPosting) {
  AddOrder("00001", "NN");
  AddOrder("00002", "NN");
  // The Esc is queued before printing begins. It is answered while the first order is in work, and
  // that form is still finished, down to its foot.
  StartOrders(NewRig(), "N").TypeAhead("<Esc>", 1);
  EXPECT_EQ(rig_->Press(ToScreen).Line(25), "Abort Print? (Y/N) Y");
  EXPECT_THAT(rig_->Line(13), HasSubstr("Processing Vendor:  SMITH/ANN"));
  EXPECT_TRUE(rig_->Press("<Enter>").HasEnded());
  EXPECT_THAT(OrdersIn(Shown()), ElementsAre("00001"));
}

TEST_F(OrderFormTest, AFailedPrintLeadsToNoPosting) {
  AddOrder("00001", "NN", {{"selection", "S"}});
  // The command fails whatever it is sent. Esc must then end the program with no offer to post,
  // for the orders here and for the receivers below.
  company_.Installation().PrinterPorts["LPT1"] = {.Command = {"false"}};
  EXPECT_THAT(StartOrders(NewRig(), "N").Press("<Enter>n<Enter>").Text(), HasSubstr("failed"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());
  EXPECT_THAT(rig_->Start("RCVPRINT").Press("<Enter><Enter>n<Enter>").Text(), HasSubstr("failed"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());
}

class ReceiverTest : public PrintingTest {
 protected:
  void AddSelected(std::string_view number, std::string_view status = "NP") {
    AddOrder(number, status,
             {{"selection", "S"},
              {"freight", "15"},
              {"invoice_number", "INV-9"},
              {"invoice_date", "030126"},
              {"due_date", "033126"},
              {"age_date", "030226"}});
  }

  // Serial numbers always go to order 00042, so a test that uses them has to add that order.
  void AddSerial(std::string_view item, std::string_view number) {
    company_.Add("POSER", {{"order", "00042"}, {"item", item}, {"serial_number", number}});
  }

  // The last Esc leaves the printout but not the program, so a test can go on pressing keys, for
  // example to reprint.
  test::Rig& PrintReceivers() {
    return NewRig().Start("RCVPRINT").Press("<Enter>").Press(ToScreen).Press("<Esc>");
  }
};

TEST_F(ReceiverTest, PrintsEveryKindOfLine) {
  AddSelected("00042");
  AddLine("00042", "DONE", "ALL RECEIVED", "1", "5", "0");
  // Ordered, remaining and to receive are 9, 4 and 3, all different, so a form that took the wrong
  // one would not match the golden file.
  company_.Add("POLIN", {{"order", "00042"},
                         {"item", "BOLT"},
                         {"description", "HEX BOLT"},
                         {"unit_cost", "12.5"},
                         {"ordered", "9"},
                         {"remaining", "4"},
                         {"to_receive", "3"}});
  AddComment("00042", "ZINC PLATED");
  AddLine("00042", "123", "WASHER", ".1234", "250");
  AddLine("00042", "DONE", "ALL RECEIVED", "1", "5", "0");
  AddLine("00042", "DISCOUNT", "TRADE DISCOUNT", "-2", "1", "0");
  PrintReceivers();
  ExpectForms(Shown(), 55, "receiver_plain");

  company_.Change("APONE", "P0", {{"print_fully_received", "Y"}});
  PrintReceivers();
  EXPECT_THAT(Shown(), HasSubstr("ALL RECEIVED"));
}

TEST_F(ReceiverTest, RunsSerialNumbersOnToASecondFormInItsOwnLayout) {
  AddPrinter();
  // Only columns 1, 2, 5 and 7 are given; the other fields of the layout are not set in this
  // record.
  company_.Add("APONE", {{"id", "LI"},
                         {"receiver_column1", "10"},
                         {"receiver_mode1", "Y"},
                         {"receiver_column2", "30"},
                         {"receiver_mode2", "N"},
                         {"receiver_column5", "1"},
                         {"receiver_column7", "50"}});
  AddSelected("00042", "BP");
  AddLine("00042", "PUMP", "SUMP PUMP WITH A LONG NAME", "100", "22");
  // One serial number for each of the 22 pumps is more than a single form holds, hence 110 lines.
  for (int i = 1; i <= 22; ++i) AddSerial("PUMP", "SN-" + std::to_string(i));
  // No line of the order has this item.
  AddSerial("000000000000000123", "LOT-1");
  NewRig().Start("RCVPRINT").Press("<Enter>").Press(ToPrinter).Press("n<Enter>");
  ExpectForms(Spooled(), 110, "receiver_serials");
}

TEST_F(ReceiverTest, CommentsNeverLengthenAForm) {
  AddSelected("00042");
  for (int i = 0; i < 26; ++i) AddComment("00042", "REMARK");
  PrintReceivers();
  EXPECT_EQ(std::ranges::count(Shown(), '\n'), 110);
  // The 53rd line of the first form says that it goes on, which leaves two lines to the end of its
  // 55.
  EXPECT_EQ(Split(Shown(), '\n').at(52), "CONTINUED");
}

TEST_F(ReceiverTest, NumbersTheVouchersAndHandsThemOverWithTheCounterUnlocked) {
  company_.Change("APONE", "R2", {{"next_voucher", "1234"}});
  // Marked U and not S, this order must not get a voucher, although its number comes first.
  AddOrder("00001", "NP", {{"selection", "U"}});
  std::vector<Record> headers;
  for (int number = 10001; number <= 10301; ++number) {
    headers.push_back(test::MakeRecord(
        "POHDR", {{"order", std::to_string(number)}, {"selection", "S"}, {"freight", "5"}}));
  }
  company_.AddAll("POHDR", headers);
  // This makes the second receipt 4 x 12.50 plus 5 freight, or 55; the others are freight alone.
  AddLine("10002", "BOLT", "HEX BOLT", "12.5", "4");
  const auto before = company_.Contents();

  const CommonBlock* common = nullptr;
  NewRig().Start([&](Frame& frame) {
    // Taken before the transfer, because the callback has no later chance. The pointer is read
    // while the session still runs, ahead of the final Esc.
    common = &frame.Common();
    frame.TransferTo("RCVPRINT");
  });
  EXPECT_THAT(rig_->Line(13), HasSubstr("Enter next VOUCHER NO.  001234"));
  // The lock is granted while the program waits for the voucher number, so other users are not
  // held up by an open question.
  EXPECT_EQ(company_.Open("APONE")->Get(Operation::GetEqual, 0, "R2", Lock::Yes), Status::Ok);
  rig_->Press("99<Enter>").Press(ToScreen).Press("<Esc><Down><Enter>");
  EXPECT_THAT(rig_->Text(), HasSubstr("Nothing was posted"));

  const auto& receipts = std::get<ReceiptHandOver>(common->Extension).Receipts;
  ASSERT_EQ(receipts.size(), 301);
  // The first voucher keeps the text as typed, "99"; the next is counted up and filled to six
  // digits, 000100.
  EXPECT_THAT(receipts[0], testing::FieldsAre("10001", 5, "99"));
  EXPECT_THAT(receipts[1], testing::FieldsAre("10002", 55, "000100"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());
  // Nothing was posted, so the files must match the copy taken before the start.
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(ReceiverTest, SaysWhenThereIsNothingToPrint) {
  EXPECT_TRUE(NewRig().Start("RCVPRINT").Press("<Esc>").HasEnded());
  rig_->Start("RCVPRINT").Press("<Enter>").Press(ToScreen);
  EXPECT_THAT(rig_->Line(13), HasSubstr("NO ORDERS SELECTED"));
  EXPECT_TRUE(rig_->Press("<Esc>").HasEnded());

  AddSelected("00042");
  PrintReceivers();
  // Removed after a successful print, so the reprint finds its only order gone and has to say so.
  company_.Remove("POHDR", "00042");
  EXPECT_THAT(rig_->Press("<Enter*3>").TextOfPauses(), HasSubstr("NO ORDERS SELECTED FOR RECEIPT"));
}

}  // namespace
}  // namespace podesk::reports
