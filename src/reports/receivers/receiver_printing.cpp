/*
 * Asks for the first voucher number and the output, prints a receiver for each selected order and,
 * if the user agrees, transfers to receipt posting. The hand-over is filled while printing, one
 * receipt with its total and voucher for each order. Afterwards the same list tells whether
 * anything was printed, which orders can be reprinted and what is to be posted.
 */
#include "reports/receivers/receiver_printing.h"

#include "common/numbers.h"
#include "frame/status_window.h"
#include "records/control.h"
#include "records/order_header.h"
#include "reports/forms/form_options.h"
#include "reports/receivers/receiver_form.h"
#include "reports/shared/output_selection.h"

namespace podesk::reports {
namespace {

constexpr Slot ReceiptWork{22};
constexpr int ReceiptWorkLength = 110;
constexpr int VoucherLength = 6;

constexpr FormTexts Texts{.OptionsTitle = "PRINT & POST OPTIONS",
                          .ReprintItem = "REPRINT RECEIPTS",
                          .PostItem = "POST RECEIPTS",
                          .NoneInRange = "NO ORDERS SELECTED FOR RECEIPT"};

// Waits for a user who is moving the counter on, but holds up nobody afterwards.
std::string OfferedVoucher(Frame& frame) {
  const SlotFile control = frame.File(Slot::Control);
  const Record* counter = control.FindLocked(CounterRecord::Id);
  // Without a counter record the offer is made from 0. The number is a proposal: the counter
  // itself is not moved on here.
  const double next = counter != nullptr ? (*counter)[CounterRecord::NextVoucherNumber] : 0;
  control.Unlock();
  return ZeroPadNumber(next, VoucherLength);
}

// As it was typed; nothing for Esc.
std::optional<std::string> AskFirstVoucher(Frame& frame) {
  const std::string offered = OfferedVoucher(frame);
  const Prompt prompt{
      .Text = "Enter next VOUCHER NO.  ", .Length = VoucherLength, .Offered = offered};
  ShowWindow(frame, "", ReturnToMenuHelp);
  auto voucher = EditField(frame.Services(), prompt);
  if (!voucher) return std::nullopt;

  // Only the echo on the screen is changed, and it loses one leading zero at most: 123 is padded
  // to 000123 and shown as 00123.
  std::string echo = ZeroPadNumber(*voucher, VoucherLength);
  if (echo.starts_with('0')) echo.erase(0, 1);
  frame.Display().Write(prompt.Row, prompt.FieldColumn(), FitText(echo, VoucherLength),
                        frame.Colours().Normal);
  frame.Services().Pause(MessagePause / 5);
  return voucher;
}

// Counts on from the number in the text: "000129" gives "000130".
std::string NextVoucher(std::string_view voucher) {
  return ZeroPadNumber(NumberValue(voucher) + 1, VoucherLength);
}

class ReceiverPrinting {
 public:
  explicit ReceiverPrinting(Frame& frame) : frame_(frame), layout_(ReadReceiverLayout(frame)) {
    frame_.SetProgramTitle("PRINT & POST RECEIVERS");
    frame_.OpenWorkFile(ReceiptWork, "PORCPT.TMP", ReceiptWorkLength);
  }

  void Run() {
    const auto voucher = AskFirstVoucher(frame_);
    // Esc at the voucher ends the run before an output is asked for.
    if (!voucher || !SelectReportOutput(frame_, PrintWidth::Special)) return;
    PrintReceivers(*voucher);
    if (handOver_.Receipts.empty()) {
      ShowUntilEsc(frame_, "NO ORDERS SELECTED");
    } else if (OfferReprintAndPosting(frame_, Texts, Printed())) {
      HandOverToReceiptPosting();
    }
  }

 private:
  void PrintReceivers(std::string voucher) {
    using namespace OrderHeader;
    FormJob job(frame_, Texts.LeftAlignmentMark);
    frame_.ReadSnapshot([&] {
      const SlotFile orders = frame_.File(Slot::Orders);
      for (const Record& header : orders.Matching({&Selected, 1}, Lock::No, BySelection)) {
        const double total = PrintReceiver(frame_, job, layout_, header);
        // The order number is copied into a string, because the list is still needed when the loop
        // has left this header.
        handOver_.Receipts.push_back({std::string(header[OrderNumber]), total, voucher});
        voucher = NextVoucher(voucher);
      }
    });
    // Kept in a member, since the job ends with this method and Printed needs the answer later.
    onPrinter_ = job.Output().ToPrinter();
    if (!handOver_.Receipts.empty()) job.Output().EndPrintJob();
  }

  PrintedForms Printed() {
    PrintedForms printed{.OnPrinter = onPrinter_};
    for (const auto& receipt : handOver_.Receipts) {
      printed.OrderNumbers.push_back(receipt.OrderNumber);
    }
    // The total of a reprint is dropped, so posting gets the amounts and vouchers of the first
    // printing. The function holds this object, which must live for as long as it can be called.
    printed.Reprint = [this](FormJob& job, std::size_t /*index*/, const Record& header) {
      PrintReceiver(frame_, job, layout_, header);
    };
    return printed;
  }

  void HandOverToReceiptPosting() {
    // Must come before the transfer, so that the posting program finds the receipts. The list here
    // is given away by the move and must not be used afterwards.
    frame_.Common().Extension = std::move(handOver_);
    frame_.TransferTo(ReceiptPostingProgram);
  }

  Frame& frame_;
  FormColumnLayout layout_;
  ReceiptHandOver handOver_;
  bool onPrinter_ = false;
};

}  // namespace

void RunReceiverPrinting(Frame& frame) { ReceiverPrinting(frame).Run(); }

}  // namespace podesk::reports
