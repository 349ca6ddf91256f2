#pragma once

// Where a drop-ship order may be sent.

#include "records/address.h"

namespace podesk::Customer {
inline constexpr std::string_view FileName = "ARCUST";
inline constexpr int RecordLength = 390;

inline constexpr AddressFields Address{1};
}  // namespace podesk::Customer

// One of a customer's delivery addresses. Key 0 is the customer, key 1 the name.
namespace podesk::ShipTo {
inline constexpr std::string_view FileName = "ARSHIP";
inline constexpr int RecordLength = 280;

inline constexpr TextField CustomerKey{1, 5};
inline constexpr TextField Code{6, 3};
// The code pushes the rest of the address block along; the block's own Key means nothing here.
inline constexpr AddressFields Address{4};
}  // namespace podesk::ShipTo
