#pragma once
// The engine's tagged number: an Integer, a Double or an F4 (a fixed-point
// decimal held as a signed 64-bit count of 0.0001). Every +, -, * and / takes the
// kind of its result from the kinds of its operands, and the roundings that follow
// are part of the results, so they are exact: an F4 result is rounded once, half to
// even, from the exact value of the operation. Fast paths compute in double and
// fall back to 128-bit integer arithmetic when the double is too close to a
// rounding boundary to decide.
//
// A value type: no heap, no text. Text-holding variables live in the store
// (ShotStore.h) and become Doubles before they enter arithmetic.

#include <cmath>
#include <cstdint>
#include <limits>

enum class Kind : std::uint8_t { Integer, Double, F4 };

namespace f4detail {
using u128 = unsigned __int128;
inline constexpr std::int64_t kScale = 10000;
[[noreturn]] void throwOverflow();
[[noreturn]] void throwDivisionByZero();
[[noreturn]] void throwInvalid();

// Exact paths, in units of 0.0001.
std::int64_t mulDoubleExact(std::int64_t count, double d); // round4(count/1e4 * d)
std::int64_t divDoubleExact(std::int64_t count, double d); // round4(count/1e4 / d)
std::int64_t mulCountsExact(std::int64_t a, std::int64_t b);
std::int64_t divCountsExact(std::int64_t a, std::int64_t b);

// p approximates a real x that is one correctly rounded product or quotient away
// (|p - x| <= |p| * 2^-52). Sets out to x rounded half-even when p decides it.
[[gnu::always_inline]] inline bool roundFast(double p, std::int64_t& out) {
    const double a = std::fabs(p);
    if (!(a < 0x1p50))
        return false;
    // Adding and removing 1.5 * 2^52 rounds to the nearest integer (ties to even)
    // without a call to floor; the difference to p is exact.
    constexpr double kMagic = 0x1.8p52;
    const double nearest = (p + kMagic) - kMagic;
    const double offset = std::fabs(p - nearest);
    if (std::fabs(offset - 0.5) <= a * 0x1p-52 + 0x1p-60)
        return false;
    out = static_cast<std::int64_t>(nearest);
    return true;
}

inline constexpr std::int64_t kExactDoubleInt = std::int64_t{1} << 53;

[[gnu::always_inline]] inline std::int64_t mulDouble(std::int64_t count, double d) {
    std::int64_t out;
    if (count > -kExactDoubleInt && count < kExactDoubleInt &&
        roundFast(static_cast<double>(count) * d, out))
        return out;
    return mulDoubleExact(count, d);
}

[[gnu::always_inline]] inline std::int64_t divDouble(std::int64_t count, double d) {
    if (d == 0.0)
        throwDivisionByZero();
    std::int64_t out;
    if (count > -kExactDoubleInt && count < kExactDoubleInt &&
        roundFast(static_cast<double>(count) / d, out))
        return out;
    return divDoubleExact(count, d);
}

// Round half even of n / d for d > 0.
inline std::int64_t roundDiv(std::int64_t n, std::int64_t d) {
    std::int64_t q = n / d;
    const std::int64_t r = n % d;
    const std::uint64_t twice = 2 * static_cast<std::uint64_t>(r < 0 ? -r : r);
    const std::uint64_t ud = static_cast<std::uint64_t>(d);
    if (twice > ud || (twice == ud && (q & 1)))
        q += n < 0 ? -1 : 1;
    return q;
}

inline std::int64_t fromDouble(double d) {
    return mulDouble(kScale, d);
}

inline std::int64_t fromInt(std::int32_t i) {
    return std::int64_t{i} * kScale;
}

inline std::int64_t mulCounts(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lim = std::int64_t{1} << 31;
    if (a > -lim && a < lim && b > -lim && b < lim)
        return roundDiv(a * b, kScale);
    return mulCountsExact(a, b);
}

inline std::int64_t divCounts(std::int64_t a, std::int64_t b) {
    if (b == 0)
        throwDivisionByZero();
    constexpr std::int64_t lim = std::int64_t{1} << 48;
    if (a > -lim && a < lim)
        return roundDiv(b < 0 ? -a * kScale : a * kScale, b < 0 ? -b : b);
    return divCountsExact(a, b);
}

inline std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throwOverflow();
    return r;
}

