#pragma once
// The working state of the engine's two loops, the zero search and the main
// integration, with one step of each in the tagged arithmetic. Ballistics.cpp runs
// the loops; FastLoops.cpp runs the same steps on raw values once the kinds of the
// quantities have settled, and hands a step it cannot decide back to these.
//
// Each loop is written twice: searchStep and flyPass (Ballistics.cpp) mirror
// searchPassOnRaw, mainStep and fly mirror flightOnRaw (FastLoops.cpp), operation
// for operation and end test for end test. A change to one is a change to its twin;
// the fast-path tests (every n-th raw step taken the exact way, and the whole
// engine with and without the raw loops) hold them to the same store.
// Internal to the engine.

#include "Number.h"

#include <cstdint>

namespace loops {

// The drag lookup's working values: the speed looked up, the result and the band.
struct DragLookup {
    Number w, r, bandA, bandM;

    bool sameAs(const DragLookup& o) const {
        return w.sameAs(o.w) && r.sameAs(o.r) && bandA.sameAs(o.bandA) && bandM.sameAs(o.bandM);
    }
};

// What a step of either loop leaves besides its clock and position: the velocity,
// the velocity before the step, the speed, the retardation with its components and
// the drag lookup. The raw loops read and write it in one place for both.
struct StepState {
    Number v, vx, vy, vx1, vy1, dv, dvx, dvy;
    DragLookup drag;
};

// Everything the zero search leaves behind, so that a repeated search can be
// replayed bit for bit.
struct SearchState : StepState {
    Number t, dt, ys, xs, gx, gy, yI, angle, da;
    std::int32_t done = 0;
};

struct SearchKey {
    std::int32_t mv = 0, zeroRange = 0, dragCode = 0;
    Number bc, sightHeight, unitFactor;

    bool sameAs(const SearchKey& o) const {
        return mv == o.mv && zeroRange == o.zeroRange && dragCode == o.dragCode &&
               bc.sameAs(o.bc) && sightHeight.sameAs(o.sightHeight) &&
               unitFactor.sameAs(o.unitFactor);
    }
};

enum class PassEnd { Going, Turned, Stalled };

// One step of a pass of the zero search. flyPassFast takes the same steps on raw
// values: the two mirror each other operation for operation.
PassEnd searchStep(SearchState& s, const SearchKey& k);

// The state of the main integration after a number of steps.
struct Flight : StepState {
    Number t, dt, xm, ym;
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

// One step of the main integration; flyFast mirrors it on raw values.
void mainStep(Flight& f, const FlightRules& k);

// Whether the raw loops can take over: from the second step of a pass or flight
// on, every quantity has the kind it keeps.
bool searchKindsSettled(const SearchState& s, const SearchKey& k);
bool mainKindsSettled(const Flight& f, const FlightRules& k);

// The raw loops. exactEvery, for the tests: every n-th raw step is taken the exact
// way (0: none).
//
// The rest of a pass of the search on raw values, from a settled state: true when
// it reached the zero range (limit), false when it turned, stopped advancing or flew
// too long before. Raises as the search does when it takes too many steps.
bool flyPassFast(SearchState& s, const SearchKey& k, Number limit, long& steps, int exactEvery);

// The main integration on raw values, from a settled state: steps while the flight
// has not passed the range limit, until it has taken `until` steps in all.
void flyFast(Flight& f, const FlightRules& k, Number limit, long until, int exactEvery);

} // namespace loops
