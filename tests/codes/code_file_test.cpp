#include <gmock/gmock.h>

#include "records/control.h"
#include "records/payables_activity.h"
#include "support/rig.h"

namespace podesk {
namespace {

using test::Rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int Options = 1, Fob = 2, ShipVia = 3, Adjustments = 4;

Record Code(std::string_view bytes) { return Record(FitText(bytes, 30)); }

class CodeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    company_.AddAll("APDEFLTS",
                    {Code("C  Net 30"), Code(" B Buyer"), Code("  CCourier"), Code(" D Dock")});
    company_.Add("APVEND", {{"key", "00010"}, {"name", "Zenith Tools"}});
    company_.Add("APVEND", {{"key", "00020"}, {"name", "Acme Supply"}});
    AddTransaction("000100", "00020", "INVOICE-A");
    AddTransaction("000200", "00010", "INVOICE-B");
    AddTransaction("000300", "00020", "INVOICE-C");
  }

  void AddTransaction(std::string_view voucher, std::string_view vendor, std::string_view invoice) {
    using namespace DepositActivityRecord;
    Record row(std::string(RecordLength, '\x01'));
    row.Set(Voucher, voucher).Set(VendorKey, vendor).Set(Type, 'P').Set(OrderNumber, "00042");
    row.Set(InvoiceNumber, invoice).Set(TransactionDate, "010226").Set(Amount, 1234.5);
    company_.Add("APTRAN", row.Set(AgeDate, "010326").Set(DueDate, "020226").Clear(DiscountDate));
  }

  Rig& Start(int choice, char access = ' ') { return rig_.Start("CODEFILE", choice, access); }
  std::string FobShown() { return rig_.At(10, 39, 1) + test::Readable(rig_.At(12, 39, 15)); }
  std::string InvoiceShown() { return rig_.At(17, 29, 9); }
  int StartState() { return rig_.Services().Area().Read(Shared::MenuStartState); }

  // Checks the message and dismisses it.
  void ExpectMessage(std::string_view message) {
    EXPECT_THAT(rig_.Line(25), StartsWith(std::string(message)));
    rig_.Press("<Enter>");
  }

  test::TestCompany company_;
  Rig rig_{company_};
};

TEST_F(CodeFileTest, AnUnknownChoiceEndsTheProgram) {
  EXPECT_TRUE(Start(5).HasEnded());
  EXPECT_THAT(rig_.TextOfPauses(), HasSubstr("*** INVALID SPEC FILE ASSIGNMENT ***"));
}

TEST_F(CodeFileTest, DrawsTheFobScreen) {
  Start(Fob);
  EXPECT_THAT(rig_.Line(2), HasSubstr("FOB FILE MAINTENANCE"));
  EXPECT_EQ(rig_.At(3, 12, 56), " Add  Change  Delete  Inquire  First  Last  Next  Prior ");
  EXPECT_EQ(rig_.Display().At(3, 34).Colours, rig_.Colours().Accent);
  EXPECT_EQ(rig_.At(10, 23, 15), "│►FOB KEY    :│");
  EXPECT_EQ(rig_.At(12, 23, 15), "│ DESCRIPTION:│");
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{10, 39}));
  EXPECT_EQ(rig_.Press("<Down><F8>").Tones(), 1);
  EXPECT_EQ(rig_.Press("<F4>").Tones(), 0);
}

TEST_F(CodeFileTest, AddsChangesAndDeletesCodes) {
  Start(Fob).Press("<Alt-A>CCustomer<F1>");
  EXPECT_EQ(FobShown(), " ");
  rig_.Press("<Alt-I>B<F1><Down>Bay<Alt-C><F1><Alt-I>D<F1><Alt-D><F1>");
  Start(ShipVia).Press("<Alt-A>BBoat<F1>");
  EXPECT_THAT(company_.All("APDEFLTS"),
              ElementsAre(Code("C  Net 30"), Code(" B Bay"), Code("  CCourier"),
                          Code(" C Customer"), Code("  BBoat")));
}

