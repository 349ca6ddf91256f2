#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace podesk {

// Runs a program, never through a shell, and waits for it. With `input` the program reads that
// open file and what it prints is thrown away; without, it has the terminal. An exit status other
// than 0 is an error too. It starts in `directory`, if one is given.
std::error_code RunChildProcess(const std::vector<std::string>& arguments,
                                std::optional<int> input = std::nullopt,
                                const std::filesystem::path& directory = {});

}  // namespace podesk
