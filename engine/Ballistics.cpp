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
// too long falls short as well. searchPassOnRaw (FastLoops.cpp) is its twin on raw
// values: a change here is a change there.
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
// false when it turned, stopped advancing or flew too long before. Once the kinds
// have settled, searchPassOnRaw flies the rest of the pass, counting as this does.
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
// flightOnRaw (FastLoops.cpp) is its twin on raw values, and leaves a step that
// would raise here to this: a change here is a change there.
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
// `until` steps in all; flightOnRaw takes over once the kinds have settled, on the
// same test.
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

// Step 1: what a call reads of the store before it computes anything.
struct ShotInputs {
    Number bc, mv, sightHeight, g, temperature, pressure, rh, altitude, f;
    std::int32_t mvInt = 0, firingAngle = 0, windSpeed = 0, zeroRange = 0, targetRange = 0;
};

ShotInputs readInputs(const ShotStore& st) {
    ShotInputs in;
    in.bc = st.vBallisticCoefficient.num();
    in.mvInt = st.iMuzzleVelocity;
    in.mv = I(in.mvInt);
    in.sightHeight = st.vSightHeight.num();
    in.firingAngle = st.iFiringAngle;
    in.windSpeed = st.vWindSpeed.num().toInt();
    in.g = QF4(-32.194);
    in.temperature = st.vTemperature.num();
    in.pressure = st.vPressure.num();
    in.rh = st.vHumidity.num() / I(100);
    in.altitude = st.vAltitude.num();
    in.f = st.vRangeUnitFactor.num();
    in.zeroRange = st.iZeroRange;
    in.targetRange = st.iTargetRange;
    return in;
}

// Steps 2 to 6: the factors of the air against the standard atmosphere, and the
// ballistic coefficient corrected by them.
struct AirCorrection {
    Number fa, tstd, ft, pstd, fp, vpw, fr, cd, bc;
};

AirCorrection correctForAir(const ShotInputs& in) {
    using Reason = BallisticsError::Reason;
    AirCorrection c;
    try {
        const double a = static_cast<float>(in.altitude.toDouble());
        c.fa = ((D(-4e-15 * (a * a * a) + 4e-10 * (a * a)) - (D(3e-05) * in.altitude)) + I(1));
        if (c.fa <= I(0))
            throw BallisticsError(Reason::Atmosphere);
        c.fa = I(1) / c.fa;

        c.tstd = (QF4(-0.0036) * in.altitude) + I(59);
        c.ft = (in.temperature - c.tstd) / (QF4(459.6) + c.tstd);

        c.pstd = QF4(29.92);
        c.fp = (in.pressure - c.pstd) / c.pstd;

        const double tc = static_cast<float>(in.temperature.toDouble());
        c.vpw = (D(4e-06 * (tc * tc * tc) - 0.0004 * (tc * tc)) + (QF4(0.0234) * in.temperature)) -
                QF4(0.2517);
        c.fr = QF4(0.995) * (in.pressure / (in.pressure - ((QF4(0.3783) * in.rh) * c.vpw)));

        c.cd = (c.fa * ((I(1) + c.ft) - c.fp)) * c.fr;
        c.bc = in.bc * c.cd;
    } catch (const NumberError&) {
        throw BallisticsError(Reason::Atmosphere);
    }
    if (c.bc <= I(0))
        throw BallisticsError(Reason::BallisticCoeff);
    return c;
}

// Step 7: wind. The head-wind component joins a speed in ft/s, so it is converted
// from mph.
struct Wind {
    Number angle, head, cross;
};

Wind windOf(std::int32_t direction, std::int32_t ws) {
    const double waD = static_cast<double>(direction) * kPi / 180.0f;
    return {D(waD), D((std::cos(waD) * ws) * kMphToFps), D(std::sin(waD) * ws)};
}

// Steps 8 to 10: the start of the main integration, after the zero search or at the
// angle the caller handed in.
struct Launch {
    bool searched = false;
    SearchState search; // when searched
    Number zeroAngle, xk, ta, za;
    Flight start;
    FlightRules rules;
};

