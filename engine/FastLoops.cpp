// The engine's loops on raw values: velocities and positions as pairs of counts of
// 0.0001 held in doubles, each rounding decided from an estimate (FastF4.h), the
// steps in the order of the tagged steps they stand for. A step with a rounding
// the estimates leave undecided is taken the exact way, on the tagged state.
#include "EngineLoops.h"

#include "Ballistics.h"
#include "DragTables.h"
#include "Errors.h"
#include "FastF4.h"

#include <cmath>
#include <limits>
#include <span>

namespace loops {
namespace {

// The drag band of a speed, looked up from the band of the previous step: the speed
// changes little from one step to the next and seldom leaves its band. The answer
// is findDragBand's: the first band, in descending thresholds, below the speed.
class BandCursor {
public:
    explicit BandCursor(std::int32_t code)
        : bands_(dragBands(code)), powers_(fastf4::bandPowers(code)) {}

    const DragBand* find(double speed) {
        if (speed > lower_ && speed <= upper_)
            return &bands_[index_];
        for (std::size_t i = 0; i < bands_.size(); ++i) {
            if (speed > bands_[i].threshold) {
                index_ = i;
                lower_ = bands_[i].threshold;
                upper_ = i == 0 ? std::numeric_limits<double>::infinity() : bands_[i - 1].threshold;
                return &bands_[i];
            }
        }
        return nullptr;
    }
    const fastf4::BandPower& power() const { return powers_[index_]; }

private:
    std::span<const DragBand> bands_;
    std::span<const fastf4::BandPower> powers_;
    std::size_t index_ = 0;
    // The speeds of the band at index_: above lower_, up to upper_; none at first.
    double lower_ = std::numeric_limits<double>::infinity();
    double upper_ = -std::numeric_limits<double>::infinity();
};

using fastf4::Pair;
using fastf4::PairMask;

// What the tagged state keeps of the last step of a raw loop besides position and
// velocity.
struct RawStep {
    Pair vel1 = {}, dv = {};
    double v = 0, w = 0, count = 0;
    const DragBand* band = nullptr;
    bool retarded = false; // the retardation was computed; else it is -1

