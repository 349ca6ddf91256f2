#include "entry/order_entry.h"

#include "entry/distribution_screen.h"
#include "entry/header_screen.h"
#include "entry/line_screen.h"
#include "frame/order_finder.h"
#include "frame/order_numbers.h"

namespace podesk::entry {
namespace {

// The action loop: leads from screen to screen and carries out what the action bar says.
class OrderEntry {
 public:
  OrderEntry(Frame& frame, EntryScreenTables& tables)
      : frame_(frame),
        tables_(tables),
        store_(frame),
        finder_(frame),
        draft_(frame),
        header_(frame, tables, draft_),
        lines_(frame, tables, draft_),
        jobCost_(frame, tables, draft_) {}

  void Run() {
    StartNewOrder();
    for (Key key = header_.Run(); key != Key::Esc; key = header_.Run()) {
      switch (key) {
        case Key::F1: CarryOut(header_.ChosenAction()); break;
        case Key::F2: StartNewOrder(); break;
        default: VisitRowScreens(key);
      }
    }
  }

 private:
  void StartNewOrder() {
    draft_.ClearOrder();
    ForgetTypedFields();
    shown_.reset();
    finder_.ForgetPlace();
    header_.RepaintCurrentScreen(std::nullopt);
  }

  void ShowHeader() {
    header_.RepaintCurrentScreen(finder_.HasPlace() ? std::optional(finder_.KeyNumber())
                                                    : std::nullopt);
    header_.ShowDropShipFlag();
    header_.ShowDescriptions();
  }

  void ForgetTypedFields() {
    header_.ForgetTypedFields();
    lines_.ForgetTypedFields();
    jobCost_.ForgetTypedFields();
  }

  static Key Visit(GridEditor& screen) {
    screen.Open();
    return screen.Run();
  }

  // Until the buyer goes back to the header.
  void VisitRowScreens(Key key) {
    while (key == Key::Alt2 || key == Key::Alt4) {
      if (key == Key::Alt2 && draft_.ImportOrderLines()) lines_.ForgetTypedFields();
      key = key == Key::Alt2 ? Visit(lines_) : Visit(jobCost_);
    }
    ShowHeader();
  }

  // What was typed on the row screens and left unchecked is checked there before the order is
  // written. At a fault that screen stays, with the cursor on the field.
  bool RowsPassTheirChecks() {
    const bool shown = lines_.OwesChecks() || jobCost_.OwesChecks();
    for (GridEditor* screen : std::initializer_list<GridEditor*>{&lines_, &jobCost_}) {
      if (screen->PassesOwedChecks()) continue;
      VisitRowScreens(screen->Resume());
      return false;
    }
    if (shown) ShowHeader();
    lines_.PassOverDefaultedRows();
    jobCost_.PassOverDefaultedRows();
    return true;
  }

  void CarryOut(Action action) {
    const bool writes =
        action == Action::Add || action == Action::Change || action == Action::Delete;
    if (writes && !frame_.CheckWriteAccess()) return;
    switch (action) {
      case Action::Add: return Add();
      case Action::Change: return Change();
      case Action::Delete: return Delete();
      case Action::First:
      case Action::Last: return ShowEnd(action);
      case Action::Next:
      case Action::Prior: return ShowNeighbour(action);
      default: return Inquire();
    }
  }

  // The offered number is only a forecast: another buyer may have taken it since.
  void Add() {
    if (!RowsPassTheirChecks()) return;
    StoredOrder order = draft_.ToOrder();
    const bool counted = IsZeroOrBlank(order.Number()) || order.Number() == tables_.OfferedNumber;
    if (counted) order.Header.Clear(OrderHeader::OrderNumber);
    const SaveResult result = store_.Add(order);
    if (counted) tables_.OfferedNumber = OfferedOrderNumber(frame_);
    if (!Report(result)) {
      if (counted) ShowNumber(tables_.OfferedNumber);
      return;
    }
    // The buyer must see a number that is news before the screen is cleared.
    if (order.Number() != NumberOnScreen()) {
      ShowNumber(order.Number());
      frame_.Services().Pause(MessagePause);
    }
    StartNewOrder();
  }

  void Change() {
    if (!IsShownOrder()) return Tell(NotFoundText);
    if (!RowsPassTheirChecks()) return;
    StoredOrder order = draft_.ToOrder();
    if (!Report(store_.Change(*shown_, order))) return;
    finder_.MovePlaceTo(order.Header);
    shown_ = std::move(order);
    ForgetTypedFields();  // What the screens hold is on file now.
  }

  void Delete() {
    if (!IsShownOrder()) return Tell(NotFoundText);
    if (Report(store_.Delete(*shown_))) shown_.reset();
  }

  void Inquire() {
    const auto key = header_.BuildInquiryKey();
    if (!key || key->Value.empty()) return Tell(NoKeyText);
    Show(finder_.Inquire(key->KeyNumber, key->Value), NotFoundText);
  }

  void ShowEnd(Action action) {
    const auto key = header_.BuildInquiryKey();
    if (!finder_.HasPlace() && !key) return Tell(NoKeyText);
    const int keyNumber = finder_.HasPlace() ? finder_.KeyNumber() : key->KeyNumber;
    Show(action == Action::First ? finder_.First(keyNumber) : finder_.Last(keyNumber),
         FileStatusText(Status::EndOfFile));
  }

  void ShowNeighbour(Action action) {
    if (!finder_.HasPlace()) return Tell(NoKeyText);
    const std::string_view name = header_.KeyName(finder_.KeyNumber());
    if (action == Action::Next) return Show(finder_.Next(), EndOfKeyText(name));
    Show(finder_.Prior(), StartOfKeyText(name));
  }

  void Show(OrderFinder::Result found, std::string_view ifMissing) {
    if (found.Outcome != Status::Ok) return Tell(ifMissing);
    draft_.Assign(found.Order);
    ForgetTypedFields();
    shown_ = std::move(found.Order);
    ShowHeader();
  }

  // True when the order was written.
  bool Report(SaveResult result) {
    if (result == SaveResult::NotFound) Tell(NotFoundText);
    // The update or delete finds no stored record to act on.
    if (result == SaveResult::Gone) Tell(FileStatusText(Status::NoCurrentRecord));
    if (result == SaveResult::NumberInUse) Tell(FileStatusText(Status::DuplicateKey));
    return result == SaveResult::Saved;
  }

  void Tell(std::string_view message) { ShowMessageAndWait(frame_, message); }

  std::string_view NumberOnScreen() { return draft_.Header()[OrderHeader::OrderNumber]; }
  bool IsShownOrder() { return shown_ && shown_->Number() == NumberOnScreen(); }

  void ShowNumber(std::string_view number) {
    draft_.Header().Set(OrderHeader::OrderNumber, number);
    header_.ShowFields();
  }

  Frame& frame_;
  EntryScreenTables& tables_;
  OrderStore store_;
  OrderFinder finder_;
  OrderDraft draft_;
  HeaderScreen header_;
  // They keep what was typed on them until the order is written or cleared.
  LineScreen lines_;
  DistributionScreen jobCost_;
  std::optional<StoredOrder> shown_;  // As it is on file, as far as this buyer knows.
};

}  // namespace

void RunOrderEntry(Frame& frame) {
  frame.SetProgramTitle(EntryTitle);
  OrderEntry(frame, frame.HandedOver<EntryScreenTables>()).Run();
}

}  // namespace podesk::entry
