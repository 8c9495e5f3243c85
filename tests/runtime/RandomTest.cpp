// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Random.h>
#include <gtest/gtest.h>
#include <vector>

using namespace Numtools;

namespace {

TEST(RandomGenerator, AdvancesThenScalesTheUpperBits) {
    RandomGenerator generator;
    EXPECT_EQ(generator.Random(49), 0); // state 1
    EXPECT_EQ(generator.State(), 1u);
    EXPECT_EQ(generator.Random(49), 1); // state 134775814
    EXPECT_EQ(generator.State(), 134775814u);
    // The state wraps modulo 2^32.
    generator.SetState(0xFFFFFFFFu);
    EXPECT_EQ(
        generator.Random(1000),
        static_cast<std::int32_t>((std::uint64_t{0xFFFFFFFFu * 134775813u + 1u} * 1000) >> 32));
}

TEST(RandomGenerator, StaysInRange) {
    RandomGenerator generator(12345);
    for (int i = 0; i < 10000; ++i) {
        const auto value = generator.Random(49);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 49);
    }
    EXPECT_EQ(generator.Random(0), 0);
}

TEST(RandomGenerator, SkipAndStepsFromZeroMatchSingleSteps) {
    for (const std::uint32_t start : {0u, 1u, 0x89ABCDEFu, 0xFFFFFFFFu}) {
        RandomGenerator stepped(start);
        for (std::uint64_t steps = 0; steps < 300; ++steps) {
            RandomGenerator jumped(start);
            jumped.Skip(steps);
            ASSERT_EQ(jumped.State(), stepped.State()) << start << " + " << steps;
            stepped.Random(49);
        }
    }
    // Whole turns of the 2^32 states change nothing; the count inverts any jump.
    RandomGenerator turn(12345);
    turn.Skip(std::uint64_t{3} << 32);
    EXPECT_EQ(turn.State(), 12345u);
    for (const std::uint32_t steps : {0u, 1u, 2u, 1000003u, 0x80000000u, 0xFFFFFFFFu}) {
        RandomGenerator generator;
        generator.Skip(steps);
        EXPECT_EQ(generator.StepsFromZero(), steps);
    }
}

TEST(ProcessRandom, StartsAtZeroAndIsShared) {
    // Nothing in this program has drawn yet.
    EXPECT_EQ(ProcessRandom().State(), 0u);
    RandomGenerator expected;
    std::vector<std::int32_t> seen, wanted;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(Random(49));
        wanted.push_back(expected.Random(49));
    }
    EXPECT_EQ(seen, wanted);
    EXPECT_EQ(ProcessRandom().State(), expected.State());
    ProcessRandom().SetState(0);
}

} // namespace