TEST_F(CodeFileTest, BrowsesOnlyItsOwnCodes) {
  Start(Fob).Press("<Alt-F><F1>");
  EXPECT_EQ(FobShown(), "BBuyer");
  rig_.Press("<Alt-P><F1>");
  ExpectMessage("   START OF KEY - 'FOB KEY'");
  rig_.Press("<F9><F1>");
  EXPECT_EQ(FobShown(), "DDock");
  rig_.Press("<F1>");
  ExpectMessage("   END OF KEY - 'FOB KEY'");
  rig_.Press("<F2><Alt-Z>");
  EXPECT_THAT(rig_.Text(), testing::AllOf(HasSubstr("Buyer"), testing::Not(HasSubstr("Courier"))));
  rig_.Press("<Enter><Alt-I><F1>");
  EXPECT_EQ(FobShown(), "BBuyer");
}

TEST_F(CodeFileTest, RefusedActionsWriteNothing) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"<Alt-A>BAgain", FileStatusText(Status::DuplicateKey)},
      {"<Alt-A><Down>Nameless", "BAD FOB KEY"},
      {"<Down>Buyer", "NO KEY GIVEN"},
      {"C", "RECORD NOT FOUND"},
      {"D<Alt-D>", "RECORD NOT FOUND"},
      {"C<F1><Enter><Alt-D>", "RECORD NOT FOUND"},
      {"C<F1><Enter>DUnseen<Alt-C>", "RECORD NOT FOUND"},
      {"B<F1>D<Alt-D>", "RECORD NOT FOUND"},
      {"B<F1><F2>B<Alt-C>", "RECORD NOT FOUND"},
  };
  const auto before = company_.Contents();
  for (const auto& [keys, message] : cases) {
    SCOPED_TRACE(keys);
    Start(Fob).Press(keys).Press("<F1>");
    EXPECT_THAT(rig_.Line(25), HasSubstr("Press <ENTER> to continue ."));
    ExpectMessage(message);
  }
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(CodeFileTest, AConflictKeepsTheEntriesUntilTheUserInquiresAgain) {
  Start(Fob).Press("B<F1><Down>Mine<Alt-C>");
  Rig(company_, "bob").Start("CODEFILE", Fob).Press("B<F1><Down>Theirs<Alt-C><F1>");
  for (int attempt = 0; attempt < 2; ++attempt) {
    rig_.Press("<F1>");
    ExpectMessage("UPDATE CONFLICT");
    EXPECT_EQ(FobShown(), "BMine");
  }
  rig_.Press("<Alt-I><F1>");
  EXPECT_EQ(FobShown(), "BTheirs");
}

