#pragma once

#include <gtest/gtest.h>

#include <ostream>

namespace podesk::test {

enum class StoreKind { Sqlite, Postgres };

inline void PrintTo(StoreKind kind, std::ostream* out) {
  *out << (kind == StoreKind::Sqlite ? "Sqlite" : "Postgres");
}

}  // namespace podesk::test

// Runs the TEST_Ps of a fixture that is a testing::TestWithParam<StoreKind> once on each store.
#define ON_BOTH_STORES(Fixture)                                                            \
  INSTANTIATE_TEST_SUITE_P(                                                                \
      Stores, Fixture,                                                                     \
      testing::Values(podesk::test::StoreKind::Sqlite, podesk::test::StoreKind::Postgres), \
      testing::PrintToStringParamName())
