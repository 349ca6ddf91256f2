/*
 * Sets up a company in a new data root and makes the utility files of a user. DraftCompany writes
 * the settings and plain files below the draft directory and does its database work in one unit;
 * only after the commit does CreateCompany publish the root. If the database already holds a
 * company, its code and name go into the new settings and the keyed files are left alone.
 * PrepareUser works apart from this, on a store that is already open.
 */
#include "suite/company_setup.h"

#include <fcntl.h>

#include <iomanip>
#include <sstream>

#include "common/paths.h"
#include "platform/terminal/glyphs.h"
#include "records/catalogue.h"
#include "records/company_mark.h"
#include "records/control.h"
#include "records/menu_file.h"
#include "records/utility_files.h"
#include "suite/embedded_files.h"
#include "suite/insist.h"
#include "suite/load_and_dump.h"
#include "suite/menu_compiler.h"
#include "suite/new_root.h"
#include "suite/zoom_compiler.h"

namespace podesk::suite {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SampleCompanyName = "Larkhollow Pump & Controls";

// Each mark must occur in the template, or replace throws std::out_of_range. Quoting adds the
// quotation marks and escapes those inside a value, so the name 6" Pipe becomes "6\" Pipe" and
// remains one string.
std::string SettingsText(const Settings& settings) {
  std::string text(EmbeddedText("settings.toml"));
  for (const auto& [mark, value] : {std::pair{"@CODE@", settings.CompanyCode},
                                    {"@NAME@", GlyphsToUtf8(settings.CompanyName)},
                                    {"@DATABASE@", settings.Database}}) {
    text.replace(text.find(mark), Length(mark), (std::ostringstream() << std::quoted(value)).str());
  }
  return text;
}

// std::system_error is a std::runtime_error, so CreateCompany catches it and puts its own prefix
// before the message.
void Install(const Disk& disk, std::string_view path, std::string_view bytes) {
  if (const auto error = disk.WriteFile(path, bytes)) throw std::system_error(error, Join(path));
}

// Gives them as the programs will read them.
Settings WriteSettings(const fs::path& root, const Settings& settings) {
  FileDescriptor file;
  const std::string text = SettingsText(settings);
  std::string_view unwritten = text;
  std::error_code error = file.Open(SettingsPath(root), O_WRONLY | O_CREAT);
  if (!error) error = WriteAll(file.Get(), unwritten);
  if (error) throw std::system_error(error, SettingsPath(root).filename());
  return LoadSettings(root).value();
}

void CreatePlainFiles(const Disk& disk, const DataPaths& paths) {
  const std::string companyDirectory = paths.BuildSlotDirectory(Control::PayablesFile);
  if (const auto error = disk.MakeDirectory(companyDirectory)) {
    throw std::system_error(error, companyDirectory);
  }
  Install(disk, Join(Runtime::GetDataPath(), "\\HELP\\POHELP"), EmbeddedText("help.txt"));
  Install(disk, Join(Runtime::GetDataPath(), '\\', VersionFileName), "Ver " PODESK_VERSION "\n");
  Install(disk, Join(paths.ResourceDirectory(), '\\', MenuFileName),
          CompileMenu(EmbeddedText("menu.toml")));
}

// Each CSV file of that folder of data/ is named after the file that it fills.
void LoadFolder(RecordManager& records, const DataPaths& paths, std::string_view folder) {
  for (const auto& [name, text] : EmbeddedFilesIn(folder)) {
    LoadCsvInUnit(records, paths, fs::path(name).stem().string(), text);
  }
}

// Every file of the catalogue is created before any rows are loaded. All of it runs in the unit
// that DraftCompany has begun, so files and rows are committed together.
void CreateKeyedFiles(RecordManager& records, const DataPaths& paths, bool sample) {
  for (const FileDefinition& file : FileCatalogue()) {
    Insist(records.Create(paths.PathOf(file.Name), file.Layout), file.Name);
  }
  InstallZoomDefinitions(records, paths);
  LoadFolder(records, paths, "company");
  if (sample) LoadFolder(records, paths, "sample");
}

// Leaves the record by which AdoptCompany later recognises that the database holds a company.
void MarkDatabase(RecordManager& records, const Settings& settings) {
  using namespace CompanyMark;
  const FileLayout layout{RecordLength, {{.Segments = {{Code.Position, Code.Length}}}}};
  Insist(records.Create(Path, layout), Path);
  std::unique_ptr<KeyedFile> file;
  Insist(records.Open(Path, file), Path);
  Record mark(RecordLength);
  Insist(file->Insert(mark.Set(Code, settings.CompanyCode).Set(Name, settings.CompanyName).Bytes()),
         Path);
}

// Takes the code and the name of the company in the database. False when it holds none.
bool AdoptCompany(RecordManager& records, Settings& settings) {
  using namespace CompanyMark;
  std::unique_ptr<KeyedFile> file;
  const Status status = records.Open(Path, file, OpenMode::ReadOnly);
  // Only a missing file means that there is no company. Any other failure must stop the run, or a
  // database that is merely locked would be taken for an empty one.
  if (status == Status::FileNotFound) return false;
  Insist(status, Path);
  Insist(file->StepNext(), Path);
  const Record mark(file->CurrentRecord());
  settings.CompanyCode = TrimText(mark[Code]);
  settings.CompanyName = TrimText(mark[Name]);
  return true;
}

InitOutcome DraftCompany(const NewRoot& root, std::string_view login, const InitOptions& options) {
  Settings settings{.Database = options.Database};
  if (options.Sample) settings.CompanyName = SampleCompanyName;
  // This comes first: an address that is refused must not be written anywhere.
  const auto store = OpenCompanyStore(root.Draft(), settings, IfMissing::Create);
  RecordManager records(*store);
  ScopedTransaction unit(records, TransactionKind::Unit);
  Insist(unit.Begun(), "the database");
  // Must come before the settings are written, because it may replace their code and name, even
  // the name of the sample company.
  const bool joining = AdoptCompany(records, settings);

  const DataPaths paths(WriteSettings(root.Draft(), settings), UtilityDirectoryOf(login));
  CreatePlainFiles(Disk(root.Draft()), paths);
  if (!joining) {
    MarkDatabase(records, settings);
    CreateKeyedFiles(records, paths, options.Sample);
  }
  // A commit cannot be taken back, so the root is checked just before it; otherwise the database
  // could hold a company whose root cannot be put in place.
  root.CheckNothingIsInTheWay();
  Insist(unit.Commit(), "the database");
  return joining ? InitOutcome::Joined : InitOutcome::Created;
}

}  // namespace

