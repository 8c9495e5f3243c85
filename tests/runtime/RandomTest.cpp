// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Random.h>
#include <gtest/gtest.h>
#include <vector>

using namespace Numtools;

namespace {

TEST(RandomGenerator, AdvancesThenScalesTheUpperBits) {
    RandomGenerator generator;
    EXPECT_EQ(generator.Random(49), 0);
    EXPECT_EQ(generator.State(), 1u);
    EXPECT_EQ(generator.Random(49), 1);
    EXPECT_EQ(generator.State(), 134775814u);
    // The state wraps modulo 2^32.
    generator.SetState(0xFFFFFFFFu);
    EXPECT_EQ(generator.Random(1000), 968);
    EXPECT_EQ(generator.State(), 0xF7F77BFCu);
}

// The first draws from state 0 are the program's first click: 1, 2, 43, 10, 14, 33 once
// one is added to each.
TEST(RandomGenerator, FirstDrawsFromStateZero) {
    RandomGenerator generator;
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(generator.Random(49));
    EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 1, 42, 9, 13, 32, 15, 7, 18, 20}));
    EXPECT_EQ(generator.State(), 1828254910u);
}

// The ends of the scaling: the state steps to 0 or to 2^32 - 1 and the draw is 0 or
// range - 1, also for the largest range, where state * range needs 63 bits.
TEST(RandomGenerator, ScalesTheLowestAndHighestStates) {
    struct {
        std::uint32_t before; // the state whose step gives the one named
        std::int32_t range;
        std::int32_t draw;
    } cases[] = {{0x26B05733u, 49, 0},  // steps to 0
                 {0x4D60AE66u, 49, 48}, // steps to 0xFFFFFFFF
                 {0x4D60AE66u, 2147483647, 2147483646},
                 {0x4D60AE66u, 1, 0},
                 {0x4D60AE66u, 0, 0}};
    for (const auto& c : cases) {
        RandomGenerator generator(c.before);
        EXPECT_EQ(generator.Random(c.range), c.draw) << std::hex << c.before << " " << c.range;
    }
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

// The process-wide generator starts at state 0; this test sets that state itself, so that
// it holds whatever ran before it, and puts the state back.
TEST(ProcessRandom, IsOneGeneratorForTheWholeProcess) {
    const std::uint32_t saved = ProcessRandom().State();
    ProcessRandom().SetState(0);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random(49));
    EXPECT_EQ(draws, (std::vector<std::int32_t>{0, 1, 42, 9, 13}));
    EXPECT_EQ(ProcessRandom().State(), 1172187917u);
    ProcessRandom().SetState(saved);
}

} // namespace
