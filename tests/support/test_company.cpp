/*
 * Creates a company on disk and gives tests direct access to its records, by file and column name.
 * Create sets the company up and loads its settings, Connect opens a store from them, and records_
 * works on that store. The methods that take a file name open that file anew through Open for each
 * call, and those that also take a key look it up in key 0. Insist turns a status other than Ok
 * into an exception, so that a test stops there.
 */
#include "support/test_company.h"

#include <gtest/gtest-printers.h>

#include <stdexcept>

#include "records/utility_files.h"

namespace podesk {
// Stands in podesk and not in podesk::test so that GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const Record& record, std::ostream* out) {
  *out << testing::PrintToString(record.Bytes());
}
}  // namespace podesk

namespace podesk::test {
namespace {

void Insist(Status status, std::string_view fileName) {
  if (status != Status::Ok) throw std::runtime_error(Join(fileName, ": ", FileStatusText(status)));
}

const FileDefinition& Definition(std::string_view fileName) {
  if (const FileDefinition* file = FindFileDefinition(fileName)) return *file;
  throw std::runtime_error(Join("no file ", fileName));
}

void SetColumn(Record& record, const Column& column, std::string_view text) {
  const int position = column.Place.Position;
  const double number = NumberValue(text);
  switch (column.Kind) {
    case ColumnKind::Byte: record.Set(ByteField{position}, NearestInteger(number)); break;
    case ColumnKind::Integer: record.Set(IntegerField{position}, NearestInteger(number)); break;
    case ColumnKind::Single: record.Set(SingleField{position}, static_cast<float>(number)); break;
    case ColumnKind::Double: record.Set(DoubleField{position}, number); break;
    default: record.Set(column.Place, text);
  }
}

// A name given twice takes its last value, as the columns are set in order.
void SetColumns(Record& record, const FileDefinition& file, Columns columns) {
  for (const auto& [name, text] : columns) {
    const Column* column = file.FindColumn(name);
    if (column == nullptr) throw std::runtime_error(Join("no column ", name, " in ", file.Name));
    SetColumn(record, *column, text);
  }
}

Settings Create(const std::filesystem::path& root, suite::InitOptions options,
                const PostgresServer* server) {
  // Without a server, options.Database stays as given, which is how AnotherHost joins a company
  // that exists.
  if (server != nullptr) options.Database = server->Address();
  suite::CreateCompany(root, TestLogin, options);
  return LoadSettings(root).value();
}

}  // namespace

Record MakeRecord(std::string_view fileName, Columns columns) {
  const FileDefinition& file = Definition(fileName);
  Record record(file.Layout.RecordLength);
  SetColumns(record, file, columns);  // First, to know which control record this is.
  // A copy, as the loop may blank the very bytes that tell which columns belong to the record. An
  // empty RecordId fits every record.
  const std::string named = record.Bytes();
  for (const Column& column : file.Columns) {
    if (named.starts_with(column.RecordId)) SetColumn(record, column, "");
  }
  // Once more, because the loop has blanked the given columns too.
  SetColumns(record, file, columns);
  return record;
}

TestCompany::TestCompany(const suite::InitOptions& options)
    : TestCompany(StoreKind::Sqlite, options) {}

// folder_ is declared between server_ and settings_, so Root() is ready when Create needs it.
TestCompany::TestCompany(StoreKind kind, const suite::InitOptions& options)
    : server_(kind == StoreKind::Postgres ? std::make_unique<PostgresServer>() : nullptr),
      settings_(Create(Root(), options, server_.get())),
      store_(Connect()),
      records_(std::in_place, *store_) {}

void TestCompany::RestartServer() {
  Server().Kill();
  Server().Start();
  Reconnect();
}

// The RecordManager was built on the store, so it goes first. Until Reconnect, Records() and the
// methods that use it must not be called.
void TestCompany::Disconnect() {
  records_.reset();
  store_.reset();
}

void TestCompany::Reconnect() {
  store_ = Connect();
  records_.emplace(*store_);
}

std::unique_ptr<KeyedFile> TestCompany::Open(std::string_view fileName) {
  std::unique_ptr<KeyedFile> file;
  Insist(Records().Open(Paths().PathOf(Definition(fileName).Name), file), fileName);
  return file;
}

void TestCompany::Add(std::string_view fileName, const Record& record) {
  Insist(Open(fileName)->Insert(record.Bytes()), fileName);
}

void TestCompany::AddAll(std::string_view fileName, const std::vector<Record>& records) {
  const auto file = Open(fileName);
  ScopedTransaction unit(Records(), TransactionKind::Unit);
  for (const Record& record : records) Insist(file->Insert(record.Bytes()), fileName);
  // Reached only if every Insert was Ok, since Insist throws at the first that was not.
  Insist(unit.Commit(), fileName);
}

std::optional<Record> TestCompany::Find(std::string_view fileName, std::string_view key) {
  const auto file = Open(fileName);
  if (file->Get(Operation::GetEqual, 0, key) != Status::Ok) return std::nullopt;
  return Record(file->CurrentRecord());
}

void TestCompany::Change(std::string_view fileName, std::string_view key, Columns columns) {
  const auto file = Open(fileName);
  // Makes the record current, which is the one that Update then writes; columns not named keep
  // their values.
  Insist(file->Get(Operation::GetEqual, 0, key), fileName);
  Record record(file->CurrentRecord());
  SetColumns(record, Definition(fileName), columns);
  Insist(file->Update(record.Bytes()), fileName);
}

void TestCompany::Remove(std::string_view fileName, std::string_view key) {
  const auto file = Open(fileName);
  Insist(file->Get(Operation::GetEqual, 0, key), fileName);
  Insist(file->Delete(), fileName);
}

std::vector<Record> TestCompany::All(std::string_view fileName) {
  const auto file = Open(fileName);
  // Declared after file, so it ends before file is closed.
  const ScopedTransaction snapshot(Records(), TransactionKind::Snapshot);
  std::vector<Record> records;
  while (file->StepNext() == Status::Ok) records.emplace_back(file->CurrentRecord());
  return records;
}

// Each file is read in a transaction of its own, so the files fit together only if nobody writes
// in the meantime.
std::map<std::string, std::vector<Record>> TestCompany::Contents() {
  std::map<std::string, std::vector<Record>> contents;
  for (const FileDefinition& file : FileCatalogue()) {
    if (file.Name != LockOwnerRecord::FileName) contents[file.Name] = All(file.Name);
  }
  return contents;
}

}  // namespace podesk::test
