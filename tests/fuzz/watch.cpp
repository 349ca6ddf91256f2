#include "fuzz/watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <variant>

#include "entry/screen_tables.h"
#include "records/order_line.h"
#include "records/payables.h"
#include "support/keys.h"
#include "support/rig.h"

namespace podesk::test {
namespace {

constexpr std::size_t KeysShown = 300;

CheckedSetUp SetUpOf(const CommonBlock& common) {
  CheckedSetUp setUp{.Inventory = common.InventoryInterface,
                     .JobCost = common.JobCostInterface,
                     .UnitCostSource = common.Options.UnitCostSource};
  if (const auto* entry = std::get_if<EntryScreenTables>(&common.Extension)) {
    setUp.HeaderFields = entry->HeaderFields;
    setUp.JobLength = entry->JobCost.Levels[0].Length;
  } else if (const auto* selection = std::get_if<SelectionCommon>(&common.Extension)) {
    setUp.JobLength = selection->JobCosting.Levels[0].Length;
  }
  return setUp;
}

// Some checks fill other fields from a file: the vendor's, which then checks the codes of the
// header again and may sound the tone for one of them, and a ship-to code that finds nothing, which
// blanks the ship-to block for an address of the buyer's own.
bool FillsFromFile(const SheetView& view, int filled, std::string_view now) {
  namespace Field = entry::HeaderField;
  if (view.Layout->Kind != Sheet::Header) return false;
  const int field = view.Cursor->Field;
  if (field == Field::VendorKey || field == Field::VendorName) {
    constexpr int Codes[] = {Field::Status,      Field::Terms,          Field::ShipVia,
                             Field::Fob,         Field::RecurringKey,   Field::Comment,
                             Field::Branch,      Field::Responsibility, Field::VendorClass,
                             Field::CashAccount, Field::CashAccountEnd};
    return filled < Field::ShipToKey || std::ranges::count(Codes, filled) > 0;
  }
  const bool shipTo = field == Field::ShipToKey || field == Field::ShipToName;
  return shipTo && IsBlank(now) && filled >= Field::ShipToKey && filled < Field::OrderNumber;
}

// A check that reads a date gives each of its parts two digits, as it keeps them, and so does one
// that runs on arrival behind the date after another field's check refused.
bool IsDateForm(const SheetView& view, int field, std::string_view before, std::string_view now) {
  const int first = view.UnitOf(field).front();
  return view.Layout->Fields[first].Type == FieldType::DateMonth && ZeroFillNumber(before) == now;
}

// The lines that order entry takes as they stand from a text file named after an order's check
// number, as order lines.
std::vector<Record> ImportableLines(const TestCompany& company) {
  std::vector<Record> lines;
  const Disk disk = company.Files();
  const std::string directory = company.Paths().BuildSlotDirectory(Vendor::FileName);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(disk.HostPath(directory), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("APC")) continue;
    for (const std::string& text :
         disk.ReadLines(Join(directory, '\\', name)).value_or(std::vector<std::string>{})) {
      lines.push_back(Record(OrderLine::RecordLength).Set(OrderLine::Row, text));
    }
  }
  return lines;
}

std::string Shown(const Screen& screen, const SheetView& view, FieldCursor cursor) {
  return Join('"', view.TextOf(screen, cursor), '"');
}

}  // namespace

void Watch::Start(std::string_view program, Frame& frame, std::int64_t writes) {
  map_ = ScreenMap(program, frame);
  watching_ = !map_.IsEmpty();
  if (!watching_) return;
  program_ = program;
  setUp_ = SetUpOf(frame.Common());
  typed_ =
      TypedTexts(program == "ITEMCHG" ? BackspaceStyle::LeavesBlank : BackspaceStyle::ClosesGap);
  stored_ = ReadWatchedFiles();
  seen_.clear();
  seenBytes_.clear();
  Remember(stored_);
  Remember({{std::string(OrderLine::FileName), ImportableLines(company_)}});
  writes_ = writes;
  keys_.clear();
  lastScreen_.reset();
  lastView_.reset();
  reported_ = false;
}

