/*
 * Runs the first screen of order entry: it paints the form over the draft's header, binds the
 * keys, and checks an order that is to be added or changed before F1 ends the screen.
 * DispatchFieldCheck serves both the leaving of a field and the browse keys, while
 * FirstFaultyField goes through the codes and dates again for F1. Code that sets header_ directly
 * has to show the change itself, as SwitchDropShip does.
 */
#include "entry/header_screen.h"

#include "entry/screen_tables.h"
#include "platform/runtime/picture.h"
#include "platform/terminal/glyphs.h"

namespace podesk::entry {
namespace {

constexpr int ScreenNumber = 1;
constexpr int TopRule = 5, MiddleRule = 14, BottomRule = 22, RuleWidth = 79;

}  // namespace

HeaderScreen::HeaderScreen(Frame& frame, const EntryScreenTables& tables, OrderDraft& draft)
    : FormEditor(frame, tables.HeaderFields, draft.Header()),
      tables_(tables),
      draft_(draft),
      header_(draft.Header()),
      actionBar_({"Add", "Change", "Delete", "Inquire", "First", "Last", "Next", "Prior"}, 12,
                 Action::Inquire) {
  UseActionBar(actionBar_);
  Bind({Key::Esc, Key::F2, Key::Alt2}, [this] { Finish(); });
  // Without job cost there is no distribution to go to, so the key is left unbound here.
  if (frame.Common().JobCostInterface) Bind(Key::Alt4, [this] { Finish(); });
  Bind(Key::F1, [this] { Process(); });
  Bind(Key::F4, [this] { SwitchDropShip(); });
  Bind(Key::HotKey, [this] { HotKeyWindow(); });
  Ignore({Key::F3, Key::F5, Key::Alt1});
  BindBrowseKeys([this](int field, FieldVisit visit) {
    const std::optional<int> next = DispatchFieldCheck(field, visit);
    // A check that gives back its own field has failed. No value at all means that the field has
    // nothing to browse.
    return next ? *next != field : RefuseToBrowse();
  });
}

void HeaderScreen::RepaintCurrentScreen(std::optional<int> keyNumber) {
  PaintHeading("PURCHASE ORDER ENTRY - Screen 1 of 4");
  PaintLabels();
  PaintRules();
  if (keyNumber) ShowKeyMarkers(*keyNumber);
  ShowFields();
  ShowInvoiceTotalLine();
  ShowStatusLines(Owner(),
                  "<F1>=Process, <F2>=Clear, <Alt-2>=Line Items, <Alt-4>=Job Cost, <Esc>=Menu");
}

std::optional<HeaderScreen::InquiryKey> HeaderScreen::BuildInquiryKey() {
  // The first filled field decides how to search. On an empty form it is the order number, with
  // blank text to start from.
  const int field = FirstFilledField().value_or(HeaderField::OrderNumber);
  // A negative number marks a field by which the file has no key.
  if (Table()[field].KeyNumber < 0) return std::nullopt;
  return InquiryKey{Table()[field].KeyNumber, std::string(TrimText(Text(field)))};
}

std::string_view HeaderScreen::KeyName(int keyNumber) const {
  // Any key but the vendor's goes by the label of the order number.
  const bool byVendor = keyNumber == OrderHeader::ByVendor;
  return Table()[byVendor ? HeaderField::VendorKey : HeaderField::OrderNumber].Label;
}

// A date is checked whenever the cursor comes to the field behind it.
int HeaderScreen::ArriveAt(int field) {
  const ScreenField& place = Table()[field];
  const Palette& colours = Owner().Colours();
  // With dark text on a light ground, the labels of the codes visited stay marked.
  if (place.Coded && colours.Normal.Foreground == 0) {
    Owner().Display().Write(place.Row, place.LabelColumn, place.Label, colours.Field);
  }
  // Looks back by the length of one date. Just the field right behind a date finds a month there,
  // so moving between the parts of a date checks nothing.
  const int date = field - DateFieldCount;
  if (!Table().Has(date) || Table()[date].Type != FieldType::DateMonth) return field;
  // The check date may stay blank, unlike the others.
  if (date == HeaderField::CheckDate && IsBlank(Value(date))) return field;
  // A bad date sends the cursor back to its month.
  return CheckDateField(date) ? field : date;
}

void HeaderScreen::PaintRules() {
  Screen& screen = Owner().Display();
  const ColourPair accent = Owner().Colours().Accent;
  // Draws dividers between two rules with a tee at either end: from 5 to 14, the bars fill rows 6
  // to 13.
  const auto divide = [&](int top, int bottom, std::initializer_list<int> columns) {
    for (const int column : columns) {
      screen.Write(top, column, Glyph::TeeDown, accent);
      for (int row = top + 1; row < bottom; ++row)
        screen.Write(row, column, Glyph::Vertical, accent);
      screen.Write(bottom, column, Glyph::TeeUp, accent);
    }
  };
  // The rules must be drawn before the dividers, whose tees replace single characters of them.
  for (const int row : {TopRule, MiddleRule, BottomRule}) {
    screen.Fill(row, 1, RuleWidth, Glyph::Horizontal, accent);
  }
  divide(TopRule, MiddleRule, {9, 40, 49});
  divide(MiddleRule, BottomRule, {10, 26, 36, 49, 62});
  // Column 49 is divided both above and below the middle rule, so the second call has put a
  // downward tee over the upward one. The cross joins both.
  screen.Write(MiddleRule, 49, Glyph::Cross, accent);
  screen.Write(TopRule, 20, "VENDOR:", accent);
  screen.Write(TopRule, 60, "BRANCH:", accent);
  // Both labels end in the column before the value: for 34, "STATE:" starts at 28 and "COUNTRY:"
  // at 26.
  for (const int column : {34, 76}) {
    screen.Write(11, column - 6, "STATE:", accent);
    screen.Write(12, column - 8, "COUNTRY:", accent);
  }
  const ScreenField& secondHalf = Table()[HeaderField::CashAccountEnd];
  // The dash needs a free column between the two halves of the account.
  screen.Write(secondHalf.Row, secondHalf.Column - 1, '-', accent);
}

void HeaderScreen::ShowDropShipFlag() {
  const Palette& colours = Owner().Colours();
  constexpr int Row = 2, Column = 69, Width = 10;
  if (IsDropShip()) {
    Owner().Display().Write(Row, Column, "DROP SHIP", colours.Accent);
  } else {
    Owner().Display().Blank(Row, Column, Width, colours.Normal);
  }
}

void HeaderScreen::ShowInvoiceTotalLine() {
  // The two pictures take freight and total in that order. With 29 blanks between them, the line
  // is 19 + 29 + 31 = 79 columns wide, the same as the rules.
  const std::string mask =
      Join(" FREIGHT:###,###.##", Blanks(29), "INVOICE TOTAL:#,###,###,###.## ");
  Owner().Display().Write(BottomRule + 1, 1,
                          FitPicture(mask, {draft_.Freight(), draft_.InvoiceTotal()}),
                          Owner().Colours().Reverse);
}

void HeaderScreen::ShowBeside(int field, int offset, std::string_view text) {
  const ScreenField& place = Table()[field];
  Owner().Display().Write(place.Row, place.Column + offset, text, Owner().Colours().Normal);
}

void HeaderScreen::SwitchDropShip() {
  // With receivables, this also changes the file that CheckShipToKey reads and the window that
  // HotKeyWindow opens. The address already entered is left alone.
  header_.Set(OrderHeader::DropShip,
              IsDropShip() ? OrderHeader::NormalOrder : OrderHeader::DropShipOrder);
  ShowDropShipFlag();
}

// The window must list the file in which the pick is then looked up, so for a drop-ship order the
// ship-to fields have definitions of their own, whose names end in the letter of the source.
void HeaderScreen::HotKeyWindow() {
  using namespace HeaderField;
  // Both halves of the cash account share the window of the first.
  const int field = CurrentField() == CashAccountEnd ? CashAccount : CurrentField();
  std::string name = ZoomName(ScreenNumber, field);
  if ((field == ShipToKey || field == ShipToName) && ShipsToCustomer()) {
    name += Owner().Options().ShipToSource == 'C' ? 'C' : 'S';
  }
  ZoomField(field, name);
}

void HeaderScreen::Process() {
  // The other actions skip these checks, so an inquiry can go ahead with a form that is mostly
  // empty.
  if (ChosenAction() == Action::Add || ChosenAction() == Action::Change) {
    // These come first: OwesCheck leaves out the codes and dates that FirstFaultyField then
    // covers.
    if (!CheckTypedFields()) return;
    if (const auto faulty = FirstFaultyField()) return GoTo(*faulty);
  }
  // Done for every action, so that a number typed for an inquiry gets the same zeros as one that
  // is saved.
  for (const int field : {HeaderField::VendorKey, HeaderField::OrderNumber, HeaderField::ApplyTo,
                          HeaderField::CheckNumber}) {
    ZeroFillField(field);
  }
  Finish();
}

}  // namespace podesk::entry
