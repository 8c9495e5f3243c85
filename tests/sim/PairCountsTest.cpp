// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/PairCounts.h"

#include "LottoDraw.h"
#include "engine/DrawTally.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Numtools;

namespace {

// A draw's word as the lanes make it, with what must be ignored around its numbers: a count in
// the low byte and hits above bit 56.
std::uint64_t WordOf(const TDraw& draw, std::uint64_t noise) {
    std::uint64_t word = (noise & 0xFF) | (noise << 57);
    for (const std::uint8_t number : draw)
        word |= std::uint64_t{1} << (number + 7);
    return word;
}

class PairCountsOnEachPath : public ::testing::TestWithParam<PairPath> {
protected:
    void SetUp() override {
        if (!PairCounts::Available(GetParam()))
            GTEST_SKIP() << "not these blocks' instructions here";
    }
};

// Spans of every length around the block and its vectors of 512 words, zeros among the words,
// draws taken back soon after they were added (before their pairs left the block or the
// counters) and long after, and totals read midway, then counted on.
TEST_P(PairCountsOnEachPath, CountsAsDrawTally) {
    PairCounts pairs(GetParam());
    DrawTally expected;
    RandomGenerator generator(12345);
    std::vector<std::uint64_t> added;
    const std::size_t block = PairCounts::BlockWords;
    const std::size_t spans[] = {1,         2,     63, 64,    65,        511,           512,
                                 513,       0,     1,  1,     4095,      block - 513,   block - 512,
                                 block - 1, block, 7,  block, block + 1, 2 * block + 3, 3,
                                 20'000,    1,     5};
    std::uint64_t noise = 0;
    for (const std::size_t length : spans) {
        std::vector<std::uint64_t> words;
        for (std::size_t i = 0; i < length; ++i) {
            noise = noise * 6364136223846793005u + 1442695040888963407u;
            if (noise >> 60 == 0) {
                words.push_back(0);
                continue;
            }
            const TDraw draw = Draw(generator);
            expected.Add(draw);
            words.push_back(WordOf(draw, noise >> 32));
        }
        pairs.Add(words);
        added.insert(added.end(), words.begin(), words.end());
        // The last word and one from long ago.
        for (const std::size_t back : {added.size() - 1, added.size() / 3}) {
            if (added.empty() || added[back] == 0)
                continue;
            pairs.Remove(added[back]);
            TDraw draw{};
            std::size_t k = 0;
            for (int n = 1; n <= 49; ++n) {
                if ((added[back] >> (n + 7)) & 1)
                    draw[k++] = static_cast<std::uint8_t>(n);
            }
            expected.Remove(draw);
            added[back] = 0;
        }
        if (length == 7) {
            EXPECT_EQ(pairs.Totals(), expected.Pairs()) << "midway";
        }
    }
    EXPECT_EQ(pairs.Totals(), expected.Pairs());
}

// Draws added one by one, as the lanes' joins add them: a few, counted one by one, or enough
// for a block's part or more.
TEST_P(PairCountsOnEachPath, CountsWordByWord) {
    for (const std::size_t count : {1, 100, 127, 128, 129, 513, 4097}) {
        SCOPED_TRACE(count);
        PairCounts pairs(GetParam());
        DrawTally expected;
        RandomGenerator generator(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            const TDraw draw = Draw(generator);
            const std::uint64_t word = WordOf(draw, i);
            pairs.Add({&word, 1});
            expected.Add(draw);
        }
        EXPECT_EQ(pairs.Totals(), expected.Pairs());
    }
}

// One span of each length that leaves a block's last part with 1 to 8 vectors of 256 draws,
// its last chunk of 32 full or not, and words 0 among the draws, counted in one call.
TEST_P(PairCountsOnEachPath, CountsEachPartLength) {
    for (const std::size_t count : {129, 255, 256, 257, 511, 768, 1025, 1056, 1280, 1535, 1791,
                                    2047, 2048, 2049, 2304, 3583, 4095}) {
        SCOPED_TRACE(count);
        PairCounts pairs(GetParam());
        DrawTally expected;
        RandomGenerator generator(static_cast<std::uint32_t>(count) * 7919);
        std::vector<std::uint64_t> words;
        for (std::size_t i = 0; i < count; ++i) {
            if (i % 97 == 13) {
                words.push_back(0);
                continue;
            }
            const TDraw draw = Draw(generator);
            expected.Add(draw);
            words.push_back(WordOf(draw, i));
        }
        pairs.Add(words);
        EXPECT_EQ(pairs.Totals(), expected.Pairs());
    }
}

// One draw far more often than a counter of the table holds between two moves, added one by
// one and in spans.
TEST_P(PairCountsOnEachPath, CountsPastTheCounters) {
    const TDraw draw{3, 9, 17, 30, 44, 49};
    const std::uint64_t word = WordOf(draw, 6);
    PairCounts pairs(GetParam());
    DrawTally expected;
    const std::vector<std::uint64_t> many(0xFFFF - 2, word);
    pairs.Add(many);
    for (int i = 0; i < 5; ++i)
        pairs.Add({&word, 1});
    pairs.Add(many);
    pairs.Remove(word);
    for (std::size_t i = 0; i < 2 * many.size() + 4; ++i)
        expected.Add(draw);
    EXPECT_EQ(pairs.Totals(), expected.Pairs());
}

INSTANTIATE_TEST_SUITE_P(Paths, PairCountsOnEachPath,
                         ::testing::Values(PairPath::Table, PairPath::Avx2, PairPath::Avx512,
                                           PairPath::Neon),
                         [](const auto& info) {
                             return std::string(info.param == PairPath::Table    ? "table"
                                                : info.param == PairPath::Avx2   ? "avx2"
                                                : info.param == PairPath::Avx512 ? "avx512"
                                                                                 : "neon");
                         });

} // namespace
