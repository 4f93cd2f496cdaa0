#include "Ballistics.h"

#include "DragTables.h"
#include "EngineLoops.h"
#include "Errors.h"
#include "FastF4.h"
#include "Number.h"
#include "ShotChecks.h"
#include "ShotStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace loops;

namespace {

#define QF4(x) Number::f4Literal(x)

// Pi to eight places, as the engine has always had it: every angle, and through
// the zero angle every figure, carries these digits. The library's pi would change
// the pinned figures.
constexpr double kPi = 3.14159265;
// The zero search's first angle step, 14 degrees in radians of that pi.
constexpr double kFirstAngleStep = 0.244346095;
static_assert(kFirstAngleStep == 14 * kPi / 180);
// The search gives up once the bore angle passes 45 degrees (45 * kPi / 180 written to
// ten places, a last bit off the product): a zero that needs more is out of reach.
constexpr double kMaxBoreAngle = 0.7853981625;

// The speed from its components as single-precision squares; the root in double.
inline Number speedOf(Number vx, Number vy) {
    return D(std::sqrt(
        fastf4::speedSquare(static_cast<float>(vx.toDouble()), static_cast<float>(vy.toDouble()))));
}

// The retardation for a speed: round4(A * speed^M) / BCw, or -1 without a band.
inline Number retard(DragLookup& d, std::int32_t code, Number bc, Number speed) {
    d.r = I(-1);
    d.bandA = I(-1);
    d.bandM = I(-1);
    d.w = speed;
    const double ws = speed.toDouble();
    const DragBand* band = findDragBand(code, ws);
    if (!band)
        return d.r;
    d.bandA = D(band->a);
    d.bandM = D(band->m);
    if (ws > 0 && ws < 10000)
        d.r = (d.bandA * D(std::pow(ws, band->m))) / bc;
    return d.r;
}

bool fastPaths = true;
// Tests only: every n-th step of a raw loop is taken the exact way.
int exactEvery = 0;

} // namespace

// One step of a pass of the zero search. A pass ends when the bullet is falling
// below the sight line or climbs steeper than 3:1; one that stops advancing or flies
// too long falls short as well.
PassEnd loops::searchStep(SearchState& s, const SearchKey& k) {
    s.vx1 = s.vx;
    s.vy1 = s.vy;
    s.v = speedOf(s.vx, s.vy);
    s.dt = I(1) / s.v;
    s.dv = retard(s.drag, k.dragCode, k.bc, s.v);
    s.dvy = (((-s.dv) * s.vy) / s.v) * s.dt;
    s.dvx = (((-s.dv) * s.vx) / s.v) * s.dt;
    s.vx = s.vx + s.dvx;
    s.vy = s.vy + s.dvy;
    s.vy = s.vy + (s.dt * s.gy);
    s.vx = s.vx + (s.dt * s.gx);
    const Number xsBefore = s.xs;
    s.xs = s.xs + ((s.dt * (s.vx + s.vx1)) / I(2));
    s.ys = s.ys + ((s.dt * (s.vy + s.vy1)) / I(2));
    s.t = s.t + s.dt;
    if ((s.vy < I(0) && s.ys < s.yI) || s.vy > (I(3) * s.vx))
        return PassEnd::Turned;
    if (!(s.xs > xsBefore) || s.t.toDouble() > ballistics::kMaxFlightSeconds)
        return PassEnd::Stalled;
    return PassEnd::Going;
}

