#include "Ballistics.h"

#include "DragTables.h"
#include "Errors.h"
#include "Number.h"
#include "ShotStore.h"

#include <cmath>

namespace {

#define QF4(x) Number::f4Literal(x)

constexpr double kPi = 3.14159265;
// mph to ft/s, the factor used for miles per hour elsewhere in the program.
constexpr double kMphToFps = 1.466;

// The speed from its components as single-precision squares; the root in double.
inline Number speedOf(Number vx, Number vy) {
    const float fx = static_cast<float>(vx.toDouble());
    const float fy = static_cast<float>(vy.toDouble());
    const float s1 = fx * fx;
    const double s2 = static_cast<double>(fy) * static_cast<double>(fy);
    return D(std::sqrt(static_cast<double>(s1) + s2));
}

// The drag lookup and its working values.
struct Drag {
    std::int32_t code = 0;
    Number bc; // corrected coefficient
    Number w, r, bandA, bandM;

    Number retardation(Number speed) {
        r = I(-1);
        bandA = I(-1);
        bandM = I(-1);
        w = speed;
        const double ws = speed.toDouble();
        const DragBand* band = findDragBand(code, ws);
        if (!band)
            return r;
        bandA = D(band->a);
        bandM = D(band->m);
        if (ws > 0 && ws < 10000)
            r = (bandA * D(std::pow(ws, band->m))) / bc;
        return r;
    }
};

// Everything the zero search leaves behind, so that a repeated search can be
// replayed bit for bit.
struct SearchState {
    Number t, dt, ys, xs, v, vx, vy, vx1, vy1, dv, dvx, dvy, gx, gy, yI, angle, da;
    Number w, r, bandA, bandM;
    std::int32_t done = 0;
};

struct SearchKey {
    std::int32_t mv = 0, zeroRange = 0, dragCode = 0;
    Number bc, sightHeight, unitFactor;

