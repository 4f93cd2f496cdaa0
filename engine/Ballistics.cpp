#include "Ballistics.h"

#include "DragTables.h"
#include "Errors.h"
#include "FastF4.h"
#include "Number.h"
#include "ShotStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace {

#define QF4(x) Number::f4Literal(x)

constexpr double kPi = 3.14159265;
// mph to ft/s, the factor used for miles per hour elsewhere in the program.
constexpr double kMphToFps = 1.466;

// The speed from its components as single-precision squares; the root in double.
inline Number speedOf(Number vx, Number vy) {
    return D(std::sqrt(
        fastf4::speedSquare(static_cast<float>(vx.toDouble()), static_cast<float>(vy.toDouble()))));
}

// The drag lookup's working values: the speed looked up, the result and the band.
struct DragLookup {
    Number w, r, bandA, bandM;

    bool sameAs(const DragLookup& o) const {
        return w.sameAs(o.w) && r.sameAs(o.r) && bandA.sameAs(o.bandA) && bandM.sameAs(o.bandM);
    }
};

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

// Everything the zero search leaves behind, so that a repeated search can be
// replayed bit for bit.
struct SearchState {
    Number t, dt, ys, xs, v, vx, vy, vx1, vy1, dv, dvx, dvy, gx, gy, yI, angle, da;
    DragLookup drag;
    std::int32_t done = 0;
};

struct SearchKey {
    std::int32_t mv = 0, zeroRange = 0, dragCode = 0;
    Number bc, sightHeight, unitFactor;
    // What the last lookup left; it matters only to a search that takes no step, and
    // only then is it part of the key.
    DragLookup drag;

    bool sameAs(const SearchKey& o) const {
        return mv == o.mv && zeroRange == o.zeroRange && dragCode == o.dragCode &&
               bc.sameAs(o.bc) && sightHeight.sameAs(o.sightHeight) &&
               unitFactor.sameAs(o.unitFactor) && drag.sameAs(o.drag);
    }
};

bool fastPaths = true;
// Tests only: every n-th step of a raw loop is taken the exact way.
int exactEvery = 0;

enum class PassEnd { Going, Turned, Stalled };

// One step of a pass of the zero search. A pass ends when the bullet is falling
// below the sight line or climbs steeper than 3:1; one that stops advancing or flies
// too long falls short as well.
PassEnd searchStep(SearchState& s, const SearchKey& k) {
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

// From the second step of a pass on, every quantity has the kind it keeps.
bool searchKindsSettled(const SearchState& s, const SearchKey& k) {
    return s.vx.isF4() && s.vy.isF4() && s.xs.isF4() && s.ys.isF4() && s.gx.isF4() && s.gy.isF4() &&
           s.t.kind() == Kind::Double && s.yI.kind() == Kind::Integer && s.yI.intValue() == 0 &&
           k.bc.isF4();
}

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

// Counts down to a step the tests want taken the exact way.
class ExactEvery {
public:
    ExactEvery() : every_(exactEvery), left_(exactEvery) {}
    bool due() {
        if (every_ == 0 || --left_ > 0)
            return false;
        left_ = every_;
        return true;
    }

private:
    int every_, left_;
};

// A pass of the search in raw form: velocity and position as pairs of counts held
// in doubles, the time as it is. A plain value, so that it lives in registers.
struct RawSearch {
    Pair vel, pos;
    double t;
    RawStep last;
    bool stepped = false; // last holds a step not yet in the tagged state
};

[[gnu::always_inline]] inline RawSearch rawSearch(const SearchState& s) {
    return {rawCounts(s.vx, s.vy), rawCounts(s.xs, s.ys), s.t.doubleValue(), {}, false};
}

[[gnu::always_inline]] inline void save(const RawSearch& r, SearchState& s, double bc) {
    if (!r.stepped)
        return;
    s.vx1 = fromCount(r.last.vel1[0]);
    s.vy1 = fromCount(r.last.vel1[1]);
    s.v = D(r.last.v);
    s.dt = D(1.0 / r.last.v);
    s.dv = r.last.retardation(bc);
    s.drag = r.last.lookup(bc);
    s.dvx = fromCount(r.last.dv[0]);
    s.dvy = fromCount(r.last.dv[1]);
    s.vx = fromCount(r.vel[0]);
    s.vy = fromCount(r.vel[1]);
    s.xs = fromCount(r.pos[0]);
    s.ys = fromCount(r.pos[1]);
    s.t = D(r.t);
}

// The rest of a pass of the search once its kinds have settled, on raw values, each
// rounding decided from an estimate (FastF4.h). A step with a rounding the
// estimates leave undecided is taken the exact way, on the tagged state. Returns
// what flyPass returns.
bool flyPassFast(SearchState& s, const SearchKey& k, Number limit, long& steps) {
    using fastf4::all;
    using fastf4::roundNear;
    const double limitCount = static_cast<double>(limit.toCount());
    const double bc = rawCount(k.bc);
    const double negInvBc = -1.0 / bc;
    const Pair gravity = rawCounts(s.gx, s.gy);
    BandCursor bands(k.dragCode);
    ExactEvery forced;
    long fastSteps = 0;
    bool reached = true;

    RawSearch r = rawSearch(s);
    unsigned cell = 0; // of the last square of the speed in the power tables
    while (r.pos[0] <= limitCount) {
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
            if (++steps > ballistics::kMaxSearchSteps)
                throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
            r = rawSearch(s);
            continue;
        }

        const double xsBefore = r.pos[0];
        r = {vel, pos, r.t + dt, {vel1, dv, v, v, count, band, retarded}, true};
        ++fastSteps;
        // Turned (falling below the sight line, or steeper than 3:1), stalled or too long.
        if ((vel[1] < 0 && pos[1] < 0) || vel[1] > 3 * vel[0] || !(pos[0] > xsBefore) ||
            r.t > ballistics::kMaxFlightSeconds) {
            save(r, s, bc);
            reached = false;
            break;
        }
        if (++steps > ballistics::kMaxSearchSteps)
            throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
    }
    if (reached)
        save(r, s, bc);
    fastf4::counts().fastSteps += fastSteps;
    return reached;
}

