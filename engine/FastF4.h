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

// The x and the y component side by side: the raw loops treat the two components of
// velocity and position alike, and one SSE2 instruction works on both. A comparison
// gives a mask, all ones in each lane where it holds.
typedef double Pair __attribute__((vector_size(16)));
typedef std::int64_t PairMask __attribute__((vector_size(16)));
inline constexpr PairMask kAll = {-1, -1};

[[gnu::always_inline]] inline bool all(PairMask m) {
    return (m[0] & m[1]) != 0;
}

[[gnu::always_inline]] inline Pair abs(Pair p) {
    constexpr std::int64_t kNoSign = 0x7fffffffffffffff;
    return reinterpret_cast<Pair>(reinterpret_cast<PairMask>(p) & kNoSign);
}

// Adding and removing 1.5 * 2^52 rounds a double below 2^51 to a whole number
// (the default rounding mode: ties to even).
inline constexpr double kRounder = 0x1.8p52;

// Sets out to the whole number nearest to a real x, ties to even, from an estimate
// with |est - x| <= Units u |est|. Declines when a half-way point lies within that
// distance of the estimate: then x could lie on either side of it, or on it.
//
// est - n is exact for |est| < 2^51: both are multiples of the unit in the last
// place of est, at most 1/2 apart. The distance allowed, |est| times a power of
// two, is exact too, so where 1/2 - |est - n| rounds (above 1/4) the comparison
// still holds only if it holds for the exact values: rounding is monotone. Beyond
// 2^50 the distance allowed is at least 2^50 * 4u = 1/2 and the answer is no, so
// that needs no test of its own; nor do infinities and NaNs, which fail the
// comparison.
template <int Units> inline constexpr bool kUsableUnits = Units >= 4 && (Units & (Units - 1)) == 0;

template <int Units> [[gnu::always_inline]] inline bool roundNear(double est, double& out) {
    static_assert(kUsableUnits<Units>);
    const double n = (est + kRounder) - kRounder;
    out = n;
    return 0.5 - std::fabs(est - n) > std::fabs(est) * (Units * kUnit);
}

// The same for both components: the mask tells where it could decide.
template <int Units> [[gnu::always_inline]] inline PairMask roundNear(Pair est, Pair& out) {
    static_assert(kUsableUnits<Units>);
    const Pair n = (est + kRounder) - kRounder;
    out = n;
    return 0.5 - abs(est - n) > abs(est) * (Units * kUnit);
}

// Whole numbers below 2^51 halved and rounded, ties to even: x / 2 is exact.
[[gnu::always_inline]] inline Pair halveCounts(Pair x) {
    return (x * 0.5 + kRounder) - kRounder;
}

// x / 3 rounded to a whole number, as an F4 count divided by the Integer 3 rounds:
// for a whole x < 2^51 the quotient is never a tie (2x is even, 3 (2k + 1) odd), so
// it lies at least 1/6 from one, far beyond the rounding error of the division.
[[gnu::always_inline]] inline double thirdOfCount(double x) {
    return (x / 3 + kRounder) - kRounder;
}

// round4(a * b) of F4 counts, a pair and one: a * b / 10000 rounded, ties to even.
// The product is a whole number n, so the candidate k taken from a double estimate
// (off by a few u at most) is checked exactly with the remainder n - 10000 k, which
// is exact below 2^53. A remainder of +-5000 is a true tie, settled by k's parity out of line.
// Declines a product of 2^53 or more, or a candidate more than one half off.
bool mulCountsAtTie(Pair a, double b, Pair& out);

[[gnu::always_inline]] inline bool mulCounts(Pair a, double b, Pair& out) {
    const Pair n = a * b;
    const Pair k = (n * 1e-4 + kRounder) - kRounder;
    out = k;
    // |r| + |n| 2^-40 < 5000 holds only for |n| < 2^53 (and then r is exact) and
    // |r| < 5000; it turns away a few more products of 2^40 or more.
    if (all(abs(n - k * 1e4) + abs(n) * 0x1p-40 < 5000))
        return true;
    return mulCountsAtTie(a, b, out);
}

// The square of the speed from its components in single precision: the x square in
// single precision, the y square in double (exact), their sum in double.
[[gnu::always_inline]] inline double speedSquare(float fx, float fy) {
    const float s1 = fx * fx;
    const double s2 = static_cast<double>(fy) * static_cast<double>(fy);
    return static_cast<double>(s1) + s2;
}

// The same from velocity counts, each count / 10000.0 (rounded to double) taken to
// single precision, as the tagged arithmetic does.
//
// The quotient comes from a multiplication: d = count * fl(1e-4) is within 2u + u^2
// of count / 10^4 and the double quotient q within u, so d and q are at most 3
// units in the last place of d apart. A float keeps the upper 24 bits of the
// significand and rounds on the lower 29: when those are more than 3 away from 0,
// from the half-way pattern 2^28 and from 2^29 (the next float up), d and q round
// to the same float. Otherwise (3 in 10^8) divide; so does 0, exact either way.
// The lower 28 bits of (lower 29 bits + 4) are below 8 just for those patterns,
// so their bits 3 to 27 (kLow) are all zero.
inline constexpr std::int64_t kLow = ((std::int64_t{1} << 28) - 1) & ~std::int64_t{7};

