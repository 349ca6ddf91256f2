/*
 * Spoils test data at three levels: the records of a keyed file, single bytes of a file in place,
 * and a plain file rewritten whole. For records, values at the edges of a column's type go in
 * first, then noise that ignores where columns begin and end. The draws come from the caller's
 * Dice, so the same seed and data give the same damage.
 */
#include "fuzz/damage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace podesk::test {
namespace {

template <typename Number>
std::string WorstNumber(Dice& dice) {
  using Limits = std::numeric_limits<Number>;
  // For a byte, -1 becomes 255 and the lowest value is 0, so both of these come twice as often.
  std::vector<Number> numbers = {
      0, 1, 2, 99, static_cast<Number>(-1), Limits::max(), Limits::lowest()};
  // Integer types must skip this, as the braces would not take such values. 3e9 is beyond a signed
  // 32-bit integer and 1e19 beyond a signed 64-bit one.
  if constexpr (std::is_floating_point_v<Number>) {
    numbers.insert(numbers.end(), {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(),
                                   Limits::denorm_min(), 1e-9F, 0.5F, 3e9F, 1e19F, -1e30F});
  }
  // Going through a field gives the bytes as a record stores them, not digits.
  return Record().Set(BinaryField<Number>{1}, dice.Pick(numbers)).Bytes();
}

std::string Noise(int length, Dice& dice) {
  // The NUL needs its explicit length: the bare literal would be an empty alphabet, from which
  // Pick cannot draw.
  static constexpr std::string_view Alphabets[] = {
      {"\0", 1}, " ", "9", "0", "\xFF", "0123456789", "0189 -.", "YNABCPSU", "\\/.:*?~%,\"\r\n\t"};
  return dice.Percent(35) ? dice.Bytes(length) : dice.TextOf(dice.Pick(Alphabets), length);
}

std::string WorstValue(const Column& column, Dice& dice) {
  static constexpr std::string_view Figures[] = {
      "99999999999999", "-9999999999999", ".0000001", "1e308", "nan", "inf", "-0", "-1", "0"};
  // In 30 of 100 draws a column of any kind gets noise as if it were text.
  switch (dice.Percent(70) ? column.Kind : ColumnKind::Text) {
    case ColumnKind::Numeric: return std::string(dice.Pick(Figures));
    case ColumnKind::Byte: return WorstNumber<std::uint8_t>(dice);
    case ColumnKind::Integer: return WorstNumber<std::int16_t>(dice);
    case ColumnKind::Single: return WorstNumber<float>(dice);
    case ColumnKind::Double: return WorstNumber<double>(dice);
    default: return Noise(column.Place.Length, dice);
  }
}

void Scratch(std::string& bytes, int count, Dice& dice) {
  for (int i = 0; i < count && !bytes.empty(); ++i) {
    const int at = dice.Below(bytes.size());
    const std::string noise =
        dice.Percent(30) ? WorstNumber<std::int16_t>(dice) : Noise(1 + dice.Below(4), dice);
    // Cuts the noise at the end so that the length stays: with 10 bytes, place 8 and 4 bytes of
    // noise, only 2 are written.
    bytes.replace(at, noise.size(), noise.substr(0, bytes.size() - at));
  }
}

// Mostly keeps the first key, without which no program would come across the record.
std::string Spoiled(const Record& sound, const FileDefinition& file, Dice& dice) {
  Record record = sound;
  const int share = dice.Pick(std::array{5, 20, 60});
  for (const Column& column : file.Columns) {
    // Asks the sound record, since the id in the copy may already be spoiled.
    if (sound.Bytes().starts_with(column.RecordId) && dice.Percent(share)) {
      record.Set(column.Place, WorstValue(column, dice));
    }
  }
  std::string bytes = record.Bytes();
  if (dice.Percent(50)) Scratch(bytes, 1 + dice.Below(share), dice);
  if (dice.Percent(8)) bytes = Noise(Length(bytes), dice);
  if (file.Layout.LongestRecord > file.Layout.RecordLength && dice.Percent(10)) {
    bytes.resize(file.Layout.RecordLength + dice.Below(bytes.size()));
  }
  record.Assign(bytes);
  // Has to follow all the damage above, which may have hit the key.
  if (dice.Percent(90)) {
    for (const auto& [position, length] : file.Layout.Keys.front().Segments) {
      record.Set(TextField{position, length}, sound[TextField{position, length}]);
    }
  }
  return record.Bytes();
}

}  // namespace

void DamageRecords(TestCompany& company, const FileDefinition& file, Dice& dice) {
  // Read before Recreate empties the file.
  const std::vector<Record> records = company.All(file.Name);
  const auto stored = company.Open(file.Name);
  ASSERT_EQ(stored->Recreate(), Status::Ok);
  if (dice.Percent(4)) return;

  ScopedTransaction unit(company.Records(), TransactionKind::Unit);
  // A record that the damage has made a duplicate, or too long, is one more that is lost.
  const auto insert = [&](std::string_view bytes) { static_cast<void>(stored->Insert(bytes)); };
  const int share = dice.Pick(std::array{20, 60, 100});
  for (const Record& record : records) {
    if (!dice.Percent(4))
      insert(dice.Percent(share) ? Spoiled(record, file, dice) : record.Bytes());
  }
  for (int i = 0; i < 3; ++i) insert(Noise(file.Layout.RecordLength, dice));
  ASSERT_EQ(unit.Commit(), Status::Ok);
}

void DamageInPlace(const std::filesystem::path& path, int count, Dice& dice) {
  const auto size = std::filesystem::file_size(path);
  // Opening for input as well keeps the contents; output alone would truncate the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  for (int i = 0; i < count; ++i) file.seekp(dice.Below(size)) << dice.Bytes(1);
}

void DamagePlainFile(const std::filesystem::path& path, Dice& dice) {
  std::ifstream sound(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(sound), {});
  // The end counts as a place too, which also keeps the draw valid for an empty file.
  const int place = dice.Below(bytes.size() + 1);
  switch (dice.Below(12)) {
    // Returns at once, because the write below would create the file again.
    case 0: std::filesystem::remove(path); return;
    case 1: bytes.clear(); break;
    case 2: bytes.resize(place); break;
    case 3: bytes = dice.Bytes(dice.Below(5'000)); break;
    case 4: bytes.insert(place, Noise(dice.Below(20'000), dice)); break;
    case 5: bytes.insert(place, dice.TextOf("-0123456789", 1 + dice.Below(5))); break;
    // Half of all draws end here. A file of 400 bytes gets 1 to 21 scratches.
    default: Scratch(bytes, 1 + dice.Below(1 + bytes.size() / 20), dice);
  }
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace podesk::test
