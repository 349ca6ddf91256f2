#pragma once

#include <functional>
#include <random>

#include "faults/journal.h"

namespace podesk::faults {

// Does one random job after another, mostly on the newest orders so as to get in the way of other
// buyers, and notes in the journal what comes of each.
class Buyer {
 public:
  // Its marks count up from `firstMark`.
  Buyer(const Journal& journal, Mark firstMark, std::uint32_t seed)
      : journal_(journal), nextMark_(firstMark), random_(seed) {}

  // Answers lock and conflict messages; any other screen that waits for a key throws.
  void Work(test::Rig& rig, const std::function<bool()>& shouldStop);

 private:
  void DoOneJob(Frame& frame);
  void AddOrder(Frame& frame);
  void ChangeOrder(Frame& frame);
  void CancelOrder(Frame& frame);
  void DeleteOrder(Frame& frame);
  void PostOrder(Frame& frame);
  void RecordChange(Frame& frame);
  void PostChanges(Frame& frame);
  void PurgeOrders(Frame& frame);

  std::optional<StoredOrder> PickOrder(Frame& frame);
  // Leaves the mark behind it free, for a new order's second line.
  Mark TakeMark() { return nextMark_ += 2; }

  const Journal& journal_;
  Mark nextMark_;
  std::mt19937 random_;
};

}  // namespace podesk::faults