namespace {

// One pass of the search at the angle set: true when it reached the zero range,
// false when it turned, stopped advancing or flew too long before.
bool flyPass(SearchState& s, const SearchKey& k, Number limit, long& steps) {
    while (s.xs <= limit) {
        if (fastPaths && searchKindsSettled(s, k))
            return flyPassFast(s, k, limit, steps, exactEvery);
        if (++steps > ballistics::kMaxSearchSteps)
            throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
        if (searchStep(s, k) != PassEnd::Going)
            return false;
    }
    return true;
}

// The zero search: halves the angle step at each turn across the sight line until
// it is below 0.01 MOA. Raises when the search ends on a pass that fell short of
// the zero range (no angle reaches it).
SearchState zeroSearch(const SearchKey& key, Number g) {
    const Number mv = I(key.mv);
    const Number startY = (-key.sightHeight) / I(12);
    const Number limit = (I(key.zeroRange) * key.unitFactor) * I(3);
    const double stopStep = 0.01 / 60 * kPi / 180;
    // A pass that takes no step never turns the angle step, so the search would
    // walk the angle forever.
    if (!(limit > I(0)))
        throw BallisticsError(BallisticsError::Reason::ZeroRange);

    SearchState s;
    s.t = I(0);
    s.dt = I(1) / mv;
    s.ys = startY;
    s.xs = I(0);
    s.done = 0;
    s.yI = I(0);
    s.angle = I(0);
    s.da = D(kFirstAngleStep);

    // Both counts cover every pass and every step, whatever ends them.
    long passes = 0;
    long steps = 0;
    bool reached = true;
    while (s.done == 0) {
        if (++passes > ballistics::kMaxSearchPasses)
            throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
        const double sinA = std::sin(s.angle.toDouble());
        const double cosA = std::cos(s.angle.toDouble());
        s.vy = mv * D(sinA);
        s.vx = mv * D(cosA);
        s.gx = g * D(sinA);
        s.gy = g * D(cosA);
        s.t = I(0);
        s.xs = I(0);
        s.ys = startY;

        reached = flyPass(s, key, limit, steps);

        if (s.ys > s.yI && s.da > I(0))
            s.da = (-s.da) / I(2);
        if (s.ys < s.yI && s.da < I(0))
            s.da = (-s.da) / I(2);
        if (std::fabs(s.da.toDouble()) < stopStep)
            s.done = 1;
        if (s.angle > D(kMaxBoreAngle))
            s.done = 1;
        s.angle = s.angle + s.da;
    }
    if (!reached)
        throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
    return s;
}

// The one remembered search: the report, the graph and the second call of the main
// calculation search again with the same inputs.
std::optional<std::pair<SearchKey, SearchState>>& searchMemo() {
    static std::optional<std::pair<SearchKey, SearchState>> memo;
    return memo;
}

const SearchState& rememberedSearch(const SearchKey& key, Number g) {
    auto& memo = searchMemo();
    if (!memo || !memo->first.sameAs(key)) {
        memo.reset();
        memo.emplace(key, zeroSearch(key, g));
    }
    return memo->second;
}

} // namespace

// One step of the main integration. The drop and the drift are formulas of the last
// step's time that nothing in the loop reads; they are evaluated after it.
void loops::mainStep(Flight& f, const FlightRules& k) {
    f.t = f.t + f.dt;
    f.vx1 = f.vx;
    f.vy1 = f.vy;
    f.v = speedOf(f.vx, f.vy);
    f.dt = QF4(1.0) / f.v;
    f.dv = retard(f.drag, k.dragCode, k.bc, f.v + k.hw);
    f.dvx = (-(f.vx / f.v)) * f.dv;
    f.dvy = (-(f.vy / f.v)) * f.dv;
    f.vx = (f.vx + (f.dt * f.dvx)) + (f.dt * k.gx);
    f.vy = (f.vy + (f.dt * f.dvy)) + (f.dt * k.gy);
    const Number xmBefore = f.xm;
    f.xm = f.xm + ((f.dt * (f.vx + f.vx1)) / I(2));
    f.ym = f.ym + ((f.dt * (f.vy + f.vy1)) / I(2));
    // A bullet that turns back, stops advancing or flies too long never gets there.
    if (!(f.vx > I(0)) || !(f.xm > xmBefore) || f.t.toDouble() > ballistics::kMaxFlightSeconds ||
        ++f.steps > ballistics::kMaxMainSteps)
        throw BallisticsError(BallisticsError::Reason::TargetOutOfRange);
}

