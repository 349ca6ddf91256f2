#pragma once

// What the catalogue is put together from. Not for use outside records/.

#include <initializer_list>

#include "records/address.h"
#include "records/catalogue.h"

namespace podesk::catalogue {

KeyLayout Unique(std::initializer_list<TextField> segments);
KeyLayout Repeating(std::initializer_list<TextField> segments);
// Unique among the records in which it is not blank.
KeyLayout Sparse(TextField segment);

// A column whose value is zero-filled when it is a number.
Column CodeColumn(std::string name, TextField field);
Column WithDefault(Column column, std::string text);

FileDefinition File(std::string_view name, int recordLength, std::vector<KeyLayout> keys,
                    std::vector<Column> columns);

// A file whose one key is its first column.
FileDefinition CodeFile(std::string_view name, int recordLength, std::vector<Column> columns);

// A file that begins with an address block and has the keys ByCode and ByName.
FileDefinition AddressFile(std::string_view name, int recordLength, const AddressFields& address,
                           const std::vector<Column>& others = {});

// `key`, an address block's columns from its name on, then `others`.
std::vector<Column> WithAddress(const std::string& prefix, Column key, const AddressFields& address,
                                const std::vector<Column>& others = {});

std::vector<FileDefinition> OrderFiles();
std::vector<FileDefinition> PayablesFiles();
std::vector<FileDefinition> ControlFiles();
std::vector<FileDefinition> NeighbourFiles();

}  // namespace podesk::catalogue
