/*
 * Moves whole records between one catalogued file and a stream or text, as CSV or as raw bytes.
 * Loading parses all its input first and then stores record by record, in a transaction of its own
 * or the caller's. Dumping opens a snapshot and walks the file. Both look up the definition by
 * name and then the path, which for a chart without an extension comes from the control records.
 * Failed statuses become exceptions through Insist, and Attempt puts the command and the file name
 * in front of them.
 */
#include "suite/load_and_dump.h"

#include <istream>
#include <ostream>

#include "platform/store/file_descriptor.h"
#include "records/control.h"
#include "records/ledger.h"
#include "suite/insist.h"
#include "suite/raw_records.h"
#include "suite/record_csv.h"

namespace podesk::suite {
namespace {

const FileDefinition& DefinitionOf(std::string_view fileName) {
  if (const FileDefinition* file = FindFileDefinition(fileName)) return *file;
  std::string names;
  for (const FileDefinition& file : FileCatalogue()) {
    // Shows the name up to its first dot, with a blank before it.
    names += Join(' ', Split(file.Name, '.').front());
  }
  throw std::runtime_error(Join("unknown file name; the files are", names));
}

// Blank when the record is missing.
std::string ControlText(RecordManager& records, const std::string& path, std::string_view id,
                        TextField field) {
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(path, file, OpenMode::ReadOnly), path);
  const Status status = file->Get(Operation::GetEqual, 0, id);
  // A missing key is an answer here, not a failure; any other status but Ok throws.
  if (status != Status::KeyNotFound) Insist(status, path);
  return std::string(TrimText(Record(file->CurrentRecord())[field]));
}

// The chart that the menu opens, or would open if it were there.
std::string ChartPath(RecordManager& records, const DataPaths& paths) {
  const auto pathOf = [&](std::string_view extension) {
    return paths.PathOf(Join(LedgerAccount::FileName, extension));
  };
  const auto exists = [&](std::string_view extension) {
    // Only FileNotFound counts as absent. A file that gives another error is still chosen, so that
    // opening it can report the reason.
    return records.TestFileExists(pathOf(extension)) != Status::FileNotFound;
  };
  const std::string linked = ControlText(records, paths.PathOf(Control::PayablesFile),
                                         LedgerLinkRecord::Id, LedgerLinkRecord::ChartExtension);
  if (exists(linked)) return pathOf(linked);
  const std::string own = ControlText(records, paths.PathOf(Control::LedgerFile),
                                      LedgerControlRecord::Id, LedgerControlRecord::ChartExtension);
  // The own chart is taken if it exists or if no extension is linked. When neither chart exists
  // and one is linked, the linked path is given, so a chart created by a load lands where the link
  // points.
  return pathOf(exists(own) || linked.empty() ? own : linked);
}

std::string PathOf(RecordManager& records, const DataPaths& paths, std::string_view fileName) {
  const std::string& name = DefinitionOf(fileName).Name;
  if (!name.starts_with(LedgerAccount::FileName)) return paths.PathOf(name);
  // An extension given by the caller picks that chart directly, without a look at the control
  // records.
  return fileName.find('.') != std::string_view::npos ? paths.PathOf(fileName)
                                                      : ChartPath(records, paths);
}

std::string ReadAll(std::istream& input) {
  std::string bytes;
  // Of 70000 bytes the first read takes 65536 and the second 4464. The short read already sets the
  // fail bit, so the byte count decides when to stop, not the state of the stream.
  char block[65536];
  while (input.read(block, sizeof block).gcount() > 0) bytes.append(block, input.gcount());
  // The end of the input sets only the eof and fail bits; bad means that reading itself went
  // wrong.
  if (input.bad()) throw std::system_error(LastSystemError(), "the input cannot be read");
  return bytes;
}

std::vector<InputRecord> ReadRecords(const FileDefinition& file, Form form,
                                     std::string_view input) {
  return form == Form::Csv ? RecordCsv(file).Read(input) : ReadRawRecords(file.Layout, input);
}

// Of the record with which the new one shares a unique key.
Status Replace(KeyedFile& file, std::string_view record) {
  // Insert does not say which key clashed, so the unique keys are looked up in turn until one is
  // on file. Get makes that record the current one, and Update writes over it. Keys that allow
  // duplicates, or have no indexed value in this record, cannot be the cause and are passed over.
  const std::vector<KeyLayout>& keys = file.Stat().Keys;
  for (int number = 0; number < std::ssize(keys); ++number) {
    const auto value = keys[number].IndexedValueOf(record);
    if (keys[number].Duplicates || !value) continue;
    const Status found = file.Get(Operation::GetEqual, number, *value);
    if (found != Status::KeyNotFound) return found == Status::Ok ? file.Update(record) : found;
  }
  return Status::DuplicateKey;
}

LoadCounts StoreRecords(RecordManager& records, const DataPaths& paths, std::string_view fileName,
                        Form form, const std::vector<InputRecord>& input) {
  const std::string path = PathOf(records, paths, fileName);
  if (records.TestFileExists(path) == Status::FileNotFound) {
    Insist(records.Create(path, DefinitionOf(fileName).Layout), path);
  }
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(path, file), path);
  LoadCounts counts;
  for (const auto& [place, bytes] : input) {
    Status status = file->Insert(bytes);
    // Counted before Replace has run, which does no harm: a failure throws and no counts are
    // returned. Two input records with the same unique key, not yet on file, count as one added
    // and one replaced, and the later one stays.
    ++(status == Status::DuplicateKey ? counts.Replaced : counts.Added);
    if (status == Status::DuplicateKey) status = Replace(*file, bytes);
    if (status != Status::Ok) {
      Insist(status, Join(form == Form::Csv ? "line " : "record ", std::to_string(place)));
    }
  }
  return counts;
}