Launch startFlight(const ShotStore& st, const ShotInputs& in, Number bcw, Number hw) {
    Launch l;
    const std::int32_t dragCode = st.iDragFunction;
    // The lookup's working values keep what an earlier call left until a lookup runs.
    const DragLookup drag{st.vDragSpeed.num(), st.vRetardResult.num(), st.vBandA.num(),
                          st.vBandM.num()};

    // Step 8: initial state.
    Flight& flight = l.start;
    flight.t = I(0);
    flight.dt = QF4(0.5) / in.mv;
    flight.drag = drag;

    // Step 9: the zero search, or the angle the caller handed in.
    l.zeroAngle = st.vZeroAngle.num();
    flight.xm = st.vPathX.num();
    l.xk = st.vKeptX.num();
    l.searched = l.zeroAngle == I(0);
    if (l.searched) {
        const SearchKey key{in.mvInt, in.zeroRange, dragCode, bcw, in.sightHeight, in.f};
        const SearchState& search = rememberedSearch(key, in.g);
        l.search = search;
        flight.dt = search.dt;
        flight.v = search.v;
        flight.vx1 = search.vx1;
        flight.vy1 = search.vy1;
        flight.dv = search.dv;
        flight.dvx = search.dvx;
        flight.dvy = search.dvy;
        flight.drag = search.drag;
        l.zeroAngle = (search.angle * I(180)) / D(kPi);
        flight.xm = search.xs;
        l.xk = search.xs;
    }

    // Step 10: set-up of the main integration. xm goes on from where the search
    // stopped, which the loop test makes up for by adding the zero range.
    flight.ym = (-in.sightHeight) / I(12);
    flight.t = I(0);
    l.ta = ((I(in.firingAngle) + l.zeroAngle) * D(kPi)) / I(180);
    l.rules = {
        in.mv,   bcw, hw, in.g * D(std::sin(l.ta.toDouble())), in.g * D(std::cos(l.ta.toDouble())),
        dragCode};
    l.za = (l.zeroAngle * D(kPi)) / I(180);
    flight.vx = in.mv * D(std::cos(l.za.toDouble()));
    flight.vy = in.mv * D(std::sin(l.za.toDouble()));
    return l;
}

// Step 11: the main integration, and the drop and drift as formulas of the last
// step's time (0 when the flight takes no step).
struct FlightEnd {
    Flight end;
    bool stepped = false;
    Number ratio = I(0), ff = I(0), t1 = I(0), df = I(0), cwr = I(0), tv = I(0), t2 = I(0);
    Number drop, drift; // when stepped
};

FlightEnd flyMain(const ShotInputs& in, const Launch& l, Number cw) {
    FlightEnd e;
    const Number rangeLimit = (I(in.zeroRange) * in.f) + (I(in.targetRange) * in.f);
    e.end = flightMemo().flyTo(l.rules, l.start, rangeLimit);
    e.stepped = e.end.steps > 0;
    const Number t = e.end.t, dt = e.end.dt, v = e.end.v;
    if (e.stepped) {
        e.ratio = v / in.mv;
        e.t1 = t + dt;
        e.ff = QF4(64.32) * (e.t1 * e.t1);
        e.df = D((2 * std::sqrt(e.ratio.toDouble())) + 1);
        e.drop = -(e.df * e.ff);
        e.cwr = cw * QF4(17.6);
        e.tv = ((I(in.targetRange) * in.f) * I(3)) / in.mv;
        e.t2 = t + dt;
        e.drift = D(std::fabs((e.cwr * (e.t2 - e.tv)).toDouble()));
    }
    return e;
}

// Step 12: the outputs.
struct Outputs {
    Number velocity, timeOfFlight, path, energy, leadFeet, leadInches, moaFactor;
    Number moaAtRange, elevation; // when the target range is not 0
};

Outputs outputsOf(const ShotStore& st, const ShotInputs& in, const FlightEnd& e) {
    Outputs o;
    o.velocity = e.end.v;
    o.timeOfFlight = e.end.t + e.end.dt;
    o.path = e.end.ym * I(12);
    o.energy = ((o.velocity * o.velocity) * I(st.iBulletWeight)) / I(kEnergyDivisor);
    o.leadFeet = st.vTargetSpeed.num() * o.timeOfFlight;
    o.leadInches = (o.leadFeet * QF4(0.3048)) * QF4(39.37);
    o.moaFactor = in.f == I(1) ? QF4(95.493) : QF4(87.336);
    if (in.targetRange != 0) {
        const Number dropNow = e.stepped ? e.drop : st.vDropAtRange.num();
        o.moaAtRange = o.moaFactor * ((st.vSightHeight.num() - dropNow) / I(in.targetRange));
        o.elevation = o.moaAtRange - st.vMOAAtZero.num();
    }
    if (!st.bGraphMode && in.targetRange == in.zeroRange)
        o.path = I(0);
    return o;
}