inline std::int64_t sub(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throwOverflow();
    return r;
}

inline double checked(double d) {
    if (!std::isfinite(d))
        throwOverflow();
    return d;
}

inline std::int32_t checkedInt(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throwOverflow();
    return static_cast<std::int32_t>(v);
}
} // namespace f4detail

class Number {
public:
    constexpr Number() : kind_(Kind::Integer), i_(0) {}

    static constexpr Number integer(std::int32_t i) { return Number(Kind::Integer, i); }
    static constexpr Number dbl(double d) { return Number(d); }
    static constexpr Number fromCount(std::int64_t count) { return Number(count); }
    // An F4 rounded (half to even) from the exact binary value of d.
    static Number f4(double d) { return Number(f4detail::fromDouble(f4detail::checked(d))); }
    // An F4 constant written as a decimal literal with at most four places.
    static consteval Number f4Literal(double d) {
        return Number(static_cast<std::int64_t>(d * 10000.0 + (d < 0 ? -0.5 : 0.5)));
    }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isF4() const { return kind_ == Kind::F4; }
    constexpr std::int32_t intValue() const { return i_; }
    constexpr double doubleValue() const { return d_; }
    constexpr std::int64_t count() const { return c_; }

    // The numeric value as a double (an F4 divided exactly once).
    double toDouble() const {
        switch (kind_) {
        case Kind::Integer:
            return i_;
        case Kind::Double:
            return d_;
        case Kind::F4:
            return static_cast<double>(c_) / 10000.0;
        }
        return 0;
    }
    // The value as an F4 count: exact for Integers and F4, round4 for Doubles.
    std::int64_t toCount() const {
        switch (kind_) {
        case Kind::Integer:
            return f4detail::fromInt(i_);
        case Kind::Double:
            return f4detail::fromDouble(f4detail::checked(d_));
        case Kind::F4:
            return c_;
        }
        return 0;
    }
    // A whole number as an assignment to an integer variable makes it: rounded half to even.
    std::int32_t toInt() const;

    // Bitwise identity of kind and value (used to key memos, not for arithmetic).
    bool sameAs(const Number& o) const;

    friend Number operator+(Number a, Number b);
    friend Number operator-(Number a, Number b);
    friend Number operator*(Number a, Number b);
    friend Number operator/(Number a, Number b);
    friend Number operator-(Number a);
    friend bool operator==(Number a, Number b) { return compare(a, b) == 0; }
    friend bool operator<(Number a, Number b) { return compare(a, b) < 0; }
    friend bool operator<=(Number a, Number b) { return compare(a, b) <= 0; }
    friend bool operator>(Number a, Number b) { return compare(a, b) > 0; }
    friend bool operator>=(Number a, Number b) { return compare(a, b) >= 0; }

    // -1, 0, 1; with an F4 side both sides are rounded to F4 first.
    static int compare(Number a, Number b) {
        if (a.kind_ == Kind::F4 || b.kind_ == Kind::F4) {
            const std::int64_t x = a.toCount(), y = b.toCount();
            return (x > y) - (x < y);
        }
        if (a.kind_ == Kind::Integer && b.kind_ == Kind::Integer)
            return (a.i_ > b.i_) - (a.i_ < b.i_);
        const double x = a.toDouble(), y = b.toDouble();
        if (std::isnan(x) || std::isnan(y))
            f4detail::throwInvalid();
        return (x > y) - (x < y);
    }

private:
    constexpr Number(Kind k, std::int32_t i) : kind_(k), i_(i) {}
    constexpr explicit Number(double d) : kind_(Kind::Double), d_(d) {}
    constexpr explicit Number(std::int64_t c) : kind_(Kind::F4), c_(c) {}