    Number retardation(double bc) const { return retarded ? D(count / bc) : I(-1); }
    DragLookup lookup(double bc) const {
        return {D(w), retardation(bc), band ? D(band->a) : I(-1), band ? D(band->m) : I(-1)};
    }
};

inline double rawCount(Number n) {
    return static_cast<double>(n.count());
}

inline Pair rawCounts(Number x, Number y) {
    return Pair{rawCount(x), rawCount(y)};
}

inline Number fromCount(double count) {
    return Number::fromCount(static_cast<std::int64_t>(count));
}

// Counts beyond 2^51 are left to the exact steps, so that sums of a few of them stay
// exact in a double (the sum of the magnitudes is rounded, but never below 2^51
// when one of them reaches it).
inline bool countsInRange(Pair a, Pair b) {
    const Pair sum = fastf4::abs(a) + fastf4::abs(b);
    return sum[0] + sum[1] < 0x1p51;
}

// The steps the tests want taken the exact way: none, or every n-th. The raw loops
// are made for each, so that the first costs nothing.
struct NoStepExact {
    static bool due() { return false; }
};

class EveryNthStepExact {
public:
    explicit EveryNthStepExact(int n) : n_(n), left_(n) {}
    bool due() {
        if (--left_ > 0)
            return false;
        left_ = n_;
        return true;
    }

private:
    int n_, left_;
};

// What a raw pass or flight carries from step to step besides its clock: velocity
// and position as pairs of counts held in doubles, and the last raw step while the
// tagged state does not hold it yet. A plain value, so that it lives in registers.
struct RawMotion {
    Pair vel, pos;
    RawStep last;
    bool stepped = false; // last holds a step not yet in the tagged state
};

// The tagged state of either loop in raw form; x and y are its position.
[[gnu::always_inline]] inline RawMotion rawMotion(const StepState& s, Number x, Number y) {
    return {rawCounts(s.vx, s.vy), rawCounts(x, y), {}, false};
}

// Back into the tagged state of either loop: what the last raw step leaves there.
[[gnu::always_inline]] inline void saveMotion(const RawMotion& r, StepState& s, Number& x,
                                              Number& y, double bc) {
    s.vx1 = fromCount(r.last.vel1[0]);
    s.vy1 = fromCount(r.last.vel1[1]);
    s.v = D(r.last.v);
    s.dv = r.last.retardation(bc);
    s.drag = r.last.lookup(bc);
    s.dvx = fromCount(r.last.dv[0]);
    s.dvy = fromCount(r.last.dv[1]);
    s.vx = fromCount(r.vel[0]);
    s.vy = fromCount(r.vel[1]);
    x = fromCount(r.pos[0]);
    y = fromCount(r.pos[1]);
}

// A pass of the search in raw form; its time stays a Double, as in the search.
struct RawSearch : RawMotion {
    double t;
};

[[gnu::always_inline]] inline RawSearch rawSearch(const SearchState& s) {
    return {rawMotion(s, s.xs, s.ys), s.t.doubleValue()};
}

[[gnu::always_inline]] inline void save(const RawSearch& r, SearchState& s, double bc) {
    if (!r.stepped)
        return;
    saveMotion(r, s, s.xs, s.ys, bc);
    s.dt = D(1.0 / r.last.v);
    s.t = D(r.t);
}

// The twin of flyPass and searchStep (Ballistics.cpp): the same operations in the
// same order and the same end tests, on raw values. A change there is a change here.
template <class Forced>
bool searchPassOnRaw(SearchState& s, const SearchKey& k, Number limit, long& steps, Forced forced) {
    using fastf4::all;
    using fastf4::roundNear;
    const double limitCount = static_cast<double>(limit.toCount());
    const double bc = rawCount(k.bc);
    const double negInvBc = -1.0 / bc;
    const Pair gravity = rawCounts(s.gx, s.gy);
    BandCursor bands(k.dragCode);
    long fastSteps = 0;
    bool reached = true;

    RawSearch r = rawSearch(s);
    unsigned cell = 0; // of the last square of the speed in the power tables
    while (r.pos[0] <= limitCount) {
        // Every step counts, the last of a pass too, as in the exact loop.
        if (++steps > ballistics::kMaxSearchSteps)
            throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
        // searchStep's operations, in its order.
        const Pair vel1 = r.vel;
        const double square = fastf4::speedSquareOfCounts(vel1);
        const unsigned near = cell;
        cell = fastf4::PowerTable::cellOf(square);
        const double v = std::sqrt(square);
        const double dt = 1.0 / v;
        const DragBand* band = bands.find(v);
        const bool retarded = band && v < 10000;
        // round4((-dv) * v1): without a retardation -dv is 1.
        double count = 0;
        Pair a = vel1;
        bool ok = v > 0;
        PairMask decided = fastf4::kAll;
        if (retarded) {
            ok &= bands.power().retardationCountOfRoot(square, near, v, count);
            decided &= roundNear<8>((vel1 * negInvBc) * count, a);
        }
        // round4(a / v) from a * fl(1 / v), then round4 of that times dt.
        Pair b, dv, g, h;
        decided &= roundNear<8>(a * dt, b);
        decided &= roundNear<4>(b * dt, dv);
        decided &= roundNear<4>(gravity * dt, g);
        // Whole numbers below 2^53: the sum is exact in any order.
        const Pair vel = (vel1 + g) + dv;
        decided &= roundNear<4>((vel + vel1) * dt, h);
        const Pair pos = r.pos + fastf4::halveCounts(h);
        ok &= countsInRange(vel, pos);

        if (!ok || !all(decided) || forced.due()) {
            save(r, s, bc);
            ++fastf4::counts().exactSteps;
            if (searchStep(s, k) != PassEnd::Going) {
                reached = false;
                break;
            }
            r = rawSearch(s);
            continue;
        }

        const double xsBefore = r.pos[0];
        r = {{vel, pos, {vel1, dv, v, v, count, band, retarded}, true}, r.t + dt};
        ++fastSteps;
        // Turned (falling below the sight line, or steeper than 3:1), stalled or too long.
        if ((vel[1] < 0 && pos[1] < 0) || vel[1] > 3 * vel[0] || !(pos[0] > xsBefore) ||
            r.t > ballistics::kMaxFlightSeconds) {
            save(r, s, bc);
            reached = false;
            break;
        }
    }
    if (reached)
        save(r, s, bc);
    fastf4::counts().fastSteps += fastSteps;
    return reached;
}

} // namespace

bool flyPassFast(SearchState& s, const SearchKey& k, Number limit, long& steps, int exactEvery) {
    if (exactEvery > 0)
        return searchPassOnRaw(s, k, limit, steps, EveryNthStepExact(exactEvery));
    return searchPassOnRaw(s, k, limit, steps, NoStepExact());
}

namespace {

// The main integration in raw form, its time and time step as counts.
struct RawFlight : RawMotion {
    double t, dt;
    long steps;
};

[[gnu::always_inline]] inline RawFlight rawFlight(const Flight& f) {
    return {rawMotion(f, f.xm, f.ym), rawCount(f.t), rawCount(f.dt), f.steps};
}

[[gnu::always_inline]] inline void save(const RawFlight& r, Flight& f, double bc) {
    if (!r.stepped)
        return;
    saveMotion(r, f, f.xm, f.ym, bc);
    f.t = fromCount(r.t);
    f.dt = fromCount(r.dt);
    f.steps = r.steps;
}

// The twin of fly and mainStep (Ballistics.cpp): the same operations in the same
// order, and the step that mainStep would raise on left to it. A change there is a
// change here.
template <class Forced>
void flightOnRaw(Flight& f, const FlightRules& k, Number limit, long until, Forced forced) {
    using fastf4::all;
    using fastf4::mulCounts;
    using fastf4::roundNear;
    const double limitCount = static_cast<double>(limit.toCount());
    const double bc = rawCount(k.bc);
    const double invBc = 1.0 / bc;
    const Pair gravity = rawCounts(k.gx, k.gy);
    const double hw = k.hw.doubleValue();
    // Without a head wind the drag speed is the speed itself, the root of its square.
    const bool calm = hw == 0;
    // The exact step raises beyond these; the raw loop leaves such a step to it.
    constexpr double kMaxTimeCount = ballistics::kMaxFlightSeconds * 1e4;
    BandCursor bands(k.dragCode);
    long fastSteps = 0;

    RawFlight r = rawFlight(f);
    // Cells of the last square of the speed and of the last drag speed in the power
    // tables.
    unsigned cell = 0, dragCell = 0;
    while (r.steps < until && fastf4::thirdOfCount(r.pos[0]) <= limitCount) {
        // mainStep's operations, in its order.
        const double t = r.t + r.dt;
        const Pair vel1 = r.vel;
        const double square = fastf4::speedSquareOfCounts(vel1);
        const unsigned near = cell;
        cell = fastf4::PowerTable::cellOf(square);
        const double v = std::sqrt(square);
        // 1 / v from the square, ahead of the root: 1 / sqrt(square) within 38u and
        // fl(sqrt) within u, so within 40u of 1 / v.
        double invV;
        if (!fastf4::inverseRoot().power(square, near, invV))
            invV = 1.0 / v;
        double dt;
        bool ok = v > 0;
        ok &= roundNear<64>(1e4 * invV, dt);
        const double w = v + hw;
        const unsigned dragNear = dragCell;
        if (!calm)
            dragCell = fastf4::PowerTable::cellOf(w);
        const DragBand* band = bands.find(w);
        const bool retarded = band && w < 10000;
        // round4(-(v1 / v) * dv): without a retardation dv is -1.
        Pair q, dv;
        PairMask decided = roundNear<64>(vel1 * invV, q);
        double count = 0;
        dv = q;
        if (retarded) {
            ok &= calm ? bands.power().retardationCountOfRoot(square, near, w, count)
                       : bands.power().retardationCount(w, dragNear, count);
            decided &= roundNear<8>((-q * invBc) * count, dv);
        }
        Pair a, b, h;
        const bool exactA = mulCounts(dv, dt, a);
        const bool exactB = mulCounts(gravity, dt, b);
        ok &= exactA & exactB;
        // Whole numbers below 2^53: the sum is exact in any order.
        const Pair vel = (vel1 + b) + a;
        ok &= mulCounts(vel + vel1, dt, h);
        const Pair pos = r.pos + fastf4::halveCounts(h);
        ok &= countsInRange(vel, pos) && t < 0x1p51;
        ok &= vel[0] > 0 && pos[0] > r.pos[0] && t <= kMaxTimeCount &&
              r.steps < ballistics::kMaxMainSteps;

        if (!ok || !all(decided) || forced.due()) {
            save(r, f, bc);
            ++fastf4::counts().exactSteps;
            mainStep(f, k);
            r = rawFlight(f);
            continue;
        }
        r = {{vel, pos, {vel1, dv, v, w, count, band, retarded}, true}, t, dt, r.steps + 1};
        ++fastSteps;
    }
    save(r, f, bc);
    fastf4::counts().fastSteps += fastSteps;
}

} // namespace

void flyFast(Flight& f, const FlightRules& k, Number limit, long until, int exactEvery) {
    if (exactEvery > 0)
        flightOnRaw(f, k, limit, until, EveryNthStepExact(exactEvery));
    else
        flightOnRaw(f, k, limit, until, NoStepExact());
}

// From the second step of a pass on, every quantity has the kind it keeps.
bool searchKindsSettled(const SearchState& s, const SearchKey& k) {
    return s.vx.isF4() && s.vy.isF4() && s.xs.isF4() && s.ys.isF4() && s.gx.isF4() && s.gy.isF4() &&
           s.t.kind() == Kind::Double && s.yI.kind() == Kind::Integer && s.yI.intValue() == 0 &&
           k.bc.isF4();
}

// From the second step on, every quantity of the main integration has the kind it
// keeps.
bool mainKindsSettled(const Flight& f, const FlightRules& k) {
    return f.t.isF4() && f.dt.isF4() && f.vx.isF4() && f.vy.isF4() && f.xm.isF4() && f.ym.isF4() &&
           k.gx.isF4() && k.gy.isF4() && k.hw.kind() == Kind::Double && k.bc.isF4();
}

} // namespace loops