template <typename Take>
void ForEachRecord(RecordManager& records, const std::string& path, Take take) {
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(path, file, OpenMode::ReadOnly), path);
  // The first value only gets the loop going and is overwritten before it is tested. An empty file
  // gives EndOfFile at once, and `take` is not called.
  for (Status status{}; (status = file->StepNext()) != Status::EndOfFile;) {
    Insist(status, path);
    take(file->CurrentRecord());
  }
}

// A stream stays failed until it is cleared, so a header line that could not be written is noticed
// at the next check.
void CheckWritten(const std::ostream& output) {
  if (!output) throw std::system_error(LastSystemError(), "the output cannot be written");
}

void WriteCsv(RecordManager& records, const std::string& path, const RecordCsv& csv,
              std::ostream& output) {
  // The header line goes out before the rows and must say whether other_bytes follows, hence two
  // passes. The snapshot that DumpFile holds lets both see the same records.
  bool otherBytes = false;
  ForEachRecord(records, path, [&](std::string_view record) {
    otherBytes = otherBytes || csv.HasOtherBytes(record);
  });
  output << csv.HeaderLine(otherBytes);
  ForEachRecord(records, path, [&](std::string_view record) {
    CheckWritten(output << csv.Line(record, otherBytes));
  });
}

// Runs `work`, and puts the command and its file before any failure.
template <typename Work>
auto Attempt(std::string_view command, std::string_view fileName, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    // A system_error is a runtime_error too, so failed reads and writes get the same beginning;
    // what leaves here is a plain runtime_error.
    throw std::runtime_error(Join("cannot ", command, ' ', fileName, ": ", error.what()));
  }
}

}  // namespace

LoadCounts LoadFile(RecordManager& records, const DataPaths& paths, std::string_view fileName,
                    Form form, std::istream& input) {
  return Attempt("load", fileName, [&] {
    const FileDefinition& file = DefinitionOf(fileName);
    const std::vector<InputRecord> read = ReadRecords(file, form, ReadAll(input));
    ScopedTransaction unit(records, TransactionKind::Unit);
    Insist(unit.Begun(), "the database");
    const LoadCounts counts = StoreRecords(records, paths, fileName, form, read);
    // Reached only when every record has been stored; an exception leaves the scope without a
    // commit.
    Insist(unit.Commit(), "the database");
    return counts;
  });
}

void LoadCsvInUnit(RecordManager& records, const DataPaths& paths, std::string_view fileName,
                   std::string_view text) {
  Attempt("load", fileName, [&] {
    // Read finishes before StoreRecords starts, so a bad line stops the load before anything is
    // stored. No transaction is opened here: the caller has to hold one, and commits it.
    StoreRecords(records, paths, fileName, Form::Csv, RecordCsv(DefinitionOf(fileName)).Read(text));
  });
}

void DumpFile(RecordManager& records, const DataPaths& paths, std::string_view fileName, Form form,
              std::ostream& output) {
  Attempt("dump", fileName, [&] {
    const FileDefinition& file = DefinitionOf(fileName);
    const ScopedTransaction snapshot(records, TransactionKind::Snapshot);
    Insist(snapshot.Begun(), "the database");
    // Found inside the snapshot, so the control records that name the chart are of the same state
    // as the chart.
    const std::string path = PathOf(records, paths, fileName);
    if (form == Form::Csv) {
      WriteCsv(records, path, RecordCsv(file), output);
    } else {
      ForEachRecord(records, path, [&](std::string_view record) {
        CheckWritten(output << RawRecord(file.Layout, record));
      });
    }
    // Buffered bytes may fail only when they are pushed out, so the dump is not done before this.
    CheckWritten(output.flush());
  });
}

}  // namespace podesk::suite
