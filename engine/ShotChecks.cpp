#include "ShotChecks.h"

#include "ShotStore.h"

namespace {

using R = BallisticsError::Reason;

struct InputCheck {
    ShotInputRange range;
    double (*value)(const ShotStore&);
};

// The muzzle velocity has no upper limit: a shot too fast for the drag bands and
// the time step ends as out of range by itself. A bullet weight of 0 only gives no
// energy; the coefficient is checked again once the air has corrected it. The target and zero
// ranges are bounded far beyond the windows' 2500, where the flight's own caps end a shot.
// Temperature, pressure and humidity are bounded together: at 160 F, full humidity
// and 5 In Hg the vapour term still stays below the pressure, and the altitude
// polynomial stays positive up to 40000 ft.
constexpr InputCheck kChecks[] = {
    {{R::MuzzleVelocity, 0, kNoUpperLimit, true},
     [](const ShotStore& s) { return 1.0 * s.iMuzzleVelocity; }},
    {{R::BallisticCoeff, 0, 10, true},
     [](const ShotStore& s) { return s.vBallisticCoefficient.num().toDouble(); }},
    {{R::BulletWeight, 0, 100000}, [](const ShotStore& s) { return 1.0 * s.iBulletWeight; }},
    {{R::SightHeight, -100, 100},
     [](const ShotStore& s) { return s.vSightHeight.num().toDouble(); }},
    {{R::FiringAngle, -90, 90}, [](const ShotStore& s) { return 1.0 * s.iFiringAngle; }},
    {{R::TargetRange, 0, 100000}, [](const ShotStore& s) { return 1.0 * s.iTargetRange; }},
    {{R::ZeroRange, 1, 100000}, [](const ShotStore& s) { return 1.0 * s.iZeroRange; }},
    {{R::RangeUnitFactor, 0.1, 10},
     [](const ShotStore& s) { return s.vRangeUnitFactor.num().toDouble(); }},
    {{R::Temperature, -100, 160},
     [](const ShotStore& s) { return s.vTemperature.num().toDouble(); }},
    {{R::Altitude, -5000, 40000}, [](const ShotStore& s) { return s.vAltitude.num().toDouble(); }},
    {{R::Pressure, 5, 40}, [](const ShotStore& s) { return s.vPressure.num().toDouble(); }},
    {{R::Humidity, 0, 100}, [](const ShotStore& s) { return s.vHumidity.num().toDouble(); }},
    {{R::WindSpeed, 0, 200}, [](const ShotStore& s) { return s.vWindSpeed.num().toDouble(); }},
    {{R::WindDirection, -360, 360}, [](const ShotStore& s) { return 1.0 * s.iWindDirection; }},
    {{R::TargetSpeed, -100000, 100000},
     [](const ShotStore& s) { return s.vTargetSpeed.num().toDouble(); }},
};

constexpr auto kRanges = [] {
    std::array<ShotInputRange, std::size(kChecks)> ranges{};
    for (std::size_t i = 0; i < ranges.size(); ++i)
        ranges[i] = kChecks[i].range;
    return ranges;
}();

} // namespace

std::span<const ShotInputRange> shotInputRanges() {
    return kRanges;
}

const ShotInputRange* shotInputRange(BallisticsError::Reason reason) {
    for (const ShotInputRange& range : kRanges)
        if (range.input == reason)
            return &range;
    return nullptr;
}

void checkShotInputs(const ShotStore& store) {
    for (const InputCheck& check : kChecks) {
        const double v = check.value(store);
        // Written so that NaN fails too.
        const bool aboveLow = check.range.aboveLow ? v > check.range.low : v >= check.range.low;
        if (!(aboveLow && v <= check.range.high))
            throw BallisticsError(check.range.input);
    }
}
