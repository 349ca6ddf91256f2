#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/runtime/text.h"

namespace podesk {

// A stretch of a record. Positions count from 1.
struct TextField {
  int Position = 1;
  int Length = 0;

  constexpr int End() const { return Position + Length; }  // The position behind the field.

  // `length` characters of this field, from `offset` on.
  constexpr TextField Part(int offset, int length) const { return {Position + offset, length}; }
};

// From the start of one field to the end of a later one.
constexpr TextField Spanning(TextField first, TextField last) {
  return {first.Position, last.End() - first.Position};
}

// The same field in a buffer whose contents lie `offset` positions further on.
template <typename Field>
constexpr Field Shifted(Field field, int offset) {
  field.Position += offset;
  return field;
}

// A number kept as it stood on the screen, aligned either way. Blanks read as 0.
struct NumericText : TextField {
  constexpr NumericText(int position, int length) : TextField{position, length} {}
};

struct CharField : TextField {
  constexpr explicit CharField(int position) : TextField{position, 1} {}
};

// MMDDYY; blanks or zeros for no date.
struct DateField : TextField {
  constexpr explicit DateField(int position) : TextField{position, 6} {}

  constexpr TextField Month() const { return Part(0, 2); }
  constexpr TextField Day() const { return Part(2, 2); }
  constexpr TextField Year() const { return Part(4, 2); }
};

// A ledger account: two parts of four characters.
struct AccountField : TextField {
  constexpr explicit AccountField(int position) : TextField{position, 8} {}

  constexpr TextField First() const { return Part(0, 4); }
  constexpr TextField Second() const { return Part(4, 4); }
};

// A little-endian number.
template <typename Number>
struct BinaryField : TextField {
  constexpr explicit BinaryField(int position) : TextField{position, sizeof(Number)} {}
};
using ByteField = BinaryField<std::uint8_t>;
using IntegerField = BinaryField<std::int16_t>;
using LongField = BinaryField<std::int32_t>;
using SingleField = BinaryField<float>;
using DoubleField = BinaryField<double>;
static_assert(std::endian::native == std::endian::little);

// The bytes of a record or of a screen buffer, read and written by field. A field that lies past
// the end reads as empty, blank or 0.
class Record {
 public:
  Record() = default;
  explicit Record(int length) : bytes_(Blanks(length)) {}
  explicit Record(std::string_view bytes) : bytes_(bytes) {}

  const std::string& Bytes() const { return bytes_; }
  void Assign(std::string_view bytes) { bytes_ = bytes; }
  bool IsBlank() const { return podesk::IsBlank(bytes_); }
  void Clear() { bytes_.assign(bytes_.size(), ' '); }

  // Any field as it is stored. The view lasts until the record is next assigned.
  std::string_view Text(TextField field) const {
    if (field.Position < 1 || field.Position > Length(bytes_)) return {};
    return std::string_view(bytes_).substr(field.Position - 1, field.Length);
  }

  std::string_view operator[](TextField field) const { return Text(field); }
  double operator[](NumericText field) const { return NumberValue(Text(field)); }
  char operator[](CharField field) const { return Text(field).empty() ? ' ' : Text(field)[0]; }

  template <typename Number>
  Number operator[](BinaryField<Number> field) const {
    Number number{};
    const std::string_view bytes = Text(field);
    if (bytes.size() == sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
    return number;
  }

  // The text is cut or padded with blanks to the field; the record grows if it must.
  Record& Set(TextField field, std::string_view text);
  Record& Set(CharField field, char character) { return Set(field, {&character, 1}); }
  Record& Clear(TextField field) { return Set(field, ""); }
  Record& ZeroFill(TextField field) { return Set(field, ZeroFillNumber((*this)[field])); }

  template <typename Number>
  Record& Set(BinaryField<Number> field, std::type_identity_t<Number> number) {
    return Set(field, std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
  }

  bool operator==(const Record&) const = default;

 private:
  std::string bytes_;
};

}  // namespace podesk