namespace {

bool continues(const Flight& f, Number limit) {
    return (f.xm / I(3)) <= limit;
}

// Steps the flight while it has not passed the range limit, until it has taken
// `until` steps in all.
void fly(Flight& f, const FlightRules& k, Number limit, long until) {
    while (f.steps < until && continues(f, limit)) {
        if (fastPaths && mainKindsSettled(f, k))
            flyFast(f, k, limit, until, exactEvery);
        else
            mainStep(f, k);
    }
}

// The main integration of one shot is the same sequence of states whatever the
// target range; only where it stops differs. So the last flight is remembered with
// a checkpoint every kStride steps, and a call for another range resumes from the
// nearest checkpoint before its end: every state is the one a fresh run would
// reach, step for step.
class FlightMemo {
public:
    Flight flyTo(const FlightRules& rules, const Flight& start, Number limit) {
        if (!valid_ || !rules_.sameAs(rules) || !checkpoints_.front().sameStart(start)) {
            rules_ = rules;
            checkpoints_.assign(1, start);
            frontier_ = start;
            valid_ = true;
        }
        const auto before = [&](const Flight& f) { return continues(f, limit); };
        if (!before(frontier_)) {
            const auto end = std::partition_point(checkpoints_.begin(), checkpoints_.end(), before);
            if (end == checkpoints_.begin())
                return start; // not a single step
            Flight f = *(end - 1);
            fly(f, rules, limit, std::numeric_limits<long>::max());
            return f;
        }
        Flight f = frontier_;
        while (before(f)) {
            fly(f, rules, limit, (f.steps / kStride + 1) * kStride);
            if (f.steps % kStride == 0 && f.steps > checkpoints_.back().steps)
                checkpoints_.push_back(f);
        }
        frontier_ = f;
        return f;
    }