InitOutcome CreateCompany(const fs::path& root, std::string_view login,
                          const InitOptions& options) {
  const std::string failure = Join("cannot create a company in ", root.string(), ": ");
  try {
    NewRoot newRoot(root);
    const InitOutcome outcome = DraftCompany(newRoot, login, options);
    // DraftCompany has returned by now, so its unit is committed and its store released before the
    // root is published.
    newRoot.Publish();
    return outcome;
  } catch (const fs::filesystem_error& error) {
    // filesystem_error is itself a runtime_error, so this handler must stand before the general
    // one, or the advice about --root would not be reached.
    throw std::runtime_error(
        Join(failure, error.code().message(), "; give a --root that you can write to"));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(failure + error.what());
  }
}

void PrepareUser(Store& store, const Settings& settings, std::string_view login) {
  RecordManager records(store);
  const DataPaths paths(settings, UtilityDirectoryOf(login));
  for (const std::string_view name : {PrinterRecord::FileName, SecurityRecord::FileName}) {
    const std::string path = paths.PathOf(name);
    const auto missing = [&] { return records.TestFileExists(path) == Status::FileNotFound; };
    // This first look needs no transaction, so a user whose files exist causes none to be opened.
    if (!missing()) continue;
    // The same user may be starting on another terminal, and a second create would empty the file.
    ScopedTransaction unit(records, TransactionKind::Unit);
    Insist(unit.Begun(), path);
    // Asked again inside the unit, since the file may have appeared after the first look.
    if (missing()) Insist(records.Create(path, FindFileDefinition(name)->Layout), path);
    Insist(unit.Commit(), path);
  }
}

}  // namespace podesk::suite
