// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/UsableProcessors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sched.h>
#include <string>
#include <thread>

namespace {

// The processors of the affinity mask, for masks of up to 2^16 processors.
std::optional<unsigned> AffinityProcessors() noexcept {
    for (int size = 1024; size <= 65536; size *= 4) {
        cpu_set_t* const set = CPU_ALLOC(size);
        if (set == nullptr)
            return std::nullopt;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const bool read = sched_getaffinity(0, bytes, set) == 0;
        const int count = read ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (read)
            return count > 0 ? std::optional<unsigned>(static_cast<unsigned>(count)) : std::nullopt;
        // Otherwise a larger mask is needed (EINVAL), or there is none to read.
    }
    return std::nullopt;
}

// A file's first line, at most 256 characters of it.
std::optional<std::string> FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line) || line.size() > 256)
        return std::nullopt;
    return line;
}

// The smallest quota of the process's cgroup v2 and of the groups above it.
std::optional<unsigned> CgroupProcessors() {
    // The line "0::/path" of a process in cgroup v2.
    std::ifstream groups("/proc/self/cgroup");
    std::string line, group;
    while (group.empty() && std::getline(groups, line)) {
        if (line.rfind("0::/", 0) == 0)
            group = line.substr(3);
    }
    if (group.empty() || group.size() > 4096)
        return std::nullopt;
    std::optional<unsigned> fewest;
    for (;;) {
        if (const auto text = FirstLine("/sys/fs/cgroup" + group + "/cpu.max")) {
            if (const auto quota = QuotaProcessors(*text))
                fewest = std::min(fewest.value_or(*quota), *quota);
        }
        if (group == "/")
            return fewest;
        const std::size_t parent = group.find_last_of('/');
        group = parent == 0 ? "/" : group.substr(0, parent);
    }
}

} // namespace

std::optional<unsigned> QuotaProcessors(std::string_view cpuMax) noexcept {
    constexpr std::uint64_t Limit = std::uint64_t{1} << 63;
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const auto whole = [&](std::string_view text) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || text.empty() ||
            value >= Limit)
            return std::nullopt;
        return value;
    };
    std::string_view periodText = cpuMax.substr(space + 1);
    if (!periodText.empty() && periodText.back() == '\n')
        periodText.remove_suffix(1);
    const auto quota = whole(cpuMax.substr(0, space));
    const auto period = whole(periodText);
    if (!quota || !period || *period == 0)
        return std::nullopt;
    const std::uint64_t processors = std::max<std::uint64_t>(1, (*quota + *period - 1) / *period);
    return static_cast<unsigned>(std::min<std::uint64_t>(processors, 1u << 20));
}

unsigned UsableProcessors() noexcept {
    unsigned processors = AffinityProcessors().value_or(std::thread::hardware_concurrency());
    try {
        if (const auto quota = CgroupProcessors())
            processors = std::min(processors, *quota);
    } catch (...) {
        // Without memory for a path, the quota is not known: the mask stands.
    }
    return std::max(1u, processors);
}
