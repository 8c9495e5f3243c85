// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/UsableProcessors.h"

#include "engine/ComputePath.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Checks how many processors a quota text allows and how a compute path is chosen by name. The
// quota cases are a table run through QuotaProcessors, where no value means that the text sets no
// usable limit. The path test asks Available what this processor can do and derives its
// expectations from that, so it holds on machines with and without AVX.
struct QuotaCase {
    const char* name;
    const char* text;
    std::optional<unsigned> processors;
};

void PrintTo(const QuotaCase& c, std::ostream* os) {
    *os << c.name;
}

class CpuMax : public ::testing::TestWithParam<QuotaCase> {};

TEST_P(CpuMax, AllowsTheQuotaRoundedUp) {
    EXPECT_EQ(QuotaProcessors(GetParam().text), GetParam().processors);
}

// The quota is divided by the period and rounded up, never below 1: 150000 / 100000 = 1.5 gives 2,
// and 0.01 gives 1. Large results are capped at 1,048,576, and a quota above 2^63 - 1 gives no
// value.
const QuotaCase QuotaCases[] = {
    {"no_quota", "max 100000\n", std::nullopt},
    {"two", "200000 100000\n", 2u},
    {"a_part_rounded_up", "150000 100000", 2u},
    {"less_than_one", "1000 100000", 1u},
    {"none_at_all", "0 100000", 1u},
    {"at_most_2_to_the_20", "9223372036854775807 1", 1u << 20},
    {"past_2_to_the_63", "9223372036854775808 1", std::nullopt},
    {"no_period", "200000", std::nullopt},
    {"period_0", "200000 0", std::nullopt},
    {"signed", "-1 100000", std::nullopt},
    {"three_fields", "200000 100000 5", std::nullopt},
    {"empty", "", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Texts, CpuMax, ::testing::ValuesIn(QuotaCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UsableProcessors, AtLeastOne) {
    EXPECT_GE(UsableProcessors(), 1u);
}

// Each name is its path's; a forced path the processor lacks, or no path, is refused.
TEST(ComputePath, ForcedByName) {
    for (const ComputePath path :
         {ComputePath::OneChain, ComputePath::Portable, ComputePath::Avx2, ComputePath::Avx512}) {
        SCOPED_TRACE(NameOf(path));
        EXPECT_EQ(PathNamed(NameOf(path)), path);
        const PathChoice choice = ChoosePath(NameOf(path));
        EXPECT_EQ(choice.Fault.empty(), Available(path)) << choice.Fault;
        // A known path that is unavailable sets Fault, but Path still holds one that can run.
        EXPECT_EQ(choice.Path, Available(path) ? path : BestPath());
    }
    // Names are matched with their case.
    EXPECT_EQ(PathNamed("AVX2"), std::nullopt);
    EXPECT_EQ(ChoosePath("").Fault,
              "LOTO_SIM_PATH ne nomme aucun chemin de calcul (ici : " +
                  std::string(Available(ComputePath::Avx2) ? "one-chain, portable, avx2"
                                                           : "one-chain, portable") +
                  (Available(ComputePath::Avx512) ? ", avx512)" : ")"));
    EXPECT_TRUE(Available(ComputePath::Portable));
    // A null name means that no path is forced.
    EXPECT_EQ(ChoosePath(nullptr).Path, BestPath());
}

} // namespace
