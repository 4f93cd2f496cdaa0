#pragma once
// Fast ways to the engine's exact roundings, for its two loops.
//
// Each helper estimates in double precision a real value that the tagged arithmetic
// (Number.h) rounds once to a whole count of 0.0001, knows how far the estimate can
// lie from that value, and answers only when no rounding boundary lies within that
// distance: then the nearest whole number of the estimate is the exact result. When
// it cannot decide it says so (false) and the caller takes the exact way. Counts are
// carried in doubles, which hold whole numbers exactly below 2^53; the helpers
// decline anything from 2^50 on.
//
// The error bounds are in units of u = 2^-53, the relative error of one rounded
// double operation; a bound of k u on a value x means |estimate - x| <= k u |x|.

#include "DragTables.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace fastf4 {

inline constexpr double kUnit = 0x1p-53;
inline constexpr double kCountLimit = 0x1p50;

// Sets out to the whole number nearest to a real x, ties to even, from an estimate
// with |est - x| <= Units u |est|. Declines when a half-way point lies within that
// distance of the estimate: then x could lie on either side of it, or on it.
//
// Adding and removing 1.5 * 2^52 rounds to a whole number (the default rounding
// mode) for |est| < 2^51, and est - n is then exact: both are multiples of the unit
// in the last place of est, at most 1/2 apart. Beyond 2^50 the distance allowed is
// at least 2^50 * 4u = 1/2 and the answer is no, so that needs no test of its own;
// nor do infinities and NaNs, which fail the comparison.
template <int Units> [[gnu::always_inline]] inline bool roundNear(double est, double& out) {
    static_assert(Units >= 4);
    constexpr double kMagic = 0x1.8p52;
    const double n = (est + kMagic) - kMagic;
    out = n;
    return 0.5 - std::fabs(est - n) > std::fabs(est) * (Units * kUnit);
}

// A whole number x with |x| < 2^51 halved and rounded, ties to even: x / 2 is exact.
[[gnu::always_inline]] inline double halveCount(double x) {
    constexpr double kMagic = 0x1.8p52;
    return (x * 0.5 + kMagic) - kMagic;
}

// x / 3 rounded to a whole number, as an F4 count divided by the Integer 3 rounds:
// for a whole x < 2^51 the quotient is never a tie (2x is even, 3 (2k + 1) odd), so
// it lies at least 1/6 from one, far beyond the rounding error of the division.
[[gnu::always_inline]] inline double thirdOfCount(double x) {
    constexpr double kMagic = 0x1.8p52;
    return (x / 3 + kMagic) - kMagic;
}

// round4(a * b) of two F4 counts: a * b / 10000 rounded, ties to even. The product
// is a whole number n, so the candidate k taken from a double estimate is checked
// exactly with the remainder n - 10000 k, which is exact below 2^53; a true tie
// (remainder +-5000) is settled by k's parity. Declines only a product of 2^53 or
// more, or an estimate off by more than one half (it is off by a few u at most).
[[gnu::always_inline]] inline bool mulCounts(double a, double b, double& out) {
    const double n = a * b;
    out = 0;
    if (!(std::fabs(n) < 0x1p53))
        return false;
    constexpr double kMagic = 0x1.8p52;
    const double k = (n * 1e-4 + kMagic) - kMagic;
    const double r = n - k * 1e4;
    out = k;
    if (std::fabs(r) < 5000)
        return true;
    if (std::fabs(r) > 5000)
        return false;
    if (static_cast<std::int64_t>(k) % 2 != 0)
        out = r > 0 ? k + 1 : k - 1;
    return true;
}

// float(count / 10000.0), the quotient rounded to double first, as the speed takes
// a velocity component, with a multiplication in place of the division.
//
// d = count * fl(1e-4) is within 2u + u^2 of count / 10^4 and the double quotient
// q within u, so d and q are at most 3 units in the last place of d apart. A float
// keeps the upper 24 bits of the significand and rounds on the lower 29: when
// those are at least 4 away from 0, from the half-way pattern 2^28 and from
// 2^29 - 1, d and q round to the same float. Otherwise (3 in 10^8) divide.
[[gnu::always_inline]] inline float countToFloat(double count) {
    const double d = count * 1e-4;
    const std::uint64_t low = std::bit_cast<std::uint64_t>(d) & ((std::uint64_t{1} << 29) - 1);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 28;
    const bool clear = (low >= 4 && low <= kHalf - 4) || (low >= kHalf + 4 && low <= 2 * kHalf - 5);
    return static_cast<float>(clear || count == 0 ? d : count / 10000.0);
}

