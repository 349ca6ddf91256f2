/*
 * Prepares a report's sort order and then transfers to the report program. A negative sequence
 * number means that an index must be built: its definition is looked up, turned into two sort
 * commands, and run as an extract into one work file and a sort into another. The outcome travels
 * in the ReportHandOver, which the report program receives. Any other number skips straight to the
 * transfer.
 */
#include "utilities/index_program.h"

#include "common/numbers.h"
#include "platform/sort/sort_kit.h"
#include "records/report_files.h"
#include "utilities/sequence_definition.h"

namespace podesk::utilities {
namespace {

constexpr Slot SortKeys{20};
constexpr std::string_view UnsortedFile = "IDX.TMP", SortedFile = "TIM.TMP";

// Sequence -3 of a file is found under the file's name, padded to its full field, followed by 3
// with leading zeros. The fields are read out of the current record before the slot is closed.
std::vector<SequenceField> LoadSequenceDefinition(Frame& frame, const ReportHandOver& report) {
  const SlotFile file = frame.OpenFileSlot(SortKeys, SortKeyRecord::FileName);
  const std::string key =
      FitText(frame.File(report.SortFileSlot).Name(), SortKeyRecord::DataFile.Length) +
      ZeroPadNumber(-report.SequenceKeyNumber, SortKeyRecord::Sequence.Length);
  if (const Status status = file.Get(Operation::GetEqual, 0, key); status != Status::Ok) {
    frame.ReportFatalRecordError({SortKeys, Operation::GetEqual, 0, key}, status);
  }
  std::vector<SequenceField> fields = ReadSequenceFields(file.Current());
  frame.CloseFileSlot(SortKeys);
  return fields;
}

// Gives the number of records written.
std::int64_t CallSortKit(Frame& frame, std::string_view inputName, std::string_view outputName,
                         std::string_view command) {
  Runtime& runtime = frame.Services();
  const auto [count, error] =
      SortFile(runtime.Records(), runtime.Files(), frame.Paths().PathOf(inputName),
               frame.Paths().PathOf(outputName), command);
  if (error != SortError::None) {
    // The file-error window shows the count as the operation and the error as the key number.
    frame.ReportFatalRecordError({SortKeys, static_cast<Operation>(count), static_cast<int>(error),
                                  Join(inputName, ' ', outputName, ' ', command)},
                                 Status::Ok, "Sort Error during Index Generation");
  }
  return count;
}

// The extract must run first, since the sort reads what it wrote to IDX.TMP. The direction of the
// whole index is that of its first field; with no fields it counts as not ascending.
SortIndex GenerateIndexFile(Frame& frame, Slot dataFile, const std::vector<SequenceField>& fields) {
  frame.ShowFileActivity("GENERATING INDEX", "");
  const SortCommands commands = BuildSortCommands(fields);
  CallSortKit(frame, frame.File(dataFile).Name(), UnsortedFile, commands.Extract);
  return {.IndexFileName = std::string(SortedFile),
          .IndexKeyLength = commands.KeyLength,
          .SortRecordCount = CallSortKit(frame, UnsortedFile, SortedFile, commands.Sort),
          .Ascending = !fields.empty() && !fields.front().Descending};
}

}  // namespace

void RunIndexGeneration(Frame& frame) {
  ReportHandOver& report = frame.HandedOver<ReportHandOver>();
  if (report.SequenceKeyNumber < 0) {
    const std::vector<SequenceField> fields = LoadSequenceDefinition(frame, report);
    report.Index = GenerateIndexFile(frame, report.SortFileSlot, fields);
    // The criteria follow the sequence, the first one applying to the first sort field and so on.
    // The shorter list sets the end, so surplus criteria keep their fields.
    for (std::size_t i = 0; i < std::min(fields.size(), report.Criteria.size()); ++i) {
      report.Criteria[i].Field = fields[i].Field;
    }
  }
  frame.PassOutputOn();
  frame.TransferTo(report.ReportProgram);
}

}  // namespace podesk::utilities
