// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "Limbs.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Numtools {

namespace {

// Natural-number arithmetic on vectors of 32-bit limbs, worked through 64-bit intermediates that
// hold a product plus its carries. The operations rely on the top limb being nonzero: sizes alone
// decide many comparisons, and those that can leave zeros on top trim them before returning. Some
// change their first argument in place, while others build a new number. Long division normalizes
// with the shift and hands one-limb divisors to the simpler routine; powers of five combine a
// shared table with small multiplications.
void trim(Limbs& a) {
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// 5^n for n below 14 (5^13 < 2^32).
constexpr std::uint32_t smallPowerOfFive(int n) {
    std::uint32_t power = 1;
    for (; n > 0; --n)
        power *= 5;
    return power;
}

// 5^14 is 6,103,515,625 and no longer fits a limb, so 13 is the most one step can take. For n = 30
// the loop below multiplies twice by 5^13, then once by 5^4.
constexpr int kLargestSmallPower = 13;

// Multiplies by 5^n, a limb at a time.
void multiplyByPowerOfFive(Limbs& a, int n) {
    for (; n >= kLargestSmallPower; n -= kLargestSmallPower)
        multiply(a, smallPowerOfFive(kLargestSmallPower));
    if (n > 0)
        multiply(a, smallPowerOfFive(n));
}

// The table steps by 5^256: the rest of a power is then at most 20 single-limb products
// of a number of at most 19 limbs, and one product of that with the table's entry. The
// entries cover every power a long double needs (up to about 5^5000) in 15 KB.
constexpr int kTableStep = 256;
// The entries run from 5^0 to 5^4864; with a rest of up to 255 they reach 5^5119.
constexpr int kTableEntries = 20;

} // namespace

// Zero comes out as an empty vector, and a value below 2^32 as a single limb.
Limbs limbsOf(std::uint64_t value) {
    Limbs a{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim(a);
    return a;
}

// Counts on a nonzero top limb: {0, 1} is 2^32 and gives 64 - 31 = 33.
int bitLength(const Limbs& a) {
    return a.empty() ? 0 : static_cast<int>(32 * a.size()) - std::countl_zero(a.back());
}

// The size test comes first because the conversion is exact only up to two limbs.
bool below(const Limbs& a, std::uint64_t limit) {
    return a.size() <= 2 && toUInt64(a) < limit;
}

std::uint64_t toUInt64(const Limbs& a) {
    std::uint64_t value = 0;
    for (auto limb = a.rbegin(); limb != a.rend(); ++limb)
        value = (value << 32) | *limb;
    return value;
}

// With no zero limbs on top, the longer number is the larger; equal lengths are decided by the
// highest limb that differs.
int compare(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void multiply(Limbs& a, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : a) {
        // At most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64, so the carry fits one limb.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        a.push_back(static_cast<std::uint32_t>(carry));
}

Limbs multiplied(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty())
        return {};
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Even with all four operands at 2^32 - 1 the sum is exactly 2^64 - 1, so it can't
            // overflow.
            const std::uint64_t sum = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // Assigned rather than added: earlier rows have not reached this limb yet.
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    trim(product);
    return product;
}

void add(Limbs& a, const Limbs& b) {
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    std::uint64_t carry = 0;
    // Past the end of b the loop goes on only while a carry is left.
    for (std::size_t i = 0; i < a.size() && (i < b.size() || carry != 0); ++i) {
        const std::uint64_t sum = std::uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0)
        a.push_back(static_cast<std::uint32_t>(carry));
}

void subtract(Limbs& a, const Limbs& b) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < a.size() && (i < b.size() || borrow != 0); ++i) {
        // Needs 64 bits, since a limb of 2^32 - 1 plus a borrow is 2^32.
        const std::uint64_t taken = std::uint64_t{i < b.size() ? b[i] : 0} + borrow;
        borrow = std::uint64_t{a[i]} < taken ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(std::uint64_t{a[i]} - taken);
    }
    trim(a);
}

void divide(Limbs& a, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = a.rbegin(); limb != a.rend(); ++limb) {
        // The remainder is below the divisor, so each quotient digit fits a limb. Dividing {0, 1}
        // by 2 gives 0 remainder 1, then 2^31.
        const std::uint64_t dividend = (remainder << 32) | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    trim(a);
}

