/*
 * Turns the codes on an order into printable names, reading the file at the first request for a
 * code and answering later requests from a map. OrderCodeNames sets up one such lookup per kind of
 * code; terms, FOB and ship-via share the descriptions file and differ only in the key they search
 * by. A code without a record yields a placeholder text, which is remembered like a name.
 */
#include "reports/open_orders/code_names.h"

#include "records/inventory.h"
#include "records/payables.h"

namespace podesk::reports {
namespace {

constexpr Slot LocationNames{21}, CodeDescriptions{31};
constexpr std::string_view NotOnFile = "NOT ON FILE";

CodeNames DescriptionsBy(SlotFile file, int keyNumber) {
  return {file, keyNumber, CodeDescription::Description, "Not Found"};
}

CodeNames NamesIn(SlotFile file, TextField name) { return {file, ByCode, name, NotOnFile}; }

}  // namespace

// The reference stays valid while further codes are looked up, because a map does not move its
// elements.
const std::string& CodeNames::operator[](std::string_view code) {
  if (const auto known = known_.find(code); known != known_.end()) return known->second;
  const Record* record = file_.Find(code, keyNumber_);
  return known_[std::string(code)] = record != nullptr ? (*record)[name_] : missing_;
}

OrderCodeNames::OrderCodeNames(Frame& frame)
    : OrderCodeNames(frame, frame.OpenFileSlot(CodeDescriptions, CodeDescription::FileName)) {}

OrderCodeNames::OrderCodeNames(Frame& frame, SlotFile descriptions)
    : Terms(DescriptionsBy(descriptions, CodeDescription::ByTerms)),
      Fob(DescriptionsBy(descriptions, CodeDescription::ByFob)),
      ShipVia(DescriptionsBy(descriptions, CodeDescription::ByShipVia)),
      Class(NamesIn(frame.File(Slot::Classes), VendorClass::Name)),
      Branch(NamesIn(frame.File(Slot::Branches), Branch::Address.Name)),
      Responsibility(NamesIn(frame.File(Slot::Responsibilities), Responsibility::Name)) {
  if (frame.Common().InventoryInterface) {
    locations_ = NamesIn(frame.OpenFileSlot(LocationNames, LocationName::FileName),
                         LocationName::Description);
  }
}

// Without the inventory interface there is no lookup, so a nonempty code gives NOT ON FILE.
std::string_view OrderCodeNames::Location(std::string_view code) {
  if (code.empty()) return {};
  return locations_ ? (*locations_)[code] : NotOnFile;
}

}  // namespace podesk::reports
