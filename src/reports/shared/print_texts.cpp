/*
 * Turns amounts, names and address fields into text for print. AddressLines gathers an address
 * from TurnSlashName, the plain lines and CityLine, and leaves out what is blank, so the number of
 * lines varies from none to six.
 */
#include "reports/shared/print_texts.h"

#include "common/numbers.h"
#include "platform/runtime/picture.h"

namespace podesk::reports {
namespace {

std::string CityLine(const Record& record, const AddressFields& address, LongZip longZip) {
  const std::string_view city = TrimText(record[address.City]);
  const std::string_view country = record[address.Country];
  std::string zip(TrimText(record[address.Zip]));
  // 123456789 becomes 12345-6789, while five characters or fewer stay as they are.
  if (zip.size() > 5 && (longZip == LongZip::AlwaysSplit || country == "USA" || IsBlank(country))) {
    zip.insert(5, "-");
  }
  // The comma depends on the city, so a wholly blank address gives a blank line, which
  // AddressLines drops.
  return Join(city, city.empty() ? "" : ", ", record[address.State], ' ', zip, ' ', country);
}

}  // namespace

std::string AmountInWidth(double value, int width, Decimals decimals) {
  const auto text = NumberTextWithin(value, width);
  // No shortened text fits, so the number is returned in full and is wider than the column.
  if (!text) return NumberText(value);
  const std::size_t point = text->find('.');
  // Texts with no more than two decimals are filled up: 12.5 becomes 12.50. With three or more, as
  // in 12.345, the text stays as it is. `width` must be at least 3 here.
  if (decimals == Decimals::AtLeastTwo &&
      (point == std::string::npos || text->size() - point <= 3)) {
    return FitPicture(std::string(width - 3, '#') + ".##", {value});
  }
  return AlignRight(*text, width);
}

// Splits at the first slash; any later one stays in the part that moves to the front.
std::string TurnSlashName(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return std::string(name);
  return Join(TrimText(name.substr(slash + 1)), ' ', name.substr(0, slash));
}

std::vector<std::string> AddressLines(const Record& record, const AddressFields& address,
                                      LongZip longZip) {
  std::vector<std::string> lines;
  const auto add = [&](std::string_view line) {
    if (!IsBlank(line)) lines.emplace_back(line);
  };
  add(TurnSlashName(record[address.Name]));
  for (const TextField line : {address.Line1, address.Line2, address.Line3}) add(record[line]);
  add(CityLine(record, address, longZip));
  add(record[address.Attention]);
  return lines;
}

}  // namespace podesk::reports
