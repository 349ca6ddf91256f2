#pragma once

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "support/long_run.h"

namespace podesk::test {

// Chance that is the same on every run with the same PODESK_SEED and the same name.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    const std::string text = SeedOfRun().append(name);
    std::seed_seq seed(text.begin(), text.end());
    engine_.seed(seed);
  }

  // From 0 to `count` - 1.
  int Below(std::size_t count) { return static_cast<int>(engine_() % count); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <typename Range>
  const auto& Pick(const Range& choices) {
    return std::begin(choices)[Below(std::size(choices))];
  }

  std::string Bytes(int length) {
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(Below(256));
    return bytes;
  }

  std::string TextOf(std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += Pick(alphabet);
    return text;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace podesk::test
