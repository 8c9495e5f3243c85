// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/ComputePath.h"

#include "engine/InterleavedWalk.h"
#include "engine/PairCounts.h"

#include <array>

namespace {

// Ties each compute path to its name and to the two settings behind it, one for the walk and one
// for the pairs, in one table that the lookups below share. A path is available only when both its
// settings are. ChoosePath turns the variable's value into a row and applies both halves together,
// so it has to run before the counts it is meant to govern.
struct PathParts {
    ComputePath Path;
    const char* Name;
    WalkPath Walk;
    PairPath Pairs;
};

// The pairs of the portable path: the baseline of 64-bit ARM has Advanced SIMD.
#ifdef LOTO_NEON_LANES
constexpr PairPath PortablePairs = PairPath::Neon;
#else
constexpr PairPath PortablePairs = PairPath::Table;
#endif

// Rows follow the order of the ComputePath enumerators, since PartsOf indexes by the enum's value,
// and go from narrowest to widest, since BestPath searches from the end.
constexpr std::array<PathParts, 4> Parts{{
    {ComputePath::OneChain, "one-chain", WalkPath::OneChain, PairPath::Table},
    {ComputePath::Portable, "portable", WalkPath::Interleaved, PortablePairs},
    {ComputePath::Avx2, "avx2", WalkPath::Avx2, PairPath::Avx2},
    {ComputePath::Avx512, "avx512", WalkPath::Avx512, PairPath::Best},
}};

const PathParts& PartsOf(ComputePath path) noexcept {
    return Parts[static_cast<std::size_t>(path)];
}

std::string NamesAvailable() {
    std::string names;
    for (const PathParts& parts : Parts) {
        if (!Available(parts.Path))
            continue;
        names += names.empty() ? "" : ", ";
        names += parts.Name;
    }
    return names;
}

} // namespace

const char* NameOf(ComputePath path) noexcept {
    return PartsOf(path).Name;
}

std::optional<ComputePath> PathNamed(std::string_view name) noexcept {
    for (const PathParts& parts : Parts) {
        if (name == parts.Name)
            return parts.Path;
    }
    return std::nullopt;
}

bool Available(ComputePath path) noexcept {
    const PathParts& parts = PartsOf(path);
    return PathAvailable(parts.Walk) && PairCounts::Available(parts.Pairs);
}

ComputePath BestPath() noexcept {
    // With AVX2 but no AVX-512, the last row fails and "avx2" is returned.
    for (auto parts = Parts.rbegin(); parts != Parts.rend(); ++parts) {
        if (Available(parts->Path))
            return parts->Path;
    }
    return ComputePath::OneChain;
}

PathChoice ChoosePath(const char* forced) {
    // Only an unset variable gets here: one set to an empty string is looked up as a name, matches
    // no row and yields a Fault.
    if (forced == nullptr) {
        SetWalkPath(WalkPath::Best);
        PairCounts::SetPath(PairPath::Best);
        return {BestPath(), {}};
    }
    // The value is never quoted: it may hold anything.
    const std::optional<ComputePath> path = PathNamed(forced);
    // This branch returns before either setter is called, so the walk and pair settings stay as
    // they were.
    if (!path || !Available(*path)) {
        const std::string fault =
            path ? std::string(PathVariable) + "=" + NameOf(*path) + " : absent de ce processeur"
                 : std::string(PathVariable) + " ne nomme aucun chemin de calcul";
        return {BestPath(), fault + " (ici : " + NamesAvailable() + ")"};
    }
    SetWalkPath(PartsOf(*path).Walk);
    PairCounts::SetPath(PartsOf(*path).Pairs);
    return {*path, {}};
}