TEST_F(CodeFileTest, ReadOnlyAccessChangesNothing) {
  company_.Remove("APONE", "P0");
  const std::pair<int, const char*> cases[] = {{Options, "<Down>YYYLYYYCYYDY"},
                                               {Fob, "<Alt-A>XNew"},
                                               {Fob, "B<F1><Alt-D>"},
                                               {ShipVia, "C<F1><Down>Other<Alt-C>"},
                                               {Adjustments, "<F1><Down*3>X<Alt-C>"}};
  const auto before = company_.Contents();
  for (const auto& [choice, keys] : cases) {
    Start(choice, 'R').Press(keys).Press("<F1>");
    EXPECT_THAT(rig_.Line(25), HasSubstr("Access Denied  -  Press <Enter> to continue")) << keys;
  }
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(CodeFileTest, CreatesAndSavesTheOptions) {
  company_.Remove("APONE", "P0");
  Start(Options);
  EXPECT_EQ(company_.Get("APONE", "P0"), Control::BlankRecord("P0"));
  rig_.Press("RS-1<Enter>YNYSNYNSNyIY<F1>");
  EXPECT_EQ(rig_.Tones(), 1);
  EXPECT_EQ(rig_.Cursor(), (ScreenPlace{20, 54}));
  EXPECT_EQ(StartState(), MenuStart::Ready);

  rig_.Press("Y<F1><F1><Esc>");
  EXPECT_EQ(company_.Get("APONE", "P0"),
            Control::BlankRecord("P0RS-1                YNYSNYNSNYIY"));
  EXPECT_EQ(StartState(), MenuStart::OptionsChanged);
}

TEST_F(CodeFileTest, OptionsInConflictDoNotCountAsSaved) {
  Start(Options).Press("Mine");
  company_.Change("APONE", "P0", {{"resale_number", "Theirs"}});
  rig_.Press("<F1>");
  ExpectMessage("UPDATE CONFLICT");
  EXPECT_EQ(rig_.At(7, 54, 6), "Mine  ");
  EXPECT_EQ(StartState(), MenuStart::Ready);
  EXPECT_THAT(company_.Get("APONE", "P0").Bytes(), StartsWith("P0Theirs"));
}

TEST_F(CodeFileTest, AnAdjustmentChangesOnlyTheInvoiceNumberAndTheDates) {
  using namespace DepositActivityRecord;
  auto expected = company_.All("APTRAN");
  Start(Adjustments).Press("200<F1>");
  EXPECT_EQ(rig_.At(14, 29, 12), "Zenith Tools");
  for (const char* text : {"P.O. No.:      00042", "Trans Type:    PAYMENT",
                           "Trans Date:    01/02/26", "Trans Amount:      1,234.50"}) {
    EXPECT_THAT(rig_.Text(), HasSubstr(text));
  }
  rig_.Press("<Down>00020<Down>NEW<Enter>3<Enter>1<Enter>26043026031126<Alt-C><Alt-A><F1>");
  expected[1].Set(InvoiceNumber, "NEW").Set(Spanning(AgeDate, DiscountDate), "030126043026031126");
  EXPECT_EQ(company_.All("APTRAN"), expected);
  EXPECT_THAT(rig_.Text(), testing::Not(HasSubstr("00042")));
}

TEST_F(CodeFileTest, AnImpossibleDateIsNeverStored) {
  const std::pair<const char*, int> cases[] = {{"<Down*4>023026", 18},
                                               {"<Down*7>13<Down*2>", 19},
                                               {"<Down*10>043126", 20},
                                               {"<Down*4>13<F1>", 18},
                                               {"<Down*7>13<Up*2><F1>", 19}};
  const auto before = company_.Contents();
  for (const auto& [keys, row] : cases) {
    Start(Adjustments).Press("<F1><Alt-C>").Press(keys);
    EXPECT_EQ(rig_.Cursor(), (ScreenPlace{row, 29})) << keys;
    EXPECT_EQ(rig_.Press("<F1>").Tones(), 1) << keys;
  }
  EXPECT_EQ(company_.Contents(), before);
}

TEST_F(CodeFileTest, InquiresAndBrowsesAdjustmentsByVendor) {
  Start(Adjustments).Press("<Down>99<Enter>");
  EXPECT_EQ(rig_.At(14, 29, 15), "** NOT FOUND **");
  rig_.Press("<F2><Down><F7>");
  EXPECT_EQ(rig_.At(13, 29, 5) + rig_.At(14, 29, 6), "00010Zenith");
  rig_.Press("<Down><F8>");
  EXPECT_EQ(rig_.At(13, 29, 5) + rig_.At(14, 29, 4), "00020Acme");

  rig_.Press("<F1>");
  EXPECT_EQ(InvoiceShown(), "INVOICE-A");
  EXPECT_EQ(rig_.At(10, 14, 1) + rig_.At(13, 14, 1), " ►");
  rig_.Press("<Alt-N><F1>");
  EXPECT_EQ(InvoiceShown(), "INVOICE-C");
  rig_.Press("<F1>");
  ExpectMessage("   END OF KEY - 'VENDOR KEY'");
}

TEST_F(CodeFileTest, AVendorPickedByNameBringsItsKey) {
  Start(Adjustments).Press("<Down><Down><Alt-Z>zen<Enter><F1>");
  EXPECT_EQ(InvoiceShown(), "INVOICE-B");
}

}  // namespace
}  // namespace podesk
