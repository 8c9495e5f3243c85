// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "FullCycle.h"

#include "ExactOdds.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>

using Numtools::RandomGenerator;

namespace {

// Binomial[n][k] = C(n, k) for n < 49, k <= 6.
constexpr auto Binomial = [] {
    std::array<std::array<std::uint32_t, 7>, 49> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        table[n][0] = 1;
        for (std::size_t k = 1; k <= 6 && k <= n; ++k)
            table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
    }
    return table;
}();

} // namespace

std::uint32_t CombinationIndex(const TDraw& draw) noexcept {
    std::uint64_t numbers = 0;
    for (const std::uint8_t number : draw)
        numbers |= std::uint64_t{1} << (number - 1);
    return CombinationIndexOf(numbers);
}

std::uint32_t CombinationIndexOf(std::uint64_t numbers) noexcept {
    std::uint32_t index = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        index += Binomial[static_cast<std::size_t>(std::countr_zero(numbers))][k];
        numbers &= numbers - 1;
    }
    return index;
}

CombinationTally& CombinationTally::operator=(const CombinationTally& other) noexcept {
    if (this != &other) {
        Flush();
        FCounts = other.FCounts;
        FTable = other.FTable;
    }
    return *this;
}

void CombinationTally::Add(const TDraw& draw, const TDraw& next) noexcept {
    FCounts.Add(draw, next);
    Count(CombinationIndex(draw));
}

void CombinationTally::Count(std::uint32_t index) noexcept {
    FTable->Prefetch(index);
    if (FWaitingCount == Lag)
        FTable->Add(FWaiting[FNext]);
    else
        ++FWaitingCount;
    FWaiting[FNext] = index;
    FNext = (FNext + 1) % Lag;
}

void CombinationTally::Flush() noexcept {
    for (std::size_t i = 0; i < FWaitingCount; ++i)
        FTable->Add(FWaiting[i]);
    FWaitingCount = 0;
    FNext = 0;
}

void CombinationTally::Remove(const TDraw& draw, const TDraw& next) noexcept {
    FCounts.Remove(draw, next);
    FTable->Remove(CombinationIndex(draw));
}

void CombinationTally::Add(std::span<const std::uint64_t> words) {
    for (const std::uint64_t word : words) {
        if (word != 0)
            Count(CombinationIndexOf(Numbers(word)));
    }
}

void CombinationTally::Remove(std::uint64_t word) {
    FTable->Remove(CombinationIndexOf(Numbers(word)));
}

StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, CombinationTally& tally) {
    return CountSteps(state, length, tally.FCounts, &tally);
}

FullCycle RunFullCycle(std::uint32_t state, const HitTable& hits, const RunSettings& settings) {
    constexpr std::uint64_t Period = std::uint64_t{1} << 32;
    CombinationCounts table;
    RunResult<CombinationTally> lap =
        RunSteps(state, Period, CombinationTally(hits, table), settings);
    FullCycle cycle(hits);
    cycle.PeriodCounts = lap.Counts.Counts();
    cycle.EndState = lap.EndState;
    if (!lap.Complete) {
        cycle.Complete = false;
        return cycle;
    }

    // Walk the first lap again from its start and the second from its first draw, the one
    // behind, until both start a draw at the same state. Every draw is counted with the one
    // after it, so the period's last draw is followed by its first, the draw at the meeting.
    const std::uint32_t startSteps = RandomGenerator(state).StepsFromZero();
    DrawChain first(state), second(lap.EndState);
    // The lap's last draw and the second lap's first: the succession the run took back.
    const std::pair<TDraw, TDraw> lapEnd{*lap.LastDraw, second.Next()};
    std::uint64_t firstSteps = 0, secondSteps = lap.EndSteps - Period;
    // The first lap's draws before the meeting point, each with the draw after it.
    std::vector<std::pair<TDraw, TDraw>> tail;
    std::uint64_t secondDraws = 0;
    while (firstSteps != secondSteps) {
        if (firstSteps < secondSteps) {
            const TDraw draw = first.Take();
            tail.emplace_back(draw, first.Next());
            firstSteps = DrawRunnerDetail::StepsSince(startSteps, first);
        } else {
            const TDraw draw = second.Take();
            lap.Counts.Add(draw, second.Next());
            ++secondDraws;
            secondSteps = DrawRunnerDetail::StepsSince(startSteps, second);
        }
    }

    lap.Counts.Flush();
    cycle.EndState = first.State();
    CycleFacts& facts = cycle.Facts;
    facts.FirstRepeatAfter = lap.Draws + secondDraws;
    facts.CycleStart = tail.size();
    facts.Period = facts.FirstRepeatAfter - facts.CycleStart;
    facts.CombinationsDrawn = table.CombinationsDrawn();
    facts.MostDrawn = table.MostDrawn();
    cycle.PeriodCounts = lap.Counts.Counts();
    cycle.PeriodCounts.AddSuccession(lapEnd.first, lapEnd.second);
    for (const auto& [draw, next] : tail)
        cycle.PeriodCounts.Remove(draw, next);
    return cycle;
}
