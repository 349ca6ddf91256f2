/*
 * Measures how long the open order report takes to reach the screen, and how much memory it needs.
 * The time is set against three others: a join of the same orders by the sqlite3 shell, the same
 * report on a tenth of the orders, and, for PostgreSQL, the same report on SQLite. Companies and
 * plain tables are built before the loop, so only the report is timed. Memory comes from
 * /proc/self/status, less what the benchmark's own data holds.
 */
#include <malloc.h>

#include <fstream>

#include "big_company.h"
#include "figures.h"
#include "platform/disk/child_process.h"
#include "records/order_header.h"
#include "records/order_line.h"
#include "support/rig.h"
#include "yardstick.h"

namespace podesk::bench {
namespace {

constexpr int OrderCount = 50'000;

// From the list of sequences to the list of outputs: all orders, with their lines.
constexpr std::string_view ByNumber = "<Enter><PgDn><Right*2>NYNA<F1>";
// Differs from ByNumber only in the two Down, which choose another sequence from the list.
constexpr std::string_view ByDate = "<Down*2><Enter><PgDn><Right*2>NYNA<F1>";

// From the choice of the screen until the report can be read there.
double SecondsForReport(test::TestCompany& company, std::string_view keys) {
  // A new rig for each run, so that every report starts from a freshly started program.
  test::Rig rig(company);
  // The keys and the Down, which moves to the screen in the list of outputs, are pressed off the
  // clock.
  rig.Start("RPTSETUP", 3).Press(keys).Press(Key::Down);
  const double seconds = SecondsOf([&] { rig.Press(Key::Enter); });
  // Without this check a refused key would count as a very fast report. The error carries the text
  // of the screen.
  if (rig.Text().find("PO NO.:") == std::string::npos) throw std::runtime_error(rig.Text());
  return seconds;
}

// The same orders in ordinary tables with one column for each field that the report prints.
class PlainTables {
 public:
  PlainTables() {
    Import(
        "orders", OrderHeader::FileName, OrderCount,
        {"order",          "vendor",     "vendor_name",    "ship_to",        "ship_to_name",
         "selection",      "status",     "terms",          "ship_via",       "fob",
         "discount",       "order_date", "required_date",  "cancel_date",    "check_number",
         "check_amount",   "check_date", "discount_taken", "comment",        "branch",
         "responsibility", "class",      "cash_account",   "invoice_number", "back_order_sequence"},
        [](int i) { return OrderHeaderOf(i + 1, "NP"); });
    Import("lines", OrderLine::FileName, OrderCount * LinesPerOrder,
           {"order", "item", "description", "location", "required_date", "ordered", "remaining",
            "unit_cost", "account"},
           [](int i) { return OrderLineOf(i / LinesPerOrder + 1, i % LinesPerOrder + 1); });
    // The indexes are made once the rows are in. The column name is quoted because ORDER is a word
    // of SQL.
    Shell({R"(CREATE UNIQUE INDEX by_number ON orders ("order"))",
           R"(CREATE INDEX by_order ON lines ("order"))"});
  }

  double SecondsForJoin() const {
    return SecondsOf([&] {
      // The listing goes to a file, so the time includes writing out all rows as well as starting
      // the shell.
      Shell({".output " + (folder_.Path() / "listing").string(),
             R"(SELECT * FROM orders JOIN lines USING ("order") ORDER BY orders."order")"});
    });
  }

 private:
  // Writes the records as text, one row each with bars between the fields, and lets the shell
  // import it. The table does not exist yet, so .import creates it and takes the column names from
  // the first row.
  void Import(const std::string& table, std::string_view fileName, int count,
              const std::vector<std::string_view>& columns, Record (*make)(int)) const {
    const auto path = folder_.Path() / table;
    const FileDefinition& file = *FindFileDefinition(fileName);
    std::ofstream text(path);
    // Round -1 writes the column names. It still makes a record, that of 0, but does not use it.
    for (int i = -1; i < count; ++i) {
      const Record record = make(std::max(i, 0));
      for (const std::string_view& name : columns) {
        // The last column is known by its address, so the loop variable must stay a reference. A
        // value must not contain a bar, which is the shell's separator.
        text << (i < 0 ? name : TrimText(record[file.FindColumn(name)->Place]))
             << (&name == &columns.back() ? '\n' : '|');
      }
    }
    // Closing writes out what is still buffered; otherwise the shell could miss the last rows.
    text.close();
    Shell({Join(".import ", path.string(), ' ', table)});
  }

