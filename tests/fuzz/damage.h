#pragma once

#include <string_view>

#include "fuzz/dice.h"
#include "support/test_company.h"

namespace podesk::test {

// Spoils some or all records of a keyed file, loses some and adds some that are all noise. Fields
// get random bytes, NULs, blanks, and the worst values of their kind. Now and then the file is left
// empty.
void DamageRecords(TestCompany& company, const FileDefinition& file, Dice& dice);

// Changes that many bytes of a file where it stands, as a failing disk might.
void DamageInPlace(const std::filesystem::path& path, int count, Dice& dice);

// Spoils, cuts, lengthens, empties or removes a plain file.
void DamagePlainFile(const std::filesystem::path& path, Dice& dice);

}  // namespace podesk::test
