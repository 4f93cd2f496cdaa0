#include "VelocitySearches.h"

#include "Errors.h"
#include "ShotStore.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// One engine run with a fresh zero search. False when the bullet cannot get to the
// ranges with these inputs: for a search that is a trial that falls short, not an
// error of the search. Any other failure of the engine ends the search.
bool runReaches(const EngineCall& engine, Number zeroAngle) {
    store().vZeroAngle = zeroAngle;
    try {
        engine();
    } catch (const BallisticsError& e) {
        if (e.reason() == BallisticsError::Reason::ZeroOutOfRange ||
            e.reason() == BallisticsError::Reason::TargetOutOfRange)
            return false;
        throw;
    }
    return true;
}

// The trial coefficients of the BC search, in thousandths, each run at most once.
class BCTrials {
public:
    BCTrials(const EngineCall& engine, std::int32_t velocity1, std::int32_t velocity2)
        : engine_(engine), v1_(velocity1), v2_(velocity2) {}

    // The speed at the distance exceeds V2.
    bool exceeds(int thousandths) {
        const Trial& t = at(thousandths);
        return t.reached && t.speed > I(v2_);
    }
    // Stepping down from a coefficient whose speed exceeds V2 goes on past this one: the
    // bullet gets there, at no less than V2 and not at 0.
    bool keepsDescending(int thousandths) {
        const Trial& t = at(thousandths);
        return t.reached && !(t.speed < I(v2_)) && !(t.speed == I(0));
    }
    // The step down ends here with this coefficient as its result.
    bool isResult(int thousandths) {
        const Trial& t = at(thousandths);
        return t.reached && t.speed < I(v2_);
    }

    // Where between `low` (short of V2) and `high` (at or above it) the speed meets V2,
    // by false position on 1 / ln(V1 / speed): the speed decays about exponentially
    // with the distance over the coefficient, so that quantity grows almost in
    // proportion to the coefficient. The weights damp an end that has stayed put.
    std::optional<int> guess(int low, int high, double lowWeight, double highWeight) {
        if (!(v2_ > 0 && v2_ < v1_))
            return std::nullopt;
        const std::optional<double> atLow = level(low);
        const std::optional<double> atHigh = level(high);
        if (!atLow || !atHigh)
            return std::nullopt;
        const double target = 1 / std::log(double(v1_) / v2_);
        const double fLow = (*atLow - target) * lowWeight;
        const double fHigh = (*atHigh - target) * highWeight;
        if (!(fHigh > fLow))
            return std::nullopt;
        const double at = low + (high - low) * (-fLow / (fHigh - fLow));
        if (!std::isfinite(at))
            return std::nullopt;
        return static_cast<int>(std::clamp(std::lround(at), long{low} + 1, long{high} - 1));
    }

private:
    struct Trial {
        bool reached = false;
        Number speed;
    };

    const Trial& at(int thousandths) {
        auto [it, inserted] = trials_.try_emplace(thousandths);
        if (inserted) {
            ShotStore& st = store();
            st.vBallisticCoefficient = Number::fromCount(10 * std::int64_t{thousandths});
            it->second.reached = runReaches(engine_, I(0));
            if (it->second.reached)
                it->second.speed = st.vVelocityAtRange.num();
        }
        return it->second;
    }

    // 1 / ln(V1 / speed); 0 for a coefficient of 0 or a bullet that does not get there,
    // whose speed there counts as none. Nothing for a speed of V1 or more.
    std::optional<double> level(int thousandths) {
        if (thousandths == 0)
            return 0.0;
        const Trial& t = at(thousandths);
        const double speed = t.reached ? t.speed.toDouble() : 0;
        if (!(speed > 0))
            return 0.0;
        if (!(speed < v1_))
            return std::nullopt;
        return 1 / std::log(v1_ / speed);
    }

    const EngineCall& engine_;
    std::int32_t v1_;
    std::int32_t v2_;
    std::map<int, Trial> trials_;
};

} // namespace

BorrowedRanges::BorrowedRanges() {
    ShotStore& st = store();
    st.iSavedTargetRange = st.iTargetRange;
    st.iSavedZeroRange = st.iZeroRange;
}

