#include "FastF4.h"

#include "Number.h"

#include <array>
#include <vector>

namespace fastf4 {

PowerTable::PowerTable(double k, double exponent) {
    // The error bound holds for exponents in (0, 8]; the drag bands have 1.1 to 7.92.
    usable_ = exponent > 0 && exponent <= 8;
    long double c = 1;
    for (std::size_t j = 0; j < 8; ++j) {
        c_[j] = static_cast<double>(c);
        c = c * (static_cast<long double>(exponent) - j) / (j + 1);
    }
    for (int e = 0; e < 27; ++e)
        scale_[e] = k * std::pow(std::ldexp(1.0, e), exponent);
    for (int i = 0; i < 64; ++i)
        centre_[i] = std::pow(1.0 + (i + 0.5) / 64, exponent);
}

BandPower::BandPower(const DragBand& band)
    : a_(band.a), m_(band.m), ofSpeed_(band.a * 1e4, band.m), ofSquare_(band.a * 1e4, band.m / 2) {}

bool BandPower::exactRetardationCount(double w, double& count) const {
    const double product = a_ * std::pow(w, m_);
    if (!(std::fabs(product) < kCountLimit / 1e4))
        return false;
    ++counts().powFallbacks;
    count = static_cast<double>(f4detail::mulDouble(f4detail::kScale, product));
    return true;
}

std::span<const BandPower> bandPowers(std::int32_t code) {
    // Built once, at the first fast flight: 14,000 calls of pow.
    static const auto tables = [] {
        std::array<std::vector<BandPower>, 9> t;
        for (std::int32_t c = 0; c < 9; ++c)
            for (const DragBand& band : dragBands(c))
                t[static_cast<std::size_t>(c)].emplace_back(band);
        return t;
    }();
    if (code < 0 || code >= 9)
        return {};
    return tables[static_cast<std::size_t>(code)];
}

Counts& counts() {
    static Counts c;
    return c;
}

} // namespace fastf4
