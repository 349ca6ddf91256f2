/*
 * Turns the company's column file into a form layout: lines are cut into items, items are taken in
 * pairs, and ReadFormConfig chooses between the result and the built-in layout. One bad column
 * rejects the whole file, so a layout is not mixed from both.
 */
#include "reports/order_printing/form_config.h"

#include <charconv>

namespace podesk::reports {
namespace {

constexpr FormColumnLayout StandardLayout = {{{1, PrintWidth::Wide},
                                              {22, PrintWidth::Wide},
                                              {66, PrintWidth::Wide},
                                              {74},
                                              {81},
                                              {88},
                                              {91},
                                              {101}}};

constexpr char EndOfFileMark = '\x1A';

std::string_view Unquoted(std::string_view item) {
  const bool quoted = item.size() >= 2 && item.starts_with('"') && item.ends_with('"');
  return quoted ? item.substr(1, item.size() - 2) : item;
}

// The items are views into `lines`, which must outlive them. A line end counts like a comma, so a
// pair may run across two lines.
std::vector<std::string_view> ItemsOf(const std::vector<std::string>& lines) {
  std::vector<std::string_view> items;
  for (std::string_view line : lines) {
    line = line.substr(0, line.find(EndOfFileMark));
    if (IsBlank(line)) continue;
    for (const std::string_view item : Split(line, ',')) {
      items.push_back(Unquoted(TrimBothEnds(item)));
    }
  }
  return items;
}

// An empty item is column 0. The number must fill the whole item and fit 16 bits: "74" gives 74,
// while "74x" and "40000" give nothing.
std::optional<int> ColumnOf(std::string_view item) {
  if (item.empty()) return 0;
  std::int16_t column = 0;
  const char* const end = item.data() + item.size();
  const auto [stop, error] = std::from_chars(item.data(), end, column);
  return error == std::errc{} && stop == end ? std::optional<int>(column) : std::nullopt;
}

std::optional<FormColumnLayout> LayoutOf(const std::vector<std::string>& lines) {
  const std::vector<std::string_view> items = ItemsOf(lines);
  FormColumnLayout layout;
  // Eight fields need 16 items, and further ones are ignored. Field 2, for one, takes its column
  // from item 4 and its flag from item 5.
  if (items.size() < 2 * layout.size()) return std::nullopt;
  for (std::size_t field = 0; field < layout.size(); ++field) {
    const auto column = ColumnOf(items[2 * field]);
    if (!column) return std::nullopt;
    layout[field] = {*column, ModeOfFlag(items[2 * field + 1])};
  }
  return layout;
}

}  // namespace

FormColumnLayout ReadFormConfig(Frame& frame) {
  const Disk& disk = frame.Services().Files();
  const std::string path = frame.Paths().PathOf("POCONFIG");
  if (!disk.FileExists(path)) return StandardLayout;
  if (const auto lines = disk.ReadLines(path)) {
    if (const auto layout = LayoutOf(*lines)) return *layout;
  }
  frame.WaitAtMessage(
      "POCONFIG is not 8 columns with flags; default layout used.   <Enter>=Continue");
  return StandardLayout;
}

}  // namespace podesk::reports
