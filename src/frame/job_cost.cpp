/*
 * Turns the job-cost control records into a set-up, and the set-up into the field table and
 * heading of a screen. OpenJobCostFiles reads the levels and cost types first, through the slot
 * that afterwards holds the job file. LayoutJobCostScreen then adds the key fields, adds the
 * others in the room that these leave, and places them all from left to right. The order in which
 * fields are added must match the numbers in JobCostField, so a field that is not in use is added
 * as skipped rather than left out.
 */
#include "frame/job_cost.h"

#include <algorithm>

#include "frame/frame.h"
#include "records/control.h"
#include "records/job_cost.h"
#include "records/order_line.h"

namespace podesk {
namespace {

constexpr int FirstGridRow = 5;
constexpr int NarrowWidth = 7;  // Of the description and of all amounts but the last.
constexpr int KeyColumns = 24;  // What the key fields leave of these, the description gets.

struct CostType {
  char Code;
  std::string Name;
  bool Usable = true;
};

// The table's further types are kept for payables and receivables, and never go on an order.
std::vector<CostType> LoadCostTypes(SlotFile control) {
  std::vector<CostType> types = {{'L', "LABOR"},          {'M', "MATERIAL"},     {'E', "EQUIPMENT"},
                                 {'A', "ADMINISTRATION"}, {'S', "SUB-CONTRACT"}, {'B', "BURDEN"},
                                 {'O', "OVERHEAD"}};
  const Record* stored = control.Find(CostTypesRecord::Id);
  const Record record = stored != nullptr ? *stored : Control::BlankRecord(CostTypesRecord::Id);
  // The blank counts as used from the start, so a type whose stored code is blank is refused in
  // the same way as a repeated one.
  std::string usedCodes = " ";
  for (int i = 0; i < std::ssize(types); ++i) {
    const auto [flags, name, code] = CostTypesRecord::Type(i);
    CostType& type = types[i];
    if (!IsBlank(record[name])) type.Name = record[name];
    // A type is out of use only when its flags hold nothing but N in either case: "NN" bars it,
    // "NY" does not.
    type.Usable = UpperCase(record[flags]).find_first_not_of('N') != std::string::npos;
    if (usedCodes.find(record[code]) != std::string::npos) {
      type.Usable = false;
    } else {
      usedCodes += type.Code = record[code];
    }
  }
  return types;
}

// Levels of the lengths 6, 3, 0, 0 and 2 start at 1, 7, 10, 10 and 10. They become three fields,
// at the offsets 0, 6 and 9 of the key, and two skipped ones fill up the numbers to LastKey.
void AddKeyFields(FieldTable& table, const JobCostLevels& levels) {
  const TextField key = InRow(JobCostLine::JobCostKey);
  for (const JobCostLevel& level : levels) {
    if (level.Length > 0) table.AddColumn(FirstGridRow, 1, key.Part(level.Start - 1, level.Length));
  }
  while (table.LastField() < JobCostField::LastKey) {
    table.AddColumn(FirstGridRow, 1, key.Part(0, 0)).Skipped = true;
  }
}

// With the line that follows each field.
int ColumnsTaken(const FieldTable& table) {
  int columns = 0;
  for (const ScreenField& field : table.Fields)
    columns += field.Skipped ? 0 : field.ShownWidth() + 1;
  return columns;
}

void AddOtherFields(FieldTable& table, bool retention) {
  const auto add = [&](TextField field, FieldType type, int shown) -> ScreenField& {
    ScreenField& added = table.AddColumn(FirstGridRow, 1, InRow(field), type);
    // An amount of ten characters shown in seven keeps its last three as the hidden tail.
    added.HiddenTail = std::max(field.Length - shown, 0);
    return added;
  };
  using namespace JobCostLine;
  // Worked out before any other field is added, so that only the key fields are counted. If these
  // take 14 columns with their lines, the description gets 10 more: 17 with retention, 24 without.
  const int descriptionWidth =
      NarrowWidth * (retention ? 1 : 2) + std::max(KeyColumns - ColumnsTaken(table), 0);
  add(JobCostLine::CostType, FieldType::Text, NarrowWidth);
  add(UnitCode, FieldType::UnitCode, NarrowWidth);
  add(Description, FieldType::Text, descriptionWidth);
  add(Retention, FieldType::Decimal, NarrowWidth).Skipped = !retention;
  for (const TextField amount : {UnitsOrdered, UnitsRemaining, AmountOrdered}) {
    add(amount, FieldType::Decimal, NarrowWidth);
  }
  add(AmountRemaining, FieldType::Decimal, AmountRemaining.Length);
}

}  // namespace

JobCostLevels LoadJobCostLevels(SlotFile control) {
  const Record* record = control.Find(JobLevelsRecord::Id);
  if (record == nullptr) return {};
  JobCostLevels levels;
  int start = 1;
  for (int i = 0; i < JobLevelsRecord::LevelCount; ++i) {
    const auto [length, name, description] = JobLevelsRecord::Level(i);
    // The levels 3 and 4 count only below a level that is in use.
    const bool cutOff = (i == 2 || i == 3) && levels[i - 1].Length == 0;
    // A level that is cut off has no length, so the next one starts at the same place in the key.
    levels[i] = {cutOff ? 0 : (*record)[length], start, std::string((*record)[name]),
                 std::string((*record)[description])};
    start += levels[i].Length;
    // One bad length, or a total longer than the key, discards the levels already read as well.
    if (levels[i].Length < 0 || start - 1 > JobCostLine::JobCostKey.Length) return {};
  }
  return levels;
}

JobCostSetUp OpenJobCostFiles(Frame& frame) {
  if (!frame.Common().JobCostInterface) return {};
  const Record* stored = frame.File(Slot::Control).Find(JobCostControlRecord::Id);
  const Record options = stored != nullptr ? *stored : Record();
  const std::string_view allowed = options[JobCostControlRecord::AllowedCostTypes];

  const SlotFile control = frame.OpenFileSlot(JobSlot, Control::JobCostFile);
  JobCostSetUp setUp{.Levels = LoadJobCostLevels(control),
                     .RetentionOption = options[JobCostControlRecord::RetentionOption] == 'Y'};
  for (const auto& [code, name, usable] : LoadCostTypes(control)) {
    // A blank list of allowed types allows every usable one.
    if (!usable || (!IsBlank(allowed) && allowed.find(code) == std::string_view::npos)) continue;
    setUp.AllowedCostTypeCodes.emplace_back(1, code);
    setUp.AllowedCostTypeNames.push_back(name);
  }
  // The slot is needed again for the job file. The set-up holds its own strings by now.
  frame.CloseFileSlot(JobSlot);
  frame.OpenFileSlot(JobSlot, Job::FileName);
  frame.OpenFileSlot(LevelCodeSlot, LevelCode::FileName);
  return setUp;
}

JobCostScreen LayoutJobCostScreen(const JobCostSetUp& setUp, std::string_view amountHeadings) {
  FieldTable table;
  AddKeyFields(table, setUp.Levels);
  AddOtherFields(table, setUp.RetentionOption);
  const int margin = std::max((Screen::Columns - ColumnsTaken(table)) / 2, 0);
  int column = margin + 1;
  // Replaces the column 1 that every field was added with. A skipped field takes no room and
  // shares its column with the field after it.
  for (ScreenField& field : table.Fields) {
    field.Column = column;
    if (!field.Skipped) column += field.ShownWidth() + 1;
  }

  std::string heading = Blanks(margin);
  for (const JobCostLevel& level : setUp.Levels) {
    if (level.Length > 0) heading += FitText(level.Description, level.Length) + ' ';
  }
  const int width = table[JobCostField::Description].ShownWidth();
  heading += Join("TYPE ", CentreInWidth(width <= 11 ? "DESCRIP" : "DESCRIPTION", width),
                  setUp.RetentionOption ? " RETENT " : "", amountHeadings);
  return {std::move(table), FitText(heading, Screen::Columns)};
}

}  // namespace podesk
