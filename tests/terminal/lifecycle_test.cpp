/*
 * Takes one purchase order through the real program, from entry to purge, and checks the company's
 * files between the stages. Each stage is a fixture method that types through Walk and ends at the
 * menu, apart from the last, which leaves the program. The stages share one terminal and one
 * company, so they work only in the order of the test: later ones count on the records, and some
 * on the menu position, that earlier ones leave.
 */
#include <gmock/gmock.h>

#include "records/control.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "support/terminal.h"
#include "support/test_company.h"

namespace podesk {
namespace {

using testing::HasSubstr;

constexpr std::string_view Menu = "PROCESSING COMPANY";
constexpr std::string_view Outputs = "OUTPUT SELECTION";
constexpr std::string_view PostOptions = "PRINT & POST OPTIONS";
// The leading zero belongs to the key in POHDR and POLIN; some prompts below get 1019 instead.
constexpr std::string_view Order = "01019";

// Three cases of grease at 51.00 are ordered and then two more. A case is 12 units of stock, and
// the sample company starts with 48 on order.
class LifecycleTest : public testing::TestWithParam<test::StoreKind> {
 protected:
  struct Step {
    std::string_view Keys, Shows;
  };

  // ASSERT_TRUE leaves only Walk, so the test wraps each stage in ASSERT_NO_FATAL_FAILURE to stop
  // there.
  void Walk(std::initializer_list<Step> steps) {
    for (const auto& [keys, shows] : steps) {
      if (HasFatalFailure()) return;
      ASSERT_TRUE(terminal_.Press(keys).Shows(shows)) << "after " << keys << " for " << shows;
    }
  }

  void SetOptionsAndAddACode() {
    // The first step has no keys and only waits until the program is up.
    Walk({{"", Menu},
          {"f<Enter><Enter><Enter>YY<F1>", "ITEM NO.          (Y/N):│ Y"},
          {"<Esc>", Menu},
          {"f<Enter><Alt-A>WWAREHOUSE", "WAREHOUSE"},
          {"<F1><Alt-L><F1>", "WAREHOUSE"},
          {"<Esc>", Menu}});
  }

  // Three cases at 51.00 make the subtotal of 153.00. The W is the code that SetOptionsAndAddACode
  // added.
  void EnterTheOrder() {
    Walk({{"<Ctrl-PgUp><Enter><Enter><Alt-A>8<Enter>1<Enter><Enter>", Order},
          {"<Down*5>W<Enter*4>", "12/31/99"},
          {"<Alt-2>GREASE-14<Enter*4>3<Enter*3>", "SUB TOTAL:       153.00"},
          {"<Alt-1><F1>", "INVOICE TOTAL:            0.00"},
          {"<Esc>", Menu}});
  }

  void PrintAndPostIt() {
    Walk({{"<Down><Enter><Enter*2>N0101901019<F1>", Outputs},
          {"s<Enter>", "WAREHOUSE"},
          {"<PgDn>", "H-5025"},
          {"<Esc>", PostOptions},
          {"<Down><Enter>", Menu}});
  }

  // The first Down counts from the item where PrintAndPostIt left the menu.
  void EnterAndPostAChange() {
    Walk({{"<Down><Enter>01019GREASE-14<Enter*3>51<Enter>2<Enter*2>", "G/L ACCT: Inventory"},
          {"<F1>", Menu},
          {"<Down><Enter>", PostOptions},
          {"<Down><Enter>", Menu}});
  }

  void RunBothReports() {
    Walk({{"<Ctrl-PgUp>r<Enter><Enter>", "SEQUENCE BY"},
          {"<Down*2><Enter><PgDn>122826122826NYNA<F1>", Outputs},
          {"s<Enter>", "PO NO.:   01019"},
          {"<Esc>", Menu},
          {"<Down><Enter><Enter><PgDn>GREASE<Enter>GREASE-99<Enter>01019010191<Enter>Y<F1>",
           Outputs},
          {"s<Enter>", "01019 Hartsmere Chemical"},
          {"<Esc>", Menu}});
  }