BorrowedRanges::~BorrowedRanges() {
    ShotStore& st = store();
    st.iTargetRange = st.iSavedTargetRange;
    st.iZeroRange = st.iSavedZeroRange;
}

std::optional<Number> findBCFromVelocities(const BCSearch& search, const EngineCall& engine) {
    BorrowedRanges ranges;
    ShotStore& st = store();
    st.iZeroRange = search.distance;
    st.iTargetRange = 0;
    st.iMuzzleVelocity = search.velocity1;
    st.iBulletWeight = search.bulletWeight;
    if (search.dragFunction)
        st.iDragFunction = *search.dragFunction;
    // The velocities are taken as measured on a standard day without wind.
    st.vAltitude = I(0);
    st.vTemperature = I(59);
    st.vPressure = Number::f4Literal(29.92);
    st.vHumidity = I(0);
    st.vWindSpeed = I(0);
    st.iWindDirection = 0;

    // Stepping up by 0.01 from 0.01 to the first coefficient whose speed at the distance
    // exceeds V2 (none up to 1.49: no result), then down by 0.001 to the first whose
    // speed falls below V2 (no result when the bullet no longer gets there, or before a
    // coefficient of 0), ends, since the speed grows with the coefficient, just under
    // the smallest thousandth at which the speed reaches V2. That one is found here by
    // narrowing a bracket: at 1500 yards every run is a zero search over 4500 feet, and
    // the bracket takes about five runs where the steps take up to 160.
    BCTrials trials(engine, search.velocity1, search.velocity2);
    if (!trials.exceeds(1490))
        return std::nullopt;

    int low = 0; // the step down would end here; 0 is never run
    int high = 1490;
    double lowWeight = 1;
    double highWeight = 1;
    int lastMoved = 0;
    int slowSteps = 0;
    while (high - low > 1) {
        const int width = high - low;
        int probe = low + width / 2;
        // False position, halving instead when it has narrowed the bracket slowly.
        if (slowSteps < 3 || width <= 4) {
            if (const std::optional<int> g = trials.guess(low, high, lowWeight, highWeight))
                probe = *g;
        } else {
            slowSteps = 0;
        }
        if (trials.keepsDescending(probe)) {
            high = probe;
            lowWeight = lastMoved > 0 ? lowWeight / 2 : 1;
            highWeight = 1;
            lastMoved = 1;
        } else {
            low = probe;
            highWeight = lastMoved < 0 ? highWeight / 2 : 1;
            lowWeight = 1;
            lastMoved = -1;
        }
        slowSteps = 2 * (high - low) > width ? slowSteps + 1 : 0;
    }
    if (low == 0 || !trials.isResult(low))
        return std::nullopt;
    st.vBallisticCoefficient = Number::fromCount(10 * std::int64_t{low});
    return st.vBallisticCoefficient.num();
}

std::optional<std::int32_t> findMVFromDrop(const DropSearch& search, const EngineCall& engine) {
    // The path is compared with the drop as an F4: a drop beyond that range (1e308)
    // is one no path ever matches, and the comparison itself would overflow.
    try {
        (void)D(search.drop).toCount();
    } catch (const NumberError&) {
        return std::nullopt;
    }
    BorrowedRanges ranges;
    ShotStore& st = store();
    st.iZeroRange = search.zeroRange;
    st.iTargetRange = search.targetRange;
    st.vBallisticCoefficient = Tagged::text(search.coefficientText);
    const Number drop = D(search.drop);

    // The path at the target range for the current velocity; nothing when the bullet
    // does not get there.
    auto path = [&]() -> std::optional<Number> {
        if (!runReaches(engine, Number::fromCount(0)))
            return std::nullopt;
        return st.vBulletPath.num();
    };

    st.iMuzzleVelocity = 500;
    for (;;) {
        const std::optional<Number> p = path();
        if (p && *p > drop)
            break;
        st.iMuzzleVelocity += 50;
        if (st.iMuzzleVelocity >= 4500)
            return std::nullopt;
    }
    for (;;) {
        const std::optional<Number> p = path();
        if (!p)
            return std::nullopt;
        if (*p < drop)
            return st.iMuzzleVelocity;
        st.iMuzzleVelocity -= 1;
        if (st.iMuzzleVelocity <= 500)
            return std::nullopt;
    }
}
