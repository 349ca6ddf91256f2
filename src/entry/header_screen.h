#pragma once

#include <optional>
#include <string>

#include "entry/order_draft.h"
#include "frame/form_editor.h"
#include "records/address.h"

namespace podesk::entry {

// The first screen: the order's header under the action bar. Run ends with F1, once the header is
// fit for the chosen action, with F2, with Esc, or with the key of another screen.
class HeaderScreen final : public FormEditor {
 public:
  // The tables and the draft must outlive the screen.
  HeaderScreen(Frame& frame, const EntryScreenTables& tables, OrderDraft& draft);

  // Paints the whole screen, with the markers of that key brought out.
  void RepaintCurrentScreen(std::optional<int> keyNumber);
  // Shows beside each code what it stands for.
  void ShowDescriptions();
  void ShowDropShipFlag();

  Action ChosenAction() const { return actionBar_.Chosen(); }

  struct InquiryKey {
    int KeyNumber = 0;
    std::string Value;  // Without trailing blanks.
  };
  // From the first field that is filled; nothing when that carries no key. A blank header gives the
  // order number's key without a value.
  std::optional<InquiryKey> BuildInquiryKey();
  std::string_view KeyName(int keyNumber) const;

 private:
  struct CodeFile;

  int LeaveField(int field, FieldVisit visit) override;
  int ArriveAt(int field) override;
  bool OwesCheck(int field) const override;

  // In header_screen.cpp: the look and the keys.
  void PaintRules();
  void ShowInvoiceTotalLine();
  void ShowBeside(int field, int offset, std::string_view text);
  void SwitchDropShip();
  void HotKeyWindow();
  void Process();

  // In header_checks.cpp. A check that gives a number gives the field to go to.
  std::optional<int> FirstFaultyField();
  std::optional<int> DispatchFieldCheck(int field, FieldVisit visit);
  const Record* LookUpAddress(SlotFile file, const AddressFields& address, int keyField, int field,
                              FieldVisit visit);
  int CheckVendorKey(int field, FieldVisit visit);
  int CheckShipToKey(int field, FieldVisit visit);
  void SetShipTo(const Record* source, const AddressFields& address);
  void DefaultShipToFromBranch();
  void DefaultDiscount();
  void DefaultDateField(int monthField);
  bool CheckCode(int field, FieldVisit visit);
  bool CheckTermsShipViaFob(const CodeFile& code, FieldVisit visit);
  bool CheckCodeInFile(const CodeFile& code, FieldVisit visit);
  bool CheckOrderStatus(FieldVisit visit);
  bool CheckCashAccount(int field, FieldVisit visit);
  bool IsDropShip() const;
  bool ShipsToCustomer() const;

  const EntryScreenTables& tables_;
  OrderDraft& draft_;
  Record& header_;
  ActionBar actionBar_;
};

}  // namespace podesk::entry