  // 01/27/27 is 30 days after the date the program runs at. The output goes to a disk file,
  // DOCK.OUT, which the test reads at its end.
  void SelectItAndPrintTheReceiver() {
    Walk({{"<Ctrl-PgUp><Enter>s<Enter>1019<F1>", "ADJ - NOT PRINTED"},
          {"<PgDn>INV-1<Enter*5>", "01/27/27"},
          {"<Alt-3>LOT-7<Alt-1><Alt-S><F1>", "  SELECTED"},
          {"<Esc>", Menu},
          {"<Down><Enter>", "VOUCHER NO."},
          {"<Enter>", Outputs},
          {"d<Enter>dock<Enter>", "DOCK.OUT"},
          {"<Esc>", PostOptions},
          {"<Down><Enter>", "Nothing was posted"},
          {"<Esc>", Menu}});
  }

  void CancelAndPurgeIt() {
    Walk({{"<Home><Enter><PgDn*2>1019<F1>", "AN ADJ"},
          {"<PgDn*2><Down*3>C<Enter><Alt-C><F1>", "C  CANCELLED"},
          {"<Esc>", Menu},
          {"<End><Enter>", "PURGE THRU DATE: 12/28/26"},
          {"<Enter><Enter>", Outputs},
          {"s<Enter>", "01019 Hartsmere Chemical"},
          {"<Esc>", Menu},
          {"<Ctrl-Home>", "exit status 0, modes kept"}});
  }

  // The key is the item number fitted to 18 characters, then 00001.
  double OnOrder() {
    return company_.Get("IVLOC", FitText("GREASE-14", 18) + "00001")[ItemLocation::OnOrder];
  }

  // Declared before terminal_, which needs its root and is destroyed first.
  test::TestCompany company_{GetParam(), {.Sample = true}};
  // The fixed date keeps the dates on screen and in the records the same on every run.
  test::Terminal terminal_{company_.Root(), {.Arguments = {"--date", "12/28/26"}}};
};

TEST_P(LifecycleTest, AnOrderGoesFromEntryToThePurge) {
  ASSERT_NO_FATAL_FAILURE(SetOptionsAndAddACode());
  ASSERT_NO_FATAL_FAILURE(EnterTheOrder());
  // Entry alone leaves the stock figure as it was; posting changes it.
  EXPECT_EQ(OnOrder(), 48);
  ASSERT_NO_FATAL_FAILURE(PrintAndPostIt());
  EXPECT_EQ(company_.Get("POHDR", Order)[OrderHeader::OrderStatus], "NP");
  // Posting adds 3 x 12 = 36 units to the 48.
  EXPECT_EQ(OnOrder(), 84);
  ASSERT_NO_FATAL_FAILURE(EnterAndPostAChange());
  EXPECT_EQ(company_.Get("POLIN", Order)[OrderLine::QuantityRemaining], 5);
  // Two more cases: 84 + 2 x 12 = 108.
  EXPECT_EQ(OnOrder(), 108);
  ASSERT_NO_FATAL_FAILURE(RunBothReports());
  ASSERT_NO_FATAL_FAILURE(SelectItAndPrintTheReceiver());
  // INV-1 fills ten characters, and dates follow as MMDDYY: 012727 is the 01/27/27 seen on the
  // screen.
  EXPECT_EQ(company_.Get("POHDR", Order)[OrderHeader::ReceiptBlock],
            "INV-1     122826012727122826122826");
  ASSERT_NO_FATAL_FAILURE(CancelAndPurgeIt());

  EXPECT_EQ(company_.Find("POHDR", Order), std::nullopt);
  EXPECT_EQ(company_.Find("POLIN", Order), std::nullopt);
  EXPECT_THAT(company_.All("POTRAN"), testing::IsEmpty());
  // The five cases are off again: 108 - 5 x 12 = 48.
  EXPECT_EQ(OnOrder(), 48);
  EXPECT_EQ(company_.Get("APONE", "R2")[CounterRecord::NextOrderNumber], 1020);
  EXPECT_EQ(company_.Get("APONE", "P0")[OrderOptionsRecord::PrintVendorItemNumber], 'Y');
  EXPECT_EQ(company_.All("APDEFLTS").back().Bytes(),
            FitText(" W WAREHOUSE", CodeDescription::RecordLength));
  // The program runs under the login of whoever runs the test, not under TestLogin.
  const std::string receivers = Join("C:\\", UtilityDirectoryOf(LoginName()), "001\\DOCK.OUT");
  EXPECT_THAT(company_.Files().ReadFile(receivers).value_or(""),
              HasSubstr(FitText("GREASE-14", 18) + "LOT-7"));
}

ON_BOTH_STORES(LifecycleTest);

}  // namespace
}  // namespace podesk
