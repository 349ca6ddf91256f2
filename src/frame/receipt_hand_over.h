#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace podesk {

inline constexpr std::string_view ReceiptPostingProgram = "RCVPOST";

// What receiver printing hands to receipt posting: the receivers in the order printed.
struct ReceiptHandOver {
  struct Receipt {
    std::string OrderNumber;
    double Total = 0;
    std::string Voucher;
  };

  std::vector<Receipt> Receipts;
};

}  // namespace podesk