// Knuth's algorithm D, as in Warren's "Hacker's Delight": a quotient limb at a time, each
// guessed from the leading limbs of the normalized numbers and corrected at most twice.
Limbs divided(const Limbs& u, const Limbs& v) {
    // Also ensures that u has at least as many limbs as v, so the unsigned u.size() - n below
    // can't wrap.
    if (compare(u, v) < 0)
        return {};
    const std::size_t n = v.size();
    if (n == 1) {
        Limbs q = u;
        divide(q, v[0]);
        return q;
    }
    // Scaling both numbers by 2^s leaves the quotient unchanged and sets the divisor's top bit,
    // which keeps the guesses close.
    const int s = std::countl_zero(v.back());
    Limbs vn = v;
    shift(vn, s);
    Limbs un = u;
    shift(un, s);
    // The shift adds a limb only for a nonzero carry; the first round reads un[m + n] either way.
    un.resize(u.size() + 1, 0);
    const std::size_t m = u.size() - n;
    Limbs q(m + 1, 0);
    constexpr std::uint64_t b = std::uint64_t{1} << 32;
    for (std::size_t j = m + 1; j-- > 0;) {
        const std::uint64_t leading = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
        std::uint64_t qhat = leading / vn[n - 1];
        std::uint64_t rhat = leading % vn[n - 1];
        while (qhat >= b || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            // Once rhat reaches 2^32, shifting it left would overflow, and the guess can't fail
            // the second test any more.
            if (rhat >= b)
                break;
        }
        std::int64_t k = 0;
        std::int64_t t = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t p = qhat * vn[i];
            t = static_cast<std::int64_t>(un[i + j]) - k -
                static_cast<std::int64_t>(p & 0xFFFFFFFFu);
            un[i + j] = static_cast<std::uint32_t>(t);
            // k carries the product's high half plus any borrow; t >> 32 is negative when the limb
            // went below zero.
            k = static_cast<std::int64_t>(p >> 32) - (t >> 32);
        }
        t = static_cast<std::int64_t>(un[j + n]) - k;
        un[j + n] = static_cast<std::uint32_t>(t);
        // The guess was still one too large: take one off and add the divisor back. The carry out
        // of the top limb cancels the borrow and is dropped.
        if (t < 0) {
            --qhat;
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + carry;
                un[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            un[j + n] += static_cast<std::uint32_t>(carry);
        }
        q[j] = static_cast<std::uint32_t>(qhat);
    }
    trim(q);
    return q;
}

void shift(Limbs& a, int bits) {
    // Zero must stay empty, or the left shift would insert zero limbs into it.
    if (a.empty())
        return;
    if (bits >= 0) {
        const int bitShift = bits % 32;
        // A limb can't be shifted by 32 bits, so whole-limb shifts skip this part.
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : a) {
                const std::uint32_t next = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = next;
            }
            if (carry != 0)
                a.push_back(carry);
        }
        a.insert(a.begin(), static_cast<std::size_t>(bits / 32), 0);
        return;
    }
    // For bits = -33 this gives one whole limb and one further bit.
    const auto limbShift = static_cast<std::size_t>(-(bits / 32));
    const int bitShift = -(bits % 32);
    if (limbShift >= a.size()) {
        a.clear();
        return;
    }
    a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(limbShift));
    if (bitShift != 0) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Going upwards, a[i + 1] still holds its old bits when they are needed here.
            const std::uint32_t high = i + 1 < a.size() ? a[i + 1] << (32 - bitShift) : 0;
            a[i] = (a[i] >> bitShift) | high;
        }
    }
    trim(a);
}

Limbs powerOfFive(int n) {
    // Initialized once even when threads race for the first call, and constant afterwards, so
    // lookups need no lock.
    static const std::vector<Limbs> table = [] {
        Limbs step{1};
        multiplyByPowerOfFive(step, kTableStep);
        std::vector<Limbs> entries{Limbs{1}};
        while (entries.size() < kTableEntries)
            entries.push_back(multiplied(entries.back(), step));
        return entries;
    }();
    // For n = 300 this picks entry 1 and leaves 5^44 to multiply up. Beyond the table the last
    // entry is used and the rest grows instead.
    const int entry = std::min(n / kTableStep, kTableEntries - 1);
    Limbs rest{1};
    multiplyByPowerOfFive(rest, n - entry * kTableStep);
    return multiplied(table[static_cast<std::size_t>(entry)], rest);
}

} // namespace Numtools