    void clear() { valid_ = false; }

private:
    static constexpr long kStride = 64;
    bool valid_ = false;
    FlightRules rules_;
    std::vector<Flight> checkpoints_;
    Flight frontier_;
};

FlightMemo& flightMemo() {
    static FlightMemo memo;
    return memo;
}

void calculate() {
    using Reason = BallisticsError::Reason;
    ShotStore& st = store();

    // Step 1: copies of the inputs.
    Number bcw = st.vBallisticCoefficient.num();
    const std::int32_t mvInt = st.iMuzzleVelocity;
    const Number mv = I(mvInt);
    const Number sh = st.vSightHeight.num();
    const std::int32_t firingAngle = st.iFiringAngle;
    const std::int32_t ws = st.vWindSpeed.num().toInt();
    const Number g = QF4(-32.194);
    const Number temp = st.vTemperature.num();
    const Number pressure = st.vPressure.num();
    const Number rh = st.vHumidity.num() / I(100);
    const Number alt = st.vAltitude.num();
    const Number f = st.vRangeUnitFactor.num();
    const std::int32_t zeroRange = st.iZeroRange;
    const std::int32_t targetRange = st.iTargetRange;

    // Steps 2 to 6: the coefficient corrected for the air.
    Number fa, tstd, ft, pstd, fp, vpw, fr, cd;
    try {
        const double a = static_cast<float>(alt.toDouble());
        fa = ((D(-4e-15 * (a * a * a) + 4e-10 * (a * a)) - (D(3e-05) * alt)) + I(1));
        if (fa <= I(0))
            throw BallisticsError(Reason::Atmosphere);
        fa = I(1) / fa;

        tstd = (QF4(-0.0036) * alt) + I(59);
        ft = (temp - tstd) / (QF4(459.6) + tstd);

        pstd = QF4(29.92);
        fp = (pressure - pstd) / pstd;

        const double tc = static_cast<float>(temp.toDouble());
        vpw = (D(4e-06 * (tc * tc * tc) - 0.0004 * (tc * tc)) + (QF4(0.0234) * temp)) - QF4(0.2517);
        fr = QF4(0.995) * (pressure / (pressure - ((QF4(0.3783) * rh) * vpw)));

        cd = (fa * ((I(1) + ft) - fp)) * fr;
        bcw = bcw * cd;
    } catch (const NumberError&) {
        throw BallisticsError(Reason::Atmosphere);
    }
    if (bcw <= I(0))
        throw BallisticsError(Reason::BallisticCoeff);

    // Step 7: wind. The head-wind component joins a speed in ft/s, so it is
    // converted from mph.
    const double waD = static_cast<double>(st.iWindDirection) * kPi / 180.0f;
    const Number wa = D(waD);
    const Number hw = D((std::cos(waD) * ws) * kMphToFps);
    const Number cw = D(std::sin(waD) * ws);

    const std::int32_t dragCode = st.iDragFunction;
    // The lookup's working values keep what an earlier call left until a lookup runs.
    DragLookup drag{st.vDragSpeed.num(), st.vRetardResult.num(), st.vBandA.num(), st.vBandM.num()};

    // Step 8: initial state.
    Flight flight;
    flight.t = I(0);
    flight.dt = QF4(0.5) / mv;
    flight.drag = drag;

    // Step 9: the zero search, or the angle the caller handed in.
    Number zeroAngle = st.vZeroAngle.num();
    flight.xm = st.vPathX.num();
    Number xk = st.vKeptX.num();
    const bool searched = zeroAngle == I(0);
    SearchState search;
    if (searched) {
        const SearchKey key{mvInt, zeroRange, dragCode, bcw, sh, f};
        search = rememberedSearch(key, g);
        flight.dt = search.dt;
        flight.v = search.v;
        flight.vx1 = search.vx1;
        flight.vy1 = search.vy1;
        flight.dv = search.dv;
        flight.dvx = search.dvx;
        flight.dvy = search.dvy;
        flight.drag = search.drag;
        zeroAngle = (search.angle * I(180)) / D(kPi);
        flight.xm = search.xs;
        xk = search.xs;
    }

    // Step 10: set-up of the main integration. xm goes on from where the search
    // stopped, which the loop test makes up for by adding the zero range.
    flight.ym = (-sh) / I(12);
    flight.t = I(0);
    const Number ta = ((I(firingAngle) + zeroAngle) * D(kPi)) / I(180);
    const FlightRules rules{
        mv, bcw, hw, g * D(std::sin(ta.toDouble())), g * D(std::cos(ta.toDouble())), dragCode};
    const Number za = (zeroAngle * D(kPi)) / I(180);
    flight.vx = mv * D(std::cos(za.toDouble()));
    flight.vy = mv * D(std::sin(za.toDouble()));

    // Step 11: the main integration.
    const Number rangeLimit = (I(zeroRange) * f) + (I(targetRange) * f);
    const Flight end = flightMemo().flyTo(rules, flight, rangeLimit);
    const bool stepped = end.steps > 0;
    const Number t = end.t, dt = end.dt, v = end.v;

    Number ratio = I(0), ff = I(0), t1 = I(0), df = I(0), cwr = I(0), tv = I(0), t2 = I(0);
    Number drop, drift;
    if (stepped) {
        ratio = v / mv;
        t1 = t + dt;
        ff = QF4(64.32) * (t1 * t1);
        df = D((2 * std::sqrt(ratio.toDouble())) + 1);
        drop = -(df * ff);
        cwr = cw * QF4(17.6);
        tv = ((I(targetRange) * f) * I(3)) / mv;
        t2 = t + dt;
        drift = D(std::fabs((cwr * (t2 - tv)).toDouble()));
    }

    // Step 12: outputs.
    const Number velocity = v;
    const Number timeOfFlight = t + dt;
    Number path = end.ym * I(12);
    const Number energy = ((velocity * velocity) * I(st.iBulletWeight)) / I(kEnergyDivisor);
    const Number leadFeet = st.vTargetSpeed.num() * timeOfFlight;
    const Number leadInches = (leadFeet * QF4(0.3048)) * QF4(39.37);
    const Number moaFactor = f == I(1) ? QF4(95.493) : QF4(87.336);
    Number moaAtRange, elevation;
    if (targetRange != 0) {
        const Number dropNow = stepped ? drop : st.vDropAtRange.num();
        moaAtRange = moaFactor * ((st.vSightHeight.num() - dropNow) / I(targetRange));
        elevation = moaAtRange - st.vMOAAtZero.num();
    }
    if (!st.bGraphMode && targetRange == zeroRange)
        path = I(0);

    // Everything is known: write the store.
    st.vEngineBC = bcw;
    st.vEngineMV = mv;
    st.vEngineSightHeight = st.vSightHeight;
    st.iEngineFiringAngle = firingAngle;
    st.iEngineWindSpeed = ws;
    st.vGravity = g;
    st.vEngineTemperature = st.vTemperature;
    st.vEnginePressure = st.vPressure;
    st.vRelativeHumidity = rh;
    st.vEngineAltitude = st.vAltitude;
    st.vAltitudeFactor = fa;
    st.vStdTemperature = tstd;
    st.vTemperatureFactor = ft;
    st.vStdPressure = pstd;
    st.vPressureFactor = fp;
    st.vVaporPressure = vpw;
    st.vHumidityFactor = fr;
    st.vHumidityFactorCopy = fr;
    st.vDragCorrection = cd;
    st.vWindAngle = wa;
    st.vHeadWind = hw;
    st.vCrossWind = cw;
    if (searched) {
        st.vSearchX = search.xs;
        st.vSearchY = search.ys;
        st.vBoreAngle = search.angle;
        st.vAngleStep = search.da;
        st.iSearchDone = search.done;
        st.vYIntercept = search.yI;
        st.vZeroAngle = zeroAngle;
    }
    st.vKeptX = xk;
    st.vPathX = xk; // the next call without a search starts here
    st.vPathY = end.ym;
    st.vFlightTime = t;
    st.vTimeStep = dt;
    st.vSpeed = v;
    st.vVelX = end.vx;
    st.vVelXPrev = end.vx1;
    st.vVelY = end.vy;
    st.vVelYPrev = end.vy1;
    st.vRetardation = end.dv;
    st.vRetardX = end.dvx;
    st.vRetardY = end.dvy;
    st.vGravityX = rules.gx;
    st.vGravityY = rules.gy;
    st.vTotalAngleRad = ta;
    st.vZeroAngleRad = za;
    st.vSpeedRatio = ratio;
    st.vDropTime = t1;
    st.vFreeFallTerm = ff;
    st.vDropFactor = df;
    st.vCrossWindRate = cwr;
    st.vVacuumTime = tv;
    st.vDriftTime = t2;
    st.vDragSpeed = end.drag.w;
    st.vRetardResult = end.drag.r;
    st.vBandA = end.drag.bandA;
    st.vBandM = end.drag.bandM;

    st.vVelocityAtRange = velocity;
    st.vEnergyAtRange = energy;
    st.vTimeOfFlight = timeOfFlight;
    if (stepped) {
        st.vDropAtRange = drop;
        st.vWindDrift = drift;
    }
    st.vBulletPath = path;
    st.vLeadFeet = leadFeet;
    st.vLeadInches = leadInches;
    st.vMOAFactor = moaFactor;
    if (targetRange != 0) {
        st.vMOAAtRange = moaAtRange;
        st.vElevationMOA = elevation;
    }
}

} // namespace