[[gnu::always_inline]] inline double speedSquareOfCounts(Pair counts) {
    typedef float FloatPair __attribute__((vector_size(8)));
    Pair d = counts * 1e-4;
    if (!all(((reinterpret_cast<PairMask>(d) + 4) & kLow) != 0))
        d = counts / 10000.0;
    const FloatPair f = __builtin_convertvector(d, FloatPair);
    return speedSquare(f[0], f[1]);
}

// k * x^E for -1 <= E <= 8, without the C library's pow.
//
// The tables split [1, 2^27) into cells, 128 to each power of two: x = 2^e * m with
// m in [1, 2), the cell's centre c = 1 + (i + 1/2) / 128, r = m / c - 1, and
// k x^E = (k (2^e)^E) * c^E * (1 + r)^E. The first two factors come from tables
// (pow of exact arguments, within one ulp: 2u each, and one more rounding for the
// factor k, given within u), the last from the binomial series cut after r^7.
// The power is taken from a given cell, the last step's, whose centre lies close
// to x and is found without looking at x; if |r| > 2^-7 there, from x's own cell
// (|r| <= 2^-8). So |r| <= 2^-7, and:
// - The coefficients C(E, j) do not grow beyond j = 4 (the ratio of neighbours is
//   |E - j| / (j + 1) < 1), |C(E, 4)| <= 70, and |C(E, j)| <= 1 for E < 0: the part
//   cut off is below 70 * 2^-56 / (1 - 2^-7) < 9u.
// - r is computed as x * (2^-e / c) - 1, two roundings off (the subtraction is
//   exact): by at most 2.02u, which moves (1 + r)^E by at most |E| * 2.04u <= 17u.
// - Evaluating the polynomial (each term beyond 1 is below 2^-4) adds less than 4u,
//   the two products of the factors 2u.
// In all the result is within 38u of k x^E.
class PowerTable {
public:
    PowerTable() = default;
    PowerTable(double k, double exponent);

    // The cell of x; for an x outside [1, 2^27) one that will not do.
    [[gnu::always_inline]] static unsigned cellOf(double x) {
        const auto cell =
            static_cast<unsigned>((std::bit_cast<std::uint64_t>(x) >> 45) - 1023 * 128);
        return x >= 1 && x < 0x1p27 ? cell : 0;
    }

    // k x^E from the cell given (the cell of a value close to x), or from x's own.
    [[gnu::always_inline]] bool power(double x, unsigned near, double& p) const {
        return powerFrom(x, near, p) || powerFrom(x, cellOf(x), p);
    }

    static constexpr int kErrorUnits = 38;

private:
    [[gnu::always_inline]] bool powerFrom(double x, unsigned cell, double& p) const;

    bool usable_ = false;
    double c_[8] = {};      // C(E, j)
    double scale_[27] = {}; // k (2^e)^E
    double centre_[128] = {};
};

// 2^-e / c for each e in 0 ... 26 and each centre c = 1 + (i + 1/2) / 128: the
// reciprocal rounded once (at compile time), the power of two exact.
inline constexpr std::array<double, 27 * 128> kReciprocals = [] {
    std::array<double, 27 * 128> t{};
    double scale = 1;
    for (std::size_t e = 0; e < 27; ++e, scale /= 2)
        for (std::size_t i = 0; i < 128; ++i)
            t[e * 128 + i] = 1.0 / (1.0 + (static_cast<double>(i) + 0.5) / 128) * scale;
    return t;
}();

inline bool PowerTable::powerFrom(double x, unsigned cell, double& p) const {
    const double r = x * kReciprocals[cell] - 1.0;
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double low = (1.0 + c_[1] * r) + r2 * (c_[2] + c_[3] * r);
    const double high = (c_[4] + c_[5] * r) + r2 * (c_[6] + c_[7] * r);
    p = (scale_[cell >> 7] * centre_[cell & 127]) * (low + r4 * high);
    return usable_ && std::fabs(r) <= 0x1p-7;
}

// 1 / sqrt(x) within 38u, for the main integration's 1 / v.
const PowerTable& inverseRoot();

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

    // near: a table cell of a speed close to w (PowerTable).
    [[gnu::always_inline]] bool retardationCount(double w, unsigned near, double& count) const {
        double p;
        if (ofSpeed_.power(w, near, p) && roundNear<kCountErrorUnits>(p, count))
            return true;
        return exactRetardationCount(w, count);
    }

    // The same for w = fl(sqrt(square)), from the square, which is known before its
    // root: w^M = square^(M/2) within M u <= 8u, so the estimate is within 49u of X.
    // near: a table cell of a square close to this one.
    [[gnu::always_inline]] bool retardationCountOfRoot(double square, unsigned near, double w,
                                                       double& count) const {
        double p;
        if (ofSquare_.power(square, near, p) && roundNear<kCountErrorUnits>(p, count))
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
