#include "OptimumSearch.h"

#include "ShotStore.h"
#include "TextNumber.h"

namespace {

// Both searches end here, in the display unit.
constexpr std::int32_t kRangeLimit = 500;
constexpr std::int32_t kRiseStep = 5;

Number absolute(Number value) {
    return value < I(0) ? -value : value;
}

// The bullet's rise above the line of sight, in inches, from the time of flight; each
// product is rounded to four places.
Number riseAfterRun() {
    const ShotStore& st = store();
    const Number time = st.vTimeOfFlight.num();
    return Number::f4Literal(48.6) * (time * time) - Number::f4Literal(0.4) * st.vSightHeight.num();
}

// The last range of 0, 5 ... 495 whose rise stays below the half zone. Only the first
// run zeroes (at the store's zero range); the later ones keep its angle.
std::optional<std::int32_t> riseSearch(Number halfZone, const EngineRun& run) {
    ShotStore& st = store();
    std::optional<std::int32_t> lastBelow;
    st.iTargetRange = 0;
    st.vZeroAngle = I(0);
    while (st.iTargetRange < kRangeLimit) {
        run();
        if (riseAfterRun() >= halfZone)
            break;
        lastBelow = st.iTargetRange;
        st.iTargetRange += kRiseStep;
    }
    return lastBelow;
}

QString sightInHeight(std::int32_t targetRange, std::int32_t zeroRange, std::int32_t muzzleVelocity,
                      const EngineRun& run) {
    ShotStore& st = store();
    st.iMuzzleVelocity = muzzleVelocity;
    st.iTargetRange = targetRange;
    st.iZeroRange = zeroRange;
    st.vZeroAngle = I(0);
    run();
    st.vBulletPath = Tagged::text(textnum::format(st.vBulletPath.num(), textnum::Pattern::Fixed2));
    return st.vBulletPath.str();
}

// The first range from the zero range on whose path is at least the half zone away
// from the line of sight, or the limit. Only the first run zeroes.
std::int32_t pointBlankSearch(std::int32_t zeroRange, Number halfZone, const EngineRun& run) {
    ShotStore& st = store();
    st.iTargetRange = zeroRange;
    st.vZeroAngle = I(0);
    for (;;) {
        run();
        if (absolute(st.vBulletPath.num()) >= halfZone)
            break;
        if (++st.iTargetRange >= kRangeLimit)
            break;
    }
    return st.iTargetRange;
}

QString whole(std::int32_t value) {
    return textnum::toText(I(value));
}

} // namespace

std::optional<OptimumSettings> findOptimumSettings(std::int32_t initialTargetRange,
                                                   std::int32_t muzzleVelocity,
                                                   const EngineRun& run) {
    ShotStore& st = store();
    const Number halfZone = st.vVitalZone.num() / I(2);
    // A zero range of 0 is no zero range: the main window refuses it and the engine
    // cannot zero there.
    const std::optional<std::int32_t> zeroRange = riseSearch(halfZone, run);
    if (!zeroRange || *zeroRange <= 0) {
        st.iTargetRange = 0;
        return std::nullopt;
    }

    OptimumSettings settings;
    settings.maxOrdDistance = *zeroRange;
    settings.initialTargetRange = initialTargetRange;
    settings.sightIn = sightInHeight(initialTargetRange, *zeroRange, muzzleVelocity, run);
    settings.pointBlankRange = pointBlankSearch(*zeroRange, halfZone, run);
    st.iTargetRange = 0;
    return settings;
}

QString optimumOutputText(const OptimumSettings& settings, const QString& unitName) {
    return settings.sightIn + QStringLiteral(" Inches high at ") +
           whole(settings.initialTargetRange) + u' ' + unitName + QStringLiteral(" for a ") +
           whole(settings.maxOrdDistance) + u' ' + unitName + QStringLiteral(" Zero.\r\n") +
           QStringLiteral(" Point blank range is at ") + whole(settings.pointBlankRange) + u' ' +
           unitName;
}

QString optimumSightsSentence(const QString& vitalZoneText, const OptimumSettings& settings,
                              const QString& unitName) {
    return QStringLiteral("Target/Vital Zone: ") + vitalZoneText +
           QStringLiteral(" inches - Set Sights To Shoot ") + settings.sightIn +
           QStringLiteral(" Inches High At ") + whole(settings.initialTargetRange) + u' ' +
           unitName + QStringLiteral(" For A ") + whole(settings.maxOrdDistance) + u' ' + unitName +
           QStringLiteral(" Zero.");
}

QString optimumPBRSentence(const OptimumSettings& settings, const QString& unitName) {
    return QStringLiteral("Point Blank Range Is At ") + whole(settings.pointBlankRange) + u' ' +
           unitName;
}