void Watch::End(const Screen& screen, std::int64_t writes) {
  if (watching_ && writes != writes_) CheckStoredRecords(screen);
  watching_ = false;
}

void Watch::See(const Screen& screen, bool toneSounded, std::int64_t writes) {
  if (!watching_) return;
  const std::optional<SheetView> view = map_.Read(screen);
  if (lastScreen_ && !keys_.empty()) {
    if (toneSounded) CheckTone(view, screen);
    typed_.See(lastView_, *lastScreen_, keys_.back(), view, screen, toneSounded);
  }
  if (writes != writes_) CheckStoredRecords(screen);
  writes_ = writes;
  lastScreen_ = screen;
  lastView_ = view;
}

void Watch::Press(Key key) {
  if (watching_) keys_.push_back(key);
}

// Only a key refused where the cursor stands: a key that goes on may sound the tone for a code
// that its check filled in elsewhere, and so may a writing key, whose checks that pass fill in.
void Watch::CheckTone(const std::optional<SheetView>& after, const Screen& screen) {
  const std::optional<SheetView>& before = lastView_;
  if (keys_.back() == Key::F1) return;
  if (!before || !after || !before->Cursor || !after->Cursor) return;
  if (before->Layout != after->Layout || before->Page != after->Page) return;
  const std::vector<int> unit = before->UnitOf(before->Cursor->Field);
  const bool stays = after->Cursor->Row == before->Cursor->Row &&
                     std::ranges::count(unit, after->Cursor->Field) > 0;
  if (!stays) return;
  const FieldTable& fields = before->Layout->Fields;
  for (int row = 1; row <= before->Layout->RowsPerPage; ++row) {
    for (int field = fields.FirstField; field <= fields.LastField(); ++field) {
      const FieldCursor other{row, field};
      const bool own = row == before->Cursor->Row && std::ranges::count(unit, field) > 0;
      if (own || fields[field].Skipped || before->Covers(*before->Cursor, other) ||
          after->Covers(*after->Cursor, other)) {
        continue;
      }
      const std::string was = before->TextOf(*lastScreen_, other);
      const std::string now = after->TextOf(screen, other);
      if (was == now || FillsFromFile(*before, field, now)) continue;
      if (IsDateForm(*before, field, was, now)) continue;
      return Report(
          Join("A key that sounded the tone in field ", std::to_string(before->Cursor->Field),
               " of row ", std::to_string(before->Cursor->Row), " changed field ",
               std::to_string(field), " of row ", std::to_string(row), " from ",
               Shown(*lastScreen_, *before, other), " to ", Shown(screen, *after, other),
               ". Before the key:\n", Readable(*lastScreen_)),
          screen);
    }
  }
}

void Watch::CheckStoredRecords(const Screen& screen) {
  FileContents stored = ReadWatchedFiles();
  for (const std::string& fault :
       CheckStored(program_, setUp_, typed_, {stored_, stored, seen_}, company_)) {
    Report(fault, screen);
  }
  Remember(stored);
  stored_ = std::move(stored);
}

void Watch::Remember(const FileContents& stored) {
  for (const auto& [file, records] : stored) {
    std::vector<Record>& seen = seen_[file];
    for (const Record& record : records) {
      if (seenBytes_.insert(Join(file, record.Bytes())).second) seen.push_back(record);
    }
  }
}

FileContents Watch::ReadWatchedFiles() {
  FileContents contents;
  for (const std::string_view file : WatchedFiles) contents[std::string(file)] = company_.All(file);
  return contents;
}

void Watch::Report(std::string_view fault, const Screen& screen) {
  if (std::exchange(reported_, true)) return;
  const auto shown = keys_.end() - std::min(keys_.size(), KeysShown);
  ADD_FAILURE() << program_ << ": " << fault << "\nThe last " << keys_.end() - shown << " of "
                << keys_.size() << " keys in " << program_ << ": "
                << KeysText(std::vector<Key>(shown, keys_.end())) << '\n'
                << Readable(screen);
}

}  // namespace podesk::test