namespace ballistics {
void useFastPaths(bool on, int exactEveryNth) {
    fastPaths = on;
    exactEvery = std::max(exactEveryNth, 0);
    clearSearchMemo();
}

void clearSearchMemo() {
    searchMemo().reset();
    flightMemo().clear();
}
} // namespace ballistics

void CalculateBallistics() {
    checkShotInputs(store());
    try {
        calculate();
    } catch (const NumberError&) {
        // Only a flight far outside any real shot leaves the range of the numbers.
        throw BallisticsError(BallisticsError::Reason::TargetOutOfRange);
    }
}

namespace ballistics {

void calculateWithElevation(std::int32_t targetRange) {
    ShotStore& st = store();
    st.iTargetRange = st.iZeroRange;
    st.vZeroAngle = I(0);
    try {
        CalculateBallistics();
    } catch (const BallisticsError& e) {
        // This call flies to the zero range as its target range: the input at fault is
        // the zero range.
        if (e.reason() == BallisticsError::Reason::TargetRange)
            throw BallisticsError(BallisticsError::Reason::ZeroRange);
        throw;
    }
    st.vMOAAtZero =
        st.vMOAFactor.num() * ((st.vSightHeight.num() - st.vDropAtRange.num()) / I(st.iZeroRange));
    st.iTargetRange = targetRange;
    st.vZeroAngle = I(0);
    CalculateBallistics();
}

} // namespace ballistics
