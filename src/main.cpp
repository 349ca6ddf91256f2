#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "common/dates.h"
#include "frame/workstation.h"
#include "platform/terminal/curses_console.h"
#include "programs.h"
#include "suite/company_setup.h"
#include "suite/load_and_dump.h"
#include "suite/viewer.h"

namespace podesk {
namespace {

namespace fs = std::filesystem;

fs::path DefaultRoot() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return fs::path(value != nullptr ? value : "");
  };
  if (!variable("PODESK_ROOT").empty()) return variable("PODESK_ROOT");
  if (!variable("XDG_DATA_HOME").empty()) return variable("XDG_DATA_HOME") / "podesk";
  return variable("HOME") / ".local/share/podesk";
}

// What one login makes in a group-writable root, the others must be able to write too. So it
// has to belong to the root's group, not to the login's own; only the root's owner can see to that.
void ShareWithGroupIfRootIs(const fs::path& root) {
  std::error_code missing;
  const fs::perms permissions = fs::status(root, missing).permissions();
  if (missing || (permissions & fs::perms::group_write) == fs::perms::none) return;
  umask(umask(0) & ~S_IRWXG);
  // A sticky folder, such as /tmp, is everybody's and no group's.
  if ((permissions & (fs::perms::set_gid | fs::perms::sticky_bit)) != fs::perms::none) return;
  std::error_code notTheOwner;
  fs::permissions(root, fs::perms::set_gid, fs::perm_options::add, notTheOwner);
}

// The next file opened would take the place of a closed standard stream and get its output. The
// stand-in is opened the wrong way round, so that using it still fails.
void OccupyClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
  }
}

std::chrono::year_month_day ProcessingDate(const std::string& given, const Clock& clock) {
  if (given.empty()) return clock.Today();
  if (const auto date = Date::FromDisplayText(given)) return date->Calendar();
  throw std::runtime_error("--date " + given + " is not a date; give it as MM/DD/YY");
}

void RunWorkstation(const fs::path& root, const std::string& dateOption) {
  SystemClock clock;
  const auto date = ProcessingDate(dateOption, clock);
  // Without a company the menu still starts, on nothing, to say so.
  const std::optional<Settings> settings = LoadSettings(root);
  const auto store = settings ? OpenCompanyStore(root, *settings) : OpenMemoryStore();
  const auto console = OpenCursesConsole();
  const Station station(LoginName(), settings ? LockFile(root / "stations-locks") : LockFile());
  if (settings) suite::PrepareUser(*store, *settings, LoginName());

  Runtime runtime({*console, *store, clock, station, root}, settings.value_or(Settings{}), date,
                  suite::ViewFile);
  const std::string failure = Workstation(runtime, AllPrograms()).Run();
  if (!failure.empty()) throw std::runtime_error(failure);
}

void Init(const fs::path& root, const suite::InitOptions& options) {
  if (suite::CreateCompany(root, LoginName(), options) == suite::InitOutcome::Joined) {
    std::cout << "The database already holds a company, which is left as it is and joined.\n";
  }
  std::cout << "The company is ready in " << root.string() << '\n';
}

struct TransferOptions {
  std::string FileName;
  bool Raw = false;

  void AddTo(CLI::App& command) {
    command.add_option("FILE", FileName, "APVEND, IVLOC ...; see docs/files.md")->required();
    command.add_flag("--raw", Raw, "Whole records back to back instead of CSV");
  }

  suite::Form Form() const { return Raw ? suite::Form::Raw : suite::Form::Csv; }
};

// Runs `work` on the files of the company in the data root.
template <typename Work>
void WithCompanyFiles(const fs::path& root, Work work) {
  const std::optional<Settings> settings = LoadSettings(root);
  if (!settings) {
    throw std::runtime_error(Join("there is no company in ", root.string(),
                                  "; create one with podesk init, or give another --root"));
  }
  const auto store = OpenCompanyStore(root, *settings);
  suite::PrepareUser(*store, *settings, LoginName());
  RecordManager records(*store);
  work(records, DataPaths(*settings, UtilityDirectoryOf(LoginName())));
}

void Load(const fs::path& root, const TransferOptions& options) {
  WithCompanyFiles(root, [&](RecordManager& records, const DataPaths& paths) {
    const auto [added, replaced] =
        suite::LoadFile(records, paths, options.FileName, options.Form(), std::cin);
    std::cout << UpperCase(options.FileName) << ": " << added << " added, " << replaced
              << " replaced\n";
  });
}

void Dump(const fs::path& root, const TransferOptions& options) {
  WithCompanyFiles(root, [&](RecordManager& records, const DataPaths& paths) {
    suite::DumpFile(records, paths, options.FileName, options.Form(), std::cout);
  });
}

int RunCommand(int argc, char** argv) {
  CLI::App app("Purchase orders for the terminal. Without a command: the menu.", "podesk");
  app.require_subcommand(0, 1)->fallthrough();
  std::string root = DefaultRoot(), date;
  app.add_option("--root", root, "The data root")->type_name("DIR")->capture_default_str();
  app.add_option("--date", date, "The processing date, if not today")->type_name("MM/DD/YY");

  suite::InitOptions initOptions;
  CLI::App* init = app.add_subcommand("init", "Create a company");
  init->add_flag("--sample", initOptions.Sample, "Fill it with sample data");
  init->add_option("--database", initOptions.Database, "Keep its files in PostgreSQL")
      ->type_name("URI");

  TransferOptions transfer;
  CLI::App* load = app.add_subcommand("load", "Read a file's records from standard input");
  CLI::App* dump = app.add_subcommand("dump", "Write a file's records to standard output");
  transfer.AddTo(*load);
  transfer.AddTo(*dump);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The usual complaint would repeat the address, and any password in it.
    if (std::string_view(error.what()).find("://") != std::string_view::npos) {
      throw std::runtime_error("a database address is given once, as: podesk init --database URI");
    }
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  ShareWithGroupIfRootIs(root);
  if (init->parsed()) {
    Init(root, initOptions);
  } else if (load->parsed()) {
    Load(root, transfer);
  } else if (dump->parsed()) {
    Dump(root, transfer);
  } else {
    RunWorkstation(root, date);
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace podesk

int main(int argc, char** argv) {
  // A write that cannot be made is to fail where it is made, and be reported there.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  podesk::OccupyClosedStandardStreams();
  std::ios::sync_with_stdio(false);  // Only then does a failed read differ from the end of input.
  try {
    return podesk::RunCommand(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "podesk: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