// Everything one call computes, before any of it reaches the store.
struct Shot {
    ShotInputs in;
    AirCorrection air;
    Wind wind;
    Launch launch;
    FlightEnd flight;
    Outputs out;
};

Shot computeShot(const ShotStore& st) {
    Shot s;
    s.in = readInputs(st);
    s.air = correctForAir(s.in);
    s.wind = windOf(st.iWindDirection, s.in.windSpeed);
    s.launch = startFlight(st, s.in, s.air.bc, s.wind.head);
    s.flight = flyMain(s.in, s.launch, s.wind.cross);
    s.out = outputsOf(st, s.in, s.flight);
    return s;
}

// Writes a computed shot into the store: every working quantity, then the outputs.
// The inputs the engine copies as they stood (texts too) come from the store itself.
void publish(const Shot& s, ShotStore& st) {
    const ShotInputs& in = s.in;
    const AirCorrection& air = s.air;
    const Launch& l = s.launch;
    const Flight& end = s.flight.end;
    const FlightEnd& e = s.flight;
    const Outputs& out = s.out;

    st.vEngineBC = air.bc;
    st.vEngineMV = in.mv;
    st.vEngineSightHeight = st.vSightHeight;
    st.iEngineFiringAngle = in.firingAngle;
    st.iEngineWindSpeed = in.windSpeed;
    st.vGravity = in.g;
    st.vEngineTemperature = st.vTemperature;
    st.vEnginePressure = st.vPressure;
    st.vRelativeHumidity = in.rh;
    st.vEngineAltitude = st.vAltitude;
    st.vAltitudeFactor = air.fa;
    st.vStdTemperature = air.tstd;
    st.vTemperatureFactor = air.ft;
    st.vStdPressure = air.pstd;
    st.vPressureFactor = air.fp;
    st.vVaporPressure = air.vpw;
    st.vHumidityFactor = air.fr;
    st.vHumidityFactorCopy = air.fr;
    st.vDragCorrection = air.cd;
    st.vWindAngle = s.wind.angle;
    st.vHeadWind = s.wind.head;
    st.vCrossWind = s.wind.cross;
    if (l.searched) {
        st.vSearchX = l.search.xs;
        st.vSearchY = l.search.ys;
        st.vBoreAngle = l.search.angle;
        st.vAngleStep = l.search.da;
        st.iSearchDone = l.search.done;
        st.vYIntercept = l.search.yI;
        st.vZeroAngle = l.zeroAngle;
    }
    st.vKeptX = l.xk;
    st.vPathX = l.xk; // the next call without a search starts here
    st.vPathY = end.ym;
    st.vFlightTime = end.t;
    st.vTimeStep = end.dt;
    st.vSpeed = end.v;
    st.vVelX = end.vx;
    st.vVelXPrev = end.vx1;
    st.vVelY = end.vy;
    st.vVelYPrev = end.vy1;
    st.vRetardation = end.dv;
    st.vRetardX = end.dvx;
    st.vRetardY = end.dvy;
    st.vGravityX = l.rules.gx;
    st.vGravityY = l.rules.gy;
    st.vTotalAngleRad = l.ta;
    st.vZeroAngleRad = l.za;
    st.vSpeedRatio = e.ratio;
    st.vDropTime = e.t1;
    st.vFreeFallTerm = e.ff;
    st.vDropFactor = e.df;
    st.vCrossWindRate = e.cwr;
    st.vVacuumTime = e.tv;
    st.vDriftTime = e.t2;
    st.vDragSpeed = end.drag.w;
    st.vRetardResult = end.drag.r;
    st.vBandA = end.drag.bandA;
    st.vBandM = end.drag.bandM;

    st.vVelocityAtRange = out.velocity;
    st.vEnergyAtRange = out.energy;
    st.vTimeOfFlight = out.timeOfFlight;
    if (e.stepped) {
        st.vDropAtRange = e.drop;
        st.vWindDrift = e.drift;
    }
    st.vBulletPath = out.path;
    st.vLeadFeet = out.leadFeet;
    st.vLeadInches = out.leadInches;
    st.vMOAFactor = out.moaFactor;
    if (in.targetRange != 0) {
        st.vMOAAtRange = out.moaAtRange;
        st.vElevationMOA = out.elevation;
    }
}

// A call computes the whole shot first, so that one that raises leaves the store as
// it was, and only then writes it.
void calculate() {
    ShotStore& st = store();
    publish(computeShot(st), st);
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
