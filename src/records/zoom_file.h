#pragma once

// The zoom definition file. A name record says which definition a zoom name stands for.

#include "records/record.h"

namespace podesk::ZoomRecord {
inline constexpr std::string_view FileName = "POZOOM.ZDF";
inline constexpr int FixedLength = 111, LongestRecord = 1008;

// In both kinds of record. Key 0 is the type followed by the name.
inline constexpr CharField Type{1};
inline constexpr TextField Name{2, 20};
inline constexpr ByteField TopRow{82}, LeftColumn{83}, Width{84}, LineCount{85};

inline constexpr char NameType = '0', DefinitionType = '1';
}  // namespace podesk::ZoomRecord

namespace podesk::ZoomNameRecord {
inline constexpr TextField Identifier{22, 20};
inline constexpr TextField Title{86, 40};
}  // namespace podesk::ZoomNameRecord

namespace podesk::ZoomDefinitionRecord {
inline constexpr TextField Title{42, 40};
inline constexpr TextField DataFile{86, 12};
inline constexpr ByteField KeyNumber{98};
inline constexpr ByteField Flags{100};
// The heading and the display, result and restriction lists follow the fixed part, this long.
inline constexpr IntegerField TailLengths[] = {IntegerField{102}, IntegerField{104},
                                               IntegerField{106}, IntegerField{108}};

inline constexpr int NoSearchFlag = 1, UpperCaseFlag = 2;
}  // namespace podesk::ZoomDefinitionRecord

// An entry of a column list; its mask follows it.
namespace podesk::ZoomColumnEntry {
inline constexpr int FixedLength = 8;

inline constexpr ByteField Type{1};
inline constexpr IntegerField Position{4};
inline constexpr ByteField Length{6};
inline constexpr ByteField MaskLength{7};
inline constexpr ByteField Flags{8};  // Bit 0: fill the whole mask. Bits 1 and 2: the separator.

inline constexpr int EndOfList = 255;
}  // namespace podesk::ZoomColumnEntry