  void Shell(std::vector<std::string> commands) const {
    // Each command is an argument of its own after the database. With -bail the shell stops at the
    // first error, which then shows in its exit code.
    commands.insert(commands.begin(), {"sqlite3", "-bail", folder_.Path() / "plain.db"});
    if (const auto error = RunChildProcess(commands)) throw std::system_error(error, "sqlite3");
  }

  test::TemporaryFolder folder_;
};

// Reads word by word until the field's name, which must include the colon, and takes the number
// after it. The kernel gives kilobytes: 204800 becomes 200. A field that is not there gives 0.
double Megabytes(std::string_view statusField) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == statusField) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// Set before main runs, and so before any benchmark has filled a company.
const double MegabytesAtStart = Megabytes("VmRSS:");

// Gives the memory in use now, from which the peak starts anew.
double ResetPeakMemory() {
  // Freed memory that malloc still keeps would count as in use, so it goes back to the system
  // first.
  malloc_trim(0);
  // Writing 5 sets the peak, VmHWM, back to the present size. The stream is closed at the end of
  // this statement, so this has happened before the size is read.
  std::ofstream("/proc/self/clear_refs") << "5";
  return Megabytes("VmRSS:");
}

void OpenOrderReport(benchmark::State& state, std::string_view keys) {
  test::TestCompany company, tenth;
  FillCompany(company, OrderCount);
  FillCompany(tenth, OrderCount / 10);
  const PlainTables plain;

  // What the companies and tables have added since the start. With 20 MB at the start and 50 now,
  // 30 are held; a later peak of 75 then counts as 45.
  const double heldByBenchmarks = ResetPeakMemory() - MegabytesAtStart;
  double seconds = 0, tenthSeconds = 0, shellSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double taken = SecondsForReport(company, keys);
    state.SetIterationTime(taken);
    seconds += taken;
    tenthSeconds += SecondsForReport(tenth, keys);
    shellSeconds += plain.SecondsForJoin();
  }
  ReportFigure(state, "times as long as the sqlite3 shell", seconds / shellSeconds, 3);
  // Ten times the orders should take about ten times as long; 12 leaves a fifth for growth beyond
  // that.
  ReportFigure(state, "times as long as a tenth of the orders", seconds / tenthSeconds, 12);
  // The peak covers all iterations of both companies. The shell runs as a process of its own and
  // does not count.
  ReportFigure(state, "peak memory, MB", Megabytes("VmHWM:") - heldByBenchmarks, 64);
}

void OpenOrderReportOnPostgres(benchmark::State& state) {
  test::TestCompany onSqlite, onPostgres(test::StoreKind::Postgres);
  FillCompany(onSqlite, OrderCount);
  FillCompany(onPostgres, OrderCount);
  double seconds = 0, sqliteSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // The two stores hold the same orders and take turns, and only PostgreSQL gives the reported
    // time.
    const double taken = SecondsForReport(onPostgres, ByNumber);
    state.SetIterationTime(taken);
    seconds += taken;
    sqliteSeconds += SecondsForReport(onSqlite, ByNumber);
  }
  ReportFigure(state, "times as long as on SQLite", seconds / sqliteSeconds, 3);
}

void FiveRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(5)->UseManualTime();
}

BENCHMARK_CAPTURE(OpenOrderReport, ByNumber, ByNumber)->Apply(FiveRuns);
BENCHMARK_CAPTURE(OpenOrderReport, ThroughTheSortIndex, ByDate)->Apply(FiveRuns);
BENCHMARK(OpenOrderReportOnPostgres)->Apply(FiveRuns);

}  // namespace
}  // namespace podesk::bench
