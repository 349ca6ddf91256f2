#include "suite/company_setup.h"

#include <fstream>
#include <stdexcept>

#include "common/paths.h"
#include "records/catalogue.h"
#include "records/control.h"
#include "records/utility_files.h"
#include "suite/embedded_files.h"
#include "suite/zoom_compiler.h"

namespace podesk::suite {
namespace {

void Insist(Status status, std::string_view what) {
  if (status != Status::Ok) throw std::runtime_error(Join(what, ": ", FileStatusText(status)));
}

void Insert(RecordManager& records, const std::string& path, const std::vector<Record>& added) {
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(path, file), path);
  for (const Record& record : added) Insist(file->Insert(record.Bytes()), path);
}

std::string SettingsText(const Settings& settings) {
  std::string text(EmbeddedText("settings.toml"));
  for (const auto& [mark, value] : {std::pair{"@CODE@", settings.CompanyCode},
                                    {"@NAME@", settings.CompanyName},
                                    {"@DATABASE@", settings.Database}}) {
    text.replace(text.find(mark), Length(mark), value);
  }
  return text;
}

std::vector<Record> ControlRecords(const Settings& settings) {
  return {Control::BlankRecord(CompanyRecord::Id)
              .Set(CompanyRecord::Name, settings.CompanyName)
              .Set(Spanning(CompanyRecord::InventoryInterface, CompanyRecord::Number3),
                   "NNNNNNNNNV 30 60 90")
              .Set(CompanyRecord::VersionMark, CompanyRecord::CurrentVersion),
          Control::BlankRecord(CounterRecord::Id)
              .Set(CounterRecord::NextVoucherNumber, 1)
              .Set(CounterRecord::NextOrderNumber, 1),
          Control::BlankRecord(PayablesControlRecord::Id)
              .Set(PayablesControlRecord::DescriptionLines, 1)
              .Set(PayablesControlRecord::CreateMissingLocations, 'N'),
          Control::BlankRecord(JobCostControlRecord::Id)
              .Set(JobCostControlRecord::RetentionOption, 'N')
              .Set(JobCostControlRecord::BalanceMode, 'L'),
          Control::BlankRecord(LedgerLinkRecord::Id)
              .Set(LedgerLinkRecord::ChartExtension, DefaultChartExtension),
          Control::BlankRecord(OrderOptionsRecord::Id)
              .Set(Spanning(OrderOptionsRecord::PrintCompanyName, OrderOptionsRecord::UpdateOnHand),
                   "YNNLYYNCYNDN")};
}

}  // namespace

void CreateCompany(const std::filesystem::path& root, std::string_view login,
                   const InitOptions& /*options*/) {
  const Settings settings;
  std::filesystem::create_directories(root);
  const auto store = OpenCompanyStore(root, settings, IfMissing::Create);
  RecordManager records(*store);
  const DataPaths paths(settings, UtilityDirectoryOf(login));
  ScopedTransaction unit(records, TransactionKind::Unit);
  for (const FileDefinition& file : FileCatalogue()) {
    Insist(records.Create(paths.PathOf(file.Name), file.Layout), file.Name);
  }
  Insert(records, paths.PathOf(Control::PayablesFile), ControlRecords(settings));
  for (const int number : {80, 81, 82, 83, 140, 141, 142, 143, 144, 145}) {
    Insert(records, paths.PathOf(LockOwnerRecord::FileName),
           {Record(LockOwnerRecord::RecordLength).Set(LockOwnerRecord::Number, number)});
  }
  InstallZoomDefinitions(records, paths);
  Insist(unit.Commit(), "commit");
  Disk(root).MakeDirectory(paths.BuildSlotDirectory(Control::PayablesFile));
  std::ofstream(SettingsPath(root)) << SettingsText(settings);
}

void PrepareUser(Store& store, const Settings& settings, std::string_view login) {
  RecordManager records(store);
  const DataPaths paths(settings, UtilityDirectoryOf(login));
  for (const std::string_view name : {PrinterRecord::FileName, SecurityRecord::FileName}) {
    if (records.TestFileExists(paths.PathOf(name)) != Status::FileNotFound) continue;
    Insist(records.Create(paths.PathOf(name), FindFileDefinition(name)->Layout), name);
  }
}

}  // namespace podesk::suite
