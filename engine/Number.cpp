/*
 * Out-of-line halves of the F4 arithmetic: the exact 128-bit paths that Number.h's inline fast
 * paths fall back to, the throw helpers they share, and Number::toInt and sameAs. Each exact path
 * splits its operands into unsigned magnitudes and a sign, computes the product or quotient
 * exactly in unsigned __int128, rounds once half to even, and reattaches the sign in withSign.
 */
#include "Number.h"

#include "Errors.h"

#include <bit>
#include <cstring>

namespace f4detail {
namespace {

// Significant bits of v, 0 for 0; 5 gives 3, 2^64 gives 65.
int bitLength(u128 v) {
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    if (hi)
        return 128 - std::countl_zero(hi);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

u128 magnitude(std::int64_t v) {
    const auto bits = static_cast<std::uint64_t>(v);
    // Negated as unsigned, so INT64_MIN gives 2^63 with no signed overflow.
    return u128(v < 0 ? std::uint64_t{0} - bits : bits);
}

std::int64_t withSign(bool negative, u128 mag) {
    // Any magnitude above 2^63 - 1 throws, 2^63 included.
    if (mag > u128(std::numeric_limits<std::int64_t>::max()))
        throwOverflow();
    const auto v = static_cast<std::int64_t>(mag);
    return negative ? -v : v;
}

// n / d rounded half to even, d > 0.
u128 roundDivU(u128 n, u128 d) {
    u128 q = n / d;
    const u128 r = n - q * d;
    const u128 rest = d - r;
    // Comparing r with d - r needs no 2r; 25/10 leaves q 2, r 5, rest 5 and stays at the even 2,
    // while 35/10 rounds 3 up to 4.
    if (r > rest || (r == rest && (q & 1)))
        ++q;
    return q;
}

// n / 2^k rounded half to even.
u128 roundShiftU(u128 n, int k) {
    if (k <= 0)
        return n;
    if (k >= 128)
        return 0;
    u128 q = n >> k;
    const u128 r = n & ((u128(1) << k) - 1);
    const u128 half = u128(1) << (k - 1);
    // For 6 >> 2: q is 1, r is 2 and equals half, q is odd, so the result is 2.
    if (r > half || (r == half && (q & 1)))
        ++q;
    return q;
}

// |d| = mantissa * 2^exponent with an integer mantissa below 2^53.
void decompose(double d, std::uint64_t& mantissa, int& exponent) {
    int e = 0;
    const double fr = std::frexp(std::fabs(d), &e);
    // frexp gives a fraction in [0.5, 1), so times 2^53 it is an exact integer; 0.5 gives 2^52
    // with exponent -53.
    mantissa = static_cast<std::uint64_t>(std::ldexp(fr, 53));
    exponent = e - 53;
}

} // namespace

void throwOverflow() {
    throw NumberError(NumberError::Reason::Overflow);
}
void throwDivisionByZero() {
    throw NumberError(NumberError::Reason::DivisionByZero);
}
void throwInvalid() {
    throw NumberError(NumberError::Reason::InvalidOperation);
}

std::int64_t mulDoubleExact(std::int64_t count, double d) {
    if (!std::isfinite(d))
        throwOverflow();
    if (count == 0 || d == 0.0)
        return 0;
    std::uint64_t m;
    int e;
    decompose(d, m, e);
    const u128 n = magnitude(count) * m; // below 2^117
    const bool negative = (count < 0) != (d < 0);
    if (e >= 0) {
        // The shifted value stays below 2^63 only when it has at most 63 bits.
        if (bitLength(n) + e > 63)
            throwOverflow();
        return withSign(negative, n << e);
    }
    return withSign(negative, roundShiftU(n, -e));
}

std::int64_t divDoubleExact(std::int64_t count, double d) {
    if (!std::isfinite(d))
        throwOverflow();
    if (d == 0.0)
        throwDivisionByZero();
    if (count == 0)
        return 0;
    std::uint64_t m;
    int e;
    decompose(d, m, e);
    const bool negative = (count < 0) != (d < 0);
    const u128 n = magnitude(count);
    if (e <= 0) {
        // count / (m * 2^e) = (count * 2^-e) / m
        if (bitLength(n) - e > 127)
            throwOverflow(); // the quotient is at least 2^73
        return withSign(negative, roundDivU(n << -e, m));
    }
    if (bitLength(m) + e > 126)
        return 0; // the divisor exceeds twice any count
    return withSign(negative, roundDivU(n, u128(m) << e));
}

std::int64_t mulCountsExact(std::int64_t a, std::int64_t b) {
    const u128 n = magnitude(a) * magnitude(b);
    return withSign((a < 0) != (b < 0), roundDivU(n, kScale));
}

std::int64_t divCountsExact(std::int64_t a, std::int64_t b) {
    if (b == 0)
        throwDivisionByZero();
    const u128 n = magnitude(a) * u128(kScale);
    return withSign((a < 0) != (b < 0), roundDivU(n, magnitude(b)));
}

} // namespace f4detail

std::int32_t Number::toInt() const {
    switch (kind_) {
    case Kind::Integer:
        return i_;
    case Kind::Double: {
        // Compared as a double before any cast: a value beyond the 64-bit range (or
        // NaN) has no integer to become, and casting it would be undefined.
        const double rounded = std::nearbyint(d_);
        // nearbyint uses the current rounding mode, half to even by default, so 2.5 gives 2.
        if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
              rounded <= std::numeric_limits<std::int32_t>::max()))
            f4detail::throwOverflow();
        return static_cast<std::int32_t>(rounded);
    }
    case Kind::F4:
        // A count of 25000 (2.5) gives 2 and 35000 gives 4 before the int32 check.
        return f4detail::checkedInt(f4detail::roundDiv(c_, f4detail::kScale));
    }
    return 0;
}

bool Number::sameAs(const Number& o) const {
    if (kind_ != o.kind_)
        return false;
    switch (kind_) {
    case Kind::Integer:
        return i_ == o.i_;
    case Kind::Double:
        // Bytes, not ==, so 0.0 and -0.0 differ and a NaN matches its own bit pattern.
        return std::memcmp(&d_, &o.d_, sizeof d_) == 0;
    case Kind::F4:
        return c_ == o.c_;
    }
    return false;
}
