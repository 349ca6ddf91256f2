#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/disk/work_file.h"
#include "platform/store/record_manager.h"
#include "records/record.h"

namespace podesk {

// These are the slots that the menu opens for every program. A program names its own further
// slots: constexpr Slot Items{13};
enum class Slot {
  None = 0,
  Vendors = 1,
  Transactions = 2,
  TransactionHistory = 3,
  VendorHistory = 4,
  Classes = 5,
  Branches = 6,
  Responsibilities = 7,
  Comments = 8,
  Distributions = 9,
  CashDistributions = 10,
  Control = 11,
  Orders = 16,
  Lines = 17,
  JobCostLines = 18,  // Only with job cost.
  Serials = 19,
  InvoiceLineHistory = 26,
  Locks = 27,
  Security = 29,  // Only when the security file is in use.
  Chart = 30,     // Only when the ledger is linked and has a chart.
};

inline constexpr int MaxFileSlots = 40;

// Holds a keyed file, a work file, or nothing.
struct FileSlot {
  std::string SlotFileName;
  std::string SlotDirectory;
  std::unique_ptr<KeyedFile> Keyed;
  std::optional<WorkFile> Work;
  Record SlotRecordBuffer;  // The keyed file's record last read.
  bool Resident = false;    // Stays open when the program that opened it ends.

  bool IsOpen() const { return Keyed || Work; }
};

using FileSlotTable = std::array<FileSlot, MaxFileSlots + 1>;

}  // namespace podesk
