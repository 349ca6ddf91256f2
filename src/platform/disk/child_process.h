#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace podesk {

// Runs a program, never through a shell, and waits for it. With `input` the program reads that
// open file and what it prints is thrown away; without, it has the terminal. An exit status other
// than 0 is an error too.
std::error_code RunChildProcess(const std::vector<std::string>& arguments,
                                std::optional<int> input = std::nullopt);

}  // namespace podesk
