#pragma once
// The engine inputs of the main window's shot, read from its fields and the
// atmosphere dialog's exactly as its calculation reads them. The report and the graph
// take one when they are shown and write it back into the store before every engine
// run: the comparison, the graph's comparison modes and the calculators leave their
// own loads and conditions in the store, and none of them may leak into a table or a
// curve that is titled with the main window's load.
//
//   main window + atmosphere dialog --capture()--> MainShotInputs --apply()--> store
//
// A text that is not a number raises the platform's conversion message; a zero range
// or firing angle that the main calculation would refuse raises its message.

#include "Number.h"
#include "ShotStore.h"

#include <QString>

#include <cstdint>

// Everything but the load: atmosphere, wind, firing angle, drag table, range unit and
// the moving target's speed.
struct ShotConditions {
    Number temperature;
    Number altitude;
    Number pressure;
    Number humidity;
    Number windSpeed;
    std::int32_t windDirection = 0;
    std::int32_t firingAngle = 0;
    std::int32_t dragFunction = 0;
    Tagged rangeUnitFactor;
    Tagged targetSpeed;

    static ShotConditions capture();
    void apply() const;
};

// The load and the zero: muzzle velocity, coefficient, zero range, weight, sight height.
struct LoadInputs {
    std::int32_t muzzleVelocity = 0;
    Number ballisticCoefficient;
    std::int32_t zeroRange = 0;
    std::int32_t bulletWeight = 0;
    Number sightHeight;

    static LoadInputs captureMainWindow();
    void apply() const;
};

struct MainShotInputs {
    ShotConditions conditions;
    LoadInputs load;

    static MainShotInputs capture();
    void apply() const;
};

class QuarnError;

// The one message for an engine run that failed at `failedRange` after the rows or
// points up to `lastRange` were done; `what` ("report", "graph") names what ends there.
// A failure other than a range out of reach keeps the engine's own words.
QString unreachableRangeMessage(const QuarnError& failure, std::int32_t failedRange,
                                std::int32_t lastRange, const QString& what);