// One pass of the search at the angle set: true when it reached the zero range,
// false when it turned, stopped advancing or flew too long before.
bool flyPass(SearchState& s, const SearchKey& k, Number limit, long& steps) {
    while (s.xs <= limit) {
        if (fastPaths && searchKindsSettled(s, k))
            return flyPassFast(s, k, limit, steps);
        if (searchStep(s, k) != PassEnd::Going)
            return false;
        if (++steps > ballistics::kMaxSearchSteps)
            throw BallisticsError(BallisticsError::Reason::ZeroOutOfRange);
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

    SearchState s;
    s.t = I(0);
    s.dt = I(1) / mv;
    s.ys = startY;
    s.xs = I(0);
    s.done = 0;
    s.yI = I(0);
    s.angle = I(0);
    s.da = D(0.244346095);
    s.drag = key.drag;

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

        reached = flyPass(s, key, limit, steps);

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

// The state of the main integration after a number of steps.
struct Flight {
    Number t, dt, v, vx, vy, vx1, vy1, dv, dvx, dvy, xm, ym;
    DragLookup drag;
    long steps = 0;

    // The same start of an integration. The lookup's values are left out: the first
    // step replaces them, and a flight without a step returns its own start.
    bool sameStart(const Flight& o) const {
        return t.sameAs(o.t) && dt.sameAs(o.dt) && v.sameAs(o.v) && vx.sameAs(o.vx) &&
               vy.sameAs(o.vy) && vx1.sameAs(o.vx1) && vy1.sameAs(o.vy1) && dv.sameAs(o.dv) &&
               dvx.sameAs(o.dvx) && dvy.sameAs(o.dvy) && xm.sameAs(o.xm) && ym.sameAs(o.ym) &&
               steps == o.steps;
    }
};

// What stays fixed during one main integration.
struct FlightRules {
    Number mv, bc, hw, gx, gy;
    std::int32_t dragCode = 0;

    bool sameAs(const FlightRules& o) const {
        return mv.sameAs(o.mv) && bc.sameAs(o.bc) && hw.sameAs(o.hw) && gx.sameAs(o.gx) &&
               gy.sameAs(o.gy) && dragCode == o.dragCode;
    }
};

// One step of the main integration. The drop and the drift are formulas of the last
// step's time that nothing in the loop reads; they are evaluated after it.
void mainStep(Flight& f, const FlightRules& k) {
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

// From the second step on, every quantity of the main integration has the kind it
// keeps.
bool mainKindsSettled(const Flight& f, const FlightRules& k) {
    return f.t.isF4() && f.dt.isF4() && f.vx.isF4() && f.vy.isF4() && f.xm.isF4() && f.ym.isF4() &&
           k.gx.isF4() && k.gy.isF4() && k.hw.kind() == Kind::Double && k.bc.isF4();
}

// The main integration in raw form, as RawSearch.
struct RawFlight {
    double t, dt;
    Pair vel, pos;
    long steps;
    RawStep last;
    bool stepped = false;
};

[[gnu::always_inline]] inline RawFlight rawFlight(const Flight& f) {
    return {
        rawCount(f.t), rawCount(f.dt), rawCounts(f.vx, f.vy), rawCounts(f.xm, f.ym), f.steps, {},
        false};
}

[[gnu::always_inline]] inline void save(const RawFlight& r, Flight& f, double bc) {
    if (!r.stepped)
        return;
    f.t = fromCount(r.t);
    f.dt = fromCount(r.dt);
    f.v = D(r.last.v);
    f.vx1 = fromCount(r.last.vel1[0]);
    f.vy1 = fromCount(r.last.vel1[1]);
    f.dv = r.last.retardation(bc);
    f.drag = r.last.lookup(bc);
    f.dvx = fromCount(r.last.dv[0]);
    f.dvy = fromCount(r.last.dv[1]);
    f.vx = fromCount(r.vel[0]);
    f.vy = fromCount(r.vel[1]);
    f.xm = fromCount(r.pos[0]);
    f.ym = fromCount(r.pos[1]);
    f.steps = r.steps;
}

// The main integration on raw values once its kinds have settled, as flyPassFast
// does for the search: steps while the flight has not passed the range limit, until
// it has taken `until` steps in all.
void flyFast(Flight& f, const FlightRules& k, Number limit, long until) {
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
    ExactEvery forced;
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
        ok &= mulCounts(dv, dt, a) & mulCounts(gravity, dt, b);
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
        r = {t, dt, vel, pos, r.steps + 1, {vel1, dv, v, w, count, band, retarded}, true};
        ++fastSteps;
    }
    save(r, f, bc);
    fastf4::counts().fastSteps += fastSteps;
}

bool continues(const Flight& f, Number limit) {
    return (f.xm / I(3)) <= limit;
}

// Steps the flight while it has not passed the range limit, until it has taken
// `until` steps in all.
void fly(Flight& f, const FlightRules& k, Number limit, long until) {
    while (f.steps < until && continues(f, limit)) {
        if (fastPaths && mainKindsSettled(f, k))
            flyFast(f, k, limit, until);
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
        SearchKey key{mvInt, zeroRange, dragCode, bcw, sh, f, {}};
        if (((I(zeroRange) * f) * I(3)) < I(0))
            key.drag = drag;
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
