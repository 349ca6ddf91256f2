#pragma once

#include <filesystem>
#include <memory>

#include "platform/store/store.h"

namespace podesk {

// The store for the terminals of one host: one SQLite database, and beside it a file of locks.
// Throws std::runtime_error when the database cannot be used.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& database, IfMissing ifMissing);

// An empty store that touches no disk and that nobody shares.
std::unique_ptr<Store> OpenMemoryStore();

}  // namespace podesk