    bool operator==(const SearchKey& o) const {
        return mv == o.mv && zeroRange == o.zeroRange && dragCode == o.dragCode &&
               bc.sameAs(o.bc) && sightHeight.sameAs(o.sightHeight) &&
               unitFactor.sameAs(o.unitFactor);
    }
};

struct SearchMemo {
    bool valid = false;
    SearchKey key;
    SearchState state;
};

SearchMemo& searchMemo() {
    static SearchMemo memo;
    return memo;
}

// The zero search: halves the angle step at each turn across the sight line until
// it is below 0.01 MOA. Raises when the search ends on a pass that fell short of
// the zero range (no angle reaches it).
SearchState zeroSearch(const SearchKey& key, Drag drag, Number g) {
    const Number mv = I(key.mv);
    const Number startY = (-key.sightHeight) / I(12);
    const Number limit = (I(key.zeroRange) * key.unitFactor) * I(3);
    const double stopStep = 0.01 / 60 * kPi / 180;

    SearchState s;
    s.t = I(0);
    s.dt = I(1) / mv;
    s.ys = startY;
    s.xs = I(0);
    s.done = 0;
    s.yI = I(0);
    s.angle = I(0);
    s.da = D(0.244346095);
    s.w = I(0);
    s.r = I(0);
    s.bandA = I(0);
    s.bandM = I(0);

    long steps = 0;
    bool reached = true;
    while (s.done == 0) {
        const double sinA = std::sin(s.angle.toDouble());
        const double cosA = std::cos(s.angle.toDouble());
        s.vy = mv * D(sinA);
        s.vx = mv * D(cosA);
        s.gx = g * D(sinA);
        s.gy = g * D(cosA);
        s.t = I(0);
        s.xs = I(0);
        s.ys = startY;

        reached = true;
        while (s.xs <= limit) {
            s.vx1 = s.vx;
            s.vy1 = s.vy;
            s.v = speedOf(s.vx, s.vy);
            s.dt = I(1) / s.v;
            s.dv = drag.retardation(s.v);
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
            if ((s.vy < I(0) && s.ys < s.yI) || s.vy > (I(3) * s.vx)) {
                reached = false;
                break;
            }
            // A pass that stops advancing, turns back or flies too long falls short.
            if (!(s.xs > xsBefore) || s.t.toDouble() > ballistics::kMaxFlightSeconds) {
                reached = false;
                break;
            }
            if (++steps > ballistics::kMaxSearchSteps)
                throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
        }

        if (s.ys > s.yI && s.da > I(0))
            s.da = (-s.da) / I(2);
        if (s.ys < s.yI && s.da < I(0))
            s.da = (-s.da) / I(2);
        if (std::fabs(s.da.toDouble()) < stopStep)
            s.done = 1;
        if (s.angle > D(0.7853981625))
            s.done = 1;
        s.angle = s.angle + s.da;
    }
    if (!reached)
        throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
    s.w = drag.w;
    s.r = drag.r;
    s.bandA = drag.bandA;
    s.bandM = drag.bandM;
    return s;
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

    if (mvInt <= 0)
        throw BallisticsError(Reason::MuzzleVelocity);
    if (bcw <= I(0))
        throw BallisticsError(Reason::BallisticCoeff);
    if (pressure <= I(0))
        throw BallisticsError(Reason::Pressure);

    // Steps 2 to 6: the coefficient corrected for the air.
    Number fa, tstd, ft, pstd, fp, vpw, fr, cd;
    try {
        const double a = static_cast<float>(alt.toDouble());
        fa = ((D(-4e-15 * (a * a * a) + 4e-10 * (a * a)) - (D(3e-05) * alt)) + I(1));
        if (fa <= I(0))
            throw BallisticsError(Reason::Altitude);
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

    // The lookup's working values keep what an earlier call left until a lookup runs.
    Drag drag;
    drag.code = st.iDragFunction;
    drag.bc = bcw;
    drag.w = st.vDragSpeed.num();
    drag.r = st.vRetardResult.num();
    drag.bandA = st.vBandA.num();
    drag.bandM = st.vBandM.num();

    // Step 8: initial state.
    Number t = I(0);
    Number dt = QF4(0.5) / mv;
    Number v = I(0), vx = I(0), vx1 = I(0), vy = I(0), vy1 = I(0), dv = I(0), dvx = I(0),
           dvy = I(0), ym = I(0);

    // Step 9: the zero search, or the angle the caller handed in.
    Number zeroAngle = st.vZeroAngle.num();
    Number xm = st.vPathX.num();
    Number xk = st.vKeptX.num();
    const bool searched = zeroAngle == I(0);
    SearchState search;
    if (searched) {
        const SearchKey key{mvInt, zeroRange, drag.code, bcw, sh, f};
        SearchMemo& memo = searchMemo();
        if (memo.valid && memo.key == key) {
            search = memo.state;
        } else {
            memo.valid = false;
            search = zeroSearch(key, drag, g);
            memo = SearchMemo{true, key, search};
        }
        t = search.t;
        dt = search.dt;
        v = search.v;
        vx = search.vx;
        vy = search.vy;
        vx1 = search.vx1;
        vy1 = search.vy1;
        dv = search.dv;
        dvx = search.dvx;
        dvy = search.dvy;
        drag.w = search.w;
        drag.r = search.r;
        drag.bandA = search.bandA;
        drag.bandM = search.bandM;
        zeroAngle = (search.angle * I(180)) / D(kPi);
        xm = search.xs;
        xk = search.xs;
    }

    // Step 10: set-up of the main integration. xm goes on from where the search
    // stopped, which the loop test makes up for by adding the zero range.
    Number ratio = I(0), ff = I(0), t1 = I(0), df = I(0), cwr = I(0), tv = I(0), t2 = I(0);
    ym = (-sh) / I(12);
    t = I(0);
    const Number ta = ((I(firingAngle) + zeroAngle) * D(kPi)) / I(180);
    const Number gy = g * D(std::cos(ta.toDouble()));
    const Number gx = g * D(std::sin(ta.toDouble()));
    const Number za = (zeroAngle * D(kPi)) / I(180);
    vx = mv * D(std::cos(za.toDouble()));
    vy = mv * D(std::sin(za.toDouble()));

    // Step 11: the main integration.
    const Number rangeLimit = (I(zeroRange) * f) + (I(targetRange) * f);
    long steps = 0;
    bool stepped = false;
    while ((xm / I(3)) <= rangeLimit) {
        t = t + dt;
        vx1 = vx;
        vy1 = vy;
        v = speedOf(vx, vy);
        dt = QF4(1.0) / v;
        dv = drag.retardation(v + hw);
        dvx = (-(vx / v)) * dv;
        dvy = (-(vy / v)) * dv;
        vx = (vx + (dt * dvx)) + (dt * gx);
        vy = (vy + (dt * dvy)) + (dt * gy);
        const Number xmBefore = xm;
        xm = xm + ((dt * (vx + vx1)) / I(2));
        ym = ym + ((dt * (vy + vy1)) / I(2));
        stepped = true;
        // A bullet that turns back, stops advancing or flies too long never gets there.
        if (!(vx > I(0)) || !(xm > xmBefore) || t.toDouble() > ballistics::kMaxFlightSeconds ||
            ++steps > ballistics::kMaxMainSteps)
            throw BallisticsError(Reason::TargetOutOfRange);
    }

    // The drop and the drift are formulas of the last step's time; nothing in the
    // integration reads them, so they are evaluated once for that step.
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
    Number path = ym * I(12);
    const Number energy = ((velocity * velocity) * I(st.iBulletWeight)) / I(450400);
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
    xm = xk;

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
    st.vPathX = xm;
    st.vPathY = ym;
    st.vFlightTime = t;
    st.vTimeStep = dt;
    st.vSpeed = v;
    st.vVelX = vx;
    st.vVelXPrev = vx1;
    st.vVelY = vy;
    st.vVelYPrev = vy1;
    st.vRetardation = dv;
    st.vRetardX = dvx;
    st.vRetardY = dvy;
    st.vGravityX = gx;
    st.vGravityY = gy;
    st.vTotalAngleRad = ta;
    st.vZeroAngleRad = za;
    st.vSpeedRatio = ratio;
    st.vDropTime = t1;
    st.vFreeFallTerm = ff;
    st.vDropFactor = df;
    st.vCrossWindRate = cwr;
    st.vVacuumTime = tv;
    st.vDriftTime = t2;
    st.vDragSpeed = drag.w;
    st.vRetardResult = drag.r;
    st.vBandA = drag.bandA;
    st.vBandM = drag.bandM;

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
void clearSearchMemo() {
    searchMemo().valid = false;
}
} // namespace ballistics

void CalculateBallistics() {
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
    CalculateBallistics();
    st.vMOAAtZero =
        st.vMOAFactor.num() * ((st.vSightHeight.num() - st.vDropAtRange.num()) / I(st.iZeroRange));
    st.iTargetRange = targetRange;
    st.vZeroAngle = I(0);
    CalculateBallistics();
}

} // namespace ballistics