    Kind kind_;
    union {
        std::int32_t i_;
        double d_;
        std::int64_t c_;
    };
};

constexpr Number I(std::int32_t i) {
    return Number::integer(i);
}
constexpr Number D(double d) {
    return Number::dbl(d);
}

[[gnu::always_inline]] inline Number operator+(Number a, Number b) {
    using namespace f4detail;
    if (a.kind_ == Kind::F4 || b.kind_ == Kind::F4)
        return Number::fromCount(add(a.toCount(), b.toCount()));
    if (a.kind_ == Kind::Integer && b.kind_ == Kind::Integer)
        return Number::integer(checkedInt(std::int64_t{a.i_} + b.i_));
    return Number::dbl(checked(a.toDouble() + b.toDouble()));
}

[[gnu::always_inline]] inline Number operator-(Number a, Number b) {
    using namespace f4detail;
    if (a.kind_ == Kind::F4 || b.kind_ == Kind::F4)
        return Number::fromCount(sub(a.toCount(), b.toCount()));
    if (a.kind_ == Kind::Integer && b.kind_ == Kind::Integer)
        return Number::integer(checkedInt(std::int64_t{a.i_} - b.i_));
    return Number::dbl(checked(a.toDouble() - b.toDouble()));
}

[[gnu::always_inline]] inline Number operator-(Number a) {
    using namespace f4detail;
    switch (a.kind_) {
    case Kind::Integer:
        return Number::integer(checkedInt(-std::int64_t{a.i_}));
    case Kind::Double:
        return Number::dbl(-a.d_);
    case Kind::F4:
        return Number::fromCount(sub(0, a.c_));
    }
    return a;
}

[[gnu::always_inline]] inline Number operator*(Number a, Number b) {
    using namespace f4detail;
    if (a.kind_ == Kind::F4 || b.kind_ == Kind::F4) {
        if (a.kind_ != Kind::F4)
            std::swap(a, b);
        switch (b.kind_) {
        case Kind::F4:
            return Number::fromCount(mulCounts(a.c_, b.c_));
        case Kind::Integer: {
            std::int64_t r;
            if (__builtin_mul_overflow(a.c_, std::int64_t{b.i_}, &r))
                throwOverflow();
            return Number::fromCount(r);
        }
        case Kind::Double:
            return Number::fromCount(mulDouble(a.c_, checked(b.d_)));
        }
    }
    if (a.kind_ == Kind::Integer && b.kind_ == Kind::Integer)
        return Number::integer(checkedInt(std::int64_t{a.i_} * b.i_));
    return Number::dbl(checked(a.toDouble() * b.toDouble()));
}

[[gnu::always_inline]] inline Number operator/(Number a, Number b) {
    using namespace f4detail;
    if (a.kind_ == Kind::F4) {
        switch (b.kind_) {
        case Kind::F4:
            return Number::fromCount(divCounts(a.c_, b.c_));
        case Kind::Integer:
            if (b.i_ == 0)
                throwDivisionByZero();
            return Number::fromCount(
                roundDiv(b.i_ < 0 ? -a.c_ : a.c_, b.i_ < 0 ? -std::int64_t{b.i_} : b.i_));
        case Kind::Double:
            return Number::fromCount(divDouble(a.c_, checked(b.d_)));
        }
    }
    if (b.kind_ == Kind::F4) {
        // The dividend is rounded to four places; the quotient stays a Double.
        if (b.c_ == 0)
            throwDivisionByZero();
        return Number::dbl(checked(static_cast<double>(a.toCount()) / static_cast<double>(b.c_)));
    }
    const double divisor = b.toDouble();
    if (divisor == 0.0)
        throwDivisionByZero();
    return Number::dbl(checked(a.toDouble() / divisor));
}
