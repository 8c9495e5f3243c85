// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The processors this process may run on, at least 1: those of its affinity mask (taskset,
// a container's cpuset), and no more than its control groups' CPU quota allows (cgroup v2's
// cpu.max, rounded up), the machine's count being what neither limits.
unsigned UsableProcessors() noexcept;

// The processors a cpu.max file's text allows ("200000 100000": 2), rounded up, at least 1 and
// at most 2^20;
// none for "max" or a text that is not two whole numbers below 2^63 with a period above 0.
std::optional<unsigned> QuotaProcessors(std::string_view cpuMax) noexcept;