// k * x^E for 1 <= x < 2^27 and 0 < E <= 8, without the C library's pow.
//
// x = 2^e * m with m in [1, 2); c, the centre of the 64th of [1, 2) that holds m,
// gives r = m / c - 1 with |r| <= 2^-7, and k x^E = (k (2^e)^E) * c^E * (1 + r)^E.
// The first two factors come from tables (pow of exact arguments, within one ulp:
// 2u each, and one more rounding for the factor k, given within u), the last from
// the binomial series cut after r^7. Its coefficients C(E, j) do not grow beyond
// j = 4 (the ratio of neighbours is |E - j| / (j + 1) < 1) and |C(E, 4)| <= 70, so
// the part cut off is below 70 * 2^-56 / (1 - 2^-7) < 9u. r is computed as
// x * (2^-e / c) - 1: two roundings, off by at most 2.02u, which moves (1 + r)^E by
// at most E * 2.04u <= 17u. Evaluating the polynomial (every term beyond 1 is below
// 2^-4) adds less than 4u, the two products of the factors 2u. In all the result
// is within 38u of k x^E.
class PowerTable {
public:
    PowerTable() = default;
    PowerTable(double k, double exponent);

    [[gnu::always_inline]] bool power(double x, double& p) const {
        if (!usable_ || !(x >= 1.0 && x < 0x1p27))
            return false;
        // Exponent and the upper six bits of the significand: e * 64 + the 64th.
        const auto index =
            static_cast<unsigned>((std::bit_cast<std::uint64_t>(x) >> 46) - 1023 * 64);
        const double r = x * reciprocal(index) - 1.0;
        const double r2 = r * r;
        const double r4 = r2 * r2;
        const double low = (1.0 + c_[1] * r) + r2 * (c_[2] + c_[3] * r);
        const double high = (c_[4] + c_[5] * r) + r2 * (c_[6] + c_[7] * r);
        p = (scale_[index >> 6] * centre_[index & 63]) * (low + r4 * high);
        return true;
    }

    static constexpr int kErrorUnits = 38;

private:
    static double reciprocal(unsigned index);

    bool usable_ = false;
    double c_[8] = {};      // C(E, j)
    double scale_[27] = {}; // k (2^e)^E
    double centre_[64] = {};
};

// 2^-e / c for each e in 0 ... 26 and each centre c = 1 + (i + 1/2) / 64: the
// reciprocal rounded once (at compile time), the power of two exact.
inline constexpr std::array<double, 27 * 64> kReciprocals = [] {
    std::array<double, 27 * 64> t{};
    double scale = 1;
    for (std::size_t e = 0; e < 27; ++e, scale /= 2)
        for (std::size_t i = 0; i < 64; ++i)
            t[e * 64 + i] = 1.0 / (1.0 + (static_cast<double>(i) + 0.5) / 64) * scale;
    return t;
}();

inline double PowerTable::reciprocal(unsigned index) {
    return kReciprocals[index];
}

// The retardation of a drag band before it is divided by the coefficient,
// round4(A * pow(w, M)), as a count: the exact value is X = 10^4 fl(A P) with P the C
// library's pow, within one ulp of w^M (glibc: 0.52 ulp), so X = 10^4 A w^M within
// 3u. The table's estimate of 10^4 A w^M is within 38u, so the estimate is within
// 41u of X; the bound used is 256u. Near a tie, or outside the table, the C
// library's pow decides, as the exact arithmetic does. 0 < w < 10000.
class BandPower {
public:
    BandPower() = default;
    explicit BandPower(const DragBand& band);

    [[gnu::always_inline]] bool retardationCount(double w, double& count) const {
        double p;
        if (ofSpeed_.power(w, p) && roundNear<kCountErrorUnits>(p, count))
            return true;
        return exactRetardationCount(w, count);
    }

    // The same for w = fl(sqrt(square)), from the square, which is known before its
    // root: w^M = square^(M/2) within M u <= 8u, so the estimate is within 49u of X.
    [[gnu::always_inline]] bool retardationCountOfRoot(double square, double w,
                                                       double& count) const {
        double p;
        if (ofSquare_.power(square, p) && roundNear<kCountErrorUnits>(p, count))
            return true;
        return exactRetardationCount(w, count);
    }

    static constexpr int kCountErrorUnits = 256;

private:
    bool exactRetardationCount(double w, double& count) const;

    double a_ = 0, m_ = 0;
    PowerTable ofSpeed_, ofSquare_;
};

// The powers of the bands of a drag table code, parallel to dragBands(code).
std::span<const BandPower> bandPowers(std::int32_t code);

// How the raw loops went, for the tests: the steps they took, those they left to
// the exact steps (an undecided rounding), and the retardations the C library's pow
// decided. Only ever added to.
struct Counts {
    long fastSteps = 0;
    long exactSteps = 0;
    long powFallbacks = 0;
};
Counts& counts();

} // namespace fastf4
