/*
 * Defines the two-character order status codes, finds a code's display text and tells whether a
 * code is final. The code and text tables pair up by index, so entries must be added or moved in
 * both together, with OrderStatusCount kept equal to their length.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace podesk {

namespace OrderStatus {
inline constexpr std::string_view New = "NN", NewPrinted = "NP";
inline constexpr std::string_view BackOrder = "BN", BackOrderPrinted = "BP";
inline constexpr std::string_view Adjusted = "AN", AdjustedPrinted = "AP";
// The blank is part of the code: a bare "F" equals neither and gets no text.
inline constexpr std::string_view FullyReceived = "F ", Cancelled = "C ";
}  // namespace OrderStatus

inline constexpr int OrderStatusCount = 8;

inline constexpr std::array<std::string_view, OrderStatusCount> OrderStatusCodes = {
    OrderStatus::New,           OrderStatus::NewPrinted,
    OrderStatus::BackOrder,     OrderStatus::BackOrderPrinted,
    OrderStatus::Adjusted,      OrderStatus::AdjustedPrinted,
    OrderStatus::FullyReceived, OrderStatus::Cancelled};

// Each text is padded to 21 characters, the length of the longest.
inline constexpr std::array<std::string_view, OrderStatusCount> OrderStatusTexts = {
    "NEW - NOT PRINTED    ", "NEW - PRINTED        ", "BACKORD - NOT PRINTED",
    "BACKORD - PRINTED    ", "ADJ - NOT PRINTED    ", "ADJ - PRINTED        ",
    "FULLY RECIEVED       ", "CANCELLED            "};

constexpr std::optional<std::string_view> OrderStatusText(std::string_view code) {
  for (int i = 0; i < OrderStatusCount; ++i) {
    if (OrderStatusCodes[i] == code) return OrderStatusTexts[i];
  }
  return std::nullopt;
}

// An unknown code counts as not final.
constexpr bool IsFinalStatus(std::string_view code) {
  return code == OrderStatus::FullyReceived || code == OrderStatus::Cancelled;
}

}  // namespace podesk
