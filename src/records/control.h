#pragma once

// Each system has a control file whose records differ in layout and are known by a two-character
// name.

#include "records/record.h"

namespace podesk::Control {
inline constexpr std::string_view PayablesFile = "APONE";
inline constexpr std::string_view InventoryFile = "IVONE";
inline constexpr std::string_view JobCostFile = "JCONE";
inline constexpr std::string_view LedgerFile = "GLONE";
inline constexpr int RecordLength = 255;

inline constexpr TextField Id{1, 2};

inline Record BlankRecord(std::string_view id) { return Record(FitText(id, RecordLength)); }
}  // namespace podesk::Control

// In APONE.
namespace podesk::CompanyRecord {
inline constexpr std::string_view Id = "R0";
inline constexpr TextField Name{3, 50};
inline constexpr TextField Address{53, 50};
inline constexpr TextField City{103, 20};
inline constexpr TextField State{123, 2};
inline constexpr TextField Zip{125, 9};
inline constexpr TextField Text{134, 15};
inline constexpr CharField InventoryInterface{149};
inline constexpr CharField Flag2{150};  // Y: deposits go to the bank book.
inline constexpr CharField JobCostInterface{151};
inline constexpr CharField Flag4{152};
inline constexpr CharField Flag5{153};
inline constexpr CharField LedgerInterface{154};
inline constexpr CharField Flag7{155};
inline constexpr CharField Flag8{156};
inline constexpr CharField Flag9{157};
inline constexpr CharField Flag10{158};        // V: a line's account defaults to the vendor's.
inline constexpr NumericText Number1{159, 3};  // The three aging periods, in days.
inline constexpr NumericText Number2{162, 3};
inline constexpr NumericText Number3{165, 3};
inline constexpr CharField VersionMark{255};

inline constexpr char CurrentVersion = '1';
}  // namespace podesk::CompanyRecord

// In APONE.
namespace podesk::CounterRecord {
inline constexpr std::string_view Id = "R2";
inline constexpr SingleField NextVoucherNumber{9};
inline constexpr SingleField NextOrderNumber{17};
}  // namespace podesk::CounterRecord

// In APONE.
namespace podesk::PayablesControlRecord {
inline constexpr std::string_view Id = "R3";
inline constexpr IntegerField DescriptionLines{3};
inline constexpr CharField Flag{5};
inline constexpr CharField CreateMissingLocations{6};
inline constexpr TextField LocationCode{7, 5};  // Goes into the location records that are created.
}  // namespace podesk::PayablesControlRecord

// In APONE.
namespace podesk::JobCostControlRecord {
inline constexpr std::string_view Id = "R4";
inline constexpr CharField RetentionOption{3};
inline constexpr CharField BalanceMode{4};
inline constexpr AccountField WipAccounts[] = {AccountField{5}, AccountField{13}, AccountField{21},
                                               AccountField{29}, AccountField{37}};
inline constexpr TextField AllowedCostTypes{45, 12};
}  // namespace podesk::JobCostControlRecord

// In APONE.
namespace podesk::LedgerLinkRecord {
inline constexpr std::string_view Id = "GL";
inline constexpr TextField ChartExtension{39, 3};
}  // namespace podesk::LedgerLinkRecord

// In APONE.
namespace podesk::OrderOptionsRecord {
inline constexpr std::string_view Id = "P0";
inline constexpr TextField ResaleNumber{3, 20};
inline constexpr CharField PrintCompanyName{23};
inline constexpr CharField PrintVendorItemNumber{24};
inline constexpr CharField PrintFullyReceived{25};
inline constexpr CharField UnitCostSource{26};
inline constexpr CharField ShowCostInSelection{27};
inline constexpr CharField FillReceivedWithRemaining{28};
inline constexpr CharField ReceivablesInterface{29};
inline constexpr CharField ShipToSource{30};
inline constexpr CharField UpdateOnOrder{31};
inline constexpr CharField RequisitionNumbers{32};
inline constexpr CharField PayablesPostingMode{33};
inline constexpr CharField UpdateOnHand{34};
}  // namespace podesk::OrderOptionsRecord

// In APONE: the print columns of a receiver's eight fields, and the print modes of the first two.
namespace podesk::ReceiverLayoutRecord {
inline constexpr std::string_view Id = "LI";
inline constexpr IntegerField Columns[] = {IntegerField{3},  IntegerField{6},  IntegerField{9},
                                           IntegerField{11}, IntegerField{13}, IntegerField{15},
                                           IntegerField{17}, IntegerField{19}};
inline constexpr CharField ModeFlags[] = {CharField{5}, CharField{8}};
}  // namespace podesk::ReceiverLayoutRecord

// In IVONE.
namespace podesk::InventoryControlRecord {
inline constexpr std::string_view Id = "R0";
inline constexpr CharField Option1{134}, Option2{135}, Option3{136};
}  // namespace podesk::InventoryControlRecord

// In GLONE.
namespace podesk::LedgerControlRecord {
inline constexpr std::string_view Id = "R0";
inline constexpr TextField ChartExtension{154, 3};
}  // namespace podesk::LedgerControlRecord

// In JCONE: how the job-cost key is split into levels.
namespace podesk::JobLevelsRecord {
inline constexpr std::string_view Id = "R2";
inline constexpr int LevelCount = 5;

struct LevelFields {
  IntegerField Length;
  TextField Name;
  TextField Description;
};

// `index` counts from 0.
constexpr LevelFields Level(int index) {
  const int start = 3 + 32 * index;
  return {IntegerField{start}, {start + 2, 10}, {start + 12, 20}};
}
}  // namespace podesk::JobLevelsRecord

// In JCONE: the company's own names and codes for the cost types.
namespace podesk::CostTypesRecord {
inline constexpr std::string_view Id = "R3";
inline constexpr int TypeCount = 13;

struct TypeFields {
  TextField Flags;  // Two for the first three types, one for the others; N switches off.
  TextField Name;
  CharField Code;
};

// `index` counts from 0.
constexpr TypeFields Type(int index) {
  const TextField flags = index < 3 ? TextField{3 + 19 * index, 2} : TextField{6 + 18 * index, 1};
  return {flags, {flags.End(), 15}, CharField{flags.End() + 15}};
}
}  // namespace podesk::CostTypesRecord
