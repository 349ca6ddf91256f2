#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/store/store.h"

namespace podesk {

// The store for the workstations of several hosts: the schema "podesk" of a PostgreSQL database.
// A server that leaves a request unanswered for `patience` counts as lost.
//
// Throws std::runtime_error, with one line of text, when the address is refused or the database
// cannot be used.
std::unique_ptr<Store> OpenPostgresStore(
    const std::string& address, IfMissing ifMissing,
    std::chrono::milliseconds patience = std::chrono::seconds(45));

}  // namespace podesk
