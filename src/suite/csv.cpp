/*
 * Reads CSV text through libcsv and writes single lines of it. ReadCsv feeds Parser one line at a
 * time so that it can count them; the call-backs gather cells into a row and finished rows into a
 * list, which each call hands over. A quoted cell may span lines, so a line can give no row, and
 * Finish must follow the last line to release a row without a line end.
 */
#include "suite/csv.h"

#include <csv.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/runtime/text.h"

namespace podesk::suite {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Gathers rows from libcsv, whose call-backs must not throw.
class Parser {
 public:
  Parser() {
    csv_init(&state_, CSV_STRICT | CSV_STRICT_FINI);
    // By default libcsv strips blanks and tabs around an unquoted cell; with no character counted
    // as space they are kept.
    csv_set_space_func(&state_, [](unsigned char) { return 0; });
  }
  // A copy would share the buffer that libcsv holds in state_, and both would free it.
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  ~Parser() { csv_free(&state_); }

  // These give the rows that are now complete.
  std::vector<CsvRow> ReadLine(std::string_view line) {
    ++line_;
    if (row_.Line == 0 && line.find_first_not_of("\r\n") != std::string_view::npos) {
      row_.Line = line_;
    }
    if (csv_parse(&state_, line.data(), line.size(), EndCell, EndRow, this) != line.size()) {
      Refuse(R"(a quotation mark is out of place; write 1/2" pipe as "1/2"" pipe")");
    }
    return std::exchange(complete_, {});
  }

  std::vector<CsvRow> Finish() {
    if (csv_fini(&state_, EndCell, EndRow, this) != 0) Refuse("a quotation mark is never closed");
    return std::exchange(complete_, {});
  }

 private:
  static void EndCell(void* text, std::size_t length, void* self) {
    auto& cells = static_cast<Parser*>(self)->row_.Cells;
    cells.emplace_back(std::string_view(static_cast<const char*>(text), length));
  }

  static void EndRow(int /*terminator*/, void* self) {
    Parser& parser = *static_cast<Parser*>(self);
    CsvRow row = std::exchange(parser.row_, {});
    parser.row_.Cells.reserve(row.Cells.size());
    if (row.Line == 0) row.Line = parser.line_;  // It followed a lone carriage return.
    if (!std::ranges::all_of(row.Cells, &std::string::empty)) {
      parser.complete_.push_back(std::move(row));
    }
  }

  [[noreturn]] void Refuse(std::string_view complaint) const {
    throw std::runtime_error(Join("line ", std::to_string(row_.Line != 0 ? row_.Line : line_),
                                  ", column ", std::to_string(row_.Cells.size() + 1), ": ",
                                  complaint));
  }

  csv_parser state_{};
  int line_ = 0;
  CsvRow row_;
  std::vector<CsvRow> complete_;
};

bool NeedsQuotes(std::string_view cell) {
  const auto isSpecial = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  return cell.starts_with(' ') || cell.ends_with(' ') || std::ranges::any_of(cell, isSpecial);
}

std::string Quoted(std::string_view cell) {
  // At worst every character is a quotation mark and is doubled, plus the two around the cell.
  std::string quoted(2 * cell.size() + 2, ' ');
  quoted.resize(csv_write(quoted.data(), quoted.size(), cell.data(), cell.size()));
  return quoted;
}

}  // namespace

void ReadCsv(std::string_view text, const std::function<void(const CsvRow&)>& take) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  Parser parser;
  while (!text.empty()) {
    // Without a last line end find gives npos; min brings that down to the size, since npos + 1
    // would wrap to 0 and the loop would not end.
    const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size()) + 1);
    text.remove_prefix(line.size());
    for (const CsvRow& row : parser.ReadLine(line)) take(row);
  }
  for (const CsvRow& row : parser.Finish()) take(row);
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    // Compares addresses, because a later cell may hold the same text as the first.
    if (&cell != &cells.front()) line += ',';
    line += NeedsQuotes(cell) ? Quoted(cell) : cell;
  }
  return line + '\n';
}

}  // namespace podesk::suite
