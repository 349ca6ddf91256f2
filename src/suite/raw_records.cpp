/*
 * Cuts a string of bytes into records, and puts a single record into the same form. The layout
 * alone decides whether lengths are written, so both directions agree.
 */
#include "suite/raw_records.h"

#include <stdexcept>

namespace podesk::suite {
namespace {

constexpr BinaryField<std::uint16_t> LengthPrefix{1};

bool VariesInLength(const FileLayout& layout) { return layout.LongestRecord > layout.RecordLength; }

}  // namespace

std::vector<InputRecord> ReadRawRecords(const FileLayout& layout, std::string_view bytes) {
  std::vector<InputRecord> records;
  for (int number = 1; !bytes.empty(); ++number) {
    int length = layout.RecordLength;
    if (VariesInLength(layout) && bytes.size() >= LengthPrefix.Length) {
      // A record of 300 bytes has the prefix 2C 01. The length does not include the prefix, which
      // is therefore removed first.
      length = Record(bytes.substr(0, LengthPrefix.Length))[LengthPrefix];
      bytes.remove_prefix(LengthPrefix.Length);
    }
    const std::string_view record = bytes.substr(0, length);
    // substr stops at the end of the input, so a last record that is cut off comes out too short.
    if (Length(record) != length) {
      throw std::runtime_error(Join("the input is not whole records: record ",
                                    std::to_string(number), " has ", std::to_string(record.size()),
                                    " of its ", std::to_string(length), " bytes"));
    }
    records.push_back({number, std::string(record)});
    bytes.remove_prefix(length);
  }
  return records;
}

std::string RawRecord(const FileLayout& layout, std::string_view record) {
  if (!VariesInLength(layout)) return std::string(record);
  return Join(Record().Set(LengthPrefix, record.size()).Bytes(), record);
}

}  // namespace podesk::suite
