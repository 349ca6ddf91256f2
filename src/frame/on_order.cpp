/*
 * Adds a quantity to the amount on order at an item's location, creating the item or location
 * where the caller and the company allow it. Add first lets Counts decide whether the line matters
 * at all, then converts the quantity to stock units, and only then updates or inserts records.
 */
#include "frame/on_order.h"

#include "common/numbers.h"
#include "records/inventory.h"
#include "records/order_header.h"
#include "records/order_line.h"

namespace podesk {
namespace {

Record NewItem(const Record& line) {
  return Record(Item::RecordLength)
      .Set(Item::Key, line[OrderLine::ItemKey])
      .Set(Item::Description, line[OrderLine::Description])
      .Set(Item::ConversionFactor, 0)
      .Set(Item::Amount, 0)
      .Set(Item::Number, 0)
      .Set(Item::Type, Item::Plain)
      .Set(Item::Flag, 'F');
}

}  // namespace

OnOrder::OnOrder(Frame& frame, Slot items, Slot locations)
    : frame_(frame), items_(frame, items), locations_(frame, locations) {
  // Without inventory no file is opened, and Counts keeps Add from reading the slots.
  if (!frame.Common().InventoryInterface) return;
  frame.OpenFileSlot(items, Item::FileName);
  frame.OpenFileSlot(locations, ItemLocation::FileName);
}

void OnOrder::Add(const Record& header, const Record& line, double quantity,
                  IfUnknown ifUnknown) const {
  if (!Counts(header, line)) return;
  const Record* item = items_.Find(line[OrderLine::ItemKey]);
  const bool knownItem = item != nullptr;
  // Three purchased units with a factor of 12 add 36; a negative quantity takes stock units off.
  // An unknown item counts one for one.
  const double stockUnits = RoundToCents(quantity * (knownItem ? ConversionFactor(*item) : 1));
  const Record* stored =
      locations_.FindLocked(Join(line[OrderLine::ItemKey], line[OrderLine::Location]));

  const bool forItem = ifUnknown == IfUnknown::CreateItem && !knownItem;
  const bool forLocation = ifUnknown == IfUnknown::CreateLocation && stored == nullptr;
  const bool creates = frame_.Common().CreateMissingLocations && (forItem || forLocation);
  // An unknown item that may not be created ends the work here, even if its location is on file.
  if (forItem && !creates) return;
  // Also reached under CreateLocation, when both the location and its item are unknown.
  if (creates && !knownItem) items_.Insert(NewItem(line));

  if (stored != nullptr) {
    const double total = RoundToCents((*stored)[ItemLocation::OnOrder] + stockUnits);
    locations_.Update(Record(*stored).Set(ItemLocation::OnOrder, total));
  } else if (creates) {
    // The location that comes with a posted order's new item leaves its last amount blank.
    const int zeroedAmounts = ItemLocation::AmountCount - (forItem ? 1 : 0);
    // The quantity is set last, after the amounts have been zeroed.
    locations_.Insert(
        NewLocation(header, line, zeroedAmounts).Set(ItemLocation::OnOrder, stockUnits));
  }
}

bool OnOrder::Counts(const Record& header, const Record& line) const {
  const bool dropShip = header[OrderHeader::DropShip] == OrderHeader::DropShipOrder;
  return frame_.Common().InventoryInterface && !IsBlank(line[OrderLine::ItemKey]) &&
         (!dropShip || frame_.Options().UpdateOnOrder == 'Y');
}

Record OnOrder::NewLocation(const Record& header, const Record& line, int zeroedAmounts) const {
  Record location(ItemLocation::RecordLength);
  location.Set(ItemLocation::ItemKey, line[OrderLine::ItemKey])
      .Set(ItemLocation::Location, line[OrderLine::Location])
      .Set(ItemLocation::Code, frame_.Common().PayablesControlCode)
      .Set(ItemLocation::FirstVendor, header[OrderHeader::VendorBlock.Key])
      .Set(ItemLocation::Number, 0);
  if (frame_.Common().LocationAccountMode == 'I') {
    location.Set(ItemLocation::Account, line[OrderLine::Account]);
  }
  for (int i = 0; i < zeroedAmounts; ++i) location.Set(ItemLocation::Amount(i), 0);
  return location;
}

double ConversionFactor(const Record& item) {
  // A factor that is zero, negligible or not finite counts as 1, so that it cannot wipe out or
  // spoil the quantity.
  const double factor = item[Item::ConversionFactor];
  return std::isfinite(factor) && !IsNegligible(factor) ? factor : 1;
}

}  // namespace podesk
