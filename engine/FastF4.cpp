/*
 * Holds the out-of-line parts of the fast rounding helpers: the exact tie check for count
 * products, the power tables' coefficients and per-cell factors, each drag band's two tables, and
 * per-drag-table band powers built on first use and looked up by code. One static set of counters
 * records how the raw loops went.
 */
#include "FastF4.h"

#include "Number.h"

#include <utility>
#include <vector>

namespace fastf4 {

// Checks each lane's candidate k against the exact product n. For n = 25000, an estimate of k = 3
// gives r = -5000, and 3 is odd, so k becomes 2; k = 2 gives r = 5000 and stays.
bool mulCountsAtTie(Pair a, double b, Pair& out) {
    for (int i = 0; i < 2; ++i) {
        const double n = a[i] * b;
        if (!(std::fabs(n) < 0x1p53))
            return false;
        const double k = out[i];
        const double r = n - k * 1e4;
        if (std::fabs(r) > 5000)
            return false;
        // At a tie the even one of k and its neighbour on r's side.
        if (std::fabs(r) == 5000 && static_cast<std::int64_t>(k) % 2 != 0)
            out[i] = r > 0 ? k + 1 : k - 1;
    }
    return true;
}

PowerTable::PowerTable(double k, double exponent) {
    // The error bound holds for exponents in [-1, 8]; the drag bands have 1.1 to 7.92.
    usable_ = exponent >= -1 && exponent <= 8;
    // c_ holds C(E, j) by the recurrence C(E, j+1) = C(E, j)(E - j)/(j + 1), kept in long double.
    // For E = -0.5 this gives 1, -0.5, 0.375.
    long double c = 1;
    for (std::size_t j = 0; j < 8; ++j) {
        c_[j] = static_cast<double>(c);
        c = c * (static_cast<long double>(exponent) - j) / (j + 1);
    }
    for (int e = 0; e < 27; ++e)
        scale_[e] = k * std::pow(std::ldexp(1.0, e), exponent);
    for (int i = 0; i < 128; ++i)
        centre_[i] = std::pow(1.0 + (i + 0.5) / 128, exponent);
}

BandPower::BandPower(const DragBand& band)
    : a_(band.a), m_(band.m), ofSpeed_(band.a * 1e4, band.m), ofSquare_(band.a * 1e4, band.m / 2) {}

bool BandPower::exactRetardationCount(double w, double& count) const {
    const double product = a_ * std::pow(w, m_);
    // Declines a count that would reach kCountLimit; only retardations this answers add to
    // powFallbacks.
    if (!(std::fabs(product) < kCountLimit / 1e4))
        return false;
    ++counts().powFallbacks;
    count = static_cast<double>(f4detail::mulDouble(f4detail::kScale, product));
    return true;
}

const PowerTable& inverseRoot() {
    static const PowerTable table(1, -0.5);
    return table;
}

namespace {

// The powers of one drag table, built at its first fast flight (310 calls of pow a
// band).
template <std::size_t Index> std::span<const BandPower> powersOf() {
    static const std::vector<BandPower> powers = [] {
        std::vector<BandPower> p;
        for (const DragBand& band : dragBands(kDragTables[Index].code))
            p.emplace_back(band);
        return p;
    }();
    return powers;
}

template <std::size_t... Index> constexpr auto powersOfEach(std::index_sequence<Index...>) {
    return std::array<std::span<const BandPower> (*)(), sizeof...(Index)>{&powersOf<Index>...};
}

} // namespace

std::span<const BandPower> bandPowers(std::int32_t code) {
    // Holds one builder per drag table, so a table's powers are built only when a flight first
    // uses its code. An unknown code gets an empty span.
    static constexpr auto kPowers = powersOfEach(std::make_index_sequence<kDragTables.size()>{});
    const int index = dragTableIndexOfCode(code);
    if (index < 0)
        return {};
    return kPowers[static_cast<std::size_t>(index)]();
}

Counts& counts() {
    static Counts c;
    return c;
}

} // namespace fastf4
